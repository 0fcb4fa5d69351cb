/*
 * Loads prop state machines from YAML and plays them by writing clip keyframes straight onto a
 * node and its children. The loaded data is cached and shared between components, while each
 * component keeps its own state index, time, flags, triggers and rest poses. Once a frame
 * UpdateAll runs Advance on the enabled machines: time moves on, clip events call handlers, Apply
 * poses the nodes, and at most one transition is taken. Awake has to fill the data first; while it
 * is null, Play and Advance do nothing.
 */
#include "engine/motion/StateMachine.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/motion/Ease.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"

#include <yaml-cpp/yaml.h>

namespace Tolvo::Engine {
namespace {

// The enabled machines: OnEnable adds to this list, OnDisable takes away, and UpdateAll walks a
// copy of it.
std::vector<Ref<StateMachine>>& Machines() {
    static std::vector<Ref<StateMachine>> machines;
    return machines;
}

// Expects keys in order of time. Before the first key and after the last the end values hold, and
// no keys at all give the fallback. The ease belongs to the key being approached: with 0 at second
// 0 and 10 at second 2, t = 0.5 gives u = 0.25, which a linear ease turns into 2.5. Two keys at
// one time make a jump, the later one counting just after that time.
template <class V>
V Sample(const std::vector<Keyframe<V>>& keys, float t, V fallback) {
    if (keys.empty()) {
        return fallback;
    }
    if (t <= keys.front().time) {
        return keys.front().value;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float u = span > 0 ? (t - keys[i - 1].time) / span : 1;
            float e = Evaluate(keys[i].ease, u);
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * e;
        }
    }
    return keys.back().value;
}

}  // namespace

// Mistakes found by the checks are logged as they come and parsing goes on, so one run can report
// several of them; the result is then null. Only a machine that passed enters the cache, so a
// failed one is read again at the next call.
std::shared_ptr<const StateMachineData> StateMachineData::Load(const std::string& assetRoot,
                                                               const std::string& name) {
    static std::map<std::string, std::shared_ptr<const StateMachineData>> cache;
    std::string path = assetRoot + "/" + name + ".states.yaml";
    if (auto it = cache.find(path); it != cache.end()) {
        return it->second;
    }
    auto data = std::make_shared<StateMachineData>();
    YAML::Node root;
    try {
        root = YAML::LoadFile(path);
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0, hence the + 1 here and in fail.
        Log::Error("{}:{}: {}", path, error.mark.line + 1, error.msg);
        return nullptr;
    }
    bool ok = true;
    auto fail = [&](const YAML::Node& at, const std::string& message) {
        Log::Error("{}:{}: {}", path, at.Mark().line + 1, message);
        ok = false;
    };
    if (YAML::Node parameters = root["parameters"]) {
        for (auto it = parameters.begin(); it != parameters.end(); ++it) {
            std::string kind = it->second.as<std::string>();
            if (kind != "trigger" && kind != "bool") {
                fail(it->second, "a parameter is a trigger or a bool");
                continue;
            }
            data->parameters[it->first.as<std::string>()] =
                kind == "trigger" ? ParameterKind::Trigger : ParameterKind::Flag;
        }
    }
    // States are read before transitions and the entry, because both of those look states up by
    // name with FindState.
    for (auto entry : root["states"]) {
        State state;
        state.name = entry["name"].as<std::string>("");
        if (YAML::Node clip = entry["clip"]) {
            std::string clipPath = assetRoot + "/" + clip.as<std::string>() + ".yaml";
            auto loaded = ClipData::Load(clipPath);
            if (!loaded) {
                fail(clip, "cannot read clip " + clipPath);
            } else {
                state.clip = std::make_shared<ClipData>(std::move(*loaded));
            }
        }
        state.loop = entry["loop"].as<bool>(false);
        state.speed = entry["speed"].as<float>(1);
        data->states.push_back(std::move(state));
    }
    if (data->states.empty()) {
        fail(root, "a state machine needs at least one state");
    }
    for (auto entry : root["transitions"]) {
        Transition transition;
        std::string from = entry["from"].as<std::string>("any");
        // Here -1 means any state, but FindState also returns -1 for an unknown name. The check
        // below therefore compares the text too, so that a misspelt state isn't taken for "any".
        transition.from = from == "any" ? -1 : data->FindState(from);
        transition.to = data->FindState(entry["to"].as<std::string>(""));
        if ((from != "any" && transition.from < 0) || transition.to < 0) {
            fail(entry, "a transition names a state that is not there");
            continue;
        }
        for (auto condition : entry["when"]) {
            std::string text = condition.as<std::string>();
            // A plain name wants true; a leading '!' is cut off and wants false, so "!open"
            // becomes {open, false}.
            Condition c{text, true};
            if (!text.empty() && text[0] == '!') {
                c = {text.substr(1), false};
            }
            if (!data->parameters.count(c.parameter)) {
                fail(condition, "no parameter '" + c.parameter + "'");
            }
            transition.conditions.push_back(c);
        }
        transition.exitTime = entry["exitTime"].as<float>(-1);
        data->transitions.push_back(std::move(transition));
    }
    if (YAML::Node entry = root["entry"]) {
        data->entry = data->FindState(entry.as<std::string>());
        if (data->entry < 0) {
            fail(entry, "no entry state '" + entry.as<std::string>() + "'");
            data->entry = 0;
        }
    }
    if (!ok) {
        return nullptr;
    }
    cache[path] = data;
    return data;
}

