#pragma once
// A building card the child drags onto the holder on the building stage: a
// silhouette of a house to fill, or the free card.

#include "engine/motion/Tween.h"
#include "engine/scene/Types.h"
#include "minigames/housebuilder/HouseBuilderTypes.h"
#include "minigames/kit/DropspotPiece.h"

namespace Tolvo::Minigames::HouseBuilder {

class BuildingManager;

class Building : public DropspotPiece {
public:
    static void Describe(Engine::Type<Building>& type) { DescribeCard(type); }

    void BuildingSelected();
    /// Sets touchability once and for all: the card no longer follows the
    /// bus's switch of touching.
    void ToggleInteraction(bool isActive);
    /// Grows the card; when scaling down it shrinks back once grown.
    /// Answers how long a whole pulse takes.
    float ScaleImage(bool isScalingDown);
    void ScaleDown();
    BuildingDifficulty GetBuildingDifficulty() const { return buildingDifficulty; }
    void PlaceOnDropSpot() override;

protected:
    template <class T>
    static void DescribeCard(Engine::Type<T>& type) {
        DescribeBase(type);
        type.Setting("buildingDifficulty", &Building::buildingDifficulty)
            .Setting("scaleTime", &Building::scaleTime)
            .Setting("scaleUpValue", &Building::scaleUpValue)
            .Setting("scaleDownValue", &Building::scaleDownValue);
    }
    void Awake() override;

    BuildingDifficulty buildingDifficulty = BuildingDifficulty::Easy;

private:
    Engine::Ref<BuildingManager> scriptBuildingManager;
    Engine::Tween currentScaleTween;
    float scaleTime = 1;  // seconds
    float scaleUpValue = 0.55f;
    float scaleDownValue = 0.5f;
};

}  // namespace Tolvo::Minigames::HouseBuilder
