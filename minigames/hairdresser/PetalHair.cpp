/*
 * Turns a drag around the customer's head into one of the angles the current hairstyle allows.
 * While the petal is carried, currentAngle follows it; at the end of the drag closestDropangle is
 * derived from that, and CanSetPetalOnStage turns it back into two points on the circle, for the
 * petal and its twin. closestDropangle also names the slot to free later, so it must not change
 * between placing and removal. The links to the hair area, the stack and the twin may be empty and
 * are checked at each use.
 */
#include "minigames/hairdresser/PetalHair.h"

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/hairdresser/HairArea.h"
#include "minigames/hairdresser/PetalsSpawnspot.h"

#include <cmath>

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

namespace {
constexpr float savedPositionScale = 100;      // canvas units to a saved unit
constexpr float degreesPerRadian = 57.29578f;  // degrees
constexpr float upAngle = 90;                  // degrees: straight up in the circle's own measure
constexpr float halfTurn = 180;                // degrees
constexpr float fullTurn = 360;                // degrees

// The arc tangent counts from the right-hand axis, so taking off 90 makes straight up zero. Offset
// (0, 1) gives 0, (-1, 0) gives 90 and (1, 0) gives -90. Results run from -270 to 90: (-1, -1)
// gives -225, which OnDragEnded folds to 135.
float AngleFromUp(glm::vec2 offset) {
    return std::atan2(offset.y, offset.x) * degreesPerRadian - upAngle;
}
}  // namespace

PetalsSpawnspot* PetalHair::SpawnPlace() const {
    return spawnPlace.Get();
}

void PetalHair::Awake() {
    DropareaPiece::Awake();
    if (HairArea* area = GetScene().FindObjectOfType<HairArea>(true)) {
        scriptHairArea = Ref<HairArea>(*area);
    }
    dragPositionYOffset = petalDragOffset;
}

void PetalHair::Start() {
    SetInteractionChange(true);
    isInteractive = true;
}

void PetalHair::SetSpawnSpot(Spawnspot& slot) {
    DropareaPiece::SetSpawnSpot(slot);
    if (auto* stack = dynamic_cast<PetalsSpawnspot*>(&slot)) {
        spawnPlace = Ref<PetalsSpawnspot>(*stack);
    } else {
        Log::Error("Cant get PetalsSpawnspot from spawnspot " + slot.GetNode().Name());
    }
}

void PetalHair::OnPointerDown(PointerEventData&) {
    ScaleUp();
}

void PetalHair::FaceAwayFromHead() {
    HairArea* area = scriptHairArea.Get();
    if (!area) {
        return;
    }
    direction = glm::vec2(GetNode().WorldPosition()) - area->HeadCentre();
    currentAngle = AngleFromUp(direction);
    GetNode().SetWorldAngle(currentAngle);
}

void PetalHair::OnDragging(PointerEventData& data) {
    DropareaPiece::OnDragging(data);
    FaceAwayFromHead();
}

void PetalHair::OnDragEnded(PointerEventData& data) {
    ScaleDown();
    FaceAwayFromHead();
    HairArea* area = scriptHairArea.Get();
    dropPlacementPosition = ProbePoint(data);
    if (area) {
        circleBigRadius = glm::length(dropPlacementPosition - area->HeadCentre());
        if (currentAngle < -halfTurn) {
            currentAngle += fullTurn;
        }
        // The search goes by the size of the angle alone, so left and right share one list. If the
        // list held 30 and 60, a petal at -50 would be looked up as 50 and get 60;
        // CanSetPetalOnStage takes the side back from the sign of currentAngle.
        closestDropangle = Tools::ClosestTo(HairArea::PetalPositionAngles(area->CurrentHairstylePattern()),
                                            std::abs(currentAngle));
    }
    // The base handler runs last, so that whatever it sets off finds the angle and radius of this
    // drop, not those of the one before.
    DropareaPiece::OnDragEnded(data);
}

