#pragma once
// The first moment of the house builder: three building cards slide in (an
// easy silhouette, a hard one and the free card), pulse in turn, and the
// child drags one onto the holder on the building stage. A silhouette card
// later tells the grid's cells under its outlines which block each takes.

#include "app/SceneInstance.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "engine/ui/Image.h"
#include "minigames/housebuilder/HouseBuilderTypes.h"
#include "minigames/kit/Dropspot.h"
#include "minigames/kit/DropspotPiece.h"
#include "minigames/kit/Spawnspot.h"

#include <array>
#include <vector>

namespace Tolvo::Minigames::HouseBuilder {

class Building;
class BuildingHolderspot;
class BuildingSpawnspot;

/// Deals the cards onto their places, lets them pulse in turn until one is
/// lifted, and hands the chosen one to the shop.
class BuildingManager : public Engine::Component {
public:
    /// One silhouette that a card may show.
    struct BuildingBlueprint {
        BuildingDifficulty difficultyOf = BuildingDifficulty::Easy;
        BuildingSilhouetteType silhouetteOf = BuildingSilhouetteType::First;
        Engine::TemplateRef silhouetteTemplate;
        static void Describe(Engine::Fields<BuildingBlueprint>& fields) {
            fields("difficultyOf", &BuildingBlueprint::difficultyOf)(
                "silhouetteOf", &BuildingBlueprint::silhouetteOf)("silhouetteTemplate",
                                                                  &BuildingBlueprint::silhouetteTemplate);
        }
    };

    static void Describe(Engine::Type<BuildingManager>& type) {
        type.Setting("allBlueprints", &BuildingManager::allBlueprints)
            .Setting("freeBuilding", &BuildingManager::freeBuilding);
    }

    void Awake() override;
    void Start() override;

    void AddBuildingScript(Building& newBuilding);
    void OnBuildingArrived();
    void OnBuildingSelected(Building& newBuilding);
    void OnBlueprintTaken(Building& draggedBlueprint);
    void OnBlueprintReturned(Building& blueprint);

    /// The cards in the scene, by their difficulty; an empty link where none is.
    const std::array<Engine::Ref<Building>, buildingDifficultyCount>& Buildings() const {
        return scriptsBuildings;
    }
    BuildingHolderspot* Holder() const { return scriptBuildingHolderspot.Get(); }
    bool IsPulsing() const { return Engine::Routines::IsRunning(*this, pulseRoutine); }

private:
    static constexpr const char* pulseRoutine = "ScaleBlueprints";
    const Engine::TemplateRef* GetRandomBlueprint(BuildingDifficulty difficulty) const;
    Engine::Routine ScaleBlueprints();

    std::vector<BuildingBlueprint> allBlueprints;
    Engine::TemplateRef freeBuilding;
    std::vector<Engine::Ref<BuildingSpawnspot>> allSpawnspots;
    std::array<Engine::Ref<Building>, buildingDifficultyCount> scriptsBuildings;
    Engine::Ref<BuildingHolderspot> scriptBuildingHolderspot;
};

/// A building card: a silhouette of a house to fill, or the free card.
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

/// The free card: any block on any free cell.
class BuildingFree : public Building {
public:
    static void Describe(Engine::Type<BuildingFree>& type) { DescribeCard(type); }

protected:
    void Awake() override;
};

/// A card with a house's silhouette: an outline for each of its blocks.
class BuildingSilhouette : public Building {
public:
    /// One block of the silhouette: its shape, and a point over its cell.
    struct BlockPosition {
        BuildingBlockGroup group = BuildingBlockGroup::Square;
        Engine::Ref<Engine::Node> raycast;
        static void Describe(Engine::Fields<BlockPosition>& fields) {
            fields("group", &BlockPosition::group)("raycast", &BlockPosition::raycast);
        }
    };

    static void Describe(Engine::Type<BuildingSilhouette>& type) {
        DescribeCard(type);
        type.Setting("allBlocksPositions", &BuildingSilhouette::allBlocksPositions);
    }

    /// Tells each cell under an outline which block it takes.
    void MarkAllDropspotsGroups();
    const std::vector<BlockPosition>& AllBlocksPositions() const { return allBlocksPositions; }

private:
    std::vector<BlockPosition> allBlocksPositions;
};

/// A card's place in the row of cards.
class BuildingSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<BuildingSpawnspot>& type) {
        DescribeBase(type);
        type.Setting("difficultyOf", &BuildingSpawnspot::difficultyOf);
    }

    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;
    void SetSpawnSpot(Building& blueprint) { blueprint.SetSpawnSpot(*this); }
    BuildingDifficulty GetDifficulty() const { return difficultyOf; }

private:
    BuildingDifficulty difficultyOf = BuildingDifficulty::Easy;
};

/// The holder on the building stage that takes the chosen card; it pulses
/// until a card is placed.
class BuildingHolderspot : public Dropspot {
public:
    static void Describe(Engine::Type<BuildingHolderspot>& type) {
        DescribeBase(type);
        type.Setting("scaleTime", &BuildingHolderspot::scaleTime)
            .Setting("scaleUpValue", &BuildingHolderspot::scaleUpValue)
            .Setting("thisImage", &BuildingHolderspot::thisImage);
    }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void ScaleImage();
    void ScaleDown();
    bool IsPulsing() const { return currentScaleTween.IsActive(); }

protected:
    void Awake() override;
    void PlacingPiece(DropspotPiece& piece) override;

private:
    Engine::Node* ImageNode() const;

    Engine::Tween currentScaleTween;
    float scaleTime = 1;  // seconds
    float scaleUpValue = 1.1f;
    Engine::Ref<Engine::Image> thisImage;
};

}  // namespace Tolvo::Minigames::HouseBuilder
