#pragma once
// What the shops' players do alike with their fingers: find a node's middle
// and a canvas point on the window, carry a piece to a place, and open a
// shop from its door in the town, pay at the till, and tell which sounds
// were heard.

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "minigames/kit/DraggableObject.h"
#include "save/RingCounter.h"
#include "tools/drive/Driver.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Tolvo::Drive::ShopFingers {

/// A point of the canvas (screen units) on the window.
glm::vec2 WindowOf(glm::vec2 screen);
glm::vec2 CentreOf(const Engine::Node& node);
/// Turns the town's camera to look at a point, no further than a finger could pan it: a camera set
/// beyond the town's edge goes back when a drag begins, and the drag's end moves with it.
void TurnCameraTo(glm::vec2 centre);
/// Lifts a piece by its middle and lets it go so that the spot probe under
/// it (held above the finger) meets `target`.
void DragPieceTo(Driver& driver, Minigames::DraggableObject& piece, glm::vec2 target);
/// Pays at the till under `till` ("Shop/TillPanel/Till") with the purse's
/// coins, one into each place of the drawer that the price opens; `paid` is
/// pictured once they are in. False with `problem` when a slot is missing.
bool PayWithPurse(Driver& driver, const std::string& till, const std::string& paid, std::string& problem);
/// The thing of the town that a press at a point of the canvas reaches: the lowest movable thing
/// there (a character's held thing before the character), as the town hands a press on, else the
/// topmost thing.
Engine::Node* ReachedAt(glm::vec2 screen);
/// A world point of the town a little towards the viewer from `world` when something let go there
/// would stand on a shop's door and go in (a child's carry on the way somewhere else need not).
glm::vec2 OffTheDoors(glm::vec2 world);
/// Carries aside, as a child would, whatever movable thing the monkey or an earlier visit left over
/// `wanted` at a point of the canvas (a sticker a character holds too), so that a press there reaches
/// `wanted` (or the town's fixed things there); false when it stays, or when the town went with
/// `wanted` (a thing carried aside went through a door).
bool CarryAsideFrom(Driver& driver, const Engine::Node& wanted, glm::vec2 screen);
/// Brings the town to where a child could go on after anyone's play: a change of scene under way
/// ends, an open picture book is closed by its button, a flick comes to rest. False (with `who`
/// starting the line) when the town is not open.
bool ReadyTheTown(Driver& driver, const std::string& who);
/// Taps the door of the shop node `shop` in the town ("CarShop"), pictured
/// as `stage`, and waits for the shop's scene; says what went wrong ("car
/// shop" is `what` in it) and answers false when it did not open. The town
/// is readied first, and a thing left before the door is carried aside.
bool EnterByTheDoor(Driver& driver, const std::string& shop, const std::string& what,
                    const std::string& stage);
/// Taps the till's badge of a shop canvas and pays with the purse's coins,
/// one into each open place of the drawer, picturing the open till and the
/// paid one; true when the coins and the bell were heard. `who` starts each
/// failure's line.
bool PayAtTheTill(Driver& driver, const std::string& who, const std::string& shop,
                  const std::string& tillStage, const std::string& paidStage, float coinRide);
/// Whether a sound whose group starts with the prefix was heard since the
/// driver had heard `from` sounds.
bool HeardStartingWith(const Driver& driver, std::size_t from, const std::string& prefix);
/// The first of the sound groups that was never heard, if any.
std::optional<std::string> UnheardSound(const Driver& driver, const std::vector<std::string>& groups);
/// The newest of the town's creations of a kind, which come out in the order of their ring's files:
/// the last one until the ring is full, then the one of the file just before the oldest.
template <class T>
T* Newest(const std::vector<Engine::Ref<T>>& made, RingCounter& counter) {
    if (made.empty()) {
        return nullptr;
    }
    std::size_t at = made.size() - 1;
    std::optional<int> oldest = counter.GetOldestFileIndex();
    if (made.size() == static_cast<std::size_t>(RingCounter::ringSize) && oldest) {
        at = static_cast<std::size_t>((*oldest + RingCounter::ringSize - 2) % RingCounter::ringSize);
    }
    return made[at].Get();
}
/// The node of the active scene named so whose component is a T, wherever it was left (carried
/// onto a ride or hung on a holder, it is no longer where the scene put it); nullptr if none.
template <class T>
Engine::Node* Named(const std::string& name) {
    Engine::Scene* scene = Engine::SceneManager::Get().Active();
    for (T* found : scene ? scene->FindObjectsOfType<T>() : std::vector<T*>{}) {
        if (found->GetNode().Name() == name) {
            return &found->GetNode();
        }
    }
    return nullptr;
}
/// The smaller angle between two, in degrees.
float AngleApart(float a, float b);

}  // namespace Tolvo::Drive::ShopFingers
