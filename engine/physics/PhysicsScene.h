#pragma once
// The physics of one scene: its PhysicsWorld and the components in it. It
// keeps the world in step with the nodes (bodies follow nodes that code or
// tweens moved, colliders follow their nodes' shape and scale, and bodies that
// a step moved move their nodes), runs the physics steps, and hands the
// contacts to the components of both nodes. It exists while any body,
// collider or joint of its scene takes part.
//
// Components and Physics2D use it; game code does not.

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Tolvo::Engine {

class Collider;
class Component;
class Node;
class Rigidbody2D;
class Scene;
class WheelJoint2D;

class PhysicsScene {
public:
    PhysicsScene(Scene& scene, float unitsPerMetre, glm::vec2 gravity);
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    /// The physics of the scene the node lies in, made (with the scene's
    /// PhysicsSettings) when the scene has none yet; nullptr for a node
    /// outside any scene.
    static PhysicsScene* For(Node& node);
    /// The physics of every scene that has some, oldest first.
    static std::vector<PhysicsScene*> All();
    /// One physics step of every scene (the frame's physics hook).
    static void StepAll(float seconds);

    PhysicsWorld& World() { return world; }
    const PhysicsWorld& World() const { return world; }

    /// Puts every body where its node is now and fits every collider to its
    /// node: before each probe and each step.
    void Sync();
    /// Syncs one collider only (its body and its outline).
    void Sync(Collider& collider);
    /// Sync, then Step, then bodies move their nodes, then the contacts go
    /// to both nodes' components.
    void Step(float seconds);

    // The components register while they take part.
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(WheelJoint2D& joint);
    void Remove(WheelJoint2D& joint);

    /// The collider a contact or probe names, or nullptr when it is gone.
    static Collider* ColliderOf(std::uint64_t userId);
    Collider* ColliderOf(ColliderId id) const;
    /// Ends every contact of the collider at once, telling both sides when
    /// asked: the collider is leaving, and may be gone by the next step.
    void EndContactsOf(const Collider& collider, bool tell);
    /// The same for every collider on the body, which is leaving the simulation.
    void EndContactsOf(const Rigidbody2D& body);

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    static std::vector<std::unique_ptr<PhysicsScene>>& Registry();
    /// Drops the physics of scenes where nothing takes part any more.
    static void Prune();
    bool IsEmpty() const;
    void Retire();

    void SyncBody(Rigidbody2D& body);
    /// Fits a collider to its node unless nothing it depends on changed since it was last fitted.
    void Fit(Collider& collider);
    bool IsFitted(const Collider& collider) const;
    /// Fits it anew; false when its body cannot take it now.
    bool Refit(Collider& collider);
    void Connect(WheelJoint2D& joint);
    void MoveNodes();
    void Deliver(const std::vector<ContactEvent>& events);
    /// Calls the contact step of every component of self's node.
    static void Tell(Collider& self, Collider& other, bool isTrigger, bool begins);
    /// Tells a's node, then b's while both still exist.
    static void TellBoth(Collider& a, Collider& b, bool isTrigger, bool begins);

    Scene* scene;
    PhysicsWorld world;
    /// Nothing takes part any more; the physics goes at the next step.
    bool retired = false;
    std::vector<Ref<Rigidbody2D>> bodies;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<WheelJoint2D>> joints;
    /// The pairs of colliders whose contact began and has not yet ended, as
    /// the components were told; true for a trigger contact.
    std::map<PairKey, bool> touching;
};

}  // namespace Tolvo::Engine
