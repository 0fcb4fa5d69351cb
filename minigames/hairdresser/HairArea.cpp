/*
 * Judges petals dropped on the head and keeps account of the placed ones. OnEnable reads the
 * canvas scale and the chosen pattern, and must run before Start, which uses both results to open
 * one drop zone and show the guides. IsAbleToPlacePiece decides on a drop, while PlacingPiece and
 * RemovePiece keep the count and the list in step and tell the manager. A drop angle is turned
 * into a slot index, which the wanted kinds, taken flags and placed kinds share.
 */
#include "minigames/hairdresser/HairArea.h"

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "minigames/hairdresser/HairdresserManager.h"
#include "minigames/hairdresser/Hairstyle.h"
#include "minigames/hairdresser/HairstylesManager.h"
#include "minigames/hairdresser/PetalHair.h"

#include <algorithm>
#include <cmath>

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

namespace {
// The position in a table is the slot: 70 degrees is slot 1 here but slot 3 in the table below. No
// table may have more than angleSlotCount entries, since slots index placedPetalPositions
// unchecked.
const std::vector<float> fourAngles = {30, 70, 110, 150};                    // degrees
const std::vector<float> eightAngles = {10, 30, 50, 70, 90, 110, 130, 150};  // degrees
}  // namespace

const std::vector<float>& HairArea::PetalPositionAngles(HairstylePattern pattern) {
    return pattern == HairstylePattern::First ? fourAngles : eightAngles;
}

void HairArea::OnEnable() {
    Canvas* canvas = Tools::FindInParents<Canvas>(&GetNode());
    if (!canvas) {
        Log::Info("Camt find parent canvas, object: " + GetNode().Name() + " will not be interactable");
        // With this flag off, Start returns at once and ToggleDropZone changes nothing.
        isInteractable = false;
        return;
    }
    isInteractable = true;
    if (CircleCollider2D* snap = petalSnapCollider.Get()) {
        // The collider's radius is in its own units, so the canvas scale brings it to world units:
        // 200 at a scale of 0.01 gives 2.
        snapRadius = snap->Radius() * canvas->GetNode().LocalScale().x;
    }
    HairdresserManager* manager = HairdresserManager::Instance();
    currentHairstylePattern = manager ? manager->GetCurrentPattern() : HairstylePattern::First;
    // One entry per petal the card takes, 4 for First and 8 otherwise. A slot not yet filled also
    // reads Type1, so the kind alone does not show that a petal is there.
    allPetalsTypes.assign(
        static_cast<size_t>(maxNumberOfPetals.at(static_cast<size_t>(currentHairstylePattern))),
        PetalHairType::Type1);
    backgroundImage = Ref<Image>(GetNode().GetComponent<Image>());
    const auto kind = static_cast<size_t>(currentHairstylePattern);
    if (Image* background = backgroundImage.Get(); background && kind < allMirorImages.size()) {
        background->SetSprite(allMirorImages[kind].backgroundSprite);
    }
}

void HairArea::Start() {
    if (!isInteractable) {
        return;
    }
    HairdresserManager* manager = HairdresserManager::Instance();
    // The free card leaves before hairstyle is filled, so it has no wanted kinds and no guides.
    if (currentHairstylePattern == HairstylePattern::Free) {
        if (PolygonCollider2D* zone = freeCollider.Get()) {
            zone->SetEnabled(true);
        }
        return;
    }
    if (PolygonCollider2D* zone = styledCollider.Get()) {
        zone->SetEnabled(true);
    }
    hairstyle = manager ? manager->GetHairstylePetals() : std::vector<PetalHairType>{};
    const auto kind = static_cast<size_t>(currentHairstylePattern);
    if (kind >= allMirorImages.size() || !manager) {
        return;
    }
    HairstylesManager* cards = nullptr;
    if (Hairstyle* chosen = manager->SelectedHairstyle()) {
        cards = chosen->Manager();
    }
    const auto& guides = allMirorImages[kind].opositePetals;
    // Guide k shows the kind wanted at slot k. The shorter list sets the end: four kinds and six
    // guides switch on four guides.
    for (size_t k = 0; k < hairstyle.size() && k < guides.size(); ++k) {
        if (Image* guide = guides[k].Get()) {
            guide->SetSprite(cards ? cards->GetPetalSprite(hairstyle[k]) : SpriteRef{});
            guide->SetNativeSize();
            guide->GetNode().SetActive(true);
        }
    }
}

// On a pattern card the kind is tested first, so CanSetPetalOnStage is asked only about a petal
// that fits; the free card goes straight to it. The manager hears the outcome either way, but not
// for a piece that is no petal.
bool HairArea::IsAbleToPlacePiece(DropareaPiece& piece) {
    auto* petal = dynamic_cast<PetalHair*>(&piece);
    if (!petal) {
        Log::Error("Not a correct type of draggable, cant place it on droparea! " + GetNode().Name());
        return false;
    }
    HairdresserManager* manager = HairdresserManager::Instance();
    const bool isFree = currentHairstylePattern == HairstylePattern::Free;
    if (isFree || IsCorrectPetal(*petal)) {
        const bool isSet = petal->CanSetPetalOnStage();
        if (manager) {
            manager->PlayPlacementAnimation(isSet);
        }
        return isSet;
    }
    if (manager) {
        manager->PlayPlacementAnimation(false);
    }
    return false;
}

