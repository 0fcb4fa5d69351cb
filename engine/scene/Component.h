#pragma once
// The base of all behaviour. The engine calls a component's steps: create
// (once, when its node first becomes active), enable and disable (each time
// it becomes active or inactive), start (before its first frame), each
// frame, after each frame, each physics step, and destroy.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tolvo::Engine {

class Node;
class Scene;
class Collider;
class WorldDrawable;
struct TypeInfo;

class Component : public Object {
public:
    /// The steps a component's class may have of its own, as bits: only components whose class
    /// has one are called for it.
    enum Steps : std::uint8_t { FrameStep = 1, AfterFrameStep = 2, PhysicsStep = 4, AllSteps = 7 };

    Component() = default;
    ~Component() override = default;

    Node& GetNode() const { return *node; }
    Scene& GetScene() const;
    const std::string& Name() const;

    /// The registered type of this component, or nullptr for an unregistered one.
    const TypeInfo* GetType() const { return type; }

    bool Enabled() const { return enabled; }
    /// Switching a component off runs its disable step (and on, its enable step)
    /// when its node is active.
    void SetEnabled(bool enable);
    /// Enabled and on an active node.
    bool IsActiveAndEnabled() const;
    bool Started() const { return started; }
    /// The steps of Steps that this component's class has of its own; all of them for a class that
    /// is not registered.
    std::uint8_t OwnSteps() const;
    /// This component as something drawn in the world, or nullptr: asked of every component each
    /// frame, so it is not a cast.
    virtual WorldDrawable* AsWorldDrawable() { return nullptr; }

    // --- Steps, in the order the engine calls them ------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // --- Contacts, delivered after the physics step -----------------------
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

    // --- Delayed calls by name --------------------------------------------
    /// Calls the handler of that name after a delay in seconds on the game clock.
    void Invoke(std::string_view handler, float delaySeconds);
    void CancelInvoke(std::string_view handler);
    void CancelInvoke();
    bool IsInvoking(std::string_view handler) const;

    /// Calls a registered handler of this component by name, with no argument.
    /// Returns false (and logs) when there is none.
    bool CallHandler(std::string_view handler);

private:
    friend class Node;
    friend class Scene;
    friend class SceneBuilder;
    friend class Types;

    Node* node = nullptr;
    const TypeInfo* type = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool enableCalled = false;
    bool started = false;
    bool destroyed = false;
};

}  // namespace Tolvo::Engine