int StateMachineData::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Each parameter goes into one of two maps by its kind. Check relies on that split to tell a
// trigger from a flag.
void StateMachine::Awake() {
    data = StateMachineData::Load(SceneBuilder::AssetRoot(), machineName);
    if (!data) {
        Log::Error("{}: no state machine '{}'", GetNode().Path(), machineName);
        return;
    }
    for (auto& [name, kind] : data->parameters) {
        if (kind == StateMachineData::ParameterKind::Flag) {
            flags[name] = false;
        } else {
            triggers[name] = false;
        }
    }
    Enter(data->entry);
}

// On the first enable wasDisabled is still false, so the state that Awake entered is kept and not
// entered twice.
void StateMachine::OnEnable() {
    Machines().emplace_back(*this);
    // Switched on again, it starts over from its entry state with its
    // parameters at rest, so that a star or a splash plays anew each time.
    if (wasDisabled && data) {
        wasDisabled = false;
        for (auto& [name, value] : flags) {
            value = false;
        }
        for (auto& [name, value] : triggers) {
            value = false;
        }
        Enter(data->entry);
    }
}

// Besides this machine, entries whose component is gone are dropped.
void StateMachine::OnDisable() {
    wasDisabled = true;
    std::erase_if(Machines(), [this](const Ref<StateMachine>& m) { return !m || m.Get() == this; });
}

// The trigger stays set until a transition that names it is taken, ResetTrigger clears it or the
// machine is switched on again. It can thus be set before the state that waits for it is reached.
void StateMachine::SetTrigger(const std::string& name) {
    if (!triggers.count(name)) {
        Log::Warning("{}: no trigger '{}'", GetNode().Path(), name);
        return;
    }
    triggers[name] = true;
}

void StateMachine::ResetTrigger(const std::string& name) {
    if (triggers.count(name)) {
        triggers[name] = false;
    }
}

void StateMachine::SetBool(const std::string& name, bool value) {
    if (!flags.count(name)) {
        Log::Warning("{}: no flag '{}'", GetNode().Path(), name);
        return;
    }
    flags[name] = value;
}

// An unknown name gives false, and so does the name of a trigger, since triggers live in their own
// map.
bool StateMachine::GetBool(const std::string& name) const {
    auto it = flags.find(name);
    return it != flags.end() && it->second;
}

const std::string& StateMachine::CurrentStateName() const {
    // Static, because the method returns a reference that has to outlive the call.
    static const std::string none;
    return data && state >= 0 ? data->states[static_cast<size_t>(state)].name : none;
}

int StateMachine::CurrentClipCount() const {
    return data && state >= 0 && data->states[static_cast<size_t>(state)].clip ? 1 : 0;
}

// Skips conditions and leaves triggers as they are. Naming the current state starts it over from
// time 0.
void StateMachine::Play(const std::string& name) {
    if (!data) {
        return;
    }
    int index = data->FindState(name);
    if (index < 0) {
        Log::Warning("{}: no state '{}'", GetNode().Path(), name);
        return;
    }
    Enter(index);
}

// Rest values are read the first time a clip touches the path and kept from then on. Clips add to
// these and not to the current pose, otherwise the offsets would pile up frame by frame. The
// returned pointer stays good while other targets are added, because std::map doesn't move its
// elements.
StateMachine::Target* StateMachine::TargetFor(const std::string& path) {
    auto it = targets.find(path);
    if (it != targets.end()) {
        return it->second.node ? &it->second : nullptr;
    }
    Node* node = path == "." ? &GetNode() : GetNode().FindChild(path);
    Target target;
    if (node) {
        target.node = Ref<Node>(*node);
        target.restPosition = node->LocalPosition();
        target.restAnchored = node->AnchoredPosition();
        target.restAngle = node->LocalEulerAngles().z;
        target.restScale = node->LocalScale();
    } else {
        Log::Error("{}: the clip moves '{}', which is not there", GetNode().Path(), path);
    }
    // A missing node is stored as well, so its error is logged once and not every frame.
    auto& stored = targets[path] = target;
    return stored.node ? &stored : nullptr;
}

// Poses the nodes at once, so the new state's first frame shows without waiting for the next
// Advance.
void StateMachine::Enter(int index) {
    state = index;
    time = 0;
    Apply();
}

