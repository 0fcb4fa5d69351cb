#pragma once
// Tweens: a value eased from where it is to a target over some seconds on the
// game clock. Each belongs to a node and ends with it. A tween reads its start
// value when its delay ends; of two tweens on one property of one thing, the
// one that starts later wins. The default ease is out-quad.
//
//     Tweens::AnchorPosX(background, 900, 3).SetSnapping(true).OnComplete([this] { CarArrived(); });

#include "engine/motion/Ease.h"
#include "engine/scene/Color.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>

namespace Tolvo::Engine {

class Tintable;

/// A handle to a tween; harmless once the tween is over.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : id(id) {}

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    /// Rounds moved positions to whole units.
    Tween& SetSnapping(bool snap = true);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    /// Loops: -1 for ever. Yoyo plays every second round backwards.
    Tween& SetLoops(int loops, bool yoyo = false);

    /// Stops the tween where it is; with complete, first jumps to the end and
    /// runs its completion.
    void Kill(bool complete = false);
    bool IsActive() const;
    std::uint64_t Id() const { return id; }
    explicit operator bool() const { return IsActive(); }

private:
    std::uint64_t id = 0;
};

enum class RotateMode { Fast, FastBeyond360 };

namespace Tweens {

Tween LocalMove(Node& node, glm::vec3 target, float seconds);
Tween LocalMoveX(Node& node, float target, float seconds);
Tween LocalMoveY(Node& node, float target, float seconds);
Tween Move(Node& node, glm::vec3 target, float seconds);
Tween MoveX(Node& node, float target, float seconds);
Tween MoveY(Node& node, float target, float seconds);
Tween AnchorPos(Node& node, glm::vec2 target, float seconds);
Tween AnchorPosX(Node& node, float target, float seconds);
Tween AnchorPosY(Node& node, float target, float seconds);
Tween Scale(Node& node, glm::vec3 target, float seconds);
Tween Scale(Node& node, float target, float seconds);
/// Turns to euler angles in degrees; Fast takes the short way round.
Tween LocalRotate(Node& node, glm::vec3 target, float seconds, RotateMode mode = RotateMode::Fast);
Tween Rotate(Node& node, glm::vec3 target, float seconds, RotateMode mode = RotateMode::Fast);
Tween ColorTo(Node& owner, Tintable& target, Color color, float seconds);
Tween Fade(Node& owner, Tintable& target, float alpha, float seconds);
/// A float of anything, through a getter and a setter; `key` names the
/// property so that two tweens of it do not fight (0: no key).
Tween Float(Node& owner, std::uint64_t key, std::function<float()> get, std::function<void(float)> set,
            float target, float seconds);
/// A springy push of the scale that settles back.
Tween PunchScale(Node& node, glm::vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Waits and then calls back: a delayed call owned by a node.
Tween Delay(Node& owner, float seconds, std::function<void()> callback);

/// Kills every tween of a node.
void Kill(Node& node, bool complete = false);
/// Advances every tween by the frame's time.
void Update();
void Clear();
int Count();

}  // namespace Tweens
}  // namespace Tolvo::Engine
