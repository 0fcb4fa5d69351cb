/*
 * Holds the turns a spot gives its pieces and answers where it lies, dropping the depth.
 */
#include "minigames/kit/Spawnspot.h"

#include "engine/scene/Node.h"

namespace Tolvo::Minigames {

using namespace Engine;

void Spawnspot::Awake() {
    thisUiRect = Ref<Node>(GetNode());
}

void Spawnspot::SetRotationFromCode(float placedObjectRotation, float takenObjectRotation) {
    placedDraggableZRotation = placedObjectRotation;
    takenDraggableZRotation = takenObjectRotation;
    // DescribeBase reads the two angles but not this flag, so they alone leave it false.
    isManuallyChangingZRotation = true;
}

glm::vec2 Spawnspot::GetSpawnPosition() const {
    glm::vec3 at = GetNode().WorldPosition();
    return {at.x, at.y};
}

}  // namespace Tolvo::Minigames
