/*
 * Keeps the tree of nodes and works out where each one stands in the world. Ownership runs
 * downwards through unique pointers, while world placement and activity are found by walking up
 * the parent pointers. A move stamps only the moved node with the placement clock, so a kept world
 * matrix is checked against the stamps of all its ancestors when it is next asked for. Changes to
 * the tree raise the version counters, and the scene is told when a node's activity in the
 * hierarchy really changes, which is why callers note the old state before they change anything.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Types.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

namespace Tolvo::Engine {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
    LineageChanged();
    // Children first, then components: a component's destructor may still
    // look at its node.
    children.clear();
    // A destructor that asks for a component looks among the components, not at an answer kept from before.
    foundComponents.clear();
    components.clear();
}

Node* Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range("child index " + std::to_string(index) + " of " + Path());
    }
    return children[static_cast<size_t>(index)].get();
}

// Searches the parent's list, so the cost grows with the number of siblings. A node without a
// parent gives 0, the same as a first child.
int Node::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    auto& list = parent->children;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent) {
        return;
    }
    auto& list = parent->children;
    int from = SiblingIndex();
    // The index counts places in the list once this node is taken out, so size - 1 is the end. In
    // A, B, C, D, moving A to 2 leaves B, C, D and then gives B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
    // The parent stays the same, so only the tree version goes up and what was found among
    // ancestors remains valid.
    TreeChanged();
}

void Node::SetAsLastSibling() {
    if (parent) {
        SetSiblingIndex(parent->ChildCount() - 1);
    }
}

void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// A node does not count as its own ancestor, and null gives false.
bool Node::IsAncestorOf(const Node* other) const {
    for (const Node* node = other ? other->parent : nullptr; node; node = node->parent) {
        if (node == this) {
            return true;
        }
    }
    return false;
}

// Takes ownership of the child; an index outside the list, such as -1, appends it. The child's
// scene pointer is left alone, so a caller that brings it from another scene must call AttachTo.
void Node::Adopt(std::unique_ptr<Node> child, int index) {
    child->parent = this;
    child->Moved();
    LineageChanged();
    if (index < 0 || index > ChildCount()) {
        children.push_back(std::move(child));
    } else {
        children.insert(children.begin() + index, std::move(child));
    }
}

std::unique_ptr<Node> Node::Release(Node* child) {
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (it->get() == child) {
            // The pointer is moved out before the erase, which would otherwise destroy the child.
            // The caller now owns the node, and dropping the result deletes it with its subtree.
            auto owned = std::move(*it);
            children.erase(it);
            owned->parent = nullptr;
            owned->Moved();
            LineageChanged();
            return owned;
        }
    }
    return nullptr;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
    if (!parent) {
        throw std::logic_error("the scene's root cannot be moved");
    }
    if (!newParent) {
        newParent = &scene->Root();
    }
    if (newParent == parent) {
        return;
    }
    // Without this test the node would end up owned by its own subtree, cut off from the root.
    if (newParent == this || IsAncestorOf(newParent)) {
        throw std::logic_error(Path() + " cannot become a child of itself");
    }
    // Activity and world placement are computed through the parents, so they must be read before
    // the node leaves the old one.
    bool wasActive = ActiveInHierarchy();
    glm::vec3 world = WorldPosition();
    float angle = WorldAngle();
    glm::vec2 lossy = LossyScale();
    auto self = parent->Release(this);
    newParent->Adopt(std::move(self), -1);
    if (newParent->scene != scene) {
        AttachTo(newParent->scene);
    }
    if (keepWorldPosition) {
        glm::vec2 parentScale = newParent->LossyScale();
        // The new local scale is the old world scale divided by the new parent's: 2 under a parent
        // of 4 becomes 0.5. A parent scale of zero cannot be divided by, so the local scale then
        // stays as it was.
        if (parentScale.x != 0 && parentScale.y != 0) {
            glm::vec2 ratio = lossy / parentScale;
            localScale = glm::vec3(ratio, localScale.z);
            Moved();
        }
        SetWorldAngle(angle);
        SetWorldPosition(world);
    }
    // Comes last, so that the scene is told about the node in its new place.
    PropagateActive(wasActive);
}

// Walks the path part by part from this node. Empty parts and "." are skipped, so "/A//B" equals
// "A/B" and an empty path gives the node itself; a leading slash does not jump to the root. ".."
// goes up, and gives nullptr above the root.
Node* Node::FindChild(std::string_view path) const {
    const Node* node = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            node = node->parent;
            if (!node) {
                return nullptr;
            }
            continue;
        }
        const Node* next = nullptr;
        for (auto& child : node->children) {
            if (child->name == part) {
                next = child.get();
                // The first child of that name wins and there is no going back: with two children
                // "A", "A/B" is not found when only the second one holds a "B".
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        node = next;
    }
    return const_cast<Node*>(node);
}

std::string Node::Path() const {
    // A node without a parent adds nothing, so the root's own name does not appear in a path.
    if (!parent) {
        return "";
    }
    return parent->Path() + "/" + name;
}

bool Node::PlacementChangedSince(std::uint64_t moment) const {
    for (const Node* node = this; node; node = node->parent) {
        // A stamp equal to the moment was already seen then: for moment 7, a change stamped 7 does
        // not count and one stamped 8 does. One rectangle among the ancestors is enough to count
        // as changed.
        if (node->hasRect || node->placementChangedAt > moment) {
            return true;
        }
    }
    return false;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->parent) {
        if (!node->activeSelf) {
            return false;
        }
    }
    // A subtree not attached to a scene is inactive, whatever its flags say.
    return scene != nullptr;
}

void Node::SetActive(bool active) {
    if (active == activeSelf) {
        return;
    }
    // Under an inactive parent the state is false both before and after, so the flag is stored but
    // the scene is not told.
    bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    TreeChanged();
    PropagateActive(wasActive);
}

void Node::PropagateActive(bool wasActive) {
    bool isActive = ActiveInHierarchy();
    if (!scene || wasActive == isActive) {
        return;
    }
    if (isActive) {
        scene->OnNodeActivated(*this);
    } else {
        scene->OnNodeDeactivated(*this);
    }
}

void Node::AttachTo(Scene* owner) {
    scene = owner;
    for (auto& child : children) {
        child->AttachTo(owner);
    }
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    component->node = this;
    // The type is tagged before the component can be woken, since waking is the last step here.
    Types::Tag(*component);
    Component& added = *component;
    components.push_back(std::move(component));
    // A kept answer may be "none" for the very type that was just added.
    foundComponents.clear();
    LineageChanged();
    if (scene && scene->IsRunning() && ActiveInHierarchy()) {
        scene->WakeComponent(added);
    }
    return added;
}

// Destroys the component, so the reference must not be used after the call.
void Node::RemoveComponent(const Component& component) {
    foundComponents.clear();
    components.erase(
        std::remove_if(components.begin(), components.end(), [&](auto& c) { return c.get() == &component; }),
        components.end());
    // A destructor that asked for a component meanwhile may have been answered with the one going.
    foundComponents.clear();
    LineageChanged();
}

// --- Transform ----------------------------------------------------------

glm::vec2 Node::AnchorReference() const {
    // The point in the parent's space from which the anchored position counts. Without a parent
    // rectangle it is the parent's origin.
    if (!parent || !parent->hasRect) {
        return {0, 0};
    }
    Rect parentRect = parent->GetRect();
    // For a parent 200 wide with its pivot in the middle, x runs from -100 to 100. Anchors 0 and 1
    // give lo -100 and hi 100, and this node's pivot of 0.25 puts the reference at -50.
    glm::vec2 lo = parentRect.Min() + glm::vec2(parentRect.width, parentRect.height) * rectLayout.anchorMin;
    glm::vec2 hi = parentRect.Min() + glm::vec2(parentRect.width, parentRect.height) * rectLayout.anchorMax;
    return lo + (hi - lo) * rectLayout.pivot;
}

glm::vec3 Node::LocalPosition() const {
    if (hasRect) {
        glm::vec2 p = AnchorReference() + rectLayout.anchoredPosition;
        return {p, localZ};
    }
    return localPosition;
}

void Node::SetLocalPosition(glm::vec3 position) {
    if (hasRect) {
        // The reverse of LocalPosition: the anchored position is what remains after the anchor
        // reference is taken off. localPosition is not used while the node has a rectangle.
        rectLayout.anchoredPosition = glm::vec2(position) - AnchorReference();
        localZ = position.z;
        Moved();
        return;
    }
    localPosition = position;
    Moved();
}

void Node::SetLocalEulerAngles(glm::vec3 degrees) {
    localEuler = degrees;
    Moved();
}

void Node::SetLocalScale(glm::vec3 scale) {
    localScale = scale;
    Moved();
}

glm::quat Node::LocalRotation() const {
    return glm::quat(glm::radians(localEuler));
}

void Node::SetLocalRotation(glm::quat rotation) {
    // The angles may come back different from those once set, as several sets of angles describe
    // the same turn.
    localEuler = glm::degrees(glm::eulerAngles(rotation));
    Moved();
}

glm::mat4 Node::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1), LocalPosition());
    if (localEuler.z != 0) {
        m = glm::rotate(m, glm::radians(localEuler.z), glm::vec3(0, 0, 1));
    }
    // Turning about x or y in a flat game only ever mirrors or squashes.
    glm::vec3 scale = localScale;
    if (localEuler.y != 0) {
        // A turn of 180 degrees about y gives a factor of -1 and mirrors the node; 60 degrees
        // gives 0.5 and halves its width.
        scale.x *= std::cos(glm::radians(localEuler.y));
    }
    if (localEuler.x != 0) {
        scale.y *= std::cos(glm::radians(localEuler.x));
    }
    return glm::scale(m, scale);
}

glm::mat4 Node::LocalToWorld() const {
    // Asked for many times a frame (drawing, sorting, touching) and changed seldom: kept until this
    // node or an ancestor moves. A rectangle follows its parent's size, so it is never kept.
    if (worldKept && !PlacementChangedSince(worldKeptAt)) {
        return world;
    }
    world = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
    worldKept = true;
    // The clock's present value marks this matrix: any later move takes a higher stamp and so
    // makes it stale.
    worldKeptAt = placementClock;
    return world;
}

glm::vec3 Node::WorldPosition() const {
    return glm::vec3(LocalToWorld()[3]);
}

void Node::SetWorldPosition(glm::vec3 position) {
    if (!parent) {
        SetLocalPosition(position);
        return;
    }
    glm::mat4 inverse = glm::inverse(parent->LocalToWorld());
    glm::vec3 local = glm::vec3(inverse * glm::vec4(position, 1));
    local.z = position.z - parent->WorldPosition().z;
    SetLocalPosition(local);
}

// A plain sum of the z angles up to the root, not wrapped: 300 under 100 gives 400.
float Node::WorldAngle() const {
    float angle = 0;
    for (const Node* node = this; node; node = node->parent) {
        angle += node->localEuler.z;
    }
    return angle;
}

void Node::SetWorldAngle(float degrees) {
    float parentAngle = parent ? parent->WorldAngle() : 0;
    localEuler.z = degrees - parentAngle;
    Moved();
}

// Multiplies the scales up to the root and leaves turns out, so a mirroring by a turn about y does
// not show here.
glm::vec2 Node::LossyScale() const {
    glm::vec2 scale{1, 1};
    for (const Node* node = this; node; node = node->parent) {
        scale *= glm::vec2(node->localScale);
    }
    return scale;
}

glm::vec2 Node::TransformPoint(glm::vec2 local) const {
    return glm::vec2(LocalToWorld() * glm::vec4(local, 0, 1));
}

glm::vec2 Node::InverseTransformPoint(glm::vec2 world) const {
    return glm::vec2(glm::inverse(LocalToWorld()) * glm::vec4(world, 0, 1));
}

void Node::SetPivot(glm::vec2 pivot) {
    // Keep the rectangle where it is: move the anchored position by the
    // pivot's shift.
    glm::vec2 size(GetRect().width, GetRect().height);
    glm::vec2 shift = (pivot - rectLayout.pivot) * size * glm::vec2(localScale);
    rectLayout.pivot = pivot;
    rectLayout.anchoredPosition += shift;
    Moved();
}

Rect Node::GetRect() const {
    if (!hasRect) {
        return {};
    }
    glm::vec2 size = rectLayout.sizeDelta;
    if (parent && parent->hasRect) {
        Rect parentRect = parent->GetRect();
        // Anchors that lie apart stretch the node with its parent: anchors 0 and 1 under a parent
        // 800 wide with a sizeDelta of -20 give 780. Where the anchors meet, the size is sizeDelta
        // alone.
        size +=
            glm::vec2(parentRect.width, parentRect.height) * (rectLayout.anchorMax - rectLayout.anchorMin);
    }
    // The pivot is the origin of the node's space, so a width of 780 with a pivot of 0.5 starts at
    // -390.
    glm::vec2 min = -size * rectLayout.pivot;
    return {min.x, min.y, size.x, size.y};
}

std::array<glm::vec2, 4> Node::WorldCorners() const {
    // Each corner is mapped on its own, so a turned rectangle keeps its true shape. Without a
    // rectangle all four corners fall on the node's origin.
    Rect r = GetRect();
    return {TransformPoint({r.x, r.y}), TransformPoint({r.x + r.width, r.y}),
            TransformPoint({r.x + r.width, r.y + r.height}), TransformPoint({r.x, r.y + r.height})};
}

}  // namespace Tolvo::Engine