bool HairArea::IsCorrectPetal(const PetalHair& newPetal) const {
    // On the First card a petal closest to 110 degrees has slot 2 and must match hairstyle[2]. An
    // unknown angle, or a slot past the end of the pattern, counts as wrong.
    const int slot = GetAngleIndex(newPetal.ClosestDropangle());
    return slot >= 0 && slot < static_cast<int>(hairstyle.size()) &&
           hairstyle[static_cast<size_t>(slot)] == newPetal.typeOf;
}

int HairArea::GetAngleIndex(float angle) const {
    const std::vector<float>& angles = PetalPositionAngles(currentHairstylePattern);
    // Floats are compared exactly, so callers must pass a value taken from the table itself: 70 is
    // found, 70.5 gives -1.
    auto found = std::find(angles.begin(), angles.end(), angle);
    return found == angles.end() ? -1 : static_cast<int>(found - angles.begin());
}

bool HairArea::IsCurrentPlaceRejecting(float angle) const {
    const int slot = GetAngleIndex(angle);
    // An angle that is not in the table rejects nothing.
    return slot >= 0 && placedPetalPositions[static_cast<size_t>(slot)];
}

void HairArea::MarkPlaceAsTaken(float angle, bool isTaken, PetalHairType petalType) {
    const int slot = GetAngleIndex(angle);
    if (slot < 0) {
        return;
    }
    placedPetalPositions[static_cast<size_t>(slot)] = isTaken;
    // Kinds are stored by slot, not in placement order. Freeing a slot clears only its flag; the
    // kind stays until another petal takes the slot.
    if (isTaken && slot < static_cast<int>(allPetalsTypes.size())) {
        allPetalsTypes[static_cast<size_t>(slot)] = petalType;
    }
}

void HairArea::PlacingPiece(DropareaPiece& piece) {
    auto* petal = dynamic_cast<PetalHair*>(&piece);
    if (!petal) {
        return;
    }
    // Counted before the comparison below, so the fourth petal on the First card gives 4 == 4 and
    // reports the card as full.
    ++numberOfPetalsPlaced;
    placedPetals.emplace_back(*petal);
    petal->PlacedOnStage();
    if (HairdresserManager* manager = HairdresserManager::Instance()) {
        manager->PlacePetalOnStage(numberOfPetalsPlaced ==
                                   maxNumberOfPetals.at(static_cast<size_t>(currentHairstylePattern)));
    }
}

void HairArea::RemovePiece(DropareaPiece& piece) {
    auto* petal = dynamic_cast<PetalHair*>(&piece);
    if (!petal) {
        return;
    }
    --numberOfPetalsPlaced;
    petal->TakenFromStage();
    // The remaining petals keep their order, which the position and rotation lists follow.
    std::erase(placedPetals, Ref<PetalHair>(*petal));
    if (HairdresserManager* manager = HairdresserManager::Instance()) {
        manager->RemovePetalFromStage();
    }
}

void HairArea::ToggleIPetalsActive(bool isActive) {
    for (const Ref<PetalHair>& petal : placedPetals) {
        if (PetalHair* placed = petal.Get()) {
            placed->SetObjectInteraction(isActive);
        }
    }
}

void HairArea::ToggleDropZone(bool isActive) {
    // The same choice of collider as in Start, so the other card's zone is never touched here.
    PolygonCollider2D* zone =
        currentHairstylePattern == HairstylePattern::Free ? freeCollider.Get() : styledCollider.Get();
    if (zone && isInteractable) {
        zone->SetEnabled(isActive);
    }
}

glm::vec2 HairArea::HeadCentre() const {
    const CircleCollider2D* snap = petalSnapCollider.Get();
    // Without a snap collider the area's own position stands in for the head's centre.
    return snap ? glm::vec2(snap->GetNode().WorldPosition()) : glm::vec2(GetNode().WorldPosition());
}

float HairArea::SnapRadius() const {
    return snapRadius;
}

std::vector<glm::vec2> HairArea::GetPetalsPositions() {
    // Rebuilt on each call. With three petals, entries 0 to 2 are the petals and 3 to 5 their
    // twins, so the twin of petal 1 is entry 4.
    allPetalsPositions.clear();
    for (const Ref<PetalHair>& petal : placedPetals) {
        allPetalsPositions.push_back(petal->GetPetalPosition());
    }
    for (const Ref<PetalHair>& petal : placedPetals) {
        allPetalsPositions.push_back(petal->GetOpositePetalPosition());
    }
    return allPetalsPositions;
}

std::vector<glm::quat> HairArea::GetPetalsRotations() {
    // Must walk placedPetals in the same order as GetPetalsPositions, so that one index means the
    // same petal or twin in both lists.
    allPetalsRotations.clear();
    for (const Ref<PetalHair>& petal : placedPetals) {
        allPetalsRotations.push_back(petal->GetPetalRotation());
    }
    for (const Ref<PetalHair>& petal : placedPetals) {
        allPetalsRotations.push_back(petal->GetOpositePetalRotation());
    }
    return allPetalsRotations;
}

}  // namespace Tolvo::Minigames::Hairdresser
