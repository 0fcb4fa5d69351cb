#pragma once
// A setting that calls handlers when something happens: a button's click, a
// door's opening. In a scene file it lists calls by node path, component and
// handler, with an optional argument:
//
//     onClick: Menu/MainMenuManager.PlayGame
//     onClick: [{call: Keypad/ParentalControlManager.OnButtonPressed, arg: 3}]
//
// Code may add listeners too; each belongs to a component and is dropped when
// that component is gone.

#include "engine/scene/Codec.h"

#include <functional>
#include <string>
#include <vector>

namespace Tolvo::Engine {

class SceneEvent {
public:
    struct Call {
        Ref<Node> node;
        std::string typeName;
        std::string handler;
        HandlerArg arg;
    };

    void Invoke();
    /// Calls with a value handed on to calls that name no argument of their own.
    void Invoke(const HandlerArg& value);
    void AddListener(Component& owner, std::function<void()> listener);
    void RemoveListeners(Component& owner);
    void RemoveAllListeners() { listeners.clear(); }
    void AddCall(const Call& call) { calls.push_back(call); }
    const std::vector<Call>& Calls() const { return calls; }
    bool Empty() const { return calls.empty() && listeners.empty(); }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void()> call;
    };
    std::vector<Call> calls;
    std::vector<Listener> listeners;
};

template <>
struct Codec<SceneEvent> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, SceneEvent& out);
};

}  // namespace Tolvo::Engine
