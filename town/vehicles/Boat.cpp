/*
 * Runs a boat from its record: MakeBoat places and dresses it, the drag handlers steer the
 * navigation agent, and SavePosition writes the place back. A drag marks the position unsaved, and
 * LateUpdate saves it once the drag is over and the agent has no path left; an arrival saves it
 * too. The sorting layer follows isBoatUnder, which GoingUnder sets, so a drag begun under cover
 * keeps the boat behind it.
 */
#include "town/vehicles/Boat.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "town/creations/CreationPlacement.h"
#include "town/shops/BoatShopMap.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tolvo::Map {

using namespace Engine;

void Boat::Awake() {
    DrivingObject::Awake();
    navAgent = Ref<NavMeshAgent>(GetNode().GetComponent<NavMeshAgent>());
    if (NavMeshAgent* agent = navAgent.Get()) {
        agent->DestinationReached().AddListener(*this, [this] { OnBoatArrived(); });
    }
    SetDragYOffset(carOffsetY);
}

void Boat::OnDisable() {
    if (NavMeshAgent* agent = navAgent.Get()) {
        agent->DestinationReached().RemoveListeners(*this);
    }
}

void Boat::MakeBoat(std::shared_ptr<BoatData> boatData) {
    thisBoatData = std::move(boatData);
    // The parameter is empty after the move, so the record is reached through the member; boatData
    // must not be null, as it is dereferenced here.
    BoatData& record = *thisBoatData;
    BoatShopMap* shop = BoatShopMap::Instance();
    CreationPlacement::Place(
        GetNode(), record, shop, [&record] { record.BringBoatOut(); }, [this] { SavePosition(); });
    const auto& looks = record.allPartsVariations();
    // A record from another version of the boat may name more looks than
    // this boat has parts: the parts it has are dressed, the rest is told.
    if (looks.size() > partsVariations.size()) {
        Log::Error(fmt::format("Boat record {} has {} part looks, its boat only {} parts", record.fileIndex(),
                               looks.size(), partsVariations.size()));
    }
    // Without a shop there are no sprites to fetch: the boat is already placed and keeps the looks
    // it had.
    if (!shop) {
        return;
    }
    // With 5 looks and 3 parts, 3 parts are dressed; with 2 looks and 3 parts, the third part
    // keeps its sprite.
    const std::size_t dressed = std::min(looks.size(), partsVariations.size());
    for (std::size_t i = 0; i < dressed; ++i) {
        const ThisBoatParts& part = partsVariations[i];
        if (SpriteRenderer* renderer = part.variationSprite.Get()) {
            renderer->SetSprite(shop->GetSpriteFromPartVariation(part.typeOf, looks[i]));
        }
    }
}

void Boat::SetMap(NavMeshSurface& waterMap) {
    if (NavMeshAgent* agent = navAgent.Get()) {
        agent->SetSurface(waterMap);
    }
}

void Boat::GoingUnder(bool isUnder) {
    SetSortingLayerName(isUnder ? backgroundSortingLayer : defaultSortingLayer);
    isBoatUnder = isUnder;
}

void Boat::OnDragStarted(PointerEventData&) {
    isPositionSaved = false;
    SetSortingLayerName(isBoatUnder ? backgroundSortingLayer : defaultSortingLayer);
    SoundSystem::Main().Play(BoatDrag);
}

void Boat::OnDragging(PointerEventData& eventData) {
    if (!isDragging) {
        return;
    }
    Camera* camera = Camera::Main();
    worldPosition = camera ? camera->ScreenToWorldPoint(eventData.position) : eventData.position;
    if (NavMeshAgent* agent = navAgent.Get()) {
        agent->SetDestination({worldPosition.x, worldPosition.y + dragOffsetY});
    }
}

void Boat::OnDragEnded(PointerEventData&) {
    if (NavMeshAgent* agent = navAgent.Get()) {
        agent->Stop();
    }
    SoundSystem::Main().Stop(BoatDrag);
    if (isBoatUnder) {
        SetSortingLayerName(backgroundSortingLayer);
    }
}

void Boat::OnBoatArrived() {
    SavePosition();
}

void Boat::LateUpdate() {
    // The flag starts true and only a drag clears it, so a boat that was not dragged is not saved
    // from here. Setting it again below gives one save for each drag instead of one for each
    // frame.
    if (!isDragging && !isPositionSaved && !(navAgent && navAgent->HasPath())) {
        Log::Info("SAVING BOAT POSITION");
        SavePosition();
        isPositionSaved = true;
    }
}

void Boat::SavePosition() {
    // Until a record is set and marked as spawned, a save does nothing, so the callers need no
    // check of their own.
    if (thisBoatData && thisBoatData->hasSpawned()) {
        thisBoatData->SaveBoatPosition(glm::vec2(GetNode().WorldPosition()));
    }
}

}  // namespace Tolvo::Map
