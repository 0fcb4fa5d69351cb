#include "tools/drive/players/ShopFingers.h"

#include "app/SessionManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "minigames/kit/CashMachine.h"
#include "town/CameraMove.h"
#include "town/characters/CharacterBase.h"
#include "town/objects/MovableObject.h"
#include "town/shops/HouseMap.h"
#include "town/stickers/StickerObject.h"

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
/// Other parts of a door a child may tap, from the middle of its sill in world units.
constexpr glm::vec2 doorParts[] = {{0, 0.7f}, {0, 0.3f}, {0, 1.1f}, {-0.3f, 0.5f}, {0.3f, 0.5f}, {0, 1.4f}};
/// A coin rides this far above the finger, in canvas units.
constexpr float coinRide = 70;
/// How long a picture book may take to close, or a flick of the town to come to rest.
constexpr double settleSeconds = 3;
/// Taps on a door before it opens, and how long each may take to start the change of scene.
constexpr int mostDoorTaps = 4;
constexpr double doorAnswerSeconds = 0.4;
/// Things a child may have to carry off a door before it can be tapped.
constexpr int mostThingsInTheWay = 6;
/// A thing in the way is carried this far aside, in world units.
constexpr float carryAside = 2.5f;

/// Whether a node is the door itself or a part of it.
bool IsWithin(const Node* node, const Node& door) {
    for (; node; node = node->Parent()) {
        if (node == &door) {
            return true;
        }
    }
    return false;
}

/// Whether a node is a part of a thing: a sticker that a character holds is no part of the character,
/// but a thing in the way of a press on the character.
bool IsPartOf(const Node* node, const Node& thing) {
    if (node && node != &thing && node->GetComponent<Map::StickerObject>() &&
        thing.GetComponent<Map::CharacterBase>()) {
        return false;
    }
    return IsWithin(node, thing);
}

}  // namespace

Node* ReachedAt(glm::vec2 screen) {
    PointerEventData probe;
    probe.position = screen;
    std::vector<RaycastResult> results;
    EventSystem::Get().RaycastAll(probe, results);
    Node* lowest = nullptr;
    for (const RaycastResult& result : results) {
        Node* node = result.node.Get();
        if (node && node->GetComponent<Map::MovableObject>() &&
            (!lowest || node->WorldPosition().y < lowest->WorldPosition().y)) {
            lowest = node;
        }
    }
    // A character's held thing under the finger comes before the character.
    const auto* held = lowest ? lowest->GetComponent<Map::MovableObject>()->HeldObjects() : nullptr;
    for (const RaycastResult& result : held ? results : std::vector<RaycastResult>{}) {
        Node* node = result.node.Get();
        auto* movable = node ? node->GetComponent<Map::MovableObject>() : nullptr;
        if (movable && std::any_of(held->begin(), held->end(), [movable](const Ref<Map::MovableObject>& h) {
                return h.Get() == movable;
            })) {
            return node;
        }
    }
    return lowest ? lowest : results.empty() ? nullptr : results.front().node.Get();
}

glm::vec2 OffTheDoors(glm::vec2 world) {
    // A thing let go stands at the finger or probes up to this far above it.
    constexpr float probeReach = 1.0f;   // world units
    constexpr float stepForward = 0.8f;  // world units
    constexpr int mostSteps = 4;
    auto onADoor = [](glm::vec2 at) {
        for (float above = 0; above <= probeReach; above += probeReach / 4) {
            for (Collider* spot : Physics2D::OverlapPointAll(at + glm::vec2(0, above))) {
                if (spot->GetNode().GetComponent<Map::HouseDoorspot>()) {
                    return true;
                }
            }
        }
        return false;
    };
    for (int step = 0; step < mostSteps && onADoor(world); ++step) {
        world.y -= stepForward;
    }
    return world;
}

