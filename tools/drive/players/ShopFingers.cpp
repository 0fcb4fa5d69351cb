#include "tools/drive/players/ShopFingers.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <iostream>

namespace Tolvo::Drive::ShopFingers {

using namespace Engine;

namespace {
/// How long the shop's scene may take to come up after the tap.
constexpr double openingSeconds = 10;
/// The door is tapped this far above its sill, in world units.
constexpr float doorTapHeight = 0.7f;
}  // namespace

glm::vec2 WindowOf(glm::vec2 screen) {
    return Renderer::Get()->ScreenToWindow(screen);
}

glm::vec2 CentreOf(const Node& node) {
    auto corners = node.WorldCorners();
    return (corners[0] + corners[2]) / 2.0f;
}

void DragPieceTo(Driver& driver, Minigames::DraggableObject& piece, glm::vec2 target) {
    glm::vec2 from = CentreOf(piece.GetNode());
    glm::vec2 finger = target - glm::vec2(0, piece.DragPositionYOffset() + piece.RaycastMovementY());
    driver.DragAt(WindowOf(from), WindowOf(finger), 0.7f);
    driver.Wait(0.3);
}

bool EnterByTheDoor(Driver& driver, const std::string& shop, const std::string& what,
                    const std::string& stage, std::string& problem) {
    Node* door = driver.Find(shop + "/Door");
    if (!door) {
        problem = "no " + what + " door in the town";
        return false;
    }
    glm::vec2 doorAt = glm::vec2(door->WorldPosition());
    Camera::Main()->GetNode().SetWorldPosition({doorAt.x + 1, doorAt.y + 1, -10});
    driver.Wait(0.3);
    driver.Stage(stage);
    driver.TapAt(WindowOf(Camera::Main()->WorldToScreenPoint(doorAt + glm::vec2(0, doorTapHeight))));
    if (!driver.WaitUntil([&] { return driver.SceneName() == shop; }, openingSeconds)) {
        std::cerr << driver.TakeLog().dump(1) << "\n";
        problem = "the " + what + " did not open from its door";
        return false;
    }
    return true;
}

}  // namespace Tolvo::Drive::ShopFingers
