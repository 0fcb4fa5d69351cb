/*
 * Fills the wall with the pieces of the chosen car and follows each one from the wall through a
 * holder in the truck to the assembly. SpawnCarParts takes pieces from the pool and makes the
 * holders, ShowNewPart opens one holder at a time, and a piece of the right kind dropped there
 * sets off the taking animation; TakePartInCar then moves it to the cargo space. The same piece
 * class serves the assembly later, where isMovedToAssemblyLine changes how it is placed, dragged
 * and returned. The pool and the car layouts must be ready before SpawnCarParts runs.
 */
#include "minigames/carshop/CarParts.h"

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/carshop/CarAssembly.h"
#include "minigames/carshop/CarShopManager.h"

#include <cmath>

namespace Tolvo::Minigames::CarShop {

using namespace Engine;

namespace {
constexpr float pressedScale = 1.1f;
constexpr float restingScale = 1;
constexpr float loadSpaceLeft = 100;   // anchored x in the load box
constexpr float loadSpaceRight = 200;  // anchored x in the load box
/// Near the right edge a piece is pushed back by this share of the wall's push.
constexpr float rightEdgeShare = 0.125f;
// How far a piece is moved back at the right edge, while rightEdgeShare only sets the margin at
// which that edge counts as reached. If invisibleWallPushX were 80, the margin would be 10 and the
// move 40.
constexpr float rightEdgePushShare = 0.5f;
constexpr float fullTurn = 360;  // degrees
}  // namespace

// --- The wall and the truck's holders ---------------------------------------

void CarPartsManager::Awake() {
    if (!ClaimInstance(*this, "CarPartsManager")) {
        return;
    }
    // One empty slot for each model, so that Start can write by index and a layout that could not
    // be made leaves its slot empty.
    pooledCarPartTypes.assign(allCars.size(), {});
}

void CarPartsManager::OnDestroy() {
    ReleaseInstance(*this);
}

void CarPartsManager::Start() {
    for (std::size_t i = 0; i < allCars.size(); ++i) {
        Node* copy =
            SceneBuilder::Instantiate(allCars[i].carPartsTemplate, wallPartsHolder.Get(), GetScene());
        if (copy) {
            pooledCarPartTypes[i] = Ref<Node>(*copy);
            copy->SetActive(false);
        }
    }
}

// Shows the layout of one model and gives its places their pieces and holders. The layout is found
// by the value of the car type, so allCars must follow the order of that enumeration.
void CarPartsManager::SpawnCarParts(CarType typeOfCar) {
    Node& layout = *pooledCarPartTypes.at(static_cast<std::size_t>(typeOfCar));
    layout.SetActive(true);
    carPartsSpawnspots.clear();
    for (CarPartSpawnspot* place :
         layout.GetComponentsInChildren<CarPartSpawnspot>(/*includeInactive=*/true)) {
        carPartsSpawnspots.emplace_back(place);
    }
    // Runs parallel to carPartsSpawnspots: the piece for place 2 is at index 2, and a slot stays
    // empty when the pool gives no usable piece.
    allCarParts.assign(carPartsSpawnspots.size(), {});
    Node& truckHolders = CarShopManager::Instance()->GetPartsHolderInCar();
    for (std::size_t i = 0; i < carPartsSpawnspots.size(); ++i) {
        CarPartSpawnspot& place = *carPartsSpawnspots[i];
        std::string kind = Enums::Name(place.GetCarPartType());
        Node* copy = CarPartsPooler::Instance()->GetPooledObject(kind);
        if (!copy) {
            Log::Error("Cant get Pooled object " + kind);
        } else if (CarPartBase* part = copy->GetComponent<CarPartBase>(); !part) {
            Log::Error("Cant get CarPart base from pooled object");
        } else {
            copy->SetActive(true);
            part->ChangeParent(*wallPartsHolder);
            place.Assign();
            part->SetSpawnSpot(place);
            allCarParts[i] = Ref<CarPartBase>(*part);
        }
        // Runs once for every place, so a layout with two places of one kind gets two holders of
        // that kind.
        for (auto& holder : allPartHolders) {
            if (holder.typeOf != place.GetCarPartType()) {
                continue;
            }
            Node* holderCopy =
                SceneBuilder::Instantiate(holder.carPartsHolderTemplate, &truckHolders, GetScene());
            if (CarPartHolderspot* spot =
                    holderCopy ? holderCopy->GetComponent<CarPartHolderspot>() : nullptr) {
                carPartHolderspots.emplace_back(*spot);
            } else {
                Log::Error("Cant get CarPartHolderspot to instantiate");
            }
        }
    }
}

void CarPartsManager::ShowNewPart() {
    if (carPartHolderspots.empty()) {
        return;
    }
    auto i = static_cast<std::size_t>(Random::Range(0, static_cast<int>(carPartHolderspots.size())));
    // Copied out before the erase below, which shifts the list; erasing the entry keeps a holder
    // from being shown twice.
    Ref<CarPartHolderspot> holder = carPartHolderspots[i];
    holder->GetNode().SetActive(true);
    currentPartHolderspot = holder;
    carPartHolderspots.erase(carPartHolderspots.begin() + static_cast<std::ptrdiff_t>(i));
}

void CarPartsManager::TakePartInCar() {
    currentPartHolderspot->RemoveThePart(CarShopManager::Instance()->GetCargoSpaceInCar());
}

// More than a question: when no holders are left it also reports AllPartsPlacedInCar, and does so
// on each call, so ask only when the game is ready to move on.
bool CarPartsManager::IsTherePartToTake() {
    if (!carPartHolderspots.empty()) {
        return true;
    }
    CarShopManager::Instance()->AllPartsPlacedInCar();
    return false;
}

void CarPartsManager::OnCarPartSelected() {
    SoundSystem::Main().Play(CorrectPlacement);
    CarShopManager::Instance()->PlayPartTakingAnimation();
}

void CarPartsManager::TakePart() {
    SoundSystem::Main().Play(TakePiece);
}

void CarPartsManager::ReturnPart() {
    SoundSystem::Main().Play(Missplacement);
}

// --- The pool ----------------------------------------------------------------

void CarPartsPooler::Start() {
    if (!ClaimInstanceQuietly(*this)) {
        return;
    }
    // Pools are keyed by the name of the kind, the same string that SpawnCarParts builds with
    // Enums::Name to ask for a piece.
    std::vector<Entry> entries;
    for (const PooledObject& entry : objects) {
        entries.push_back(
            {std::string(Enums::Name(entry.name)), entry.thisObject, entry.pooledAmount, false});
    }
    MakePools(std::move(entries));
}

void CarPartsPooler::OnDestroy() {
    ReleaseInstance(*this);
}

// --- A piece -----------------------------------------------------------------

void CarPartBase::Awake() {
    DropspotPiece::Awake();
    scriptFallingBehaviour = Ref<FallingBehaviour>(GetNode().GetComponent<FallingBehaviour>());
    SetYOffset(partDragOffsetY);
}

void CarPartBase::OnPointerDown(PointerEventData&) {
    Tweens::Scale(GetNode(), pressedScale, scaleTime);
}

void CarPartBase::ScaleDown() {
    Tweens::Scale(GetNode(), restingScale, scaleTime);
}

void CarPartBase::OnObjectStanding() {
    if (CarAssemblyManager* assembly = CarAssemblyManager::Instance()) {
        assembly->SetFallingObjectsPlace();
    }
}

// Called by the holder once it has taken the piece. On the wall stage this starts the truck's
// taking animation; on the assembly line the dropspot under the piece is passed on instead. Either
// way the piece is locked and returns to rest size.
void CarPartBase::CarPartSelected() {
    if (!isMovedToAssemblyLine) {
        CarPartsManager::Instance()->OnCarPartSelected();
    } else {
        CarAssemblyManager::Instance()->OnCarPartPlaced(hoverOverDropspot.Get());
    }
    SetObjectInteraction(false);
    SetInteractionChange(false);
    ScaleDown();
}

void CarPartBase::MovePartOnACar() {
    float x = Random::Range(loadSpaceLeft, loadSpaceRight);
    Tweens::AnchorPosX(GetNode(), x, partMovingTime).SetEase(Ease::InQuad);
    // The holder is about to be removed by RemoveThePart, so the piece must not go on pointing at
    // it.
    hoverOverDropspot.Reset();
}

void CarPartBase::MoveOutColoredPart(Node& platform, float moveOutTime) {
    // The tween is kept so that FinishMovingOut can complete it early instead of leaving the piece
    // halfway.
    moveOutTween = Tweens::MoveX(GetNode(), platform.WorldPosition().x, moveOutTime)
                       .SetEase(Ease::InQuad)
                       .OnComplete([this] { ArrivedAtAssembly(); });
}

void CarPartBase::FinishMovingOut() {
    if (moveOutTween.IsActive()) {
        moveOutTween.Kill(/*complete=*/true);
    }
}

void CarPartBase::SetDragRotation(float dragRotation) {
    if (Spawnspot* place = spawnSpot.Get()) {
        place->SetRotationFromCode(0, dragRotation);
    }
}

void CarPartBase::ChangeSprite(const SpriteRef& newSprite) {
    if (Image* image = thisImage.Get()) {
        image->SetSprite(newSprite);
    }
}

void CarPartBase::SetAssemblyParent(Node& parentTransform) {
    SetParent(parentTransform);
    SetRaycastAtCenter();
}

// The parent changes first because the anchored x of 0 is meant in the new parent.
void CarPartBase::SlideToZero(Node& newParent, float seconds) {
    SetParent(newParent);
    Tweens::AnchorPosX(GetNode(), 0, seconds);
}

void CarPartBase::MovePartUpToColoringMachine(Node& carArm) {
    SlideToZero(carArm, partMovingTime);
}

void CarPartBase::PutPartOnColorMachine(Node& coloringMachine) {
    SlideToZero(coloringMachine, placingOnColorMachineTime);
}

// Without a falling behaviour or a floor the piece keeps its parent, but it is still marked as not
// standing.
void CarPartBase::FallToFloor() {
    FallingBehaviour* falling = scriptFallingBehaviour.Get();
    if (Collider* floor = falling ? falling->FloorCollider() : nullptr) {
        SetParent(floor->GetNode());
    }
    SetObjectStanding(false);
}

// On the assembly line a piece does not go back to its wall place: it leaves the dropspot it
// hovers over and drops to the floor.
void CarPartBase::ReturnToSpawnPoint() {
    if (isMovedToAssemblyLine) {
        if (Dropspot* spot = hoverOverDropspot.Get()) {
            spot->DraggableExitingHover(*this);
            hoverOverDropspot.Reset();
        }
        FallToFloor();
    } else {
        DropspotPiece::ReturnToSpawnPoint();
    }
    ScaleDown();
}

// On the assembly line, ends the drag when the finger passes the left wall or comes near the right
// screen edge. With the wall at 100, a push of 80 and the screen ending at 1000, a finger at 99
// moves the piece 80 to the right, and one at 991 moves it 40 to the left; at 100 or 990 nothing
// happens.
void CarPartBase::OnDragging(PointerEventData& data) {
    DropspotPiece::OnDragging(data);
    if (!isMovedToAssemblyLine || !hasDragStarted) {
        return;
    }
    Node* wall = invisibleWallXLeft.Get();
    float px = data.position.x;
    // Without a wall no finger position can be smaller than this, so only the right edge counts.
    float wx = wall ? wall->WorldPosition().x : -INFINITY;
    bool isPastWall = px < wx;
    if (!isPastWall && px + invisibleWallPushX * rightEdgeShare <= ScreenRight()) {
        return;
    }
    // Further drag events stop at the check above, so the piece is pushed once and not on every
    // move of the finger.
    hasDragStarted = false;
    if (Dropspot* spot = hoverOverDropspot.Get()) {
        spot->DraggableExitingHover(*this);
        hoverOverDropspot.Reset();
    }
    glm::vec3 at = GetNode().WorldPosition();
    at.x += isPastWall ? invisibleWallPushX : -invisibleWallPushX * rightEdgePushShare;
    GetNode().SetWorldPosition({at.x, at.y, 0});
    // The wall takes the part from the finger: it is let go, and a part let go lies at its rest size.
    ScaleDown();
    FallToFloor();
}

// --- A holder ----------------------------------------------------------------

void CarPartHolderspot::Start() {
    ScaleImage();
}

// Has a side effect: a car part of the wrong kind is reported through WrongPartPlaced, while a
// piece that is no car part is refused with only a log line.
bool CarPartHolderspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    auto* part = piece.GetNode().GetComponent<CarPartBase>();
    if (!part) {
        Log::Info("Not a valid car part");
        return false;
    }
    if (part->GetPartType() == thisPartType) {
        return true;
    }
    CarShopManager::Instance()->WrongPartPlaced();
    return false;
}

