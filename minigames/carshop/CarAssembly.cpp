/*
 * Runs the build from pooled layouts. Start copies the plan and floor templates, the two Enable
 * calls pick the pair for one CarType, and PutPartsOnFloor then spreads the pieces over the
 * enabled floor. OnCarPartPlaced shrinks currentHolderspots, and the emptied list is what moves
 * the plan on. After the last step control runs through PutPlatformDown, OnPlatformDown and
 * MoveCarOut to the plan's MoveCar, and FixedUpdate pushes the body until StopCar clears the flag.
 * The plan keeps the step index and the moving flag, the manager the links to the current plan,
 * floor and open holders.
 */
#include "minigames/carshop/CarAssembly.h"

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/carshop/CarParts.h"
#include "minigames/carshop/CarShopManager.h"

#include <algorithm>
#include <cmath>

namespace Tolvo::Minigames::CarShop {

using namespace Engine;

namespace {
/// A piece on the floor stands on the middle of its bottom edge.
constexpr glm::vec2 standingPivot{0.5f, 0};
/// The push that rolls the finished car out, each physics step.
constexpr glm::vec2 rollOutImpulse{13, 0};
constexpr float fullTurn = 360;  // degrees

// fmod keeps the sign of its first argument, so a negative angle needs a turn added: -30 stays -30
// and becomes 330, while 725 gives 5 at once.
float WithinTurn(float degrees) {
    float angle = std::fmod(degrees, fullTurn);
    return angle < 0 ? angle + fullTurn : angle;
}
}  // namespace

// --- The assembly ------------------------------------------------------------

void CarAssemblyManager::Awake() {
    if (!ClaimInstance(*this, "CarAssemblyManager")) {
        return;
    }
    // Both pools get their full size here with empty links, so Start can write by template index.
    // A copy that fails leaves a gap, which the Enable calls skip.
    pooledAssemblyPlans.assign(carAssemblyTemplates.size(), {});
    pooledFloorAssembly.assign(allParts.size(), {});
    scriptCarPlatformAnimator =
        Ref<CarPlatform>(GetScene().FindObjectOfType<CarPlatform>(/*includeInactive=*/true));
}

void CarAssemblyManager::OnDestroy() {
    ReleaseInstance(*this);
}

void CarAssemblyManager::Start() {
    for (std::size_t i = 0; i < carAssemblyTemplates.size(); ++i) {
        Node* copy = SceneBuilder::Instantiate(carAssemblyTemplates[i], assemblyPlatform.Get(), GetScene());
        if (CarAssemblyPlan* plan = copy ? copy->GetComponent<CarAssemblyPlan>() : nullptr) {
            pooledAssemblyPlans[i] = Ref<CarAssemblyPlan>(*plan);
        } else {
            Log::Info("Cant get Car assembly plan from instantiated object, or object is null");
        }
    }
    for (std::size_t i = 0; i < allParts.size(); ++i) {
        Node* copy =
            SceneBuilder::Instantiate(allParts[i].carPartsTemplate, floorPartsPlace.Get(), GetScene());
        if (CarAssemblyFloor* floor = copy ? copy->GetComponent<CarAssemblyFloor>() : nullptr) {
            pooledFloorAssembly[i] = Ref<CarAssemblyFloor>(*floor);
            // Floors wait switched off until EnableFloorAssembly finds the one for the chosen
            // model.
            copy->SetActive(false);
        } else {
            Log::Error("Cant get Floor assembly from instantiated object, or object is null");
        }
    }
}

// Shows the plan's current step, which is step 0 on a fresh plan, without moving the index. The
// loop does not stop at a match, so each CarType needs a single plan: with two, both would be
// shown and their holders gathered into one list.
void CarAssemblyManager::EnableAssemblyPlan(CarType typeOfCar) {
    for (auto& link : pooledAssemblyPlans) {
        CarAssemblyPlan* plan = link.Get();
        if (!plan || plan->GetCarType() != typeOfCar) {
            continue;
        }
        currentPlan = link;
        plan->GetNode().SetActive(true);
        for (auto& holder : plan->ActivateNextHolderspots()) {
            currentHolderspots.push_back(holder);
        }
    }
}

void CarAssemblyManager::EnableFloorAssembly(CarType typeOfCar) {
    for (auto& link : pooledFloorAssembly) {
        CarAssemblyFloor* floor = link.Get();
        if (!floor || floor->GetCarType() != typeOfCar) {
            continue;
        }
        floor->GetNode().SetActive(true);
        currentFloorAssembly = link;
        floor->ActivateFlorSpawnspots();
    }
}

void CarAssemblyManager::PutPartsOnFloor(const std::vector<Ref<CarPartBase>>& allColoredParts) {
    // Both lists keep the index of the incoming pieces. A piece without FallingBehaviour leaves a
    // gap in each: it still gets a place on the floor, but neither the depth sort nor the later
    // drag rotation reaches it.
    allCarParts.assign(allColoredParts.size(), {});
    allFallingObjects.assign(allColoredParts.size(), {});
    for (std::size_t i = 0; i < allColoredParts.size(); ++i) {
        CarPartBase* part = allColoredParts[i].Get();
        if (!part) {
            continue;
        }
        part->SetPivotPoint(standingPivot);
        part->SetInvisibleWall(invisibleWallLeft.Get());
        if (FallingBehaviour* falling = part->GetFallingBehaviour()) {
            falling->SetFloorCollider(floorCollider.Get());
            allCarParts[i] = allColoredParts[i];
            allFallingObjects[i] = Ref<FallingBehaviour>(*falling);
        } else {
            Log::Error("Car part does not have falling behaviour");
        }
    }
    // EnableFloorAssembly has to run before this, as it chooses the floor used here. Places come
    // first and the shared parent second, because the sort at the end compares world heights and
    // reorders siblings, so it needs both done.
    currentFloorAssembly->DistributePartsOnSpots(allColoredParts);
    for (const auto& link : allColoredParts) {
        if (CarPartBase* part = link.Get()) {
            part->SetParent(floorCollider->GetNode());
            part->SetRaycastAtCenter();
        }
    }
    SetFallingObjectsPlace();
}

void CarAssemblyManager::SetFallingObjectsPlace() {
    if (allFallingObjects.empty()) {
        return;
    }
    std::vector<FallingBehaviour*> sorted;
    for (auto& link : allFallingObjects) {
        if (FallingBehaviour* falling = link.Get()) {
            sorted.push_back(falling);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](FallingBehaviour* a, FallingBehaviour* b) {
        return a->GetNode().WorldPosition().y < b->GetNode().WorldPosition().y;
    });
    // Each call puts its piece in front of the earlier ones in the sibling list, which reverses
    // the sorted order. Heights 1, 2, 3 end as siblings 3, 2, 1, so the lowest piece comes last
    // and is drawn over the others.
    for (FallingBehaviour* falling : sorted) {
        falling->GetNode().SetAsFirstSibling();
    }
}

void CarAssemblyManager::OnCarPartPlaced(Dropspot* spot) {
    if (auto* holder = dynamic_cast<CarPartHolderspot*>(spot)) {
        SoundSystem::Main().Play(CorrectPlacement);
        CarShopManager::Instance()->PieceAssembled();
        holder->ToggleActivateCollider(false);
        std::erase(currentHolderspots, Ref<CarPartHolderspot>(*holder));
    } else {
        Log::Error("Cant get CarPartHolderspot component");
    }
    // With two holders in a step, the first piece leaves one link and the step stays open; the
    // second leaves none and the next step is shown.
    if (currentHolderspots.empty()) {
        ShowNextHolderspots();
    }
}

void CarAssemblyManager::ShowNextHolderspots() {
    CarAssemblyPlan& plan = *currentPlan;
    // The index moves before it is tested. In a plan of three steps it runs 0, 1, 2, and the call
    // that makes it 3 ends the build.
    plan.SetCurrentPartsIndex(plan.CurrentPartsIndex() + 1);
    if (plan.CurrentPartsIndex() >= plan.StepCount()) {
        std::optional<std::vector<CarPartColor>> colors = plan.GetOrderedPartsColors();
        if (!colors) {
            return;  // a plan with a missing holder cannot be finished
        }
        CarShopManager::Instance()->CarAssemblyFinished(*colors);
        scriptCarPlatformAnimator->PutPlatformDown();
        SoundSystem::Main().Play(CarFinished);
        return;
    }
    currentHolderspots = plan.ActivateNextHolderspots();
    // The emptiness test has to come first, since front() on an empty vector is undefined.
    if (currentHolderspots.empty() || !currentHolderspots.front()) {
        return;
    }
    // The first holder speaks for the whole step: its type picks the loose pieces and its angle is
    // given to all of them, so holders shown together should share both.
    CarPartHolderspot& first = *currentHolderspots.front();
    float angle = first.GetHolderspotAngle();
    for (auto& link : allCarParts) {
        if (CarPartBase* part = link.Get(); part && part->GetPartType() == first.GetPartType()) {
            part->SetDragRotation(angle);
        }
    }
}

void CarAssemblyManager::MoveCarOut() {
    currentPlan->MoveCar();
}

void CarAssemblyManager::WrongPiecePlaced() {
    SoundSystem::Main().Play(Missplacement);
}

void CarAssemblyManager::StopCar() {
    currentPlan->StopCar();
}

// --- A plan --------------------------------------------------------------------

void CarAssemblyPlan::Awake() {
    thisRigidbody = Ref<Rigidbody2D>(GetNode().GetComponent<Rigidbody2D>());
}

// Reads the current step and leaves the index alone, so the caller decides when to advance. An
// index outside the plan gives an empty list, and missing links are left out, so the result can be
// shorter than the step.
std::vector<Ref<CarPartHolderspot>> CarAssemblyPlan::ActivateNextHolderspots() {
    std::vector<Ref<CarPartHolderspot>> shown;
    if (currentPartsIndex < 0 || currentPartsIndex >= StepCount()) {
        return shown;
    }
    for (auto& link : allParts[static_cast<std::size_t>(currentPartsIndex)].partHolderObjects) {
        if (CarPartHolderspot* holder = link.Get()) {
            holder->GetNode().SetActive(true);
            shown.push_back(link);
        }
    }
    return shown;
}

// Colours come step by step and, within a step, holder by holder. One gap or one unfilled holder
// voids the whole result, because a shortened list would shift every later colour onto the wrong
// piece.
std::optional<std::vector<CarPartColor>> CarAssemblyPlan::GetOrderedPartsColors() const {
    std::vector<CarPartColor> colors;
    for (const auto& step : allParts) {
        for (const auto& link : step.partHolderObjects) {
            CarPartHolderspot* holder = link.Get();
            if (!holder) {
                Log::Error("Holder spot should not be null " + GetNode().Name());
                return std::nullopt;
            }
            if (!holder->CurrentPart()) {
                Log::Error("Current part cant be null on holderspot " + holder->GetNode().Name());
                return std::nullopt;
            }
            colors.push_back(holder->GetPlacedPartColor());
        }
    }
    return colors;
}

void CarAssemblyPlan::MoveCar() {
    // Set before the test for steps, so that a plan without any still rolls out; only the wheel
    // turning is skipped.
    isMovingCar = true;
    if (allParts.empty()) {
        return;
    }
    for (auto& link : allParts.front().partHolderObjects) {
        if (CarPartHolderspot* wheel = link.Get()) {
            Node& node = wheel->GetNode();
            glm::vec3 euler{0, 0, WithinTurn(node.WorldAngle())};
            Tweens::Rotate(node, {euler.x, euler.y, euler.z - wheelRotateAngle}, wheelRotateTime,
                           RotateMode::Fast)
                .SetEase(Ease::InOutSine);
        }
    }
}

void CarAssemblyPlan::FixedUpdate() {
    if (!isMovingCar) {
        return;
    }
    if (Rigidbody2D* body = thisRigidbody.Get()) {
        // The impulse is added on each physics step, so speed builds up for as long as the flag is
        // set. Clearing the flag ends the push but does not touch the speed the body already has.
        body->AddForce(rollOutImpulse, ForceMode2D::Impulse);
    }
}

bool CarAssemblyPlan::areThereMoreHolderspots() {
    ++currentPartsIndex;
    return currentPartsIndex < StepCount();
}

// --- A floor -------------------------------------------------------------------

void CarAssemblyFloor::Awake() {
    // Inactive spots are gathered too, because ActivateFlorSpawnspots is what wakes them later.
    allPartsSpawnspots.clear();
    for (CarPartSpawnspot* place :
         GetNode().GetComponentsInChildren<CarPartSpawnspot>(/*includeInactive=*/true)) {
        allPartsSpawnspots.emplace_back(place);
    }
}

void CarAssemblyFloor::ActivateFlorSpawnspots() {
    for (auto& link : allPartsSpawnspots) {
        if (CarPartSpawnspot* place = link.Get()) {
            place->GetNode().SetActive(true);
        }
    }
}

// A piece takes the first free spot of its own type, in the order the spots were gathered. Two
// pieces of one type get separate spots only if SpawnACarPart makes IsFree false for the first. A
// piece that finds no spot is not moved here.
void CarAssemblyFloor::DistributePartsOnSpots(const std::vector<Ref<CarPartBase>>& parts) {
    for (const auto& link : parts) {
        CarPartBase* part = link.Get();
        if (!part) {
            continue;
        }
        for (auto& placeLink : allPartsSpawnspots) {
            CarPartSpawnspot* place = placeLink.Get();
            if (place && place->GetCarPartType() == part->GetPartType() && place->IsFree()) {
                place->SpawnACarPart(*part);
                break;
            }
        }
    }
}

// --- The lift table and the stop ---------------------------------------------

void CarPlatform::PutPlatformDown() {
    SetAnimationParameter("GoDown");
}

void CarPlatform::OnPlatformDown() {
    // The roll-out starts here and not in ShowNextHolderspots, so the car waits for the table's
    // move to end.
    CarAssemblyManager::Instance()->MoveCarOut();
}

// The push ends whichever collider enters. On a plan that is not moving, the flag is simply false
// again.
void CarExitStop::OnTriggerEnter(Collider&) {
    if (CarAssemblyManager* assembly = CarAssemblyManager::Instance()) {
        if (CarAssemblyPlan* plan = assembly->CurrentPlan()) {
            plan->StopCar();
        }
    }
}

}  // namespace Tolvo::Minigames::CarShop
