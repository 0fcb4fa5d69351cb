#pragma once
// One picture of a posed rig as the renderer draws it: which sprite, where,
// and in which order. ComposeWorld makes the list from a pose.

#include "engine/motion/Pose.h"
#include "engine/motion/RigData.h"

#include <glm/mat3x3.hpp>

#include <string>
#include <vector>

namespace Tolvo::Engine {

struct DrawItem {
    std::string sprite;  // the full sprite name, "cast/tolvo/head"
    /// Maps the sprite's own space (its pivot at the origin, canvas units,
    /// y up) to the rig's space (the root bone's origin at the feet, y up).
    /// Column-major: transform * (x, y, 1).
    glm::mat3 transform{1.0f};
    int order = 0;  // back to front: the index of its entry in the rig's draw list
};

/// The pictures of a posed rig, back to front. Each bone turns with its
/// parent and sits at its joint as the parent's turn and stretch carry it; a
/// bone's scale stretches only its own pictures. Slots that show nothing are
/// left out. To mirror a character, mirror the transform that places the rig.
std::vector<DrawItem> ComposeWorld(const RigData& rig, const Pose& pose);

}  // namespace Tolvo::Engine
