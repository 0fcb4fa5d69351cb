#include "tools/drive/players/TownLifePlayer.h"

#include "engine/motion/StateMachine.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tools/drive/Driver.h"
#include "tools/drive/players/ShopFingers.h"
#include "town/CameraMove.h"
#include "town/bricks/BrickBlock.h"
#include "town/characters/CharacterBase.h"
#include "town/objects/MovableObject.h"
#include "town/props/Flagwire.h"
#include "town/props/Fountain.h"
#include "town/props/Parasol.h"
#include "town/props/PlantTile.h"
#include "town/rides/MiniRacer.h"
#include "town/rides/TurningWheel.h"
#include "town/spots/BeachTowel.h"
#include "town/stories/StoryManager.h"
#include "town/stories/StoryPin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace Tolvo::Drive {

using namespace Engine;

namespace {

bool Fail(const std::string& why) {
    std::cerr << "TownLife: " << why << "\n";
    return false;
}

/// Where a world point shows on the window.
glm::vec2 Pixel(glm::vec2 world) {
    Camera* camera = Camera::Main();
    glm::vec2 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return Renderer::Get()->ScreenToWindow(screen);
}

glm::vec2 WorldOf(const Node& node) {
    return glm::vec2(node.WorldPosition());
}

/// The camera over a place of the town (as near as the town's edge lets
/// it), as a child pans there.
void Look(Driver& driver, glm::vec2 at) {
    Map::CameraMove::Instance()->SetPositionManually({at, -10});
    driver.Wait(0.2);
}

/// A finger's tap on a world point.
void TapWorld(Driver& driver, glm::vec2 at) {
    driver.TapAt(Pixel(at));
    driver.Wait(0.1);
}

/// World units above its foot that a character is held by.
constexpr float characterGrip = 0.5f;

/// World units above its foot that a thing is held by: the middle of its picture, or a character's grip
/// (a character's picture is its rig). A small thing, such as a ticket, is missed above it.
float GripOf(const Node& thing) {
    if (const auto* picture = thing.GetComponent<SpriteRenderer>()) {
        auto [lo, hi] = picture->WorldBounds();
        return (lo.y + hi.y) / 2 - WorldOf(thing).y;
    }
    return characterGrip;
}

/// Carries a thing by its middle (`grip` above its foot) to a world point, slowly. False when the town
/// went, with the thing, on the way (a character, or something carried aside, went through a door).
bool Carry(Driver& driver, Node& thing, glm::vec2 to, float grip = characterGrip) {
    const Ref<Node> held(thing);
    glm::vec2 from = WorldOf(thing) + glm::vec2(0, grip);
    // Whatever was left over the thing is carried aside first.
    ShopFingers::CarryAsideFrom(driver, thing, Camera::Main()->WorldToScreenPoint(from));
    if (!held) {
        return false;
    }
    // A thing held near the screen's edge scrolls the town under the finger, and so is let go off the
    // mark: a child carries it on from where it lies, with both in view.
    constexpr int mostCarries = 3;
    constexpr float stillCamera = 0.05f;  // world units
    for (int carry = 0; carry < mostCarries; ++carry) {
        from = WorldOf(thing) + glm::vec2(0, grip);
        glm::vec3 cameraBefore = Camera::Main()->GetNode().WorldPosition();
        driver.DragAt(Pixel(from), Pixel(to), 0.8f);
        driver.Wait(0.6);
        if (!held) {
            return false;
        }
        if (glm::length(Camera::Main()->GetNode().WorldPosition() - cameraBefore) < stillCamera) {
            return true;
        }
        Look(driver, (WorldOf(thing) + to) * 0.5f);
    }
    return true;
}

/// The failure when the town went while the player carried something in it.
bool LeftTheTown(Driver& driver, const std::string& what) {
    return Fail("the town was left for " + driver.SceneName() + " while " + what + " was carried");
}

/// A character of the town by name, wherever the monkey or an earlier visit left it (on a car or a
/// ride it is no longer among the draggables).
Node* Character(Driver& driver, const std::string& name) {
    Node* node = driver.Find("Draggables/" + name);
    return node ? node : ShopFingers::Named<Map::CharacterBase>(name);
}

/// Brings a character left far off within a few units of a place, a stretch at a time with the
/// camera over it.
bool BringNear(Driver& driver, Node& who, glm::vec2 place) {
    constexpr float near = 4;        // world units
    constexpr float stretch = 2.5f;  // world units a carry
    constexpr int mostStretches = 20;
    for (int n = 0; n < mostStretches && glm::length(WorldOf(who) - place) > near; ++n) {
        glm::vec2 towards =
            ShopFingers::OffTheDoors(WorldOf(who) + glm::normalize(place - WorldOf(who)) * stretch);
        Look(driver, (WorldOf(who) + towards) * 0.5f);
        if (!Carry(driver, who, towards)) {
            return false;
        }
    }
    return true;
}

/// Whether a sound group was started since the mark.
bool Heard(const Driver& driver, std::size_t mark, const std::string& group) {
    const std::vector<std::string>& heard = driver.SoundsHeard();
    for (std::size_t i = mark; i < heard.size(); ++i) {
        if (heard[i].rfind(group, 0) == 0) {
            return true;
        }
    }
    return false;
}

template <class T>
T* Component(Driver& driver, const std::string& path) {
    Node* node = driver.Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}

const std::string& SpriteName(Driver& driver, const std::string& path) {
    static const std::string none;
    auto* sprite = Component<SpriteRenderer>(driver, path);
    return sprite ? sprite->GetSprite().name : none;
}

/// The six fountains, in the order of their saved names.
const std::vector<std::string> fountains = {"Park/Fountain",       "PetsPlayground/Fountain",
                                            "EastSquare/Fountain", "Park/SmallFountain",
                                            "Lawns/PostFountain",  "Lawns/HillFountain"};
/// How many taps each garden bed gets, and so the look it is left with.
const int tileTaps[] = {1, 2, 3, 4, 5, 6};
constexpr int flagTaps = 3;

/// A fountain runs this long after its tap, with some to spare, in seconds.
constexpr double fountainSeconds = 11;

bool PlayFountains(Driver& driver) {
    // Fountains left running run down by themselves first, so that the water is heard starting.
    auto anyRunning = [&] {
        return std::any_of(fountains.begin(), fountains.end(), [&](const std::string& path) {
            auto* fountain = Component<Map::Fountain>(driver, path);
            return fountain && fountain->IsTurnedOn();
        });
    };
    if (!driver.WaitUntil([&] { return !anyRunning(); }, fountainSeconds)) {
        return Fail("a fountain left running did not run down");
    }
    for (std::size_t i = 0; i < fountains.size(); ++i) {
        auto* fountain = Component<Map::Fountain>(driver, fountains[i]);
        if (!fountain) {
            return Fail("no fountain " + fountains[i]);
        }
        Node& node = fountain->GetNode();
        Look(driver, WorldOf(node) + glm::vec2(0, 0.8f));
        // A fountain left running runs down by itself first; what was left over it is carried aside.
        if (!driver.WaitUntil([&] { return !fountain->IsTurnedOn(); }, fountainSeconds) ||
            !ShopFingers::CarryAsideFrom(
                driver, node, Camera::Main()->WorldToScreenPoint(WorldOf(node) + glm::vec2(0, 0.4f)))) {
            return Fail(fountains[i] + " cannot be reached still");
        }
        Look(driver, WorldOf(node) + glm::vec2(0, 0.8f));
        std::size_t mark = driver.SoundsHeard().size();
        TapWorld(driver, WorldOf(node) + glm::vec2(0, 0.4f));
        if (!fountain->IsTurnedOn() || !fountain->IsVisible()) {
            return Fail(fountains[i] + " did not start when tapped");
        }
        if (i == 0 && !Heard(driver, mark, "TownFountainWater")) {
            return Fail("no water heard from a running fountain");
        }
        driver.Wait(0.8);
        if (i == 0 || i == 2) {
            driver.Stage(i == 0 ? "01-park-fountain-runs" : "02-east-square-fountain-runs");
        }
    }
    // Left alone, each fountain runs down ten seconds after its tap; the
    // water falls silent when none is running.
    auto* first = Component<Map::Fountain>(driver, fountains[0]);
    Look(driver, WorldOf(first->GetNode()) + glm::vec2(0, 0.8f));
    if (!driver.WaitUntil([&] { return !first->IsTurnedOn(); }, 10) || first->CurrentWorkingTime() != 0) {
        return Fail("a fountain ran on past its ten seconds");
    }
    auto allStopped = [&] {
        for (const std::string& path : fountains) {
            if (Component<Map::Fountain>(driver, path)->IsTurnedOn()) {
                return false;
            }
        }
        return true;
    };
    if (!driver.WaitUntil(allStopped, 10)) {
        return Fail("a fountain still runs ten seconds after its tap");
    }
    driver.Wait(0.2);
    if (SoundSystem::Main().IsPlaying("TownFountainWater")) {
        return Fail("the water still sounds with every fountain stopped");
    }
    driver.Stage("03-fountains-stopped");
    return true;
}

/// The looks a garden bed goes round.
constexpr int plantLooks = 6;

bool PlayGarden(Driver& driver) {
    Look(driver, {3.2f, 8.6f});
    for (int n = 1; n <= 6; ++n) {
        std::string path = "Ground/PlantTile" + std::to_string(n);
        auto* tile = Component<Map::PlantTile>(driver, path);
        if (!tile) {
            return Fail("no garden bed " + path);
        }
        std::size_t mark = driver.SoundsHeard().size();
        // A bed tapped before goes round to its first look on the way.
        const int start = static_cast<int>(tile->GetPlantType());
        const int taps = tileTaps[n - 1] + (plantLooks - start) % plantLooks;
        if (!ShopFingers::CarryAsideFrom(driver, tile->GetNode(),
                                         Camera::Main()->WorldToScreenPoint(WorldOf(tile->GetNode())))) {
            return Fail(path + " cannot be reached");
        }
        Look(driver, {3.2f, 8.6f});
        for (int tap = 0; tap < taps; ++tap) {
            TapWorld(driver, WorldOf(tile->GetNode()));
        }
        int look = tileTaps[n - 1] % plantLooks;
        if (static_cast<int>(tile->GetPlantType()) != look ||
            SpriteName(driver, path) != "town/plant-tile-" + std::to_string(look + 1)) {
            return Fail(path + " does not show the look it was tapped to");
        }
        if (!Heard(driver, mark, "TownChangeTile")) {
            return Fail("a garden bed changed without a sound");
        }
    }
    driver.Stage("04-garden-planted");
    return true;
}

bool PlayFlags(Driver& driver) {
    auto* wire = Component<Map::Flagwire>(driver, "Fairground/FlagWire");
    if (!wire) {
        return Fail("no flag wire at the fairground");
    }
    glm::vec2 at = WorldOf(wire->GetNode());
    Look(driver, at + glm::vec2(0, 1.5f));
    const char* looks[] = {"town/flag-wire-squares", "town/flag-wire-rounds", "town/flag-wire-stars"};
    // Flags changed before go round to the plain ones first.
    if (!ShopFingers::CarryAsideFrom(driver, wire->GetNode(),
                                     Camera::Main()->WorldToScreenPoint(at + glm::vec2(0.4f, 1.7f)))) {
        return Fail("the flag wire cannot be reached");
    }
    Look(driver, at + glm::vec2(0, 1.5f));
    for (int tap = 0; tap <= flagTaps && SpriteName(driver, "Fairground/FlagWire") != "town/flag-wire";
         ++tap) {
        TapWorld(driver, at + glm::vec2(0.4f, 1.7f));
        driver.Wait(0.3);
    }
    for (int tap = 0; tap < flagTaps; ++tap) {
        std::size_t mark = driver.SoundsHeard().size();
        TapWorld(driver, at + glm::vec2(0.4f, 1.7f));
        if (SpriteName(driver, "Fairground/FlagWire") != looks[tap] ||
            !Heard(driver, mark, "TownChangeFlags")) {
            return Fail("the flags did not change on a tap");
        }
        driver.Wait(0.3);
        if (tap == 0) {
            driver.Stage("05-square-flags");
        }
    }
    driver.Stage("06-star-flags");
    return true;
}

bool PlayBeach(Driver& driver) {
    // Devo lies down on a towel; Zezi, carried onto it after him, is refused
    // and stands up again beside it.
    Node* devo = Character(driver, "Devo");
    Node* zezi = Character(driver, "Zezi");
    auto* towel = Component<Map::BeachTowel>(driver, "Ground/Towel3");
    if (!devo || !zezi || !towel) {
        return Fail("no Devo, Zezi or towel");
    }
    glm::vec2 towelAt = WorldOf(towel->GetNode());
    // Whoever was left lying on the towel gets up first, and Devo is brought down to the beach.
    Map::DropspotPiece* devoPiece = devo->GetComponent<Map::CharacterBase>();
    if (Map::DropspotPiece* lying = towel->PlacedPiece(); lying && lying != devoPiece) {
        Look(driver, towelAt + glm::vec2(-1.5f, 0.8f));
        if (!Carry(driver, lying->GetNode(), towelAt + glm::vec2(-2.5f, -1.2f))) {
            return LeftTheTown(driver, "whoever lay on the towel");
        }
    }
    if (!BringNear(driver, *devo, towelAt)) {
        return LeftTheTown(driver, "Devo");
    }
    Look(driver, towelAt + glm::vec2(-1.5f, 0.8f));
    if (!Carry(driver, *devo, towelAt + glm::vec2(0, -0.2f))) {
        return LeftTheTown(driver, "Devo");
    }
    if (towel->PlacedPiece() != devo->GetComponent<Map::CharacterBase>() || devo->LocalEulerAngles().z < 30) {
        return Fail("Devo does not lie on the towel");
    }
    driver.Stage("07-devo-sunbathes");
    Look(driver, towelAt + glm::vec2(1.5f, 1.5f));
    zezi->SetWorldPosition({towelAt.x + 2.5f, towelAt.y + 0.4f, 0});  // walked down to the sand
    driver.Wait(0.1);
    if (!Carry(driver, *zezi, towelAt + glm::vec2(0.2f, -0.2f))) {
        return LeftTheTown(driver, "Zezi");
    }
    if (towel->PlacedPiece() != devo->GetComponent<Map::CharacterBase>() ||
        std::abs(zezi->LocalEulerAngles().z) > 1) {
        return Fail("a second character was let onto a taken towel, or stayed leaning");
    }
    if (!Carry(driver, *zezi, towelAt + glm::vec2(2, 0.6f))) {
        return LeftTheTown(driver, "Zezi");
    }

    // The parasols open and close under a finger; a palm grows for a moment.
    for (const char* path : {"Beach/BeachParasol2", "Beach/BeachParasol1"}) {
        auto* parasol = Component<Map::Parasol>(driver, path);
        if (!parasol) {
            return Fail(std::string("no parasol ") + path);
        }
        glm::vec2 at = WorldOf(parasol->GetNode());
        Look(driver, at + glm::vec2(0, 1));
        std::string before = SpriteName(driver, path);
        std::size_t mark = driver.SoundsHeard().size();
        TapWorld(driver, at + glm::vec2(0, 1.8f));
        driver.Wait(0.5);
        if (SpriteName(driver, path) == before || !Heard(driver, mark, "TownParasol")) {
            return Fail(std::string(path) + " did not open or close on a tap");
        }
    }
    driver.Stage("08-parasols-swapped");
    Node* palm = driver.Find("Beach/Palm2");
    auto* palmAnimator = palm ? palm->GetComponent<StateMachine>() : nullptr;
    if (!palmAnimator) {
        return Fail("no palm on the beach");
    }
    Look(driver, WorldOf(*palm) + glm::vec2(0, 1));
    std::size_t mark = driver.SoundsHeard().size();
    TapWorld(driver, WorldOf(*palm) + glm::vec2(0, 1.2f));
    driver.Wait(0.35);
    if (palmAnimator->CurrentStateName() != "Grow" || !Heard(driver, mark, "TownPalmGrow")) {
        return Fail("the palm did not grow on a tap");
    }
    driver.Stage("09-palm-grows");
    driver.Wait(1.2);
    return true;
}

bool PlaySalon(Driver& driver) {
    // Two characters let go under the same dryer: it blows for each.
    Node* dryer = driver.Find("SalonGarden/HairDryer1");
    auto* hood = Component<StateMachine>(driver, "SalonGarden/HairDryer1/Body");
    Node* leaf = Character(driver, "Leaf");
    Node* duvev = Character(driver, "Duvev");
    if (!dryer || !hood || !leaf || !duvev) {
        return Fail("no hair dryer, Leaf or Duvev");
    }
    glm::vec2 at = WorldOf(*dryer);
    Look(driver, at + glm::vec2(-0.5f, -1.5f));
    for (Node* who : {leaf, duvev}) {
        if (!BringNear(driver, *who, at)) {
            return LeftTheTown(driver, who == leaf ? "Leaf" : "Duvev");
        }
        Look(driver, at + glm::vec2(-0.5f, -1.5f));
        // A long way is carried in two, so that the camera need not follow.
        glm::vec2 halfway = (WorldOf(*who) + at) * 0.5f;
        Look(driver, halfway);
        if (glm::length(WorldOf(*who) - at) > 2.5f) {
            if (!Carry(driver, *who, halfway)) {
                return LeftTheTown(driver, who == leaf ? "Leaf" : "Duvev");
            }
            Look(driver, halfway);
        }
        std::size_t mark = driver.SoundsHeard().size();
        if (!Carry(driver, *who, at + glm::vec2(0, -0.1f))) {
            return LeftTheTown(driver, who == leaf ? "Leaf" : "Duvev");
        }
        if (hood->CurrentStateName() != "Blowing" || !Heard(driver, mark, "TownHairDryer")) {
            return Fail("the hair dryer did not start for " + who->Name());
        }
        if (who == leaf) {
            driver.Stage("10-leaf-under-the-dryer");
            driver.Wait(1.5);
            if (!Carry(driver, *leaf, at + glm::vec2(-1.6f, -1.4f))) {
                return LeftTheTown(driver, "Leaf");
            }
        }
    }
    return true;
}

/// A point on a circle about a centre, at an angle in degrees.
glm::vec2 OnCircle(glm::vec2 centre, float radius, float degrees) {
    float r = glm::radians(degrees);
    return centre + radius * glm::vec2(std::cos(r), std::sin(r));
}

/// A finger round the big wheel's rim, from one angle to another over some seconds.
void RoundTheRim(Driver& driver, glm::vec2 hub, float from, float to, float seconds, bool flick) {
    constexpr float rim = 1.8f;  // world units from the hub
    // A frame a step, at most: a flick is a few quick steps.
    const int steps = std::max(2, std::min(12, static_cast<int>(seconds * 30)));
    driver.Down(1, Pixel(OnCircle(hub, rim, from)));
    driver.Wait(1.0 / 30);
    for (int i = 1; i <= steps; ++i) {
        driver.Move(1,
                    Pixel(OnCircle(hub, rim,
                                   from + (to - from) * static_cast<float>(i) / static_cast<float>(steps))));
        driver.Wait(seconds / static_cast<float>(steps));
    }
    if (!flick) {
        driver.Wait(0.1);
    }
    driver.Up(1);
    driver.Wait(1.0 / 30);
}

bool PlayWheel(Driver& driver) {
    auto* wheel = Component<Map::TurningWheel>(driver, "Fairground/BigWheel/Ring");
    auto* stand = Component<StateMachine>(driver, "Fairground/BigWheel/Frame");
    Node* redorad = Character(driver, "ReDorad");
    if (!wheel || !stand || !redorad) {
        return Fail("no big wheel, or no ReDorad by it");
    }
    glm::vec2 hub = WorldOf(wheel->GetNode());
    Look(driver, hub + glm::vec2(2.5f, -1));
    // Whoever was left riding the wheel is helped out first, and a spin left running runs down.
    constexpr float wheelReach = 2.4f;  // world units from the hub
    int helpedOut = 0;
    // Whatever stands within its reach or reaches into it: a tall thing standing below it does.
    auto riders = [&] {
        std::vector<Ref<Map::MovableObject>> found;
        for (Map::MovableObject* thing :
             SceneManager::Get().Active()->FindObjectsOfType<Map::MovableObject>()) {
            if (glm::length(WorldOf(thing->GetNode()) - hub) < wheelReach) {
                found.emplace_back(*thing);
            }
        }
        Collider* ring = wheel->GetNode().GetComponent<Collider>();
        for (Collider* touching :
             ring ? Physics2D::OverlapCollider(*ring, Layers::All, false) : std::vector<Collider*>{}) {
            auto* thing = touching->GetNode().GetComponentInParent<Map::MovableObject>();
            if (thing && std::find(found.begin(), found.end(), thing) == found.end()) {
                found.emplace_back(*thing);
            }
        }
        return found;
    };
    auto helpOut = [&] {
        for (const Ref<Map::MovableObject>& rider : riders()) {
            if (rider && !Carry(driver, rider->GetNode(),
                                hub + glm::vec2(3.8f + 0.8f * static_cast<float>(helpedOut++ % 4), -3),
                                GripOf(rider->GetNode()))) {
                return false;
            }
        }
        return true;
    };
    if (!helpOut()) {
        return LeftTheTown(driver, "a rider of the big wheel");
    }
    if (!driver.WaitUntil([&] { return wheel->TouchingObjects() == 0 && wheel->MotorSpeed() == 0; }, 8)) {
        std::string within;
        for (const Ref<Map::MovableObject>& rider : riders()) {
            if (rider) {
                within += " " + rider->GetNode().Path();
            }
        }
        return Fail(
            fmt::format("the big wheel could not be emptied and still ({} touching it, turning at {:.2f}; "
                        "within its reach:{})",
                        wheel->TouchingObjects(), wheel->MotorSpeed(), within.empty() ? " none" : within));
    }
    // A flick sets it spinning, and it runs down by itself.
    std::size_t mark = driver.SoundsHeard().size();
    RoundTheRim(driver, hub, -30, 30, 0.2f, true);
    if (wheel->MotorSpeed() <= 0 || !Heard(driver, mark, "TownWheelTurn")) {
        return Fail("a flick did not spin the big wheel");
    }
    driver.Wait(0.5);
    driver.Stage("11-big-wheel-spins");
    if (!driver.WaitUntil([&] { return wheel->MotorSpeed() == 0; }, 6)) {
        return Fail("the big wheel did not run down");
    }
    // A slow turn of the finger turns it and shakes its stand.
    float before = wheel->GetNode().WorldAngle();
    RoundTheRim(driver, hub, 200, 208, 0.9f, false);
    driver.Wait(0.1);
    if (wheel->MotorSpeed() != 0 || stand->CurrentStateName() != "Wobble" ||
        std::abs(wheel->GetNode().WorldAngle() - before) < 10) {
        return Fail("a slow turn did not turn the wheel and shake its stand");
    }
    driver.Wait(1);
    // ReDorad climbs in: the wheel stops and no finger turns it; out again, it turns.
    Look(driver, (hub + WorldOf(*redorad)) * 0.5f);
    if (!Carry(driver, *redorad, hub + glm::vec2(0.3f, -1.9f))) {
        return LeftTheTown(driver, "ReDorad");
    }
    Look(driver, hub + glm::vec2(2.5f, -1));
    before = wheel->GetNode().WorldAngle();
    RoundTheRim(driver, hub, 30, 38, 0.9f, false);
    if (wheel->TouchingObjects() == 0 || std::abs(wheel->GetNode().WorldAngle() - before) > 0.1f) {
        return Fail("the big wheel turned with ReDorad in it");
    }
    driver.Stage("12-redorad-rides-the-wheel");
    if (!Carry(driver, *redorad, hub + glm::vec2(3.8f, -3))) {
        return LeftTheTown(driver, "ReDorad");
    }
    // Whatever was carried off ReDorad on his way in and fell into the wheel is helped out too.
    if (!helpOut()) {
        return LeftTheTown(driver, "a rider of the big wheel");
    }
    Look(driver, hub + glm::vec2(2.5f, -1));
    before = wheel->GetNode().WorldAngle();
    RoundTheRim(driver, hub, 30, 38, 0.9f, false);
    if (wheel->TouchingObjects() != 0 || std::abs(wheel->GetNode().WorldAngle() - before) < 10) {
        driver.Stage("12b-wheel-still-stopped");
        for (const Ref<Map::MovableObject>& rider : riders()) {
            std::cerr << "TownLife: " << rider->GetNode().Path() << " is in the big wheel\n";
        }
        return Fail(fmt::format(
            "the big wheel did not turn again once ReDorad got out ({} touching it, {} "
            "degrees turned; ReDorad at {:.2f}, {:.2f} under {}, the hub at {:.2f}, {:.2f})",
            wheel->TouchingObjects(), wheel->GetNode().WorldAngle() - before, WorldOf(*redorad).x,
            WorldOf(*redorad).y, redorad->Parent() ? redorad->Parent()->Path() : "", hub.x, hub.y));
    }
    return true;
}

bool PlayRacer(Driver& driver) {
    auto* racer = Component<Map::MiniRacer>(driver, "Fairground/Racer");
    if (!racer) {
        return Fail("no mini racer");
    }
    Node& node = racer->GetNode();
    Look(driver, WorldOf(*driver.Find("Ground/RacerTrack")) + glm::vec2(0, -1));
    // The finger stays on the racer as it goes round, as a child's does.
    glm::vec2 start = WorldOf(node);
    std::size_t mark = driver.SoundsHeard().size();
    driver.Down(2, Pixel(start));
    float travelled = 0;
    glm::vec2 last = start;
    for (int frame = 0; frame < 90; ++frame) {
        driver.Wait(1.0 / 30);
        travelled += glm::length(WorldOf(node) - last);
        last = WorldOf(node);
        driver.Move(2, Pixel(last));
        if (frame == 45) {
            driver.Stage("13-racer-drives");
        }
    }
    if (!racer->IsMoving() || travelled < 3 || !Heard(driver, mark, "TownRacer")) {
        driver.Up(2);
        return Fail("the racer did not drive round under the finger");
    }
    driver.Move(2, Pixel(last + glm::vec2(0, 1.6f)));  // the finger slides off
    driver.Wait(0.2);
    if (racer->IsMoving() || SoundSystem::Main().IsPlaying("TownRacer")) {
        driver.Up(2);
        return Fail("the racer drove on with the finger away from it");
    }
    driver.Up(2);
    driver.Wait(0.2);
    return true;
}

bool PlayBricks(Driver& driver) {
    Node* arch = driver.Find("BrickCorner/BrickArch");
    Node* square = driver.Find("BrickCorner/BrickSquare");
    Node* roundArea = driver.Find("Ground/Shape3");
    Node* triangleArea = driver.Find("Ground/Shape2");
    Node* squareArea = driver.Find("Ground/Shape1");
    auto* roof = Component<StateMachine>(driver, "BrickCorner/Tower/Roof");
    if (!arch || !square || !roundArea || !triangleArea || !squareArea || !roof) {
        return Fail("the brick corner is not all there");
    }
    Look(driver, WorldOf(*triangleArea) + glm::vec2(0, 0.6f));
    // Dropped a little under its outline: the block is held above the finger. Whoever was left
    // standing on the outline is carried off it first, or the block would stick to them.
    auto drop = [&](Node& block, Node& area) {
        glm::vec2 to = WorldOf(area) + glm::vec2(0, -0.3f);
        // A block left far off is brought near first.
        if (!BringNear(driver, block, to)) {
            return false;
        }
        Look(driver, WorldOf(*triangleArea) + glm::vec2(0, 0.6f));
        ShopFingers::CarryAsideFrom(driver, area, Camera::Main()->WorldToScreenPoint(to));
        Look(driver, WorldOf(*triangleArea) + glm::vec2(0, 0.6f));
        return Carry(driver, block, to);
    };
    std::size_t mark = driver.SoundsHeard().size();
    if (!drop(*arch, *roundArea)) {
        return LeftTheTown(driver, "a block");
    }
    driver.Wait(0.3);
    if (!Heard(driver, mark, "TownBlockRight")) {
        driver.Stage("14-arch-not-praised");
        Node* reached =
            ShopFingers::ReachedAt(Camera::Main()->WorldToScreenPoint(WorldOf(*arch) + glm::vec2(0, 0.5f)));
        std::cerr << "TownLife: a press on the arch reaches " << (reached ? reached->Path() : "nothing")
                  << " with " << EventSystem::Get().TouchCount() << " fingers down\n";
        return Fail(
            fmt::format("the arch on the round outline was not praised (it lies at {:.2f}, {:.2f} under {}; "
                        "the outline is at {:.2f}, {:.2f})",
                        WorldOf(*arch).x, WorldOf(*arch).y, arch->Parent() ? arch->Parent()->Path() : "",
                        WorldOf(*roundArea).x, WorldOf(*roundArea).y));
    }
    driver.Stage("14-arch-on-its-outline");
    mark = driver.SoundsHeard().size();
    if (!drop(*square, *triangleArea)) {
        return LeftTheTown(driver, "a block");
    }
    if (!Heard(driver, mark, "TownBlockWrong") || Heard(driver, mark, "TownBlockRight")) {
        return Fail(fmt::format(
            "the square on the triangle was not told so (it lies at {:.2f}, {:.2f}; the "
            "outline is at {:.2f}, {:.2f})",
            WorldOf(*square).x, WorldOf(*square).y, WorldOf(*triangleArea).x, WorldOf(*triangleArea).y));
    }
    mark = driver.SoundsHeard().size();
    if (!drop(*square, *squareArea)) {
        return LeftTheTown(driver, "a block");
    }
    driver.Wait(0.3);
    if (!Heard(driver, mark, "TownBlockRight")) {
        return Fail("the square on its own outline was not praised");
    }
    mark = driver.SoundsHeard().size();
    TapWorld(driver, WorldOf(roof->GetNode()) + glm::vec2(0, 0.25f));
    driver.Wait(0.2);
    if (roof->CurrentStateName() != "Wobble" || !Heard(driver, mark, "TownBrickWobble")) {
        return Fail("the tower's roof did not wobble on a tap");
    }
    driver.Stage("15-tower-roof-wobbles");
    driver.Wait(1);
    return true;
}

/// Taps a button of the story book, as a finger does.
bool TapButton(Driver& driver, const std::string& name) {
    std::string path = "StoryBook/Panel/" + name;
    if (!driver.IsShown(path)) {
        return false;
    }
    driver.Tap(path);
    driver.Wait(0.2);
    return true;
}

/// Opens a story at its pin, reads every slide, steps back from the play
/// slide and on again, and plays it: each actor then stands at its part.
bool PlayStory(Driver& driver, const std::string& story, const std::string& shot) {
    std::string pinPath = "StoryPins/" + story + "Pin";
    auto* pin = Component<Map::StoryPin>(driver, pinPath);
    auto* book = Component<Map::StoryManager>(driver, "StoryBook");
    if (!pin || !book) {
        return Fail("no story pin or book for " + story);
    }
    Look(driver, WorldOf(pin->GetNode()) + glm::vec2(0, 0.5f));
    // Whatever was left over the pin is carried off it first.
    ShopFingers::CarryAsideFrom(
        driver, pin->GetNode(),
        Camera::Main()->WorldToScreenPoint(WorldOf(pin->GetNode()) + glm::vec2(0, 1)));
    Look(driver, WorldOf(pin->GetNode()) + glm::vec2(0, 0.5f));
    std::size_t mark = driver.SoundsHeard().size();
    TapWorld(driver, WorldOf(pin->GetNode()) + glm::vec2(0, 1));
    driver.Wait(0.3);
    if (!book->IsShown() || book->CurrentImageIndex() != 0 || !Heard(driver, mark, "TownStoryOpen")) {
        return Fail("the " + story + " pin did not open its book at the first slide");
    }
    if (Component<Button>(driver, "StoryBook/Panel/Back")->Interactable() ||
        driver.IsShown("StoryBook/Panel/Play")) {
        return Fail("the first slide offers a way back or the play button");
    }
    driver.Stage(shot + "-slide-1");
    int slide = 1;
    while (!book->IsPlaySlide()) {
        mark = driver.SoundsHeard().size();
        if (!TapButton(driver, "Next") || book->CurrentImageIndex() != slide ||
            !Heard(driver, mark, "TownPageTurn")) {
            return Fail("the arrow did not turn to the next slide of " + story);
        }
        ++slide;
        driver.Stage(shot + "-slide-" + std::to_string(slide));
    }
    // Back from the play slide and on again.
    if (!TapButton(driver, "Back") || driver.IsShown("StoryBook/Panel/Play") || !TapButton(driver, "Next") ||
        !driver.IsShown("StoryBook/Panel/Play")) {
        return Fail("stepping back from the play slide of " + story + " went wrong");
    }
    mark = driver.SoundsHeard().size();
    if (!TapButton(driver, "Play") || book->IsShown() || !Heard(driver, mark, "TownStoryPlay")) {
        return Fail("the play button did not start " + story);
    }
    auto* home = Component<Button>(driver, "TownSystems/ExitCanvas/Home");
    if (!home || home->Interactable()) {
        return Fail("the town's exit could be used at once after a story");
    }
    driver.Wait(0.5);
    for (const Ref<Map::StoryPart>& ref : pin->AllStoryParts()) {
        Map::StoryPart* part = ref.Get();
        Map::MovableObject* actor = part ? part->GetStoryActor() : nullptr;
        if (!actor) {
            return Fail("a part of " + story + " has no actor");
        }
        glm::vec2 at = WorldOf(actor->GetNode());
        if (glm::length(at - glm::vec2(part->GetActorPosition())) > 0.35f) {
            return Fail(actor->GetNode().Name() + " is not at its place in " + story);
        }
    }
    driver.Stage(shot + "-played");
    return true;
}

bool PlayStories(Driver& driver) {
    return PlayStory(driver, "Theater", "16-theater") && PlayStory(driver, "Bricks", "17-bricks") &&
           PlayStory(driver, "Beach", "18-beach") && PlayStory(driver, "Animals", "19-animals");
}

bool Play(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1.5);
    if (!ShopFingers::ReadyTheTown(driver, "TownLife")) {
        return false;
    }
    if (!PlayFountains(driver) || !PlayGarden(driver) || !PlayFlags(driver) || !PlayBeach(driver) ||
        !PlaySalon(driver) || !PlayWheel(driver) || !PlayRacer(driver) || !PlayBricks(driver) ||
        !PlayStories(driver)) {
        return false;
    }
    // One fountain is left running as the child leaves the town.
    auto* last = Component<Map::Fountain>(driver, fountains[1]);
    Look(driver, WorldOf(last->GetNode()) + glm::vec2(0, 0.8f));
    TapWorld(driver, WorldOf(last->GetNode()) + glm::vec2(0, 0.4f));
    return last->IsTurnedOn() || Fail("the last fountain did not start");
}

