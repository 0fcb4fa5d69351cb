/*
 * Drag events steer a car through its navigation agent, and LateUpdate then picks the view from
 * the road tag, flips the side view and saves the place once the car has come to rest. A wash
 * entrance or pump whose trigger meets a car takes it over: the agent is switched off and
 * MoveThrough tweens the car past the given points, while a routine on the entrance or pump runs
 * the effects on its own timer. The two sides share no signal after the start, so the leg times
 * and the waits have to be kept in step by hand. The isDragging, isWashing and isFueling flags
 * decide which part is in charge.
 */
#include "town/vehicles/CarBase.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "save/DataManager.h"
#include "save/StoreCall.h"
#include "town/characters/CharacterBase.h"
#include "town/shops/CarShopMap.h"

#include <cmath>

namespace Tolvo::Map {

using namespace Engine;

// Looks on the collider's own node, then on its direct parent, and no further up. A collider
// nested two levels below the car gives null, which callers must handle.
CarBase* CarBehind(Collider& collider) {
    Node& node = collider.GetNode();
    if (auto* car = node.GetComponent<CarBase>()) {
        return car;
    }
    return node.Parent() ? node.Parent()->GetComponent<CarBase>() : nullptr;
}

void CarBase::Awake() {
    DrivingObject::Awake();
    roadLayerMask = LayerMask::GetMask("Road");
    navAgent = Ref<NavMeshAgent>(GetNode().GetComponent<NavMeshAgent>());
    SetDragYOffset(carOffsetY);
}

// LoadPosition also restores the saved view, so this one call sets both. Car overrides this method
// with an empty body, so enabling a Car loads nothing here.
void CarBase::OnEnable() {
    glm::vec2 loaded = LoadPosition();
    GetNode().SetWorldPosition({loaded, 0});
}

glm::vec2 CarBase::LoadPosition() {
    bool horizontal = true;
    // The save service hands a read error over and keeps the default.
    StoreCall::Read([&](SaveStore& store) {
        horizontal = store.Load("isHorizontalOrientation", GetNode().Name(), true);
    });
    isHorizontalOrientation = horizontal;
    // Only the front view needs switching; for the side view, the nodes stay as they already are.
    if (!isHorizontalOrientation) {
        SetOrientation(false);
    }
    return DataManager::LoadMovableObjectPosition(GetNode().Name(), GetNode().WorldPosition());
}

void CarBase::SavePosition() {
    DataManager::SaveMovableObjectPosition(GetNode().WorldPosition(), GetNode().Name());
}

void CarBase::OnDragStarted(PointerEventData&) {
    isPositionSaved = false;
    previousPosition = glm::vec2(GetNode().WorldPosition());
    SetSortingLayerName(defaultSortingLayer);
}

void CarBase::OnDragging(PointerEventData& eventData) {
    // StartCarWashing, StartCarFueling and the distance limit below clear isDragging while the
    // finger may still be down, and the remaining drag events must then do nothing.
    if (!isDragging) {
        return;
    }
    Camera* camera = Camera::Main();
    worldPosition = camera ? camera->ScreenToWorldPoint(eventData.position) : eventData.position;
    NavMeshAgent* agent = navAgent.Get();
    if (!agent) {
        return;
    }
    glm::vec2 target{worldPosition.x, worldPosition.y + dragOffsetY};
    if (IsBlockedAhead(target)) {
        agent->Stop();  // waits for the character on the road; the finger may lead it round
    } else if (agent->RemainingDistance() < maximumMovementDistance) {
        agent->SetDestination(target);
    } else {
        agent->Stop();
        isDragging = false;
    }
}

void CarBase::OnDragEnded(PointerEventData&) {
    if (NavMeshAgent* agent = navAgent.Get()) {
        agent->Stop();
    }
}

Collider* CarBase::ShownBumper() const {
    Node* bumper = (isHorizontalOrientation ? horizontalBumper : verticalBumper).Get();
    return bumper && bumper->ActiveInHierarchy() ? bumper->GetComponent<Collider>() : nullptr;
}

bool CarBase::IsBlockedAhead(glm::vec2 toward) const {
    Collider* bumper = ShownBumper();
    glm::vec2 at = glm::vec2(GetNode().WorldPosition());
    glm::vec2 way = toward - at;
    float length = glm::length(way);
    // A missing or hidden bumper blocks nothing. The length test also keeps the division below
    // away from zero when the car is already at the target.
    if (!bumper || length < 1e-4f) {
        return false;
    }
    way /= length;
    // A car meets things on the road where its wheels are: from that point,
    // as far as its bumper reaches the way it goes, and a little beyond.
    glm::vec2 half = bumper->Bounds().Extents();
    // Distance from the centre to the edge of the bumper's box along the way, taking whichever
    // side is reached first. With half sizes 1 and 0.5 and the way (0.6, 0.8), the sides are 1.67
    // and 0.625 away, so the probes land at 0.675 and 0.875. INFINITY drops an axis the car does
    // not move along; a unit vector cannot lose both.
    float toEdge = std::min(std::abs(way.x) > 1e-4f ? half.x / std::abs(way.x) : INFINITY,
                            std::abs(way.y) > 1e-4f ? half.y / std::abs(way.y) : INFINITY);
    constexpr float gapsAhead[] = {0.05f, 0.25f};  // world units beyond the bumper's edge
    for (float gap : gapsAhead) {
        for (Collider* hit : Physics2D::OverlapPointAll(at + way * (toEdge + gap))) {
            if (hit->Enabled() && hit->GetNode().GetComponent<CarBlocker>()) {
                return true;
            }
        }
    }
    return false;
}

void CarBase::LateUpdate() {
    glm::vec2 position = glm::vec2(GetNode().WorldPosition());
    // OnDragging tests only when a drag event comes. This repeats the test each frame, so a
    // character who steps into the road stops the car even if the finger rests.
    if (isDragging && navAgent && navAgent->HasPath() && IsBlockedAhead(navAgent->Destination())) {
        navAgent->Stop();
    }
    if (isDragging || isWashing || isFueling) {
        spriteSwapTime += Clock::DeltaTime();
        // Untagged road leaves the view as it was; a tag other than "Horizontal" gives the front
        // view.
        if (Collider* road = Physics2D::OverlapPoint(position, roadLayerMask);
            road && road->Tag() != "Untagged") {
            SetOrientation(road->Tag() == "Horizontal");
        }
        // The time limit keeps small back-and-forth movements from flipping the picture faster
        // than once per minSwapTime.
        if (isHorizontalOrientation && position.x != previousPosition.x && spriteSwapTime > minSwapTime) {
            scaleFactor = previousPosition.x > position.x ? -1 : 1;
            if (Node* side = horizontalImage.Get()) {
                glm::vec3 scale = side->LocalScale();
                // The sign is set on the absolute width, so repeating a direction changes nothing:
                // -0.5 becomes 0.5 when moving right and stays 0.5 after that.
                side->SetLocalScale({std::abs(scale.x) * static_cast<float>(scaleFactor), scale.y, scale.z});
            }
            spriteSwapTime = 0;
        }
    } else if (!isPositionSaved && !(navAgent && navAgent->HasPath())) {
        SavePosition();
        isPositionSaved = true;
    }
    previousPosition = position;
}

void CarBase::SetOrientation(bool isHorizontal) {
    bool takenOver = isWashing || isFueling;
    if (Node* front = verticalImage.Get()) {
        front->SetActive(!isHorizontal);
    }
    if (Node* bumper = verticalBumper.Get()) {
        bumper->SetActive(!isHorizontal);
    }
    if (Collider* collider = verticalCollider.Get()) {
        collider->SetEnabled(!isHorizontal);
    }
    if (Node* side = horizontalImage.Get()) {
        side->SetActive(isHorizontal);
    }
    // During a takeover, the side view is shown without its collider and bumper:
    // SetOrientation(true) then gives false here, and the front view's parts are off as well. The
    // takeover flag must therefore be set or cleared before the call.
    bool sideParts = takenOver ? !isHorizontal : isHorizontal;
    if (Node* bumper = horizontalBumper.Get()) {
        bumper->SetActive(sideParts);
    }
    if (Collider* collider = horizontalCollider.Get()) {
        collider->SetEnabled(sideParts);
    }
    isHorizontalOrientation = isHorizontal;
}

void CarBase::AddObjectToParent(MovableObject& newObject, bool) {
    parentedObjects.emplace_back(newObject);
}

void CarBase::RemoveAsParentedObject(MovableObject& removedObject) {
    // Takes out every entry for the object, duplicates included, and clears references that no
    // longer point to anything.
    std::erase_if(parentedObjects,
                  [&](const Ref<MovableObject>& o) { return o.Get() == &removedObject || !o; });
}

// Plays the first leg, then calls itself with the rest from the tween's completion. With no legs
// left, or none given, done runs at once.
void CarBase::MoveThrough(std::vector<std::pair<glm::vec3, float>> legs, std::function<void()> done) {
    if (legs.empty()) {
        done();
        return;
    }
    // Copied out before the erase, which would leave a reference dangling.
    auto [target, seconds] = legs.front();
    legs.erase(legs.begin());
    Tweens::Move(GetNode(), target, seconds)
        .OnComplete(
            [this, legs = std::move(legs), done = std::move(done)]() mutable { MoveThrough(legs, done); });
}

namespace {
glm::vec3 PointOf(Node* node) {
    // Depth is flattened to 0. A missing node gives the world origin, so the points of a wash or
    // pump need to be set.
    return node ? glm::vec3(glm::vec2(node->WorldPosition()), 0) : glm::vec3(0);
}
}  // namespace

void CarBase::StartCarWashing(CarWash& carWashSide) {
    currentCarWash = Ref<CarWash>(carWashSide);
    if (NavMeshAgent* agent = navAgent.Get()) {
        agent->Stop();
        // With the agent off, the tweens alone move the car; it comes back on when the last leg is
        // done.
        agent->SetEnabled(false);
    }
    isDragging = false;
    isWashing = true;
    SetOrientation(true);
    MoveThrough({{PointOf(carWashSide.EntryPoint()), 1},
                 {PointOf(carWashSide.MiddlePoint()), 6},
                 {PointOf(carWashSide.ExitPoint()), 2}},
                [this] {
                    currentCarWash.Reset();
                    if (NavMeshAgent* agent = navAgent.Get()) {
                        agent->SetEnabled(true);
                    }
                    // Cleared before SetOrientation, so that the side collider and bumper come
                    // back.
                    isWashing = false;
                    SetOrientation(true);
                    SavePosition();
                });
}

void CarBase::StartCarFueling(GasPump& gasPump) {
    currentFuelPump = Ref<GasPump>(gasPump);
    if (NavMeshAgent* agent = navAgent.Get()) {
        agent->Stop();
        agent->SetEnabled(false);
    }
    isDragging = false;
    isFueling = true;
    SetOrientation(true);
    glm::vec3 entry = PointOf(gasPump.EntryPoint());
    // The second leg goes to the point the car is already at, which makes it a three-second stop.
    // The car arrives at 1 s, stands until 4 s and is out at 6 s; Fueling runs its effects from 1
    // s to 4 s to match.
    MoveThrough({{entry, 1}, {entry, 3}, {PointOf(gasPump.ExitPoint()), 2}}, [this] {
        currentFuelPump.Reset();
        if (NavMeshAgent* agent = navAgent.Get()) {
            agent->SetEnabled(true);
        }
        isFueling = false;
        SetOrientation(true);
        SavePosition();
    });
}

void CarWash::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Car") || isWashing) {
        return;
    }
    CarBase* car = CarBehind(other);
    if (!car) {
        Log::Error("Cant get CarBase component from object " + other.GetNode().Name());
        return;
    }
    car->StartCarWashing(*this);
    // Set at once rather than after the routine's first wait, so a second car arriving within that
    // second is turned away.
    isWashing = true;
    Routines::Start(*this, "Washing", Washing(false));
}

