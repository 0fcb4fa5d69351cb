#pragma once
// The deck of building cards: it deals an easy silhouette, a hard one and the
// free card onto their places, lets them pulse in turn until one is lifted,
// and hands the chosen one to the shop.

#include "engine/scene/Routines.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "minigames/housebuilder/Building.h"
#include "minigames/housebuilder/BuildingHolderspot.h"
#include "minigames/housebuilder/BuildingSpawnspot.h"
#include "minigames/housebuilder/HouseBuilderTypes.h"

#include <array>
#include <vector>

namespace Tolvo::Minigames::HouseBuilder {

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

}  // namespace Tolvo::Minigames::HouseBuilder
