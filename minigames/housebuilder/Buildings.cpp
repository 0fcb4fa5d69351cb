/*
 * Runs the choice of a building from dealing the cards to dropping one on the holder. The manager
 * instantiates cards under its spots, each card registers itself from its Awake, and the slots
 * filled that way drive touch and pulsing. A lift reaches the manager through the spot; a drop
 * reaches it through the holder, then the card's BuildingSelected, and goes on to the shop. Tweens
 * carry the pulsing: the cards take turns in one routine, while the holder's two scale methods
 * call each other.
 */
#include "minigames/housebuilder/Buildings.h"

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Ease.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/housebuilder/BlockGrid.h"
#include "minigames/housebuilder/HouseBuilderManager.h"

namespace Tolvo::Minigames::HouseBuilder {

using namespace Engine;

namespace {
constexpr int defaultLayer = 0;
}  // namespace

// --- The manager ------------------------------------------------------------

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
        Node* copy = SceneBuilder::Instantiate(*chosen, &spot->GetNode(), GetScene());
        if (Building* card = copy ? copy->GetComponent<Building>() : nullptr) {
            spot->SetSpawnSpot(*card);
        }
    }
    for (auto& card : scriptsBuildings) {
        if (Building* building = card.Get()) {
            building->ToggleInteraction(false);
        }
    }
}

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

// Pulses the cards one after another, waiting out each one's full pulse: at the default scaleTime
// of 1 that is 2 seconds a card, so three cards make a round of 6. Each slot is read afresh on its
// turn, and an empty one is skipped without a wait. The routine ends by itself only when a whole
// round finds no card.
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
    // The card is used again after the shop's handler, so that handler must not destroy it.
    newBuilding.ScaleDown();
}

void BuildingManager::OnBlueprintTaken(Building& draggedBlueprint) {
    // Left running, the routine would go on pulsing cards during the drag.
    Routines::Stop(*this, pulseRoutine);
    for (auto& card : scriptsBuildings) {
        if (Building* other = card.Get(); other && other != &draggedBlueprint) {
            other->ScaleDown();
        }
    }
    // With false, no shrink is chained to this growth; the shrink comes from OnBlueprintReturned
    // or OnBuildingSelected.
    draggedBlueprint.ScaleImage(false);
}

void BuildingManager::OnBlueprintReturned(Building& blueprint) {
    blueprint.ScaleDown();
}

// --- A card -----------------------------------------------------------------

void Building::Awake() {
    DropspotPiece::Awake();
    scriptBuildingManager = Ref<BuildingManager>(Tools::FindInParents<BuildingManager>(&GetNode()));
    // Registering here depends on the card already hanging below the manager; with none above it,
    // the card is in no slot and BuildingSelected does nothing.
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
    // The switch is opened only for the set between the two calls and is left closed, so the card
    // ends up fixed at isActive.
    SetInteractionChange(true);
    SetObjectInteraction(isActive);
    SetInteractionChange(false);
}

float Building::ScaleImage(bool isScalingDown) {
    currentScaleTween = Tweens::Scale(GetNode(), scaleUpValue, scaleTime);
    if (isScalingDown) {
        currentScaleTween.OnComplete([this] { ScaleDown(); });
    }
    // Growth and shrink each take scaleTime, so 1 gives 2. The answer is the same when
    // isScalingDown is false, though only the growth is started then.
    return 2 * scaleTime;
}

void Building::ScaleDown() {
    // A tween still running is killed first, or two would pull at the same scale.
    if (currentScaleTween.IsActive()) {
        currentScaleTween.Kill();
    }
    currentScaleTween = Tweens::Scale(GetNode(), scaleDownValue, scaleTime);
}

void Building::PlaceOnDropSpot() {
    DropspotPiece::PlaceOnDropSpot();
    SetAsFirstSybling();
}

void BuildingFree::Awake() {
    // Set before the base Awake, which registers the card under this value; the default Easy would
    // put it in the easy slot.
    buildingDifficulty = BuildingDifficulty::Free;
    Building::Awake();
}

void BuildingSilhouette::MarkAllDropspotsGroups() {
    for (const BlockPosition& entry : allBlocksPositions) {
        Node* point = entry.raycast.Get();
        if (!point) {
            continue;
        }
        glm::vec3 at = point->WorldPosition();
        // The holder's collider leaves for defaultLayer in PlacingPiece, so that it does not catch
        // this probe in place of a cell.
        Collider* hit = Physics2D::OverlapPoint({at.x, at.y}, dropspotLayerMask);
        auto* cell = hit ? hit->GetNode().GetComponent<HouseBlockGridspot>() : nullptr;
        if (!cell) {
            Log::Error("Cant find dropspot behind building silhouette " + GetNode().Name());
            continue;
        }
        cell->AddBlockGroup(entry.group, point->GetComponentInChildren<Image>(/*includeInactive=*/true));
    }
}

// --- A card's place ---------------------------------------------------------

void BuildingSpawnspot::TakePiece(DraggableObject& piece) {
    auto* card = piece.GetNode().GetComponent<Building>();
    auto* manager = Tools::FindInParents<BuildingManager>(&GetNode());
    if (card && manager) {
        manager->OnBlueprintTaken(*card);
    }
}

void BuildingSpawnspot::ReturnPiece(DraggableObject& piece) {
    if (auto* card = piece.GetNode().GetComponent<Building>()) {
        if (HouseBuilderManager* shop = HouseBuilderManager::Instance()) {
            shop->OnBlueprintReturned(*card);
        }
    }
}

// --- The holder -------------------------------------------------------------

void BuildingHolderspot::Awake() {
    Dropspot::Awake();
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
        // Comes after the layer change, so whatever the selection sets off already probes past the
        // holder.
        card->BuildingSelected();
    }
    // Ends the pulse: the killed tween is replaced by one back to scale 1 with no follow-up, so
    // the loop stops. A holder that is not pulsing is left as it is.
    if (currentScaleTween.IsActive()) {
        currentScaleTween.Kill();
        if (Node* node = ImageNode()) {
            currentScaleTween = Tweens::Scale(*node, 1, scaleTime);
        }
    }
}

// Together with ScaleDown this makes an endless loop, each starting the other when its tween ends:
// at the defaults, 1 to 1.1 in one second and back in another. It lasts until PlacingPiece kills
// the tween or the image is gone.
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
