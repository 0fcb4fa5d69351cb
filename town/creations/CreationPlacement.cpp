/*
 * Sets a creation down in the town and builds its pieces, with the work special to each kind
 * passed in as callbacks. The hairstyle and the pizza call Place first and then BuildParts, which
 * clones a template under the template's own parent.
 */
#include "town/creations/CreationPlacement.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneBuilder.h"
#include "town/MapManager.h"
#include "town/shops/HouseMap.h"

namespace Tolvo::Map {

using namespace Engine;

void CreationPlacement::Place(Node& creation, const CreationRecord& record, HouseMap* shop,
                              const std::function<void()>& markShown,
                              const std::function<void()>& savePosition) {
    if (record.hasSpawned()) {
        creation.SetWorldPosition({record.mapPosition(), 0});
        return;
    }
    glm::vec2 spawn = shop ? shop->GetSpawnPosition() : glm::vec2(0);
    creation.SetWorldPosition({spawn, 0});
    // Must come before savePosition: the creations' SavePosition methods write nothing while
    // hasSpawned is false, so the new place would be lost.
    markShown();
    if (MapManager* map = MapManager::Instance()) {
        map->ActivateStarAnimation(creation);
    }
    savePosition();
}

void CreationPlacement::BuildParts(Node& partTemplate, std::size_t count, const std::string& noPictureError,
                                   const std::function<void(std::size_t, Node&, SpriteRenderer&)>& dress) {
    Scene* scene = partTemplate.GetScene();
    for (std::size_t i = 0; i < count && scene; ++i) {
        Node* part = SceneBuilder::Clone(partTemplate, partTemplate.Parent(), *scene);
        SpriteRenderer* picture = part ? part->GetComponent<SpriteRenderer>() : nullptr;
        if (!picture) {
            Log::Error(noPictureError);
            continue;
        }
        // Numbered by loop index plus one, so a skipped copy leaves a gap: if i = 1 fails, the
        // names end in 1, 3, 4.
        part->SetName(partTemplate.Name() + std::to_string(i + 1));
        dress(i, *part, *picture);
    }
    partTemplate.SetActive(false);
}

}  // namespace Tolvo::Map