bool PetalHair::CanSetPetalOnStage() {
    HairArea* area = scriptHairArea.Get();
    if (!area || area->IsCurrentPlaceRejecting(closestDropangle)) {
        return false;
    }
    const glm::vec2 centre = area->HeadCentre();
    const float radius = area->SnapRadius();
    const float side = currentAngle >= 0 ? closestDropangle : -closestDropangle;
    // Undoes the shift made in AngleFromUp: a side of -60 becomes 30 degrees, about 0.52 radians,
    // which points up and to the right.
    theta = (side + upAngle) / degreesPerRadian;
    direction = centre + circleBigRadius * glm::vec2(std::cos(theta), std::sin(theta));
    // Lies one unit from the centre and serves only to give the line its direction; the distance
    // from the head comes from the snap radius below.
    const glm::vec2 onCircle = centre + glm::vec2(std::cos(theta), std::sin(theta));
    Node* twin = oppositePetal.Get();
    if (twin && area->CurrentHairstylePattern() == HairstylePattern::Free) {
        if (Image* picture = twin->GetComponent<Image>()) {
            picture->SetEnabled(true);
        }
    }
    // A line through the centre meets the circle twice. The last argument chooses the crossing:
    // false for the petal, true for its twin.
    const glm::vec2 petalAt = Tools::FindLineCrossPointOnCircle(radius, centre, onCircle, false);
    SetWorldPosition({petalAt, 0}, 0);
    if (twin) {
        const glm::vec2 twinAt = Tools::FindLineCrossPointOnCircle(radius, centre, onCircle, true);
        twin->SetWorldPosition({twinAt, 0});
        direction = twinAt - centre;
        twin->SetWorldAngle(AngleFromUp(direction));
    }
    // The slot is marked under the same angle and kind that RemovingFromStage later uses to free
    // it.
    area->MarkPlaceAsTaken(closestDropangle, true, typeOf);
    return true;
}

void PetalHair::PlaceOnDropSpot(Droparea& area) {
    auto* head = dynamic_cast<HairArea*>(&area);
    if (!head) {
        DropareaPiece::PlaceOnDropSpot(area);
        return;
    }
    // For the head the base placing is left out: the petal hangs under the customer's node, or
    // keeps its parent if there is none, and the hover link is set here by hand.
    if (Node* customer = head->GetCustomerTransform()) {
        SetParent(*customer);
    }
    hoverOverDroparea = Ref<Droparea>(area);
}

void PetalHair::PlacedOnStage() {
    PetalsSpawnspot* stack = spawnPlace.Get();
    if (!stack) {
        Log::Error("Cant get out PetalsSpawnspot from this spawnspot");
        return;
    }
    stack->ToogleOtherPetalActive(true);
}

void PetalHair::TakenFromStage() {
    // Comes before the stack is looked up, so the slot on the head is freed even when the stack
    // link is empty.
    RemovingFromStage();
    PetalsSpawnspot* stack = spawnPlace.Get();
    if (!stack) {
        Log::Error("Cant get out PetalsSpawnspot from this spawnspot");
        return;
    }
    stack->ToogleOtherPetalActive(false);
    ScaleUp();
}

void PetalHair::RemovingFromStage() {
    if (HairArea* area = scriptHairArea.Get()) {
        area->MarkPlaceAsTaken(closestDropangle, false, typeOf);
    }
    GetNode().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (Node* twin = oppositePetal.Get()) {
        twin->SetLocalPosition({0, 0, 0});
        twin->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

void PetalHair::ScaleUp() {
    GetNode().SetLocalScale({scaleUpValue, scaleUpValue, 1});
}

void PetalHair::ScaleDown() {
    GetNode().SetLocalScale({1, 1, 1});
}

glm::vec2 PetalHair::GetPetalPosition() const {
    return GetNode().AnchoredPosition() / savedPositionScale;
}

void PetalHair::MoveTwinBesidePetal() {
    Node* twin = oppositePetal.Get();
    Node* parent = GetNode().Parent();
    if (twin && parent && twin->Parent() != parent) {
        twin->SetParent(parent, true);
    }
}

// An anchored position is relative to the parent, so the twin has to share the petal's parent
// before their places can be used together. Without a twin the answer is zero, and the rotation
// getter likewise answers no turn.
glm::vec2 PetalHair::GetOpositePetalPosition() {
    MoveTwinBesidePetal();
    Node* twin = oppositePetal.Get();
    return twin ? twin->AnchoredPosition() / savedPositionScale : glm::vec2(0);
}

glm::quat PetalHair::GetPetalRotation() const {
    return GetNode().LocalRotation();
}

glm::quat PetalHair::GetOpositePetalRotation() {
    MoveTwinBesidePetal();
    Node* twin = oppositePetal.Get();
    return twin ? twin->LocalRotation() : glm::quat(1, 0, 0, 0);
}

void PetalHair::ToogleObjectActive(bool isActive) {
    GetNode().SetActive(isActive);
}

void PetalHair::BackToSpawnPoint(float zRotation) {
    SetZRotation(zRotation);
    ScaleDown();
}

}  // namespace Tolvo::Minigames::Hairdresser
