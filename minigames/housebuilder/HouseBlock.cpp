#include "minigames/housebuilder/HouseBlock.h"

#include "engine/core/Log.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "minigames/housebuilder/BlockGridArea.h"
#include "minigames/housebuilder/HouseBlockGridspot.h"
#include "minigames/housebuilder/HouseBlockSpawnspot.h"
#include "minigames/housebuilder/HouseBuilderManager.h"
#include "minigames/housebuilder/Vazoz.h"

#include <algorithm>

namespace Tolvo::Minigames::HouseBuilder {

using namespace Engine;

namespace {
/// A saved position is the anchored position on the grid in these units.
constexpr float savedPositionUnit = 100;

constexpr float pressedScale = 1;

constexpr float restingScale = 0.9f;

constexpr std::size_t hoverProbe = 1;

constexpr std::size_t firstCellProbe = 2;

HouseBlockGridspot* GridCellOf(Dropspot* spot) {
    return spot ? dynamic_cast<HouseBlockGridspot*>(spot) : nullptr;
}

void FrownVazoz() {
    if (HouseBuilderManager* shop = HouseBuilderManager::Instance()) {
        if (Vazoz* mascot = shop->GetVazoz()) {
            mascot->WrongPlacement();
        }
    }
}

bool IsGridFull() {
    HouseBuilderManager* shop = HouseBuilderManager::Instance();
    return shop && shop->IsMaxNumberOfBlocksReached();
}
}  // namespace

void HouseBlock::Awake() {
    ShelfPiece::Awake();
    raycastPoints.clear();
    raycastPoints.emplace_back(GetNode());
    for (const auto& child : GetNode().Children()) {
        if (child->HasRect()) {
            raycastPoints.emplace_back(*child);
        }
    }
    scaleUpValue = pressedScale;
    scaleDownValue = restingScale;
}

void HouseBlock::Start() {
    SetInteractionChange(true);
    SetObjectInteraction(true);
}

void HouseBlock::SetSpawnSpot(Spawnspot& spot) {
    ShelfPiece::SetSpawnSpot(spot);
    auto* place = spot.GetNode().GetComponent<HouseBlockSpawnspot>();
    if (!place) {
        Log::Error("Cant get HouseBlockSpawnspot from spawnspot " + spot.GetNode().Name());
        return;
    }
    spawnPlace = Ref<HouseBlockSpawnspot>(*place);
}

glm::vec2 HouseBlock::ProbeWorld(std::size_t index) const {
    Node* probe = index < raycastPoints.size() ? raycastPoints[index].Get() : nullptr;
    glm::vec3 at = probe ? probe->WorldPosition() : GetNode().WorldPosition();
    return {at.x, at.y};
}

void HouseBlock::ForgetCoveredCells() {
    for (auto& link : allDropspots) {
        if (Dropspot* spot = link.Get()) {
            spot->RemovePiece(this);
        }
    }
    allDropspots.clear();
}

void HouseBlock::OnPointerDown(PointerEventData& data) {
    // A finger that leaves the block upwards at once pulls it out in the
    // same frame as the drag begins, and before it: the press starts anew.
    isPulledOut = false;
    ShelfPiece::OnPointerDown(data);
}

void HouseBlock::OnDragStarted(PointerEventData&) {
    ForgetCoveredCells();
    Dropspot* hovered = hoverOverDropspot.Get();
    if (!hovered) {
        if (Spawnspot* spot = spawnSpot.Get()) {
            spot->TakePiece(*this);
            if (spot->IsChangingPivot()) {
                SetPivotPoint(spot->GetObjectTakenPivot());
            }
        }
        return;
    }
    isPulledOut = true;  // a block on the grid is lifted straight away
    LiftFromDropspot(*hovered);
    if (HouseBlockSpawnspot* place = spawnPlace.Get()) {
        place->ToogleOtherBlockActive(false);
    }
    if (HouseBlockGridspot* cell = GridCellOf(hovered)) {
        cell->RemoveBlockForGridcount(*this);
    } else {
        Log::Error("Cant get HouseBlockGridspot from " + hovered->GetNode().Name());
    }
}

void HouseBlock::OnPulledOut() {
    ShelfPiece::OnPulledOut();
    isPulledOut = true;
    // Off the train the block has its size on the grid at once, so that its
    // probes lie a cell apart however soon it is let go: half grown, its far
    // probes would fall short into the near cells.
    Tweens::Kill(GetNode());
    GetNode().SetLocalScale(glm::vec3(pressedScale));
}

void HouseBlock::OnLiftCancelled() {
    // The press only scrolled the train: the block is still on its wagon,
    // which takes it back so that its copies show again.
    ReturnQuietly();
}

void HouseBlock::OnDragging(PointerEventData&) {
    glm::vec2 point = ProbeWorld(hoverProbe) + glm::vec2(0, raycastMovementY + dragPositionYOffset);
    Dropspot* spot = ProbeDropspot(point);
    Dropspot* old = hoverOverDropspot.Get();
    if (spot && spot != old) {
        if (old) {
            old->DraggableExitingHover(*this);
        }
        spot->DraggableHoveringOver(*this);
        hoverOverDropspot = Ref<Dropspot>(*spot);
    } else if (!dropspotHit && old) {
        old->DraggableExitingHover(*this);
        hoverOverDropspot.Reset();
    }
}

void HouseBlock::OnDragEnded(PointerEventData&) {
    if (!isPulledOut) {
        ReturnQuietly();
        return;
    }
    Dropspot* hovered = hoverOverDropspot.Get();
    if (!hovered || IsGridFull()) {
        ReturnToSpawnPoint();
        return;
    }
    for (std::size_t k = firstCellProbe; k < raycastPoints.size(); ++k) {
        Dropspot* spot = ProbeDropspot(ProbeWorld(k));
        if (!dropspotHit) {
            ReturnToSpawnPoint();
            return;
        }
        if (!spot) {
            continue;
        }
        if (spot->IsPiecePlaced()) {
            ReturnToSpawnPoint();
            return;
        }
        allDropspots.emplace_back(*spot);
    }
    if (!hovered->TryPlacingPiece(*this)) {
        ReturnToSpawnPoint();
        return;
    }
    PlaceOnDropSpot();
    for (auto& link : allDropspots) {
        if (HouseBlockGridspot* cell = GridCellOf(link.Get())) {
            cell->PlaceWithoutChecking(*this);
        } else if (Dropspot* other = link.Get()) {
            Log::Error("Could not place piece on the gridspot " + other->GetNode().Name());
        }
    }
}

void HouseBlock::PlaceOnDropSpot() {
    Dropspot* spot = hoverOverDropspot.Get();
    if (!spot) {
        return;
    }
    // The kit's placing: on the cell, at its middle, the outline let go.
    ShelfPiece::PlaceOnDropSpot();
    if (HouseBlockGridspot* cell = GridCellOf(spot)) {
        cell->AddBlockForGridcount(*this);
    } else {
        Log::Error("Cant get HouseBlockGridspot from " + spot->GetNode().Name());
    }
    if (HouseBlockSpawnspot* place = spawnPlace.Get()) {
        place->ToogleOtherBlockActive(true);
    }
    if (Node* pad = touchPad.Get()) {
        pad->SetActive(false);
    }
}

void HouseBlock::ReturnToSpawnPoint() {
    ReturnQuietly();
    FrownVazoz();
}

void HouseBlock::ReturnQuietly() {
    allDropspots.clear();
    isPulledOut = false;
    ShelfPiece::ReturnToSpawnPoint();
    ScaleDown();
    if (Node* pad = touchPad.Get()) {
        pad->SetActive(true);
    }
}

void HouseBlock::ChangeParentToGrid(Node& gridParent) {
    SetParent(gridParent);
}

glm::vec2 HouseBlock::GetBlockPosition() const {
    return GetNode().AnchoredPosition() / savedPositionUnit;
}

void HouseBlock::ToogleActive(bool isActive) {
    SetInteractionChange(true);
    SetObjectInteraction(isActive);
}

void HouseBlock::ToogleObjectActive(bool isActive) {
    GetNode().SetActive(isActive);
}

}  // namespace Tolvo::Minigames::HouseBuilder
