/*
 * Opens a shop from the town by a tap on its door and tells afterwards which expected sounds
 * stayed out. The tap point goes from world to canvas through the main camera and from canvas to
 * window through WindowOf, so the camera is moved before the point is worked out.
 */
#include "tools/drive/players/ShopPlaying.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <iostream>

namespace Tolvo::Drive {

using namespace Engine;

glm::vec2 WindowOf(glm::vec2 screen) {
    return Renderer::Get()->ScreenToWindow(screen);
}

glm::vec2 CentreOf(const Node& node) {
    // Corners 0 and 2 lie opposite each other, so their mean is the middle: (0, 0) and (4, 2) give
    // (2, 1).
    auto corners = node.WorldCorners();
    return (corners[0] + corners[2]) / 2.0f;
}

bool EnterByTheDoor(Driver& driver, const std::string& doorPath, const std::string& scene,
                    const std::string& stage) {
    Node* door = driver.Find(doorPath);
    if (!door) {
        std::cerr << scene << ": no door " << doorPath << " in the town\n";
        return false;
    }
    glm::vec2 doorAt = glm::vec2(door->WorldPosition());
    Camera::Main()->GetNode().SetWorldPosition({doorAt.x + 1, doorAt.y + 1, -10});
    driver.Wait(0.3);
    driver.Stage(stage);
    driver.TapAt(WindowOf(Camera::Main()->WorldToScreenPoint(doorAt + glm::vec2(0, 0.7f))));
    if (!driver.WaitUntil([&] { return driver.SceneName() == scene; }, 10)) {
        std::cerr << driver.TakeLog().dump(1) << "\n";
        std::cerr << scene << ": did not open from its door\n";
        return false;
    }
    return true;
}

std::optional<std::string> UnheardSound(Driver& driver, const std::vector<std::string>& groups) {
    for (const std::string& group : groups) {
        bool heard = false;
        for (const std::string& played : driver.SoundsHeard()) {
            // The slash keeps longer names apart: "Coin" is matched by "Coin/1" or "Coin", not by
            // "CoinClink/1".
            heard = heard || played.rfind(group + "/", 0) == 0 || played == group;
        }
        if (!heard) {
            return group;
        }
    }
    return std::nullopt;
}

}  // namespace Tolvo::Drive
