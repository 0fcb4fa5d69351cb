/*
 * Marks a building card as the free one and otherwise leaves everything to Building.
 */
#include "minigames/housebuilder/BuildingFree.h"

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

void BuildingFree::Awake() {
    // Set before the base wakes, because the base hands the card to the manager, which should find
    // the free difficulty already there.
    buildingDifficulty = BuildingDifficulty::Free;
    Building::Awake();
}

}  // namespace Tolvo::Minigames::HouseBuilder