void CarWash::StartWash(bool isOpposite) {
    Routines::Start(*this, "Washing", Washing(isOpposite));
}

void CarWash::SetAnimators(bool washing) {
    if (StateMachine* wash = washAnimator.Get()) {
        wash->SetBool("isWashing", washing);
    }
    if (StateMachine* brush = brushAnimator.Get()) {
        brush->SetBool("isWashing", washing);
    }
}

Routine CarWash::Washing(bool isOpposite) {
    WaitSeconds start(1);
    co_await start;
    if (CarShopMap* shop = CarShopMap::Instance()) {
        shop->ToggleCarWash(true);
    }
    SetAnimators(true);
    // Only the entrance the car drove into wakes the other one; passing true stops the two from
    // starting each other without end. The other end waits its own second first, so its animation
    // runs from about 2 s to 5 s, against 1 s to 4 s here.
    if (!isOpposite) {
        if (CarWash* opposite = oppositeEntrance.Get()) {
            opposite->StartWash(true);
        }
    }
    WaitSeconds washing(3);
    co_await washing;
    StopWash();
}

void CarWash::StopWash() {
    if (CarShopMap* shop = CarShopMap::Instance()) {
        shop->ToggleCarWash(false);
    }
    SetAnimators(false);
    isWashing = false;
}

void GasPump::Awake() {
    pumpAnimator = Ref<StateMachine>(GetNode().GetComponentInParent<StateMachine>(true));
}

void GasPump::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Car") || isFueling) {
        return;
    }
    CarBase* car = CarBehind(other);
    if (!car) {
        Log::Error("Cant get CarBase component from object " + other.GetNode().Name());
        return;
    }
    car->StartCarFueling(*this);
    // Refuses further cars until Fueling clears it, about four seconds later.
    isFueling = true;
    Routines::Start(*this, "Fueling", Fueling());
}

Routine GasPump::Fueling() {
    WaitSeconds start(1);
    co_await start;
    SoundSystem::Main().Play(fuelingSound);
    if (StateMachine* animator = pumpAnimator.Get()) {
        animator->SetBool("isFueling", true);
    }
    WaitSeconds fueling(3);
    co_await fueling;
    SoundSystem::Main().Stop(fuelingSound);
    if (StateMachine* animator = pumpAnimator.Get()) {
        animator->SetBool("isFueling", false);
    }
    isFueling = false;
}

}  // namespace Tolvo::Map