bool CarryAsideFrom(Driver& driver, const Node& wanted, glm::vec2 screen) {
    const ObjectId wantedId = wanted.Id();
    for (int moved = 0;; ++moved) {
        if (!Object::Find(wantedId)) {
            // Something carried aside went through a door, and the town with `wanted` is gone.
            return false;
        }
        Node* inTheWay = ReachedAt(screen);
        // Only what a finger can carry is carried; what stands fixed is the town's own.
        if (!inTheWay || IsPartOf(inTheWay, wanted) || !inTheWay->GetComponent<Map::MovableObject>()) {
            return true;
        }
        if (moved == mostThingsInTheWay) {
            std::cerr << inTheWay->Path() << " stays over " << wanted.Path() << "\n";
            return false;
        }
        glm::vec2 world = Camera::Main()->ScreenToWorldPoint(screen);
        glm::vec2 aside = Camera::Main()->WorldToScreenPoint(
            OffTheDoors(world + glm::vec2(moved % 2 ? carryAside : -carryAside, -1)));
        driver.DragAt(WindowOf(screen), WindowOf(aside), 0.6f);
        driver.Wait(0.5);
    }
}

bool ReadyTheTown(Driver& driver, const std::string& who) {
    SessionManager* session = SessionManager::Instance();
    if (session &&
        !driver.WaitUntil([&] { return !session->IsLoadingScene() && !session->IsShowingLoadingScreen(); },
                          openingSeconds)) {
        return Failed(who, "a change of scene never ended");
    }
    if (driver.SceneName() != "Map") {
        return Failed(who, "the town is not open but " + driver.SceneName());
    }
    if (driver.IsShown("StoryBook/Panel")) {
        // A story's picture book left open: its close button, as a child closes it.
        if (!driver.Tap("StoryBook/Panel/Close") ||
            !driver.WaitUntil([&] { return !driver.IsShown("StoryBook/Panel"); }, settleSeconds)) {
            return Failed(who, "the story's picture book did not close");
        }
    }
    auto* camera = Map::CameraMove::Instance();
    driver.WaitUntil([&] { return !camera || !camera->IsMapScrolling(); }, settleSeconds);
    return true;
}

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

void TurnCameraTo(glm::vec2 centre) {
    Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    glm::vec3 wanted{centre, camera->GetNode().WorldPosition().z};
    if (Map::CameraMove* pan = Map::CameraMove::Instance()) {
        wanted = pan->ClampToScreenEdge(wanted);
    }
    camera->GetNode().SetWorldPosition(wanted);
}

bool EnterByTheDoor(Driver& driver, const std::string& shop, const std::string& what,
                    const std::string& stage) {
    Node* door = driver.Find(shop + "/Door");
    if (!door) {
        return Failed(shop, "no " + what + " door in the town");
    }
    if (!ReadyTheTown(driver, shop)) {
        return false;
    }
    glm::vec2 doorAt = glm::vec2(door->WorldPosition());
    TurnCameraTo({doorAt.x + 1, doorAt.y + 1});
    driver.Wait(0.3);
    glm::vec2 tapAt = Camera::Main()->WorldToScreenPoint(doorAt + glm::vec2(0, doorTapHeight));
    // Where the middle of the door is covered, a child taps another part of it.
    for (glm::vec2 part : doorParts) {
        glm::vec2 screen = Camera::Main()->WorldToScreenPoint(doorAt + part);
        if (IsWithin(ReachedAt(screen), *door)) {
            tapAt = screen;
            break;
        }
    }
    // Whatever was left standing before the door is carried aside first.
    if (!CarryAsideFrom(driver, *door, tapAt)) {
        return Failed(shop, "the " + what + " door cannot be reached");
    }
    TurnCameraTo({doorAt.x + 1, doorAt.y + 1});
    driver.Wait(0.3);
    driver.Stage(stage);
    // The door takes no tap while another finger touches the screen: a child taps again.
    SessionManager* session = SessionManager::Instance();
    for (int tap = 0; tap < mostDoorTaps && !(session && session->IsLoadingScene()); ++tap) {
        driver.TapAt(WindowOf(tapAt));
        driver.WaitForScene(shop, doorAnswerSeconds);
    }
    if (!driver.WaitForScene(shop, openingSeconds)) {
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
