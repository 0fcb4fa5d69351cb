/*
 * Manages a collider's stay in its scene's physics and the settings that reach into it. OnEnable
 * joins a PhysicsScene, and Leave, shared by disabling, destroying and the destructor, undoes
 * that; the physics pointer is set just in between. Bounds and OverlapPoint call Sync before they
 * read the world, so that they answer for where the node is now.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Node.h"

namespace Tolvo::Engine {

Collider::~Collider() {
    // A collider dropped without its destroy step still leaves the world, but
    // nobody can be told any more.
    Leave(false);
}

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    OutlineChanged();
}

void Collider::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= Layers::Count) {
        Log::Error("{}: physics layer {} refused", GetNode().Path(), newLayer);
        return;
    }
    // The layer is no part of the outline, so it goes straight to the world without a new fit.
    // With no collider in the world, only the stored index changes.
    layer.index = newLayer;
    if (physics != nullptr && physics->World().IsValid(id)) {
        physics->World().SetLayer(id, newLayer);
    }
}

void Collider::SetTag(std::string_view name) {
    if (!ColliderTag::IsKnown(name)) {
        Log::Error("{}: tag '{}' refused: the game has no such tag", GetNode().Path(), name);
        return;
    }
    tag.name = name;
}

void Collider::SetOffset(glm::vec2 newOffset) {
    offset = newOffset;
    OutlineChanged();
}

WorldBounds Collider::Bounds() const {
    if (physics != nullptr) {
        physics->Sync(const_cast<Collider&>(*this));
        // The id can be invalid even while the collider takes part, as when the world refused its
        // outline; the extent is then the node's point.
        if (physics->World().IsValid(id)) {
            return physics->World().Bounds(id);
        }
    }
    glm::vec2 at(GetNode().WorldPosition());
    return WorldBounds{at, at};
}

bool Collider::OverlapPoint(glm::vec2 point) const {
    if (physics == nullptr) {
        return false;
    }
    physics->Sync(const_cast<Collider&>(*this));
    return physics->World().IsValid(id) && physics->World().OverlapPoint(id, point);
}

bool Collider::IsTouchingLayers(LayerMask mask) const {
    return Physics2D::IsTouchingLayers(*this, mask);
}

Rigidbody2D* Collider::AttachedRigidbody() const {
    // Which body it is changes only with the nodes' parents and components: it is looked for again
    // after such a change.
    if (attachedFound && attachedLineageVersion == Node::LineageVersion()) {
        return attached.Get();
    }
    // The walk starts at the collider's own node, so the nearest body wins. Finding none is
    // remembered as well, which spares a collider without a body the same walk on each call.
    attached.Reset();
    for (const Node* at = &GetNode(); at != nullptr; at = at->Parent()) {
        if (auto* body = at->GetComponent<Rigidbody2D>()) {
            attached = Ref<Rigidbody2D>(body);
            break;
        }
    }
    attachedFound = true;
    attachedLineageVersion = Node::LineageVersion();
    return attached.Get();
}

void Collider::OnEnable() {
    if (physics == nullptr) {
        physics = PhysicsScene::For(GetNode());
        if (physics != nullptr) {
            physics->Add(*this);
        }
    }
}

void Collider::OnDisable() {
    Leave(true);
}

void Collider::OnDestroy() {
    Leave(true);
}

void Collider::Leave(bool tellContacts) {
    // Makes a second call harmless, so OnDisable, OnDestroy and the destructor can follow one
    // another.
    if (physics == nullptr) {
        return;
    }
    // Keeps the scene reachable for the last call, Remove, which comes after physics has been
    // cleared.
    PhysicsScene& leaving = *physics;
    // Contacts end first, while the collider still has its id and its scene.
    leaving.EndContactsOf(*this, tellContacts);
    PhysicsWorld& world = leaving.World();
    if (world.IsValid(id)) {
        world.RemoveCollider(id);
    }
    if (world.IsValid(ownBody)) {
        world.DestroyBody(ownBody);
    }
    // Forgetting the ids and the last fit lets a later OnEnable start as a new collider would.
    id = {};
    ownBody = {};
    rigidbody.Reset();
    fittedShape.reset();
    fittedAt = 0;
    physics = nullptr;
    leaving.Remove(*this);
}

}  // namespace Tolvo::Engine
