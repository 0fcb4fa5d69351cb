#pragma once
// The base of the 2D colliders: what a finger's probe, a drop spot's test and
// a trigger find of a node. A collider lies on a physics layer that probes
// pick it by, may carry a tag ("Car", "Horizontal"), and may be a trigger,
// which only reports what enters and leaves it.
//
// A collider goes on the body of the nearest Rigidbody2D on its node or an
// ancestor, or else on a static body of its own that follows its node. It
// takes part while it is enabled on an active node; probes and triggers see
// it where its node is now, at the node's scale.
//
// Scene files give the settings common to all colliders:
//
//     BoxCollider2D: {size: [2, 1], offset: [0, 0.5], layer: Road, tag: Horizontal, isTrigger: false}

#include "engine/physics/ColliderShape.h"
#include "engine/physics/ColliderTag.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsId.h"
#include "engine/physics/PhysicsLayer.h"
#include "engine/physics/WorldBounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tolvo::Engine {

class PhysicsScene;
class Rigidbody2D;

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    /// The layer's number (see LayerMask::NameToLayer); a number outside 0 to
    /// 31 is logged and refused.
    int Layer() const { return layer.index; }
    void SetLayer(int newLayer);
    const std::string& Tag() const { return tag.name; }
    bool CompareTag(std::string_view name) const { return tag.name == name; }
    /// An unknown tag is logged and refused.
    void SetTag(std::string_view name);
    /// Where the outline's centre lies in the node's own space, before its scale.
    glm::vec2 Offset() const { return offset; }
    void SetOffset(glm::vec2 newOffset);

    /// The collider's extent in world space where its node is now; a collider
    /// that takes no part has the extent of a point at its node.
    WorldBounds Bounds() const;
    /// Whether the collider, where its node is now, contains the world point
    /// (its border included); false while it takes no part.
    bool OverlapPoint(glm::vec2 point) const;
    /// Whether it touches any collider on the mask where both are now,
    /// triggers included.
    bool IsTouchingLayers(LayerMask mask = Layers::All) const;
    /// The rigid body it goes on (the nearest on its node or an ancestor,
    /// switched on or not), or nullptr when it has a static body of its own.
    Rigidbody2D* AttachedRigidbody() const;
    /// Whether it is in its scene's physics now.
    bool TakesPart() const { return physics != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// The settings every collider has, for the Describe of each kind.
    template <class T>
    static void DescribeCommon(Type<T>& type) {
        type.Setting("isTrigger", &Collider::isTrigger)
            .Setting("layer", &Collider::layer)
            .Setting("tag", &Collider::tag)
            .Setting("offset", &Collider::offset);
    }

    /// The outline in the node's own space, before the node's scale, with the
    /// offset applied.
    virtual ColliderShape LocalShape() const = 0;
    /// Whether the outline follows something besides the node's placement and the collider's own
    /// settings (a picture it is sized to) that changed since NoteOutlineSource.
    virtual bool OutlineSourceChanged() const { return false; }
    /// Notes that source as the collider is fitted.
    virtual void NoteOutlineSource() {}
    /// To be called by every setting that changes the outline: it is fitted anew before the next
    /// probe or step.
    void OutlineChanged() { fittedAt = 0; }

private:
    friend class Physics2D;
    friend class PhysicsScene;

    /// Takes it out of its scene's physics; its contacts end at once, and
    /// both sides are told when asked.
    void Leave(bool tellContacts);

    bool isTrigger = false;
    PhysicsLayer layer;
    ColliderTag tag;
    glm::vec2 offset{0, 0};

    // Kept by PhysicsScene while the collider takes part.
    PhysicsScene* physics = nullptr;
    ColliderId id;
    /// The body it is fitted to: a rigid body's, or its own static one.
    Ref<Rigidbody2D> rigidbody;
    BodyId ownBody;
    glm::vec2 ownBodyPosition{0, 0};
    float ownBodyAngle = 0;
    /// The outline in its body's frame when it was last fitted (also when the
    /// world refused it, so that a refused outline is reported once).
    std::optional<ColliderShape> fittedShape;
    bool fittedAsTrigger = false;
    /// The PlacementClock when it was last fitted; 0 when it must be fitted anew.
    std::uint64_t fittedAt = 0;
    /// The rigid body it goes on, as last looked for, and the nodes' LineageVersion then.
    mutable Ref<Rigidbody2D> attached;
    mutable std::uint64_t attachedLineageVersion = 0;
    mutable bool attachedFound = false;
};

}  // namespace Tolvo::Engine
