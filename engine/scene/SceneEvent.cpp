/*
 * Fires events set up in scene files or by code, and reads the former from YAML. A call names a
 * node, a component type and a handler; ReadCall checks type and handler at once, but leaves the
 * node to a link that is resolved when the tree is complete. Invoke then finds the component anew
 * each time and runs it through Scene::Guard, followed by the listeners added by code.
 */
#include "engine/scene/SceneEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Types.h"

namespace Tolvo::Engine {

void SceneEvent::Invoke() {
    Invoke(HandlerArg{});
}

void SceneEvent::Invoke(const HandlerArg& value) {
    // Works on a copy, since a handler may change this event while it runs. The listeners are
    // copied only after the calls, so one added by a handler still runs this time, while one added
    // by a listener waits for the next.
    auto callsNow = calls;
    for (auto& call : callsNow) {
        Node* node = call.node.Get();
        if (!node) {
            continue;
        }
        for (auto& component : node->Components()) {
            const TypeInfo* info = component->GetType();
            if (!info) {
                continue;
            }
            bool matches = info->name == call.typeName;
            if (!matches) {
                continue;
            }
            if (const HandlerInfo* handler = info->FindHandler(call.handler)) {
                Component& target = *component;
                // An argument written in the file wins over the one passed in: a call with arg: 3
                // gets 3 whatever the event sends.
                const HandlerArg& arg = std::holds_alternative<std::monostate>(call.arg) ? value : call.arg;
                Scene::Guard(target, call.handler.c_str(), [&] { handler->call(target, arg); });
            }
            // Only the first component of the type is called. Stopping here also means the
            // component list is not walked further after a handler may have changed it.
            break;
        }
    }
    auto listenersNow = listeners;
    for (auto& listener : listenersNow) {
        if (Component* owner = listener.owner.Get()) {
            Scene::Guard(*owner, "listener", listener.call);
        }
    }
}

void SceneEvent::AddListener(Component& owner, std::function<void()> listener) {
    listeners.push_back({Ref<Component>(owner), std::move(listener)});
}

void SceneEvent::RemoveListeners(Component& owner) {
    // Entries whose owner is gone are swept out on the same occasion; until then Invoke passes
    // over them.
    std::erase_if(listeners, [&](const Listener& l) { return l.owner.Get() == &owner || !l.owner; });
}

namespace {

// Reads "Pizzeria/PizzariaManager.ExitToMap" as path "Pizzeria", type "PizzariaManager" and
// handler "ExitToMap". Without a slash the path is ".", the node that holds the event.
bool ReadCall(const YAML::Node& raw, LoadContext& context, SceneEvent& out) {
    YAML::Node yaml = context.Resolve(raw);
    std::string target;
    HandlerArg arg;
    YAML::Node at = yaml;
    if (yaml.IsMap()) {
        if (!yaml["call"]) {
            context.Error(yaml, "a call needs 'call: Path/Component.Handler'");
            return false;
        }
        at.reset(yaml["call"]);
        if (!ReadScalar(at, context, target)) {
            return false;
        }
        if (YAML::Node a = yaml["arg"]) {
            std::string text;
            if (!ReadScalar(a, context, text)) {
                return false;
            }
            char* end = nullptr;
            // The order matters, as strtod would accept whole numbers too: "3" becomes an int,
            // "3.0" and "0.5" a float, "true" a bool, and the rest stays text. Each number must
            // use up the whole text.
            long whole = std::strtol(text.c_str(), &end, 10);
            if (!text.empty() && *end == '\0') {
                arg = static_cast<int>(whole);
            } else if (double number = std::strtod(text.c_str(), &end); !text.empty() && *end == '\0') {
                arg = static_cast<float>(number);
            } else if (text == "true" || text == "false") {
                arg = text == "true";
            } else {
                arg = text;
            }
        }
    } else if (!ReadScalar(yaml, context, target)) {
        return false;
    }
    size_t slash = target.rfind('/');
    std::string path = slash == std::string::npos ? "." : target.substr(0, slash);
    std::string method = slash == std::string::npos ? target : target.substr(slash + 1);
    // Searched after the last slash only, so dots in the path, as in "../Door.Open", do no harm.
    size_t dot = method.find('.');
    if (dot == std::string::npos) {
        context.Error(at, "'" + target + "' should read Path/Component.Handler");
        return false;
    }
    std::string typeName = method.substr(0, dot);
    std::string handler = method.substr(dot + 1);
    const TypeInfo* info = Types::Find(typeName);
    if (!info) {
        context.Error(at, "no component type '" + typeName + "'");
        return false;
    }
    if (!info->FindHandler(handler)) {
        context.Error(at, typeName + " has no handler '" + handler + "'");
        return false;
    }
    // The link keeps the position, not a pointer to the call, because further calls may move the
    // entries.
    size_t index = out.Calls().size();
    out.AddCall({Ref<Node>(), typeName, handler, arg});
    // The event itself is kept by address and must not move before the links are resolved.
    SceneEvent* event = &out;
    // Resolve the node when the scene is built.
    NoteLink(YAML::Node(path), context, typeName, [event, index, typeName](Node* node) {
        auto& call = const_cast<SceneEvent::Call&>(event->Calls()[index]);
        call.node = Ref<Node>(node);
        for (auto& component : node->Components()) {
            if (component->GetType() && component->GetType()->name == typeName) {
                return true;
            }
        }
        return false;
    });
    // The link was made from a path without a place in the file, so its line is filled in here for
    // later error messages.
    if (context.links && !context.links->empty()) {
        context.links->back().line = LineOf(at);
    }
    return true;
}

}  // namespace

// Takes one call or a list. Calls are added to those already in the event, not put in their place.
bool Codec<SceneEvent>::Read(const YAML::Node& raw, LoadContext& context, SceneEvent& out) {
    YAML::Node yaml = context.Resolve(raw);
    if (yaml.IsSequence()) {
        bool ok = true;
        for (auto item : yaml) {
            // ReadCall stands first so that it still runs after an earlier failure, and every bad
            // call is reported.
            ok = ReadCall(item, context, out) && ok;
        }
        return ok;
    }
    return ReadCall(yaml, context, out);
}

}  // namespace Tolvo::Engine
