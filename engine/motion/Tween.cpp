/*
 * Runs timed changes of node values, such as moves, turns, scales and tints, from one shared list
 * of records. The functions in Tweens add a record and return a Tween, a handle holding just an id
 * that is looked up on each use. Nothing moves at creation: Update, called once per frame, counts
 * down the delay, reads the start value, applies eased progress and finally calls onComplete. A
 * record whose tween ends is marked killed first and erased at the end of Update. When a tween
 * starts, it stops a running one with the same key.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Tintable.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace Tolvo::Engine {
namespace {

// One tween's whole state. The begin and apply functions share their start value through a pointer
// they both capture.
struct Record {
    std::uint64_t id = 0;
    Ref<Node> owner;
    // What the tween changes; 0 means nothing in particular, and such a tween replaces no other.
    std::uint64_t key = 0;
    float delay = 0;
    float duration = 0;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool snapping = false;
    bool started = false;
    bool killed = false;
    int loops = 1;  // rounds still to play; -1 for ever
    bool yoyo = false;
    // True on the return rounds of a yoyo, where Update feeds 1 - eased.
    bool backwards = false;
    std::function<void()> begin;             // reads the start value
    std::function<void(float, bool)> apply;  // eased progress, snapping
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

std::vector<std::shared_ptr<Record>>& All() {
    static std::vector<std::shared_ptr<Record>> records;
    return records;
}

// Starts at 1, so no record has id 0.
std::uint64_t nextId = 1;

// Killed records don't count as found, so a handle kept after its tween ended does nothing in the
// setters and in Kill.
Record* FindRecord(std::uint64_t id) {
    for (auto& record : All()) {
        if (record->id == id && !record->killed) {
            return record.get();
        }
    }
    return nullptr;
}

// The record waits in the list until an Update, which leaves the caller time to chain SetDelay,
// SetEase and the rest.
Tween Add(Node& owner, std::uint64_t key, float seconds, std::function<void()> begin,
          std::function<void(float, bool)> apply) {
    auto record = std::make_shared<Record>();
    record->id = nextId++;
    record->owner = Ref<Node>(owner);
    record->key = key;
    record->duration = std::max(0.0f, seconds);
    record->begin = std::move(begin);
    record->apply = std::move(apply);
    All().push_back(record);
    return Tween(record->id);
}

/// A key for a property of an object: its slot index and a property number.
std::uint64_t Key(const Object& object, int property) {
    // The property takes the low 8 bits: slot 3 with LocalPos (1) gives 3 * 256 + 1 = 769.
    // Properties start at 1, so a key made here is never the 0 that stands for none.
    return (static_cast<std::uint64_t>(object.Id().index) << 8) | static_cast<std::uint64_t>(property);
}

// Each entry is a separate key, so LocalMoveX and LocalMoveY on one node run side by side, while a
// second LocalMoveX stops the first. Values must stay below 256 to fit the key.
enum Property {
    LocalPos = 1,
    LocalPosX,
    LocalPosY,
    WorldPos,
    WorldPosX,
    WorldPosY,
    AnchorXY,
    AnchorX,
    AnchorY,
    ScaleXYZ,
    Rotation,
    WorldRotation,
    Tint,
    Punch
};

float Snap(float v, bool snap) {
    return snap ? std::round(v) : v;
}

template <class V>
V Lerp(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}

/// Tweens a value of a node through a getter and a setter, reading the start
/// value when it begins.
template <class V, class Get, class Set>
Tween Value(Node& node, int property, V target, float seconds, Get get, Set set) {
    // Shared because begin writes it and apply reads it from separate lambdas, each with its own
    // copy of the pointer.
    auto from = std::make_shared<V>();
    Ref<Node> ref(node);
    return Add(
        node, Key(node, property), seconds,
        [from, ref, get] {
            if (Node* n = ref.Get()) {
                *from = get(*n);
            }
        },
        [from, ref, target, set](float t, bool snap) {
            if (Node* n = ref.Get()) {
                set(*n, Lerp(*from, target, t), snap);
            }
        });
}

glm::vec3 SnapVec(glm::vec3 v, bool snap) {
    return snap ? glm::round(v) : v;
}

// Marked killed before the callback, so inside it IsActive is already false and a Kill can't
// complete the tween twice. The callback is copied because it may clear the list and with it the
// record.
void Finish(Record& record) {
    record.killed = true;
    if (record.onComplete) {
        auto callback = record.onComplete;
        callback();
    }
}

}  // namespace

// Counts only until the tween starts; Update doesn't look at the delay afterwards.
Tween& Tween::SetDelay(float seconds) {
    if (Record* r = FindRecord(id)) {
        r->delay = seconds;
    }
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    if (Record* r = FindRecord(id)) {
        r->ease = ease;
    }
    return *this;
}
Tween& Tween::SetSnapping(bool snap) {
    if (Record* r = FindRecord(id)) {
        r->snapping = snap;
    }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    if (Record* r = FindRecord(id)) {
        r->onStart = std::move(callback);
    }
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (Record* r = FindRecord(id)) {
        r->onComplete = std::move(callback);
    }
    return *this;
}
// 0 is taken as 1 and any negative number runs for ever. Each direction of a yoyo is one round, so
// there and back needs 2.
Tween& Tween::SetLoops(int loops, bool yoyo) {
    if (Record* r = FindRecord(id)) {
        r->loops = loops == 0 ? 1 : loops;
        r->yoyo = yoyo;
    }
    return *this;
}

// With `complete` the value jumps to its end and onComplete runs, whatever rounds remain; without
// it, the value stays where it is and no callback runs.
void Tween::Kill(bool complete) {
    Record* r = FindRecord(id);
    if (!r) {
        return;
    }
    if (complete) {
        // A tween still waiting hasn't read its start value, and apply needs it: a punch, for one,
        // ends on the scale it started from.
        if (!r->started && r->begin) {
            r->begin();
        }
        if (r->owner) {
            r->apply(Evaluate(r->ease, 1), r->snapping);
        }
        Finish(*r);
    } else {
        r->killed = true;
    }
}

bool Tween::IsActive() const {
    return FindRecord(id) != nullptr;
}

namespace Tweens {

Tween LocalMove(Node& node, glm::vec3 target, float seconds) {
    return Value(
        node, LocalPos, target, seconds, [](Node& n) { return n.LocalPosition(); },
        [](Node& n, glm::vec3 v, bool snap) { n.SetLocalPosition(SnapVec(v, snap)); });
}
namespace {
/// One axis of a vector property: the others stay as they are while it moves.
template <class V, class Get, class Set>
Tween Axis(Node& node, int property, int axis, float target, float seconds, Get get, Set set) {
    // Only the chosen axis is interpolated. The whole vector is read anew at each step, so changes
    // to the other axes by another tween or by code aren't overwritten.
    return Value(
        node, property, target, seconds, [get, axis](Node& n) { return get(n)[axis]; },
        [get, set, axis](Node& n, float v, bool snap) {
            V value = get(n);
            value[axis] = Snap(v, snap);
            set(n, value);
        });
}

glm::vec3 GetLocal(Node& n) {
    return n.LocalPosition();
}
void SetLocal(Node& n, glm::vec3 v) {
    n.SetLocalPosition(v);
}
glm::vec3 GetWorld(Node& n) {
    return n.WorldPosition();
}
void SetWorld(Node& n, glm::vec3 v) {
    n.SetWorldPosition(v);
}
glm::vec2 GetAnchored(Node& n) {
    return n.AnchoredPosition();
}
void SetAnchored(Node& n, glm::vec2 v) {
    n.SetAnchoredPosition(v);
}
}  // namespace

Tween LocalMoveX(Node& node, float target, float seconds) {
    return Axis<glm::vec3>(node, LocalPosX, 0, target, seconds, GetLocal, SetLocal);
}
Tween LocalMoveY(Node& node, float target, float seconds) {
    return Axis<glm::vec3>(node, LocalPosY, 1, target, seconds, GetLocal, SetLocal);
}
Tween Move(Node& node, glm::vec3 target, float seconds) {
    return Value(node, WorldPos, target, seconds, GetWorld,
                 [](Node& n, glm::vec3 v, bool snap) { n.SetWorldPosition(SnapVec(v, snap)); });
}
Tween MoveX(Node& node, float target, float seconds) {
    return Axis<glm::vec3>(node, WorldPosX, 0, target, seconds, GetWorld, SetWorld);
}
Tween MoveY(Node& node, float target, float seconds) {
    return Axis<glm::vec3>(node, WorldPosY, 1, target, seconds, GetWorld, SetWorld);
}
Tween AnchorPos(Node& node, glm::vec2 target, float seconds) {
    return Value(node, AnchorXY, target, seconds, GetAnchored,
                 [](Node& n, glm::vec2 v, bool snap) { n.SetAnchoredPosition(snap ? glm::round(v) : v); });
}
Tween AnchorPosX(Node& node, float target, float seconds) {
    return Axis<glm::vec2>(node, AnchorX, 0, target, seconds, GetAnchored, SetAnchored);
}
Tween AnchorPosY(Node& node, float target, float seconds) {
    return Axis<glm::vec2>(node, AnchorY, 1, target, seconds, GetAnchored, SetAnchored);
}
Tween Scale(Node& node, glm::vec3 target, float seconds) {
    return Value(
        node, ScaleXYZ, target, seconds, [](Node& n) { return n.LocalScale(); },
        [](Node& n, glm::vec3 v, bool) { n.SetLocalScale(v); });
}
Tween Scale(Node& node, float target, float seconds) {
    return Scale(node, glm::vec3(target), seconds);
}

namespace {
// Fast, from 350 to 10: the change of -340 becomes 20, so the tween runs to 370, which looks the
// same as 10. Other modes keep the target as given and can make full turns.
glm::vec3 Shortest(glm::vec3 from, glm::vec3 to, RotateMode mode) {
    if (mode == RotateMode::Fast) {
        for (int i = 0; i < 3; ++i) {
            // A change of more than half a turn is shortened by one full turn, no more: a small
            // step goes the short way round, and three turns asked for are two turns taken.
            float change = to[i] - from[i];
            if (change > 180) {
                change -= 360;
            } else if (change < -180) {
                change += 360;
            }
            to[i] = from[i] + change;
        }
    }
    return to;
}

Tween RotateValue(Node& node, int property, glm::vec3 target, float seconds, RotateMode mode, bool world) {
    auto from = std::make_shared<glm::vec3>();
    auto to = std::make_shared<glm::vec3>(target);
    Ref<Node> ref(node);
    return Add(
        node, Key(node, property), seconds,
        [from, to, ref, target, mode, world] {
            // The end angle is worked out here as well, since the short way depends on the angle
            // at the start and not at creation. For a world turn only z is a world angle; x and y
            // stay local.
            if (Node* n = ref.Get()) {
                *from = n->LocalEulerAngles();
                if (world) {
                    from->z = n->WorldAngle();
                }
                *to = Shortest(*from, target, mode);
            }
        },
        [from, to, ref, world](float t, bool) {
            if (Node* n = ref.Get()) {
                glm::vec3 v = Lerp(*from, *to, t);
                if (world) {
                    glm::vec3 e = n->LocalEulerAngles();
                    // Sets x and y with the present z first; SetWorldAngle then brings z to its
                    // place in the world.
                    n->SetLocalEulerAngles({v.x, v.y, e.z});
                    n->SetWorldAngle(v.z);
                } else {
                    n->SetLocalEulerAngles(v);
                }
            }
        });
}
}  // namespace

Tween LocalRotate(Node& node, glm::vec3 target, float seconds, RotateMode mode) {
    return RotateValue(node, Rotation, target, seconds, mode, false);
}
Tween Rotate(Node& node, glm::vec3 target, float seconds, RotateMode mode) {
    return RotateValue(node, WorldRotation, target, seconds, mode, true);
}

namespace {

/// A tween of a picture's tint from what it is when the tween starts; `blend`
/// gives the tint at a point of the way.
Tween TintTween(Node& owner, Tintable& target, float seconds,
                std::function<Color(const Color&, const Color&, float)> blend) {
    auto from = std::make_shared<Color>();
    Ref<Node> ref(owner);
    // A plain pointer, so begin and apply touch it only while the owner node still exists.
    Tintable* tint = &target;  // lives as long as its node
    auto* object = dynamic_cast<Object*>(&target);
    // The key comes from the picture and not from the owner, so ColorTo and Fade on one picture
    // replace each other even under different owners.
    std::uint64_t key = object ? Key(*object, Tint) : 0;
    return Add(
        owner, key, seconds,
        [from, ref, tint] {
            if (ref) {
                *from = tint->GetColor();
            }
        },
        [from, ref, tint, blend = std::move(blend)](float t, bool) {
            if (ref) {
                tint->SetColor(blend(*from, tint->GetColor(), t));
            }
        });
}

}  // namespace

Tween ColorTo(Node& owner, Tintable& target, Color color, float seconds) {
    return TintTween(owner, target, seconds, [color](const Color& from, const Color&, float t) {
        return Color::Lerp(from, color, t);
    });
}

Tween Fade(Node& owner, Tintable& target, float alpha, float seconds) {
    // Takes red, green and blue from the present tint, so a colour set meanwhile is kept; only
    // alpha runs from its start value. From 1 to 0, a quarter of the way gives 0.75.
    return TintTween(owner, target, seconds, [alpha](const Color& from, const Color& now, float t) {
        Color c = now;
        c.a = from.a + (alpha - from.a) * t;
        return c;
    });
}

// The caller picks the key, which is compared across all owners; with 0 several can run at once.
// Neither function is called once the owner is gone.
Tween Float(Node& owner, std::uint64_t key, std::function<float()> get, std::function<void(float)> set,
            float target, float seconds) {
    auto from = std::make_shared<float>();
    Ref<Node> ref(owner);
    return Add(
        owner, key, seconds,
        [from, ref, get = std::move(get)] {
            if (ref) {
                *from = get();
            }
        },
        [from, ref, set = std::move(set), target](float t, bool) {
            if (ref) {
                set(*from + (target - *from) * t);
            }
        });
}

Tween PunchScale(Node& node, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
    auto from = std::make_shared<glm::vec3>();
    Ref<Node> ref(node);
    // Shares the key of Scale, so a punch and a scale tween on one node don't fight over the same
    // value.
    Tween tween = Add(
        node, Key(node, ScaleXYZ), seconds,
        [from, ref] {
            if (Node* n = ref.Get()) {
                *from = n->LocalScale();
            }
        },
        [from, ref, punch, vibrato, elasticity](float t, bool) {
            if (Node* n = ref.Get()) {
                // A sine that swings `vibrato` times and dies away; elasticity
                // sets how far it swings back past the start.
                float swing =
                    std::sin(t * std::numbers::pi_v<float> * static_cast<float>(std::max(1, vibrato)));
                // The decay reaches 0 at t = 1, which puts the node back on its starting scale.
                // With vibrato 4, t = 1/8 is the first peak: a punch of 0.2 adds 0.2 * 0.875 =
                // 0.175.
                float decay = 1 - t;
                float amount = swing >= 0 ? swing : swing * std::clamp(elasticity, 0.0f, 1.0f);
                n->SetLocalScale(*from + punch * amount * decay);
            }
        });
    // The default OutQuad would bend the timing of the swings.
    tween.SetEase(Ease::Linear);
    return tween;
}

// A tween that changes nothing and only waits. If the owner goes first, the callback never runs.
Tween Delay(Node& owner, float seconds, std::function<void()> callback) {
    Tween tween = Add(
        owner, 0, seconds, [] {}, [](float, bool) {});
    tween.OnComplete(std::move(callback));
    return tween;
}

void Kill(Node& node, bool complete) {
    // A copy, because completing runs callbacks that may add tweens to the list. Tweens they add
    // for this node aren't in the copy and live on.
    for (auto& record : std::vector(All())) {
        if (!record->killed && record->owner.Get() == &node) {
            Tween(record->id).Kill(complete);
        }
    }
}

void Update() {
    float dt = Clock::DeltaTime();
    // Callbacks may add tweens during the loop; those have their first step in the next Update.
    // The copy also keeps each record alive while it is being worked on.
    auto snapshot = All();
    for (auto& record : snapshot) {
        if (record->killed) {
            continue;
        }
        // Ends quietly, without onComplete, when the owner no longer exists.
        if (!record->owner) {
            record->killed = true;
            continue;
        }
        float step = dt;
        if (!record->started) {
            if (record->delay > step) {
                record->delay -= step;
                continue;
            }
            // What is left of the frame after the delay counts as playing time: with 0.01 to wait
            // and a frame of 0.02, the tween starts 0.01 in.
            step -= record->delay;
            record->delay = 0;
            record->started = true;
            // Replacing happens at the start and not at creation, so a delayed tween lets the
            // running one go on until its turn. Those still waiting are spared, which allows a
            // chain of moves by delays. The stopped tween's onComplete doesn't run.
            if (record->key != 0) {
                for (auto& other : All()) {
                    if (other != record && !other->killed && other->started && other->key == record->key) {
                        other->killed = true;
                    }
                }
            }
            record->begin();
            if (record->onStart) {
                auto callback = record->onStart;
                callback();
            }
        }
        record->elapsed += step;
        // A duration of 0 reaches the end in the Update that starts it.
        float t = record->duration > 0 ? std::min(1.0f, record->elapsed / record->duration) : 1.0f;
        float eased = Evaluate(record->ease, t);
        record->apply(record->backwards ? 1 - eased : eased, record->snapping);
        if (t >= 1) {
            // With 3 loops the count goes 3, 2, 1 and the third round finishes. Time beyond the
            // end of a round is dropped.
            if (record->loops > 1 || record->loops < 0) {
                if (record->loops > 1) {
                    --record->loops;
                }
                record->elapsed = 0;
                if (record->yoyo) {
                    record->backwards = !record->backwards;
                }
                continue;
            }
            Finish(*record);
        }
    }
    // Erased only here, after the loop, in one go.
    auto& all = All();
    all.erase(std::remove_if(all.begin(), all.end(), [](auto& r) { return r->killed; }), all.end());
}

// Drops the records without calling their onComplete.
void Clear() {
    All().clear();
}

// Leaves out killed records, which stay in the list until Update erases them; waiting ones are
// counted.
int Count() {
    return static_cast<int>(std::count_if(All().begin(), All().end(), [](auto& r) { return !r->killed; }));
}

}  // namespace Tweens
}  // namespace Tolvo::Engine
