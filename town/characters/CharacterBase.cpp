/*
 * Carries a town character from its loaded place through drags, story moves and saves. ProbeSpotOf
 * records the spot underneath in hoverOverDropspot, the spot's TryPlacingPiece accepts or refuses
 * the character, and PlaceOnDropSpot then attaches it. Those steps must run in that order, because
 * placing relies on the recorded spot and does not ask for acceptance itself. Water, road and
 * saved position are dealt with after the placement, since the road check and the save read where
 * the character finally stands.
 */
#include "town/characters/CharacterBase.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"
#include "save/DataManager.h"
#include "town/stickers/StickerObject.h"

#include <algorithm>

namespace Tolvo::Map {

using namespace Engine;

void CharacterWaterOverlay::Awake() {
    thisSpriteRenderer = Ref<SpriteRenderer>(GetNode().GetComponent<SpriteRenderer>());
    thisSpriteMask = Ref<SpriteMask>(GetNode().GetComponent<SpriteMask>());
}

void CharacterWaterOverlay::ToggleWaterOverlay(bool isVisible) {
    if (SpriteRenderer* sprite = thisSpriteRenderer.Get()) {
        sprite->SetEnabled(isVisible);
    }
    if (SpriteMask* mask = thisSpriteMask.Get()) {
        mask->SetEnabled(isVisible);
    }
}

void CarBlocker::Awake() {
    thisCollider = Ref<Collider>(GetNode().GetComponent<Collider>());
}

void CarBlocker::ToggleActive(bool isActive) {
    // CharacterBase::Awake reaches this through CheckRoad, perhaps before this component's own
    // Awake has run, so the collider is looked up here when it is still unset.
    if (!thisCollider) {
        thisCollider = Ref<Collider>(GetNode().GetComponent<Collider>());
    }
    if (Collider* collider = thisCollider.Get()) {
        collider->SetEnabled(isActive);
    }
}

void CharacterBase::Awake() {
    DropspotPiece::Awake();
    roadLayerMask = LayerMask::GetMask("Road");
    scriptCharacterWaterOverlay =
        Ref<CharacterWaterOverlay>(GetNode().GetComponentInChildren<CharacterWaterOverlay>(true));
    if (!scriptCharacterWaterOverlay) {
        Log::Error("Cant find characterwateroverlay script in characters child objects " + GetNode().Name());
    }
    scriptCarBlocker = Ref<CarBlocker>(GetNode().GetComponentInChildren<CarBlocker>(true));
    if (!scriptCarBlocker) {
        Log::Error("Cant find CarBlocker script in characters child objects " + GetNode().Name());
    }
    glm::vec2 loaded = LoadPosition();
    GetNode().SetWorldPosition({loaded, 0});
    dragOffsetY = characterObjectOffsetY;
    // Must follow the loading of the position and the lookup of the blocker: the check reads the
    // one and switches the other.
    CheckRoad();
}

void CharacterBase::Start() {
    isInWater = IsWaterHit();
    ShowWater();
    if (isInWater) {
        MoveDown();
    }
    // Tells PlaceOnDropSpot that the character was found on its spot at loading and was not
    // dropped there by the child.
    isCheckingAtStart = true;
    if (CheckIfOverDropspot()) {
        Dropspot* spot = hoverOverDropspot.Get();
        // A hair dryer is passed over here, so a character loaded over one is not attached to it.
        if (spot && spot->Kind() != SpotKind::Hairdryer && spot->TryPlacingPiece(*this)) {
            PlaceOnDropSpot();
        }
    }
}

glm::vec2 CharacterBase::LoadPosition() const {
    // The node's name goes into both loading and saving, so it has to stay the same between the
    // two for the place to be found again.
    return DataManager::LoadMovableObjectPosition(GetNode().Name(), GetNode().WorldPosition());
}

void CharacterBase::SavePosition() {
    DataManager::SaveMovableObjectPosition(GetNode().WorldPosition(), GetNode().Name());
}

void CharacterBase::CheckRoad() {
    glm::vec3 at = GetNode().WorldPosition();
    bool onRoad = Physics2D::OverlapPoint({at.x, at.y}, roadLayerMask) != nullptr;
    if (CarBlocker* blocker = scriptCarBlocker.Get()) {
        blocker->ToggleActive(onRoad);
    }
}

void CharacterBase::ShowWater() {
    if (CharacterWaterOverlay* overlay = scriptCharacterWaterOverlay.Get()) {
        overlay->ToggleWaterOverlay(isInWater);
    }
}

bool CharacterBase::IsWaterHit() {
    CharacterWaterOverlay* overlay = scriptCharacterWaterOverlay.Get();
    // The probe is taken at the overlay, where the water would be drawn, and not at the
    // character's own origin. Without an overlay the origin has to do.
    glm::vec3 at = overlay ? overlay->GetNode().WorldPosition() : GetNode().WorldPosition();
    return Physics2D::OverlapPoint({at.x, at.y}, waterLayerMask) != nullptr;
}

bool CharacterBase::CheckIfOverDropspot() {
    return ProbeSpotOf(
        {SpotKind::BeachTowel, SpotKind::TicketOffice, SpotKind::HouseDoorspot, SpotKind::Hairdryer});
}

bool CharacterBase::ProbeSpotOf(std::initializer_list<SpotKind> kinds) {
    glm::vec3 at = GetNode().WorldPosition();
    Collider* hit = Physics2D::OverlapPoint({at.x, at.y}, dropspotLayerMask);
    Dropspot* spot = hit ? hit->GetNode().GetComponent<Dropspot>() : nullptr;
    if (!spot || std::find(kinds.begin(), kinds.end(), spot->Kind()) == kinds.end()) {
        // A miss leaves hoverOverDropspot as it was, so callers must go by the returned value
        // before they use that reference as the spot underneath.
        return false;
    }
    hoverOverDropspot = Ref<Dropspot>(*spot);
    return true;
}

void CharacterBase::OnDragStarted(PointerEventData&) {
    if (CharacterWaterOverlay* overlay = scriptCharacterWaterOverlay.Get()) {
        overlay->ToggleWaterOverlay(false);
    }
    if (CarBlocker* blocker = scriptCarBlocker.Get()) {
        blocker->ToggleActive(false);
    }
    // Loops over a copy, so that the walk stays valid even if detaching an object leads back to
    // RemoveAsParentedObject, which erases from the list itself.
    for (auto& held : std::vector(parentedObjects)) {
        if (MovableObject* object = held.Get()) {
            object->SetParent();
        }
    }
    parentedObjects.clear();
    if (CheckIfOverDropspot()) {
        Dropspot* spot = hoverOverDropspot.Get();
        spot->DraggableHoveringOver(*this);
        // Gives up the place on the spot as soon as the character is lifted. The hover reference
        // stays set, so OnDragEnded can ask for the same spot again if the character is let go
        // there. The rotation goes back to zero because a towel may have turned it.
        spot->RemovePiece(*this);
        SetZRotation(0);
    }
}

void CharacterBase::OnDragging(PointerEventData& eventData) {
    DropspotPiece::OnDragging(eventData);
    worldPosition = WorldPointOf(eventData.position);
}

void CharacterBase::OnDragEnded(PointerEventData&) {
    // Placement comes before the road check and the save below, so that both see the spot's
    // position and not the point where the finger let go.
    if (Dropspot* spot = hoverOverDropspot.Get(); spot && spot->TryPlacingPiece(*this)) {
        PlaceOnDropSpot();
    }
    if (isInWater) {
        SoundSystem::Main().Play(CharacterOverWater);
    }
    ShowWater();
    CheckRoad();
    SavePosition();
}

void CharacterBase::PlaceOnDropSpot() {
    Dropspot* spot = hoverOverDropspot.Get();
    if (!spot) {
        return;
    }
    spot->DraggableExitingHover(*this);
    SpotKind kind = spot->Kind();
    if (kind != SpotKind::BeachTowel && kind != SpotKind::TicketOffice && kind != SpotKind::HouseDoorspot &&
        kind != SpotKind::Hairdryer) {
        return;  // the spot still counts the character as placed; a pet's own spots are the pet's to handle
    }
    // A towel supplies a separate parent node and an angle to lie at; the other kinds attach the
    // character to the spot's own node and leave its rotation alone.
    if (kind == SpotKind::BeachTowel) {
        GetNode().SetParent(&spot->CharacterParent(), true);
        SetZRotation(spot->CharacterZRotation());
    } else {
        GetNode().SetParent(&spot->GetNode(), true);
    }
    glm::vec2 spotAt = spot->GetDropspotPosition();
    // A character found on a towel at loading keeps its loaded place, while one dropped there
    // moves to the spot's point. The ticket office moves it in both cases.
    if (!isCheckingAtStart || kind == SpotKind::TicketOffice) {
        GetNode().SetWorldPosition({spotAt, 0});
    } else {
        isCheckingAtStart = false;
    }
    // A door does not keep the character as a child: the parent set above is given up again. The
    // position is written after that change, which also brings a character found at the door
    // during loading to the door's point.
    if (kind == SpotKind::HouseDoorspot) {
        SetParent();
        GetNode().SetWorldPosition({spotAt, 0});
    }
}

void CharacterBase::MoveToStoryPosition(glm::vec3 storyPosition) {
    // The towel or door it stood on is free again once the story takes it away.
    if (CheckIfOverDropspot()) {
        hoverOverDropspot->RemovePiece(*this);
    }
    // Forgets the spot just left, so that if the probe after the move finds nothing, no later step
    // can place the character back on it.
    hoverOverDropspot.Reset();
    MovableObject::MoveToStoryPosition(storyPosition);
    if (CheckIfOverDropspot()) {
        Dropspot* spot = hoverOverDropspot.Get();
        if (spot->Kind() != SpotKind::Hairdryer) {
            // The story takes precedence over whoever is there: the occupant is turned out first,
            // and only then is the spot asked to accept this character.
            if (spot->IsPiecePlaced()) {
                spot->KickOutOccupant();
            }
            if (spot->TryPlacingPiece(*this)) {
                PlaceOnDropSpot();
            }
        }
    }
    ShowWater();
    CheckRoad();
    for (auto& held : parentedObjects) {
        if (auto* sticker = dynamic_cast<StickerObject*>(held.Get())) {
            sticker->RemoveFromCharacter();
        }
    }
    parentedObjects.clear();
    SavePosition();
}

void CharacterBase::AddObjectToParent(MovableObject& newObject, bool isAddingAtLoadTime) {
    parentedObjects.emplace_back(newObject);
    if (isAddingAtLoadTime) {
        return;
    }
    if (auto* sticker = dynamic_cast<StickerObject*>(&newObject)) {
        if (sticker->GetStickerInteraction() == StickerInteraction::Popcorn) {
            SoundSystem::Main().Play(PopcornOver);
        } else if (sticker->GetStickerInteraction() == StickerInteraction::Drink) {
            SoundSystem::Main().Play(DrinkOver);
        }
    }
}

void CharacterBase::RemoveAsParentedObject(MovableObject& removedObject) {
    // Drops the given object and, in the same pass, references whose object no longer exists.
    // Removing an object that is not in the list does no harm.
    std::erase_if(parentedObjects,
                  [&](const Ref<MovableObject>& o) { return o.Get() == &removedObject || !o; });
}

void CharacterBase::RemoveFromTowel() {
    SetParent();
    SetZRotation(0);
}

void TolvoBase::AddObjectToParent(MovableObject& newObject, bool isAddingAtLoadTime) {
    CharacterBase::AddObjectToParent(newObject, false);
    if (isAddingAtLoadTime) {
        return;
    }
    if (auto* sticker = dynamic_cast<StickerObject*>(&newObject)) {
        if (sticker->GetStickerInteraction() == StickerInteraction::Ticket) {
            SoundSystem::Main().Play(TicketOver);
        } else if (sticker->GetStickerInteraction() == StickerInteraction::Shit) {
            SoundSystem::Main().Play(PooOver);
        }
    }
}

}  // namespace Tolvo::Map
