#pragma once
// What the shops' players do alike: points of the canvas on the window,
// the middle of a node, going in by a shop's door in the town, and the
// sounds a run should have heard.

#include "engine/scene/Node.h"
#include "tools/drive/Driver.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Tolvo::Drive {

/// A point of the canvas (screen units) on the window.
glm::vec2 WindowOf(glm::vec2 screen);
/// The middle of a node's rectangle, in world (on a canvas, screen) units.
glm::vec2 CentreOf(const Engine::Node& node);
/// Opens a shop from the town: a tap on its door (by path), a picture of the
/// door first; false, with the log printed, when the scene did not open.
bool EnterByTheDoor(Driver& driver, const std::string& doorPath, const std::string& scene,
                    const std::string& stage);
/// The first of the sound groups that was never heard, if any.
std::optional<std::string> UnheardSound(Driver& driver, const std::vector<std::string>& groups);

}  // namespace Tolvo::Drive
