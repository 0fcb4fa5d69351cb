#include "tools/drive/players/ShopFingers.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "minigames/kit/CashMachine.h"

#include <iostream>

namespace Tolvo::Drive::ShopFingers {

using namespace Engine;

namespace {
/// How long the shop's scene may take to come up after the tap.
constexpr double openingSeconds = 10;
/// The door is tapped this far above its sill, in world units.
constexpr float doorTapHeight = 0.7f;
/// A coin rides this far above the finger, in canvas units.
constexpr float coinRide = 70;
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

bool PayWithPurse(Driver& driver, const std::string& till, const std::string& paid, std::string& problem) {
    const int price = driver.Find(till)->GetComponent<Minigames::CashMachine>()->CurrentNumberPressed();
    for (int coin = 1; coin <= price; ++coin) {
        Node* slot = driver.Find(till + "/Purse/Slot" + std::to_string(coin));
        Node* place = driver.Find(till + "/Rail/Drawer/Place" + std::to_string(coin));
        if (!slot || !place) {
            problem = "no coin slot or drawer place";
            return false;
        }
        driver.DragAt(WindowOf(glm::vec2(slot->WorldPosition())),
                      WindowOf(glm::vec2(place->WorldPosition()) - glm::vec2(0, coinRide)), 0.5f);
        driver.Wait(0.3);
    }
    driver.Stage(paid);
    return true;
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
