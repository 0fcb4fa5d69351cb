#pragma once
// A named thing in a scene: a place in the tree, a transform, and the
// components that give it behaviour. A node owns its children and its
// components. Nodes on a canvas carry a rectangle as well (anchors, pivot,
// size), from which their position follows.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Tolvo::Engine {

class Component;
class Scene;
struct NodeSource;

/// A rectangle in a node's own space: x, y of the lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The rectangle data of a node on a canvas.
struct RectLayout {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};
    glm::vec2 pivot{0.5f, 0.5f};
};

class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    // --- Naming and the tree -------------------------------------------
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// Moves this node under another, keeping its world placement when asked.
    void SetParent(Node* newParent, bool keepWorldPosition = true);
    /// A node by a path of names below this one ("Canvas/Logo"); nullptr if none.
    Node* FindChild(std::string_view path) const;
    /// The path from the scene's root, such as "/Canvas/Logo".
    std::string Path() const;
    Scene* GetScene() const { return scene; }
    bool IsAncestorOf(const Node* other) const;

    // --- Activity -------------------------------------------------------
    bool ActiveSelf() const { return activeSelf; }
    /// Active itself and under active parents.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- Components -----------------------------------------------------
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Adds a component; it is created and enabled at once when the node is
    /// active in a running scene.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    // --- Transform ------------------------------------------------------
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(glm::vec3 position);
    /// Euler angles in degrees, applied z last.
    glm::vec3 LocalEulerAngles() const { return localEuler; }
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(glm::vec3 scale);
    glm::quat LocalRotation() const;
    void SetLocalRotation(glm::quat rotation);

    glm::vec3 WorldPosition() const;
    void SetWorldPosition(glm::vec3 position);
    /// The z angle in world space, degrees.
    float WorldAngle() const;
    void SetWorldAngle(float degrees);
    glm::vec2 LossyScale() const;

    /// Maps this node's local space to world space (2D affine in a 4x4).
    glm::mat4 LocalToWorld() const;
    glm::mat4 LocalMatrix() const;
    glm::vec2 TransformPoint(glm::vec2 local) const;
    glm::vec2 InverseTransformPoint(glm::vec2 world) const;

    // --- Rectangle (nodes on a canvas) ----------------------------------
    bool HasRect() const { return hasRect; }
    void EnableRect(bool enable = true) {
        hasRect = enable;
        Moved();
    }
    RectLayout& Layout() { return rectLayout; }
    const RectLayout& Layout() const { return rectLayout; }
    glm::vec2 AnchoredPosition() const { return rectLayout.anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 position) {
        rectLayout.anchoredPosition = position;
        Moved();
    }
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 size) {
        rectLayout.sizeDelta = size;
        Moved();
    }
    /// The node's rectangle in its own space (pivot at the origin).
    Rect GetRect() const;
    /// The rectangle's four corners in world space, lower left first, anticlockwise.
    std::array<glm::vec2, 4> WorldCorners() const;

    /// The z of a node on a canvas, which the rectangle does not give.
    float Z() const { return localZ; }
    void SetZ(float z) {
        localZ = z;
        Moved();
    }

    // --- Change tracking ------------------------------------------------
    /// Goes up whenever a node anywhere is added, removed, reordered, switched on or off, or gains or
    /// loses a component: what was gathered from the tree is stale once it differs.
    static std::uint64_t TreeVersion() { return treeVersion; }
    /// Goes up whenever a node anywhere gains or loses a parent or a component (a part of
    /// TreeVersion's changes): what was found among a node's ancestors is stale once it differs.
    static std::uint64_t LineageVersion() { return lineageVersion; }
    /// A count that goes up with every change of any node's own placement (position, turn, scale,
    /// rectangle or parent); remember it to ask PlacementChangedSince later.
    static std::uint64_t PlacementClock() { return placementClock; }
    /// Whether the node's world placement may differ from what it was at that moment of the
    /// PlacementClock: its own or an ancestor's placement changed since. Nodes with a rectangle
    /// follow their parents' sizes and anchors as well, so they always count as changed.
    bool PlacementChangedSince(std::uint64_t moment) const;

    /// Where the node was read from, so that it can be copied; may be empty.
    const std::shared_ptr<NodeSource>& Source() const { return source; }
    void SetSource(std::shared_ptr<NodeSource> from) { source = std::move(from); }

private:
    friend class Scene;
    void AttachTo(Scene* owner);
    void PropagateActive(bool wasActive);
    glm::vec2 AnchorReference() const;
    void Adopt(std::unique_ptr<Node> child, int index);
    /// GetComponentInChildren below a node known to be active (or when inactive ones count).
    template <class T>
    T* FindInSubtree(bool includeInactive) const;
    /// Takes the component off this node and destroys it.
    void RemoveComponent(const Component& component);
    std::unique_ptr<Node> Release(Node* child);
    /// Notes a change of this node's own placement.
    void Moved() { placementChangedAt = ++placementClock; }
    static void TreeChanged() { ++treeVersion; }
    static void LineageChanged() {
        ++lineageVersion;
        ++treeVersion;
    }

    static inline std::uint64_t treeVersion = 0;
    static inline std::uint64_t lineageVersion = 0;
    static inline std::uint64_t placementClock = 0;

    std::string name;
    Node* parent = nullptr;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;

    glm::vec3 localPosition{0};
    glm::vec3 localEuler{0};
    glm::vec3 localScale{1};
    float localZ = 0;
    bool hasRect = false;
    RectLayout rectLayout;
    std::shared_ptr<NodeSource> source;
    std::uint64_t placementChangedAt = 0;
    /// GetComponent's answers, by the type asked for.
    struct FoundComponent {
        const std::type_info* type;
        void* component;
    };
    mutable std::vector<FoundComponent> foundComponents;
    /// LocalToWorld as it was at worldKeptAt on the placement clock.
    mutable glm::mat4 world{1};
    mutable std::uint64_t worldKeptAt = 0;
    mutable bool worldKept = false;
};

}  // namespace Tolvo::Engine

#include "engine/scene/Component.h"

namespace Tolvo::Engine {

template <class T>
T* Node::GetComponent() const {
    // Asked for each frame of many nodes (drawing, touching, physics), and a cast that fails walks
    // the class's bases: each answer is kept until a component comes or goes.
    const std::type_info* asked = &typeid(T);
    for (const FoundComponent& found : foundComponents) {
        if (found.type == asked) {
            return static_cast<T*>(found.component);
        }
    }
    T* result = nullptr;
    for (auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            result = typed;
            break;
        }
    }
    foundComponents.push_back({asked, result});
    return result;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return nullptr;
    }
    return FindInSubtree<T>(includeInactive);
}

template <class T>
T* Node::FindInSubtree(bool includeInactive) const {
    if (auto* found = GetComponent<T>()) {
        return found;
    }
    for (auto& child : children) {
        if (!includeInactive && !child->activeSelf) {
            continue;
        }
        if (auto* found = child->FindInSubtree<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy()) {
        return found;
    }
    std::function<void(const Node&)> visit = [&](const Node& node) {
        for (T* typed : node.GetComponents<T>()) {
            found.push_back(typed);
        }
        for (auto& child : node.children) {
            if (includeInactive || child->activeSelf) {
                visit(*child);
            }
        }
    };
    visit(*this);
    return found;
}

template <class T>
T* Node::GetComponentInParent(bool includeInactive) const {
    for (const Node* node = this; node; node = node->parent) {
        if (!includeInactive && !node->ActiveInHierarchy()) {
            continue;
        }
        if (auto* found = node->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AddComponent(std::move(component));
    return ref;
}

}  // namespace Tolvo::Engine
