/*
 * Deals cards onto the spawn spots below the manager, then steers how they grow, shrink and take
 * touches. Awake gathers the spots that Start fills; a dealt card comes back through
 * AddBuildingScript and lands in scriptsBuildings, the array the later handlers walk.
 * OnBuildingArrived opens the cards to touch and starts the pulse, OnBlueprintTaken stops it, and
 * OnBuildingSelected closes touch again and tells the shop.
 */
#include "minigames/housebuilder/BuildingManager.h"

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

void BuildingManager::Awake() {
    allSpawnspots.clear();
    for (BuildingSpawnspot* spot :
         GetNode().GetComponentsInChildren<BuildingSpawnspot>(/*includeInactive=*/true)) {
        allSpawnspots.emplace_back(*spot);
    }
    scriptBuildingHolderspot =
        Ref<BuildingHolderspot>(GetScene().FindObjectOfType<BuildingHolderspot>(/*includeInactive=*/true));
}

void BuildingManager::Start() {
    for (auto& link : allSpawnspots) {
        BuildingSpawnspot* spot = link.Get();
        if (!spot) {
            continue;
        }
        const TemplateRef* chosen = spot->GetDifficulty() == BuildingDifficulty::Free
                                        ? &freeBuilding
                                        : GetRandomBlueprint(spot->GetDifficulty());
        if (!chosen) {
            continue;
        }
        // The copy hangs under its spot, and so under this manager, because a card finds its
        // manager by searching up through its parents.
        Node* copy = SceneBuilder::Instantiate(*chosen, &spot->GetNode(), GetScene());
        if (Building* card = copy ? copy->GetComponent<Building>() : nullptr) {
            spot->SetSpawnSpot(*card);
        }
    }
    // Cards stay shut to touch until OnBuildingArrived opens them; empty slots are passed over.
    for (auto& card : scriptsBuildings) {
        if (Building* building = card.Get()) {
            building->ToggleInteraction(false);
        }
    }
}

// Draws the silhouette once and takes the first entry that matches both it and the difficulty.
// There is no second draw: if Easy is asked for and First is drawn but no such pair is listed, it
// logs and returns null, and Start leaves that spot empty. The pointer leads into allBlueprints,
// so it holds only while that list is unchanged.
const TemplateRef* BuildingManager::GetRandomBlueprint(BuildingDifficulty difficulty) const {
    auto silhouette = static_cast<BuildingSilhouetteType>(Random::Range(0, buildingSilhouetteTypeCount));
    for (const BuildingBlueprint& entry : allBlueprints) {
        if (entry.difficultyOf == difficulty && entry.silhouetteOf == silhouette) {
            return &entry.silhouetteTemplate;
        }
    }
    Log::Error("Cant find building blueprint house silhouette");
    return nullptr;
}

void BuildingManager::AddBuildingScript(Building& newBuilding) {
    // The difficulty picks the slot, so a second card of the same difficulty replaces the first;
    // at() throws for a value past the array.
    scriptsBuildings.at(static_cast<std::size_t>(newBuilding.GetBuildingDifficulty())) =
        Ref<Building>(newBuilding);
}

void BuildingManager::OnBuildingArrived() {
    for (auto& card : scriptsBuildings) {
        if (Building* building = card.Get()) {
            building->ToggleInteraction(true);
        }
    }
    Routines::Start(*this, pulseRoutine, ScaleBlueprints());
    if (BuildingHolderspot* holder = scriptBuildingHolderspot.Get()) {
        holder->ScaleImage();
    }
}

Routine BuildingManager::ScaleBlueprints() {
    while (true) {
        bool anyCard = false;
        for (std::size_t i = 0; i < scriptsBuildings.size(); ++i) {
            Building* building = scriptsBuildings[i].Get();
            if (!building) {
                continue;
            }
            anyCard = true;
            WaitSeconds pulse(building->ScaleImage(true));
            co_await pulse;
        }
        // With no card there was no wait in this round, so looping again would spin forever
        // without yielding.
        if (!anyCard) {
            co_return;
        }
    }
}

void BuildingManager::OnBuildingSelected(Building& newBuilding) {
    for (auto& card : scriptsBuildings) {
        if (Building* building = card.Get()) {
            building->ToggleInteraction(false);
        }
    }
    if (HouseBuilderManager* shop = HouseBuilderManager::Instance()) {
        shop->OnBuildingSelected(newBuilding);
    }
    newBuilding.ScaleDown();
}

void BuildingManager::OnBlueprintTaken(Building& draggedBlueprint) {
    Routines::Stop(*this, pulseRoutine);
    for (auto& card : scriptsBuildings) {
        if (Building* other = card.Get(); other && other != &draggedBlueprint) {
            other->ScaleDown();
        }
    }
    draggedBlueprint.ScaleImage(false);
}

void BuildingManager::OnBlueprintReturned(Building& blueprint) {
    blueprint.ScaleDown();
}

}  // namespace Tolvo::Minigames::HouseBuilder
