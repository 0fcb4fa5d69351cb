/*
 * Connects a building card to the BuildingManager above it in the scene and runs the card's pulse.
 * The card registers itself on waking and reports to the same manager when chosen; without a
 * manager both steps do nothing.
 */
#include "minigames/housebuilder/Building.h"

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

void Building::Awake() {
    DropspotPiece::Awake();
    scriptBuildingManager = Ref<BuildingManager>(Tools::FindInParents<BuildingManager>(&GetNode()));
    if (BuildingManager* manager = scriptBuildingManager.Get()) {
        manager->AddBuildingScript(*this);
    }
}

void Building::BuildingSelected() {
    if (BuildingManager* manager = scriptBuildingManager.Get()) {
        manager->OnBuildingSelected(*this);
    }
}

void Building::ToggleInteraction(bool isActive) {
    // The switch is opened just for this one change and closed after it; each call opens it again,
    // so the method can be used repeatedly.
    SetInteractionChange(true);
    SetObjectInteraction(isActive);
    SetInteractionChange(false);
}

float Building::ScaleImage(bool isScalingDown) {
    currentScaleTween = Tweens::Scale(GetNode(), scaleUpValue, scaleTime);
    if (isScalingDown) {
        currentScaleTween.OnComplete([this] { ScaleDown(); });
    }
    // Growing and shrinking take scaleTime each, so the default of 1 gives 2 seconds. The answer
    // is the same when no shrinking was asked for.
    return 2 * scaleTime;
}

void Building::ScaleDown() {
    // A growth still running is stopped first, or two tweens would pull the same scale in
    // different directions.
    if (currentScaleTween.IsActive()) {
        currentScaleTween.Kill();
    }
    currentScaleTween = Tweens::Scale(GetNode(), scaleDownValue, scaleTime);
}

void Building::PlaceOnDropSpot() {
    DropspotPiece::PlaceOnDropSpot();
    SetAsFirstSybling();
}

}  // namespace Tolvo::Minigames::HouseBuilder