// All conditions must hold, and the exit time too if there is one.
bool StateMachine::Check(const StateMachineData::Transition& transition) const {
    for (auto& condition : transition.conditions) {
        if (auto it = triggers.find(condition.parameter); it != triggers.end()) {
            if (it->second != condition.wanted) {
                return false;
            }
        } else if (GetBool(condition.parameter) != condition.wanted) {
            return false;
        }
    }
    if (transition.exitTime >= 0) {
        const auto& current = data->states[static_cast<size_t>(state)];
        // Time isn't wrapped for loops, so exitTime 2 on a looping clip means two full rounds; 0.5
        // on a clip of 2 seconds means from second 1. Without a clip the length is 0 and any exit
        // time is met at once.
        float length = current.clip ? current.clip->Length() : 0;
        if (time < transition.exitTime * length) {
            return false;
        }
    }
    // A transition with neither a condition nor an exit time is never taken; otherwise it would
    // fire on the first frame.
    return !transition.conditions.empty() || transition.exitTime >= 0;
}

// Writes only properties that have keys. The others stay as they stand, including what an earlier
// state's clip left there.
void StateMachine::Apply() {
    const auto& current = data->states[static_cast<size_t>(state)];
    if (!current.clip) {
        return;
    }
    float length = current.clip->Length();
    // A loop wraps: 5 seconds into a clip of 2 shows second 1. A clip played once holds its last
    // frame.
    float t = static_cast<float>(current.loop && length > 0 ? std::fmod(time, static_cast<double>(length))
                                                            : std::min(time, static_cast<double>(length)));
    for (const BoneTrack& track : current.clip->BoneTracks()) {
        Target* target = TargetFor(track.bone);
        if (!target) {
            continue;
        }
        Node& node = *target->node;
        glm::vec2 move = Sample(track.move, t, glm::vec2(0));
        if (!track.move.empty()) {
            if (node.HasRect()) {
                node.SetAnchoredPosition(target->restAnchored + move);
            } else {
                // Clip moves are in canvas units; a node without a rect is placed in world units,
                // so the move is converted.
                node.SetLocalPosition(target->restPosition + glm::vec3(move / canvasUnitsPerWorldUnit, 0));
            }
        }
        if (!track.rotate.empty()) {
            glm::vec3 euler = node.LocalEulerAngles();
            euler.z = target->restAngle + Sample(track.rotate, t, 0.0f);
            node.SetLocalEulerAngles(euler);
        }
        if (!track.scale.empty()) {
            glm::vec2 scale = Sample(track.scale, t, glm::vec2(1));
            node.SetLocalScale(
                {target->restScale.x * scale.x, target->restScale.y * scale.y, target->restScale.z});
        }
    }
    for (const SlotTrack& track : current.clip->SlotTracks()) {
        Target* target = TargetFor(track.slot);
        if (!target || track.keys.empty()) {
            continue;
        }
        // Pictures switch without blending: the last key at or before t wins, and before the first
        // key the first one already shows.
        const SlotKey* key = &track.keys.front();
        for (const SlotKey& k : track.keys) {
            if (k.time <= t) {
                key = &k;
            }
        }
        SpriteRef sprite(key->sprite);
        if (auto* image = target->node->GetComponent<Image>()) {
            image->SetSprite(sprite);
        } else if (auto* renderer = target->node->GetComponent<SpriteRenderer>()) {
            renderer->SetSprite(sprite);
        }
    }
}

// The order matters: events fire for the stretch of time just passed, then the pose is written,
// then transitions are tried. A handler may call SetTrigger or Play, and the transitions below
// already see the result.
void StateMachine::Advance(float seconds) {
    if (!data || state < 0) {
        return;
    }
    const auto& current = data->states[static_cast<size_t>(state)];
    double from = time;
    time += seconds * speed * current.speed;
    if (current.clip) {
        for (const ClipEvent& event : EventsBetween(*current.clip, from, time, current.loop)) {
            ClipEventData eventData;
            eventData.name = event.name;
            // Handlers get the state's name here, not the path of the clip file.
            eventData.clip = current.name;
            eventData.time = event.time;
            for (auto& component : GetNode().Components()) {
                if (component->GetType()) {
                    if (const HandlerInfo* handler = component->GetType()->FindHandler(event.name)) {
                        Component& target = *component;
                        Scene::Guard(target, event.name.c_str(),
                                     [&] { handler->call(target, HandlerArg(eventData)); });
                    }
                }
            }
        }
    }
    Apply();
    for (const auto& transition : data->transitions) {
        // The first match in file order wins. An any-state transition doesn't lead into the state
        // already playing, or it would restart it while its conditions hold; one that names its
        // state in `from` may.
        if ((transition.from == state || (transition.from < 0 && transition.to != state)) &&
            Check(transition)) {
            // Only the triggers this transition names are used up; others stay set for later.
            for (auto& condition : transition.conditions) {
                if (triggers.count(condition.parameter)) {
                    triggers[condition.parameter] = false;
                }
            }
            Enter(transition.to);
            break;
        }
    }
}

void StateMachine::UpdateAll() {
    float dt = Clock::DeltaTime();
    // A copy, because handlers run inside the loop and may switch machines on or off, which
    // changes the list.
    for (auto& ref : std::vector(Machines())) {
        if (StateMachine* machine = ref.Get(); machine && machine->IsActiveAndEnabled()) {
            Scene::Guard(*machine, "animate", [&] { machine->Advance(dt); });
        }
    }
}

}  // namespace Tolvo::Engine
