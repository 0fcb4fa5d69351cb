/*
 * Drives the lifetime of a tree of nodes and the steps of their components. Activation walks from
 * parent to child, calling Awake once and OnEnable on each enabling, and queues components for
 * RunStarts, which must have run before a component receives updates. Destroy only marks and
 * queues its target; FlushDestroyed later runs the closing steps and frees it. Component steps go
 * through Guard, so a standard exception is logged and the walk goes on. Because any step may
 * change the tree, the activation and update walks hold links and test them again before each
 * call.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Types.h"

#include <algorithm>

namespace Tolvo::Engine {

Scene::Scene(std::string name) : name(std::move(name)), root(std::make_unique<Node>("")) {
    root->AttachTo(this);
}

Scene::~Scene() {
    // Components go down with their nodes; run their destroy steps first.
    if (running) {
        Teardown(*root, root->ActiveInHierarchy());
    }
    root.reset();
}

Node& Scene::CreateNode(std::string nodeName, Node* parent) {
    return Adopt(std::make_unique<Node>(std::move(nodeName)), parent);
}

std::unique_ptr<Node> Scene::Detach(Node& node) {
    if (!node.Parent()) {
        throw std::logic_error("the root cannot be detached");
    }
    return node.Parent()->Release(&node);
}

Node& Scene::Adopt(std::unique_ptr<Node> node, Node* parent, int index, bool wake) {
    // The reference stays good after the move below: ownership passes to the parent, but the node
    // keeps its address.
    Node& added = *node;
    if (!parent) {
        parent = root.get();
    }
    parent->Adopt(std::move(node), index);
    added.AttachTo(this);
    if (wake && running && added.ActiveInHierarchy()) {
        OnNodeActivated(added);
    }
    return added;
}

// Moves a node from another scene to just under this root without waking anything itself. An
// activation walk that was under way in the old scene notices the move and continues in this one.
void Scene::TakeOver(Node& node) {
    if (node.GetScene() == this) {
        return;
    }
    Scene* from = node.GetScene();
    auto owned = node.Parent()->Release(&node);
    root->Adopt(std::move(owned), -1);
    node.AttachTo(this);
    (void)from;
}

Node* Scene::Find(std::string_view path) const {
    // One leading slash is optional, so "/A/B" and "A/B" find the same node.
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    return root->FindChild(path);
}

void Scene::Wake() {
    // Has to be set before the walk, as OnNodeActivated returns at once while the scene is not
    // running.
    running = true;
    if (root->ActiveInHierarchy()) {
        OnNodeActivated(*root);
    }
}

// Catches what derives from std::exception, DeadLink from an empty link included, and logs it with
// the node path, type and step. Other thrown types pass through to the caller.
void Scene::Guard(Component& component, const char* step, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        const char* typeName = component.GetType() ? component.GetType()->name.c_str() : "component";
        Log::Error("{} {}.{}: {}", component.GetNode().Path(), typeName, step, error.what());
    }
}

void Scene::WakeComponent(Component& component) {
    // Awake may lead to the component's own removal, so the link is tested afterwards before any
    // member is read.
    Ref<Component> alive(component);
    if (!component.awoken) {
        // Set before the call, so a walk that reaches the component again from within Awake does
        // not run it twice. It also stays set when Awake throws.
        component.awoken = true;
        Guard(component, "Awake", [&] { component.Awake(); });
    }
    if (alive && component.enabled && !component.enableCalled && component.GetNode().ActiveInHierarchy()) {
        EnableComponent(component);
    }
}

void Scene::EnableComponent(Component& component) {
    // Set ahead of OnEnable so that a nested activation sees the component as enabled and skips
    // it.
    component.enableCalled = true;
    Guard(component, "OnEnable", [&] { component.OnEnable(); });
    if (!component.started) {
        // Queued on every enabling until Start has run, so a component switched on, off and on
        // again beforehand is listed twice; RunStarts sorts that out by the started flag.
        pendingStarts.emplace_back(component);
    }
}

void Scene::DisableComponent(Component& component) {
    component.enableCalled = false;
    // Routines end before OnDisable runs, so the handler already finds none of the earlier ones
    // running.
    Routines::StopAll(component);
    Guard(component, "OnDisable", [&] { component.OnDisable(); });
}

void Scene::OnNodeActivated(Node& node) {
    if (!running || !node.ActiveInHierarchy()) {
        return;
    }
    // Walk by links: a step may change the tree under us.
    std::vector<Ref<Component>> list;
    for (auto& component : node.Components()) {
        list.emplace_back(*component);
    }
    for (auto& ref : list) {
        if (Component* component = ref.Get(); component && !component->destroyed) {
            // An earlier component's step may have switched the node off, so this is asked again
            // for each one.
            if (&component->GetNode() == &node && node.ActiveInHierarchy()) {
                WakeComponent(*component);
            }
        }
    }
    std::vector<Ref<Node>> kids;
    for (auto& child : node.Children()) {
        kids.emplace_back(*child);
    }
    for (auto& ref : kids) {
        Node* child = ref.Get();
        if (!child || !child->ActiveSelf()) {
            continue;
        }
        if (child->Parent() == &node) {
            OnNodeActivated(*child);
        } else if (Scene* moved = child->GetScene(); moved && moved != this && moved->IsRunning()) {
            // Kept across scenes by a step that ran during this walk: it wakes
            // in its new scene (waking twice does nothing).
            moved->OnNodeActivated(*child);
        }
    }
}

void Scene::OnNodeDeactivated(Node& node) {
    if (!running) {
        return;
    }
    std::vector<Ref<Component>> list;
    for (auto& component : node.Components()) {
        list.emplace_back(*component);
    }
    for (auto& ref : list) {
        // A component that never received OnEnable, or has already had its OnDisable, gets no
        // second notice.
        if (Component* component = ref.Get(); component && component->enableCalled) {
            DisableComponent(*component);
        }
    }
    std::vector<Ref<Node>> kids;
    for (auto& child : node.Children()) {
        kids.emplace_back(*child);
    }
    for (auto& ref : kids) {
        // Children that are off themselves were inactive before their parent, so nothing below
        // them changes and the subtree is skipped.
        if (Node* child = ref.Get(); child && child->ActiveSelf()) {
            OnNodeDeactivated(*child);
        }
    }
}

void Scene::Destroy(Node& node) {
    // The root is the default parent and the start of every search, so a request to destroy it is
    // ignored.
    if (&node == root.get()) {
        return;
    }
    // Gone from now on for every step (a start still waiting among them), though the node itself
    // goes at the end of the frame.
    std::function<void(Node&)> mark = [&](Node& n) {
        for (auto& component : n.Components()) {
            component->destroyed = true;
        }
        for (auto& child : n.Children()) {
            mark(*child);
        }
    };
    mark(node);
    doomedNodes.emplace_back(node);
}

void Scene::Destroy(Component& component) {
    component.destroyed = true;
    doomedComponents.emplace_back(component);
}

// Runs the closing steps for a subtree without freeing it, parents before children. The flag
// carries activity downwards: under an active parent, a child that is off passes false on, so its
// own children skip OnDisable here even if they are on. OnDestroy goes only to components that had
// their Awake.
void Scene::Teardown(Node& node, bool wasActive) {
    for (auto& component : node.Components()) {
        if (wasActive && component->enableCalled) {
            DisableComponent(*component);
        }
        if (component->awoken) {
            Component& c = *component;
            Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
        // Needed besides the stop in DisableComponent, since OnDisable or OnDestroy may have
        // started new routines, and a component that is not enabled never passes through there.
        Routines::StopAll(*component);
        DelayedCalls::CancelAll(*component);
    }
    for (auto& child : node.Children()) {
        Teardown(*child, wasActive && child->ActiveSelf());
    }
}

void Scene::DestroyNow(Node& node) {
    Teardown(node, node.ActiveInHierarchy());
    if (Node* parent = node.Parent()) {
        // Taking ownership out of the parent and dropping it frees the whole subtree, which is why
        // the closing steps have to come first.
        auto owned = parent->Release(&node);
        owned.reset();
    }
}

void Scene::DestroyComponentNow(Component& component) {
    Node& node = component.GetNode();
    if (component.enableCalled) {
        DisableComponent(component);
    }
    if (component.awoken) {
        Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    Routines::StopAll(component);
    DelayedCalls::CancelAll(component);
    node.RemoveComponent(component);
}

void Scene::FlushDestroyed() {
    // Repeats until both queues stay empty: if the OnDestroy of node A destroys node B, B lands in
    // the emptied queue and goes in the next round.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        auto components = std::move(doomedComponents);
        doomedComponents.clear();
        for (auto& ref : components) {
            // Links to things already freed give nullptr, so a target queued twice, or queued
            // along with its parent, is handled once.
            if (Component* component = ref.Get()) {
                DestroyComponentNow(*component);
            }
        }
        auto nodes = std::move(doomedNodes);
        doomedNodes.clear();
        for (auto& ref : nodes) {
            if (Node* node = ref.Get()) {
                DestroyNow(*node);
            }
        }
    }
}

std::vector<Ref<Component>> Scene::AllComponents(bool activeOnly) const {
    // Each frame walks the tree several times: the walk keeps its own stack, in the same order as
    // a recursive one (a node's components, then its children's, first to last), and the list starts
    // as large as the last one was.
    static thread_local std::size_t lastCount = 0;
    std::vector<Ref<Component>> list;
    list.reserve(lastCount);
    static thread_local std::vector<const Node*> stack;
    stack.clear();
    stack.push_back(root.get());
    while (!stack.empty()) {
        const Node& node = *stack.back();
        stack.pop_back();
        // Skipping the node also skips everything below it, because its children are never pushed.
        if (activeOnly && !node.ActiveSelf()) {
            continue;
        }
        for (auto& component : node.Components()) {
            list.emplace_back(*component);
        }
        const auto& children = node.Children();
        // Pushed last to first because the stack hands back the newest entry: children 1, 2, 3 go
        // in as 3, 2, 1 and come out as 1, 2, 3.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            stack.push_back(child->get());
        }
    }
    lastCount = std::max(lastCount, list.size());
    return list;
}

void Scene::RunStarts() {
    // A Start that enables further components refills the queue, and those are started within this
    // same call.
    while (!pendingStarts.empty()) {
        auto list = std::move(pendingStarts);
        pendingStarts.clear();
        for (auto& ref : list) {
            Component* component = ref.Get();
            // The started flag filters out repeated entries, and being set before the call it also
            // keeps a failing Start from being tried again.
            if (component && !component->started && component->IsActiveAndEnabled()) {
                component->started = true;
                Guard(*component, "Start", [&] { component->Start(); });
            } else if (component && !component->started) {
                // Not active now: start when it is enabled again.
            }
        }
    }
}

// Gathers the list anew only when Node::TreeVersion has changed since the last time. The returned
// reference is to the cached vector, which a later call may clear and refill.
const std::vector<Ref<Component>>& Scene::SteppingComponents() {
    if (steppingGathered && steppingTreeVersion == Node::TreeVersion()) {
        return stepping;
    }
    stepping.clear();
    for (const Ref<Component>& ref : AllComponents(true)) {
        if (Component* component = ref.Get(); component && component->OwnSteps() != 0) {
            stepping.push_back(ref);
        }
    }
    steppingTreeVersion = Node::TreeVersion();
    steppingGathered = true;
    return stepping;
}

template <class Step>
void Scene::RunStep(std::uint8_t which, const char* stepName, Step step) {
    // A copy: a step may change the tree, or even end the scene, while the list is walked. What a
    // step adds is first called in the next step.
    const std::vector<Ref<Component>> list = SteppingComponents();
    for (const Ref<Component>& ref : list) {
        Component* component = ref.Get();
        // The cached list holds components with any step at all, so the wanted bit is tested here.
        // Activity is read at the moment of the call, as an earlier component may have switched
        // this one off.
        if (component && (component->OwnSteps() & which) != 0 && component->IsActiveAndEnabled() &&
            component->Started()) {
            Guard(*component, stepName, [&] { step(*component); });
        }
    }
}

// The three runners share one cached list and differ in the bit they test, the name they log and
// the method they call.
void Scene::RunUpdates() {
    RunStep(Component::FrameStep, "Update", [](Component& c) { c.Update(); });
}
void Scene::RunLateUpdates() {
    RunStep(Component::AfterFrameStep, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}
void Scene::RunFixedUpdates() {
    RunStep(Component::PhysicsStep, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

}  // namespace Tolvo::Engine