/// The town opened again on the saves a TownLife run left: the beds, the
/// flags and the characters are as they were, and the fountain left running
/// runs again and then stops by itself.
bool PlayAgain(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(0.5);
    for (std::size_t i = 0; i < fountains.size(); ++i) {
        auto* fountain = Component<Map::Fountain>(driver, fountains[i]);
        if (!fountain || fountain->IsTurnedOn() != (i == 1)) {
            return Fail("after a restart " + fountains[i] + " is not as it was left");
        }
    }
    auto* running = Component<Map::Fountain>(driver, fountains[1]);
    Look(driver, WorldOf(running->GetNode()) + glm::vec2(0, 0.8f));
    driver.Wait(0.8);
    driver.Stage("01-fountain-runs-again");
    if (!driver.WaitUntil([&] { return !running->IsTurnedOn(); }, 11)) {
        return Fail("after a restart the running fountain did not stop by itself");
    }
    for (int n = 1; n <= 6; ++n) {
        std::string path = "Ground/PlantTile" + std::to_string(n);
        if (SpriteName(driver, path) != "town/plant-tile-" + std::to_string(tileTaps[n - 1] % 6 + 1)) {
            return Fail("after a restart " + path + " lost its look");
        }
    }
    Look(driver, {3.2f, 8.6f});
    driver.Stage("02-garden-as-left");
    if (SpriteName(driver, "Fairground/FlagWire") != "town/flag-wire-stars") {
        return Fail("after a restart the flags are not the stars");
    }
    Look(driver, WorldOf(*driver.Find("Fairground/FlagWire")) + glm::vec2(0, 1.5f));
    driver.Stage("03-flags-as-left");
    // A character lies beside its towel, which holds it.
    Node* devo = driver.Find("Ground/Devo");
    auto* towel = Component<Map::BeachTowel>(driver, "Ground/Towel3");
    if (!devo || !towel || towel->PlacedPiece() != devo->GetComponent<Map::CharacterBase>()) {
        return Fail("after a restart Devo is not on his towel");
    }
    Look(driver, WorldOf(*devo) + glm::vec2(0, 0.8f));
    driver.Stage("04-devo-still-sunbathes");
    Node* arch = driver.Find("BrickCorner/BrickArch");
    Node* square = driver.Find("BrickCorner/BrickSquare");
    for (auto [block, area] : {std::pair{arch, "Ground/Shape3"}, std::pair{square, "Ground/Shape1"}}) {
        if (!block ||
            glm::length(WorldOf(*block) + glm::vec2(0, 0.2f) - WorldOf(*driver.Find(area))) > 0.4f) {
            return Fail("after a restart a block is not on the outline it was left on");
        }
    }
    Look(driver, WorldOf(*arch) + glm::vec2(-1, 0.6f));
    driver.Stage("05-blocks-as-left");
    return true;
}

}  // namespace

void RegisterTownLifePlayer() {
    Players::Register("TownLife", Play);
    Players::Register("TownLifeAgain", PlayAgain);
}

}  // namespace Tolvo::Drive
