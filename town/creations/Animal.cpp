/*
 * Adds to the town character what a pet needs: hoops and windows to stand in, pieces built from a
 * record, and a place saved in that record. MakeAnimal stores the record first, because naming,
 * placing, building and saving all read it. A hoop ties several steps together: PlaceOnDropSpot
 * switches the hoop's collider off and remembers the hoop, OnDragStarted undoes both, and the flag
 * saved with the position lets FindSavedHoop restore the pet at the next load.
 */
#include "town/creations/Animal.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "save/DataManager.h"
#include "town/creations/CreationPlacement.h"
#include "town/shops/AnimalShopMap.h"
#include "town/spots/AnimalHoopspot.h"
#include "town/stickers/StickerObject.h"

namespace Tolvo::Map {

using namespace Engine;

void AnimalBase::AddObjectToParent(MovableObject& newObject, bool isAddingAtLoadTime) {
    CharacterBase::AddObjectToParent(newObject, false);
    if (isAddingAtLoadTime) {
        return;
    }
    if (auto* sticker = dynamic_cast<StickerObject*>(&newObject)) {
        if (sticker->GetStickerInteraction() == StickerInteraction::Bone) {
            SoundSystem::Main().Play(BoneOver);
        } else if (sticker->GetStickerInteraction() == StickerInteraction::Shit) {
            SoundSystem::Main().Play(PooOver);
        }
    }
}

void AnimalBase::OnDragStarted(PointerEventData& eventData) {
    CharacterBase::OnDragStarted(eventData);
    // Leaving a hoop restores the pet's own scale and makes the hoop touchable again. Clearing the
    // reference keeps the next drag from doing this a second time.
    if (StandingObject* hoop = currentHoop.Get()) {
        GetNode().SetLocalScale(originalScaleValue);
        hoop->EnableCollider(true);
        currentHoop.Reset();
    }
}

void AnimalBase::PlaceOnDropSpot() {
    // Taken before the base call, so that the steps below work on the same spot even if the hover
    // reference changes during that call.
    Dropspot* spot = hoverOverDropspot.Get();
    CharacterBase::PlaceOnDropSpot();
    if (!spot) {
        return;
    }
    // The base method returns early for windows and hoops without attaching the pet, so both are
    // handled here.
    if (spot->Kind() == SpotKind::AnimalWindowspot) {
        GetNode().SetParent(&spot->GetNode(), true);
    } else if (spot->Kind() == SpotKind::AnimalHoopspot) {
        // The hoop is the object on the spot's parent node. The pet becomes a child of that node,
        // not of the spot, and so moves along with the hoop.
        Node* carrier = spot->GetNode().Parent();
        StandingObject* hoop = carrier ? carrier->GetComponent<StandingObject>() : nullptr;
        if (!hoop) {
            Log::Error("Cant find hoop sticker object, from dropspot parent " + GetNode().Name());
        } else {
            hoop->EnableCollider(false);
            GetNode().SetParent(carrier, true);
            currentHoop = Ref<StandingObject>(*hoop);
        }
    } else {
        // Towels, doors and hair dryers were finished by the base method; going on would move the
        // pet to the spot's point even where the base had kept its loaded place.
        return;
    }
    GetNode().SetWorldPosition({spot->GetDropspotPosition(), 0});
}

void Animal::MakeAnimal(std::shared_ptr<AnimalData> animalData) {
    thisAnimalData = std::move(animalData);
    // The record must not be null, as it is used at once. The member shares ownership, which keeps
    // this reference valid for the callback below.
    AnimalData& record = *thisAnimalData;
    // Named after its record's file, so that its place is saved there.
    GetNode().SetName(std::string(DataManager::defaultAnimalFileName) + std::to_string(record.fileIndex()));
    CreationPlacement::Place(
        GetNode(), record, AnimalShopMap::Instance(), [&record] { record.BringAnimalOut(); },
        [this] { SavePosition(false); });
    MakeParts();
}

void Animal::FindSavedHoop() {
    glm::vec3 at = GetNode().WorldPosition();
    Dropspot* spot = SpotAt({at.x, at.y});
    if (!spot || spot->Kind() != SpotKind::AnimalHoopspot) {
        Log::Warning("Possible issue with hoop spot not visible even it was saved in previous session");
        // With no hoop under the pet, its place is saved with the hoop flag off, so the next load
        // does not search for one again.
        SavePosition(false);
        return;
    }
    isOnHoop = true;
    hoverOverDropspot = Ref<Dropspot>(*spot);
    PlaceOnDropSpot();
}

void Animal::OnDragEnded(PointerEventData&) {
    Dropspot* spot = hoverOverDropspot.Get();
    bool isPlaced = spot && spot->TryPlacingPiece(*this);
    if (isPlaced) {
        PlaceOnDropSpot();
    }
    // Worked out before saving, since the flag is stored with the position. Testing isPlaced first
    // also guards the spot pointer, which is null when nothing was hovered.
    isOnHoop = isPlaced && spot->Kind() == SpotKind::AnimalHoopspot;
    ShowWater();
    CheckRoad();
    SavePosition(isOnHoop);
}

void Animal::MakeParts() {
    const AnimalData& record = *thisAnimalData;
    Node* model = partTemplate.Get();
    if (!model) {
        return;
    }
    const auto& types = record.allPartsTypes();
    const auto& positions = record.allPartsPositions();
    // Types and positions are matched by index, so lists of unequal length cannot be paired. The
    // template is then hidden, no pieces are made, and the search for a saved hoop is skipped too.
    if (types.size() != positions.size()) {
        Log::Info(
            "Animal parts data not saved correctly, mismatch between number of parts and their positions");
        model->SetActive(false);
        return;
    }
    AnimalShopMap* area = AnimalShopMap::Instance();
    // Each piece's index is added to the sorting order it already has: the third piece, index 2,
    // with an order of 5 ends up at 7.
    CreationPlacement::BuildParts(*model, types.size(), "Cant get sprite renderer from part object",
                                  [&](std::size_t i, Node& part, SpriteRenderer& picture) {
                                      if (area) {
                                          picture.SetSprite(area->GetSpriteFromPartType(types[i]));
                                      }
                                      // Pieces put on later lie in front, as they did on the body.
                                      picture.SetSortingOrder(picture.SortingOrder() + static_cast<int>(i));
                                      part.SetLocalPosition({positions[i], 0});
                                      parts.emplace_back(part);
                                  });
    if (record.isStandingOnHoop()) {
        FindSavedHoop();
    }
}

void Animal::SavePosition(bool isOnHoopNow) {
    if (!thisAnimalData) {
        Log::Warning("Mising animal data " + GetNode().Name());
        return;
    }
    // Nothing is written until the record counts as spawned, so a pet that is not yet out in the
    // town leaves its saved position untouched.
    if (thisAnimalData->hasSpawned()) {
        glm::vec3 at = GetNode().WorldPosition();
        thisAnimalData->SaveAnimalPosition({at.x, at.y}, isOnHoopNow);
    }
}

}  // namespace Tolvo::Map
