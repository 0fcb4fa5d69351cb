#pragma once
// A state-machine animator for props: a door that opens, a truck that
// drives, a crane that lowers its arm. Its states play keyframe clips (the
// same format as the characters') on the node and its children; triggers and
// flags move it between states, and clip events call the node's handlers.
//
// The machine file (assets/<folder>/<name>.states.yaml):
//   parameters: {openDoor: trigger, GoToStep1: bool}
//   entry: Closed
//   states:
//     - {name: Closed, clip: app/clips/door-closed, loop: true}
//     - {name: Opening, clip: app/clips/door-open}
//   transitions:
//     - {from: Closed, to: Opening, when: [openDoor]}     # "!flag" for a flag that is false
//     - {from: Opening, to: Closed, exitTime: 1}          # after that much of the clip
//     - {from: any, to: Closed, when: [reset]}
// In a clip, `bones` names child nodes by path ("." is the node itself) and
// moves, turns and scales them from where they rest; `slots` names child
// nodes whose picture it switches (full sprite names).

#include "engine/motion/ClipData.h"
#include "engine/scene/Types.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tolvo::Engine {

struct StateMachineData {
    enum class ParameterKind { Trigger, Flag };
    struct State {
        std::string name;
        std::shared_ptr<const ClipData> clip;
        bool loop = false;
        float speed = 1;
    };
    struct Condition {
        std::string parameter;
        bool wanted = true;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        float exitTime = -1;  // fraction of the clip; -1: none
    };
    std::map<std::string, ParameterKind> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int entry = 0;

    static std::shared_ptr<const StateMachineData> Load(const std::string& assetRoot,
                                                        const std::string& name);
    int FindState(const std::string& name) const;
};

class StateMachine : public Component {
public:
    static void Describe(Type<StateMachine>& type) {
        type.Setting("machine", &StateMachine::machineName)
            .Setting("speed", &StateMachine::speed)
            .Handler("SetTrigger", &StateMachine::SetTrigger);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    /// The current state's name, and how many clips it plays (0 or 1).
    const std::string& CurrentStateName() const;
    int CurrentClipCount() const;
    float CurrentStateTime() const { return static_cast<float>(time); }
    /// Starts a state by name at once.
    void Play(const std::string& state);

    static void UpdateAll();

private:
    struct Target {
        Ref<Node> node;
        glm::vec3 restPosition{0};
        glm::vec2 restAnchored{0};
        float restAngle = 0;
        glm::vec3 restScale{1};
    };
    void Advance(float seconds);
    void Enter(int state);
    void Apply();
    Target* TargetFor(const std::string& path);
    bool Check(const StateMachineData::Transition& transition) const;

    std::string machineName;
    float speed = 1;
    std::shared_ptr<const StateMachineData> data;
    std::map<std::string, bool> flags;
    std::map<std::string, bool> triggers;
    int state = -1;
    double time = 0;
    std::map<std::string, Target> targets;
    bool wasDisabled = false;
};

}  // namespace Tolvo::Engine
