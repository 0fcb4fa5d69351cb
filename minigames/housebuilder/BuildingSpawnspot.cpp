/*
 * Passes the lifting and the return of a card on to those who react to it: a lift goes to the
 * BuildingManager above this spot, a return to the HouseBuilderManager instance.
 */
#include "minigames/housebuilder/BuildingSpawnspot.h"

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

void BuildingSpawnspot::TakePiece(DraggableObject& piece) {
    auto* card = piece.GetNode().GetComponent<Building>();
    auto* manager = Tools::FindInParents<BuildingManager>(&GetNode());
    // A piece that is no card, or a spot with no manager above it, is passed over without a log
    // entry.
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

}  // namespace Tolvo::Minigames::HouseBuilder
