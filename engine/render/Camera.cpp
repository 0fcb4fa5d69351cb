/*
 * Keeps the list of enabled cameras and converts between world and screen positions around the
 * camera's node.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

namespace Tolvo::Engine {
namespace {
std::vector<Ref<Camera>>& Cameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
glm::vec2 Screen() {
    // Without a renderer a fixed size is used, so the conversions still work.
    return Renderer::Get() ? Renderer::Get()->ScreenSize() : glm::vec2(2048, 1536);
}
}  // namespace

Camera* Camera::Main() {
    auto& cameras = Cameras();
    // Drops cameras that no longer exist; of the rest, the one enabled earliest wins.
    std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
    return cameras.empty() ? nullptr : cameras.front().Get();
}

void Camera::OnEnable() {
    Cameras().emplace_back(*this);
}

void Camera::OnDisable() {
    std::erase_if(Cameras(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

float Camera::Zoom() const {
    // A size of 3 on a screen 1536 high gives 1536 / 6 = 256 units per world unit. The lower limit
    // prevents division by zero.
    return Screen().y / (2 * std::max(0.01f, orthographicSize));
}

glm::vec2 Camera::HalfExtents() const {
    glm::vec2 screen = Screen();
    return {screen.x / 2 / Zoom(), orthographicSize};
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec2 world) const {
    glm::vec2 center = glm::vec2(GetNode().WorldPosition());
    // At that zoom on a 2048 wide screen, a point one unit right of the camera lands at x = 1280.
    return (world - center) * Zoom() + Screen() / 2.0f;
}

glm::vec2 Camera::ScreenToWorldPoint(glm::vec2 screen) const {
    glm::vec2 center = glm::vec2(GetNode().WorldPosition());
    return (screen - Screen() / 2.0f) / Zoom() + center;
}

}  // namespace Tolvo::Engine
