/*
 * Accepts a building card on the stage and draws the eye to itself with an endless pulse until one
 * lands. ScaleImage and ScaleDown start each other on completion, and PlacingPiece breaks that
 * circle. The chosen card is reported through Building::BuildingSelected, which passes it on to
 * the manager.
 */
#include "minigames/housebuilder/BuildingHolderspot.h"

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Ease.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/housebuilder/BlockGridArea.h"
#include "minigames/housebuilder/HouseBlockGridspot.h"
#include "minigames/housebuilder/HouseBuilderManager.h"

namespace Tolvo::Minigames::HouseBuilder {

using namespace Engine;

namespace {
constexpr int defaultLayer = 0;
}  // namespace

void BuildingHolderspot::Awake() {
    Dropspot::Awake();
    // A picture already linked is kept; otherwise the one on this node is used.
    if (!thisImage) {
        thisImage = Ref<Image>(GetNode().GetComponent<Image>());
    }
}

Node* BuildingHolderspot::ImageNode() const {
    Image* image = thisImage.Get();
    return image ? &image->GetNode() : nullptr;
}

bool BuildingHolderspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    if (piece.GetNode().GetComponent<Building>()) {
        return true;
    }
    Log::Error("Not a correct type of draggable, cant place it on dropspot! " + GetNode().Name());
    return false;
}

void BuildingHolderspot::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    if (auto* card = piece.GetNode().GetComponent<Building>()) {
        // Later probes for the grid's cells look through the holder.
        if (Collider* collider = thisCollider2D.Get()) {
            collider->SetLayer(defaultLayer);
        }
        card->BuildingSelected();
    }
    // Killing the tween also drops its follow-up, which ends the pulse, but may leave the picture
    // between sizes. The new tween brings it back to 1 and has no follow-up of its own.
    if (currentScaleTween.IsActive()) {
        currentScaleTween.Kill();
        if (Node* node = ImageNode()) {
            currentScaleTween = Tweens::Scale(*node, 1, scaleTime);
        }
    }
}

// One full beat lasts twice scaleTime. With no picture nothing starts, so there is no pulse to
// stop later.
void BuildingHolderspot::ScaleImage() {
    if (Node* node = ImageNode()) {
        currentScaleTween = Tweens::Scale(*node, scaleUpValue, scaleTime).OnComplete([this] { ScaleDown(); });
    }
}

void BuildingHolderspot::ScaleDown() {
    if (Node* node = ImageNode()) {
        currentScaleTween = Tweens::Scale(*node, 1, scaleTime).OnComplete([this] { ScaleImage(); });
    }
}

}  // namespace Tolvo::Minigames::HouseBuilder
