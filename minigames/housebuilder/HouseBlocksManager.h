#pragma once
// The train of blocks: it fills its wagons with seven copies of each of the
// 28 blocks, rolls in from the side when the stage grows, and then runs its
// wagons past.

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "minigames/housebuilder/HouseBlockSpawnspot.h"

#include <vector>

namespace Tolvo::Minigames::HouseBuilder {

class HouseBlocksManager : public Engine::Component {
public:
    static void Describe(Engine::Type<HouseBlocksManager>& type) {
        type.Setting("trainParent", &HouseBlocksManager::trainParent)
            .Setting("trainParentOutPositon", &HouseBlocksManager::trainParentOutPositon)
            .Setting("viewport", &HouseBlocksManager::viewport)
            .Setting("blocksTemplates", &HouseBlocksManager::blocksTemplates)
            .Setting("scrollTime", &HouseBlocksManager::scrollTime)
            .Setting("startMovementTime", &HouseBlocksManager::startMovementTime)
            .Setting("delayTime", &HouseBlocksManager::delayTime);
    }

    static constexpr int blockSpawnCount = 7;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    const std::vector<Engine::Ref<HouseBlockSpawnspot>>& AllSpawnspots() const { return allSpawnspots; }
    bool HasArrived() const { return hasArrived; }

private:
    Engine::Ref<Engine::Node> trainParent;
    Engine::Ref<Engine::Node> trainParentOutPositon;
    /// The window the wagons scroll in; the last wagon stops at its right edge.
    Engine::Ref<Engine::Node> viewport;
    float trainParentStartPositionX = 0;
    float trainParentOutPositionX = 0;
    std::vector<Engine::TemplateRef> blocksTemplates;
    std::vector<Engine::Ref<HouseBlockSpawnspot>> allSpawnspots;
    float contentWidthSize = 0;
    float scrollTime = 5;            // seconds
    float startMovementTime = 1.5f;  // seconds
    float delayTime = 1;             // seconds
    bool hasArrived = false;
};

}  // namespace Tolvo::Minigames::HouseBuilder
