/*
 * Lists the world's colliders under a pointer, front first, for the EventSystem, with which it is
 * registered while enabled. Raycast turns the screen position into a world point through the
 * camera on its node, probes that point on eventMask, gives each hit the draw order of its group
 * or picture, and sorts by that.
 */
#include "engine/physics/PhysicsRaycaster.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawable.h"

#include <algorithm>

namespace Tolvo::Engine {

namespace {

// The defaults stand for a node without any picture; DrawOrderOf then fills in only y.
struct DrawOrder {
    int layer = SortingLayers::Index("Default");
    int order = 0;
    float y = 0;
};

const WorldDrawable* DrawableOn(const Node& node) {
    for (const std::unique_ptr<Component>& component : node.Components()) {
        auto* drawable = dynamic_cast<const WorldDrawable*>(component.get());
        if (drawable != nullptr && component->Enabled()) {
            return drawable;
        }
    }
    return nullptr;
}

// Searches depth first: a child's own picture, then those below it, then the next child. An
// inactive child is skipped with its whole branch.
const WorldDrawable* DrawableBelow(const Node& node) {
    for (const std::unique_ptr<Node>& child : node.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (const WorldDrawable* drawable = DrawableOn(*child)) {
            return drawable;
        }
        if (const WorldDrawable* drawable = DrawableBelow(*child)) {
            return drawable;
        }
    }
    return nullptr;
}

// Where the world pass draws the collider's node: its sorting group's place,
// or its picture's.
DrawOrder DrawOrderOf(const Node& node) {
    const SortingGroup* group = nullptr;
    // The walk goes on to the root, and each enabled group found replaces the one before, so the
    // outermost wins.
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        if (auto* found = at->GetComponent<SortingGroup>(); found != nullptr && found->Enabled()) {
            group = found;
        }
    }
    if (group != nullptr) {
        return {SortingLayers::Index(group->SortingLayerName()), group->SortingOrder(),
                group->GetNode().WorldPosition().y};
    }
    const WorldDrawable* drawable = DrawableOn(node);
    if (drawable == nullptr) {
        drawable = DrawableBelow(node);
    }
    // Runs only while nothing is found, so it stops at the nearest ancestor with an enabled
    // picture.
    for (const Node* at = node.Parent(); drawable == nullptr && at != nullptr; at = at->Parent()) {
        drawable = DrawableOn(*at);
    }
    if (drawable == nullptr) {
        return {.y = node.WorldPosition().y};
    }
    return {drawable->SortingLayerIndex(), drawable->SortingOrder(), drawable->SortY()};
}

}  // namespace

PhysicsRaycaster::~PhysicsRaycaster() {
    // Removed here as well as in OnDisable, so that the EventSystem is not left with a pointer to
    // a destroyed raycaster.
    EventSystem::Get().RemoveRaycaster(this);
}

void PhysicsRaycaster::Awake() {
    if (GetNode().GetComponent<Camera>() == nullptr) {
        // The error stops nothing; without a camera, Raycast simply adds no results.
        Log::Error("{}: the PhysicsRaycaster needs a Camera on its node", GetNode().Path());
    }
}

void PhysicsRaycaster::OnEnable() {
    EventSystem::Get().AddRaycaster(this);
}

void PhysicsRaycaster::OnDisable() {
    EventSystem::Get().RemoveRaycaster(this);
}

void PhysicsRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) {
    const Camera* camera = GetNode().GetComponent<Camera>();
    if (camera == nullptr || !camera->IsActiveAndEnabled()) {
        return;
    }
    glm::vec2 point = camera->ScreenToWorldPoint(data.position);
    struct Found {
        RaycastResult result;
        DrawOrder order;
    };
    std::vector<Found> found;
    for (Collider* collider : Physics2D::OverlapPointAll(point, eventMask)) {
        Node& node = collider->GetNode();
        if (node.HasRect()) {
            continue;  // on a canvas
        }
        DrawOrder order = DrawOrderOf(node);
        RaycastResult result;
        result.node = Ref<Node>(node);
        result.screenPosition = data.position;
        result.worldPosition = point;
        result.sortingLayer = order.layer;
        result.sortingOrder = order.order;
        result.depth = -order.y;  // lower on the screen is nearer
        result.module = 1;
        found.push_back({result, order});
    }
    // Higher layer first, then higher order, then lower y: with the first two equal, y 1 comes
    // before y 4. The sort must be stable so that full ties keep the probe's order.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.order.layer != b.order.layer) {
            return a.order.layer > b.order.layer;
        }
        if (a.order.order != b.order.order) {
            return a.order.order > b.order.order;
        }
        return a.order.y < b.order.y;
    });
    // Results are appended, so what the list already held stays in front.
    for (const Found& hit : found) {
        out.push_back(hit.result);
    }
}

}  // namespace Tolvo::Engine
