#include "tools/drive/players/ShopFingers.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "minigames/kit/CashMachine.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace Tolvo::Drive::ShopFingers {

using namespace Engine;

namespace {

bool Failed(const std::string& who, const std::string& why) {
    std::cerr << who << ": " << why << "\n";
    return false;
}

}  // namespace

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
                    const std::string& stage) {
    Node* door = driver.Find(shop + "/Door");
    if (!door) {
        return Failed(shop, "no " + what + " door in the town");
    }
    glm::vec2 doorAt = glm::vec2(door->WorldPosition());
    Camera::Main()->GetNode().SetWorldPosition({doorAt.x + 1, doorAt.y + 1, -10});
    driver.Wait(0.3);
    driver.Stage(stage);
    driver.TapAt(WindowOf(Camera::Main()->WorldToScreenPoint(doorAt + glm::vec2(0, doorTapHeight))));
    if (!driver.WaitUntil([&] { return driver.SceneName() == shop; }, openingSeconds)) {
        std::cerr << driver.TakeLog().dump(1) << "\n";
        return Failed(shop, "the " + what + " did not open from its door");
    }
    return true;
}

bool PayAtTheTill(Driver& driver, const std::string& who, const std::string& shop,
                  const std::string& tillStage, const std::string& paidStage, float coinRide) {
    const std::string till = shop + "/TillPanel/Till";
    if (!driver.Tap(shop + "/CashMachine/Badge")) {
        return Failed(who, "no till badge to tap");
    }
    if (!driver.WaitUntil([&] { return driver.IsShown(till + "/Purse"); }, 3)) {
        return Failed(who, "the till's purse did not open");
    }
    driver.Wait(2);
    driver.Stage(tillStage);
    int price = driver.Find(till)->GetComponent<Minigames::CashMachine>()->CurrentNumberPressed();
    for (int coin = 1; coin <= price; ++coin) {
        Node* slot = driver.Find(till + "/Purse/Slot" + std::to_string(coin));
        Node* place = driver.Find(till + "/Rail/Drawer/Place" + std::to_string(coin));
        if (!slot || !place) {
            return Failed(who, "no coin slot or drawer place");
        }
        driver.DragAt(WindowOf(glm::vec2(slot->WorldPosition())),
                      WindowOf(glm::vec2(place->WorldPosition()) - glm::vec2(0, coinRide)), 0.5f);
        driver.Wait(0.3);
    }
    driver.Stage(paidStage);
    if (!HeardStartingWith(driver, 0, "CoinClink") || !HeardStartingWith(driver, 0, "TillBell")) {
        return Failed(who, "the payment made no sound");
    }
    return true;
}

bool HeardStartingWith(const Driver& driver, std::size_t from, const std::string& prefix) {
    const auto& heard = driver.SoundsHeard();
    return std::any_of(heard.begin() + static_cast<long>(from), heard.end(),
                       [&](const std::string& name) { return name.rfind(prefix, 0) == 0; });
}

std::optional<std::string> UnheardSound(const Driver& driver, const std::vector<std::string>& groups) {
    for (const std::string& group : groups) {
        if (!HeardStartingWith(driver, 0, group + "/") &&
            std::find(driver.SoundsHeard().begin(), driver.SoundsHeard().end(), group) ==
                driver.SoundsHeard().end()) {
            return group;
        }
    }
    return std::nullopt;
}

float AngleApart(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

}  // namespace Tolvo::Drive::ShopFingers
