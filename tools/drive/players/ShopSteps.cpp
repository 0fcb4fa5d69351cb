/*
 * Plays a shop visit's shared steps with taps and drags and checks each by what shows, which scene
 * is open or which sounds were played. A step that fails prints one line through Fail and answers
 * false, so a caller can return its result directly. EnterByTheDoor comes before PayAtTheTill,
 * whose nodes are looked up under the shop's name.
 */
#include "tools/drive/players/ShopSteps.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "minigames/kit/CashMachine.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace Tolvo::Drive {

using namespace Engine;

namespace {

bool Fail(const std::string& who, const std::string& why) {
    std::cerr << who << ": " << why << "\n";
    return false;
}

glm::vec2 At(const Node& node) {
    return glm::vec2(node.WorldPosition());
}

}  // namespace

bool HeardStartingWith(const Driver& driver, std::size_t from, const std::string& prefix) {
    const auto& heard = driver.SoundsHeard();
    // `from` may be at most the number of sounds heard so far; equal to it, the range is empty and
    // the answer is false.
    return std::any_of(heard.begin() + static_cast<long>(from), heard.end(),
                       [&](const std::string& name) { return name.rfind(prefix, 0) == 0; });
}

float AngleApart(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    // The long way round is folded back: 350 and 10 differ by 340, which gives 20.
    return std::min(d, 360 - d);
}

glm::vec2 CanvasToWindow(glm::vec2 canvas) {
    return Renderer::Get()->ScreenToWindow(canvas);
}

bool EnterByTheDoor(Driver& driver, const std::string& who, const std::string& doorPath,
                    const std::string& scene, const std::string& stage) {
    Node* door = driver.Find(doorPath);
    if (!door) {
        return Fail(who, "no door " + doorPath + " in the town");
    }
    glm::vec2 doorAt = At(*door);
    // The camera moves before the door is projected below; a point worked out earlier would miss
    // the door.
    Camera::Main()->GetNode().SetWorldPosition({doorAt + glm::vec2(2, 1.5f), -10});
    driver.Wait(0.3);
    driver.Stage(stage);
    glm::vec2 pixel =
        Renderer::Get()->ScreenToWindow(Camera::Main()->WorldToScreenPoint(doorAt + glm::vec2(0, 0.7f)));
    driver.TapAt(pixel);
    if (!driver.WaitUntil([&] { return driver.SceneName() == scene; }, 6)) {
        return Fail(who, "the door did not open the shop");
    }
    return true;
}

bool PayAtTheTill(Driver& driver, const std::string& who, const std::string& shop,
                  const std::string& tillStage, const std::string& paidStage, float coinRide) {
    const std::string till = shop + "/TillPanel/Till";
    if (!driver.Tap(shop + "/CashMachine/Badge")) {
        return Fail(who, "no till badge to tap");
    }
    if (!driver.WaitUntil([&] { return driver.IsShown(till + "/Purse"); }, 3)) {
        return Fail(who, "the till's purse did not open");
    }
    driver.Wait(2);
    driver.Stage(tillStage);
    // The price sets how many coins are dragged: at 3, Slot1 to Slot3 go to Place1 to Place3.
    int price = driver.Find(till)->GetComponent<Minigames::CashMachine>()->CurrentNumberPressed();
    for (int coin = 1; coin <= price; ++coin) {
        Node* slot = driver.Find(till + "/Purse/Slot" + std::to_string(coin));
        Node* place = driver.Find(till + "/Rail/Drawer/Place" + std::to_string(coin));
        if (!slot || !place) {
            return Fail(who, "no coin slot or drawer place");
        }
        // The coin rides above the finger, so the finger stops lower: with a ride of 70, a place
        // at height 300 needs the finger at 230.
        driver.DragAt(CanvasToWindow(At(*slot)), CanvasToWindow(At(*place) - glm::vec2(0, coinRide)), 0.5f);
        driver.Wait(0.3);
    }
    driver.Stage(paidStage);
    if (!HeardStartingWith(driver, 0, "CoinClink") || !HeardStartingWith(driver, 0, "TillBell")) {
        return Fail(who, "the payment made no sound");
    }
    return true;
}

}  // namespace Tolvo::Drive
