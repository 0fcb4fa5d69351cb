/*
 * Ties a component to its node and its registered type: the scene, the name and the activity are
 * looked up through the node, calls by name through the type's handlers, and delayed calls are
 * handed to DelayedCalls. Node and type may both be null; GetScene and Name here need a node,
 * while the other methods that read it test for it first.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Types.h"

namespace Tolvo::Engine {

Scene& Component::GetScene() const {
    return *node->GetScene();
}

const std::string& Component::Name() const {
    return node->Name();
}

void Component::SetEnabled(bool enable) {
    if (enable == enabled) {
        return;
    }
    enabled = enable;
    Scene* scene = node ? node->GetScene() : nullptr;
    // In a scene that is not running, or on an inactive node, only the flag changes and no step is
    // run.
    if (!scene || !scene->IsRunning() || !node->ActiveInHierarchy()) {
        return;
    }
    if (enable) {
        scene->WakeComponent(*this);
    } else if (enableCalled) {
        scene->DisableComponent(*this);
    }
}

std::uint8_t Component::OwnSteps() const {
    return type ? type->steps : static_cast<std::uint8_t>(AllSteps);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && node && node->ActiveInHierarchy();
}

void Component::Invoke(std::string_view handler, float delaySeconds) {
    DelayedCalls::Add(*this, handler, delaySeconds);
}

void Component::CancelInvoke(std::string_view handler) {
    DelayedCalls::Cancel(*this, handler);
}

void Component::CancelInvoke() {
    DelayedCalls::CancelAll(*this);
}

bool Component::IsInvoking(std::string_view handler) const {
    return DelayedCalls::IsPending(*this, handler);
}

bool Component::CallHandler(std::string_view handler) {
    const HandlerInfo* info = type ? type->FindHandler(handler) : nullptr;
    if (!info) {
        Log::Error("{}: no handler '{}'", node ? node->Path() : std::string("?"), handler);
        return false;
    }
    // The argument is the empty alternative, so a handler that reads it with ArgAs gets a default
    // value such as 0, false or an empty text.
    Scene::Guard(*this, info->name.c_str(), [&] { info->call(*this, HandlerArg{}); });
    return true;
}

}  // namespace Tolvo::Engine
