#pragma once
// Finds the town's objects under a finger for the pointer events: on the
// node of the town's camera, it looks through that camera at the colliders
// of the world (not those on canvases, which the probes find) and lists the
// objects under the point as the town draws them, the one in front first: by
// sorting layer, then order in the layer, then lower on the screen, then the
// order the colliders took part in.
//
// The drawn object of a collider is the outermost SortingGroup on its node or
// an ancestor, else a picture on its node, else the first one below it, else
// the nearest one above it; a collider with none counts as on "Default",
// order 0, at its node's height.
//
//     Camera: {orthographicSize: 6}
//     PhysicsRaycaster: {eventMask: [Default, Movable, Dropspot]}
//
// It takes part while it and its camera are enabled.

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsLayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Types.h"
#include "engine/ui/EventSystem.h"

namespace Tolvo::Engine {

class PhysicsRaycaster : public Component, public Raycaster {
public:
    static void Describe(Type<PhysicsRaycaster>& type) {
        type.Setting("eventMask", &PhysicsRaycaster::eventMask);
    }

    ~PhysicsRaycaster() override;

    LayerMask EventMask() const { return eventMask; }
    void SetEventMask(LayerMask mask) { eventMask = mask; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) override;

private:
    LayerMask eventMask = Layers::All;
};

}  // namespace Tolvo::Engine
