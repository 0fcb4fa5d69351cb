/*
 * Probes the physics scene at a point over each block of the silhouette and gives the grid cell
 * found there the block's group and outline image. The points must already lie over their cells
 * when this runs, since their world positions are read at that moment.
 */
#include "minigames/housebuilder/BuildingSilhouette.h"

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

void BuildingSilhouette::MarkAllDropspotsGroups() {
    for (const BlockPosition& entry : allBlocksPositions) {
        Node* point = entry.raycast.Get();
        if (!point) {
            continue;
        }
        glm::vec3 at = point->WorldPosition();
        Collider* hit = Physics2D::OverlapPoint({at.x, at.y}, dropspotLayerMask);
        auto* cell = hit ? hit->GetNode().GetComponent<HouseBlockGridspot>() : nullptr;
        // One miss is logged and skipped, so the remaining blocks still mark their cells.
        if (!cell) {
            Log::Error("Cant find dropspot behind building silhouette " + GetNode().Name());
            continue;
        }
        cell->AddBlockGroup(entry.group, point->GetComponentInChildren<Image>(/*includeInactive=*/true));
    }
}

}  // namespace Tolvo::Minigames::HouseBuilder