void CarPartHolderspot::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    auto* part = piece.GetNode().GetComponent<CarPartBase>();
    if (!part) {
        Log::Error("Cant get CarPartBase from dragged piece");
        return;
    }
    // Stored before CarPartSelected, which can start the taking animation; RemoveThePart later
    // uses currentPart without a check.
    currentPart = Ref<CarPartBase>(*part);
    part->CarPartSelected();
    StopScaling();
}

void CarPartHolderspot::ScaleImage() {
    if (PulsingImage* holderPulse = pulse.Get()) {
        holderPulse->ScaleImage();
    }
}

// Starts the pulse afresh rather than leaving the holder at rest.
void CarPartHolderspot::ScaleDown() {
    StopScaling();
    ScaleImage();
}

void CarPartHolderspot::StopScaling() {
    if (PulsingImage* holderPulse = pulse.Get()) {
        holderPulse->StopScaling();
    }
}

void CarPartHolderspot::RemoveThePart(Node& newParent) {
    // The piece moves to its new parent before the holder leaves the scene, so that it is not tied
    // to the holder's removal.
    currentPart->ChangeParent(newParent);
    currentPart->MovePartOnACar();
    RemoveFromScene();
}

// Ask only after PlacingPiece has stored a piece; an empty holder throws.
CarPartColor CarPartHolderspot::GetPlacedPartColor() const {
    CarPartBase* part = currentPart.Get();
    if (!part) {
        Log::Error("Current part cant be null on holderspot " + GetNode().Name());
        throw NullReferenceError("no part on " + GetNode().Name());
    }
    return part->GetPartColor();
}

// Brings the angle into one turn counted from 0: fmod keeps the sign, so -90 becomes 270, and 450
// becomes 90.
float CarPartHolderspot::GetHolderspotAngle() const {
    float angle = std::fmod(GetNode().LocalEulerAngles().z, fullTurn);
    return angle < 0 ? angle + fullTurn : angle;
}

// --- A piece's place ---------------------------------------------------------

void CarPartSpawnspot::Awake() {
    Spawnspot::Awake();
    isFree = true;
}

void CarPartSpawnspot::TakePiece(DraggableObject&) {
    CarPartsManager::Instance()->TakePart();
}

void CarPartSpawnspot::ReturnPiece(DraggableObject&) {
    CarPartsManager::Instance()->ReturnPart();
}

// Marks the place as taken and ties the piece to it.
void CarPartSpawnspot::SpawnACarPart(CarPartBase& part) {
    isFree = false;
    part.SetSpawnSpot(*this);
}

}  // namespace Tolvo::Minigames::CarShop
