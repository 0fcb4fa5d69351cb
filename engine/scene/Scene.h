#pragma once
// One scene of the game: a tree of nodes under an invisible root, and the
// bookkeeping of its components' steps. The engine shows one scene at a time,
// plus the nodes kept across scene changes, which live in a scene of their own.

#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tolvo::Engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    Node& Root() { return *root; }
    const Node& Root() const { return *root; }

    /// A new node under a parent (the root when none is given).
    Node& CreateNode(std::string nodeName, Node* parent = nullptr);
    /// Puts a node built elsewhere under a parent; it wakes when the scene runs.
    Node& Adopt(std::unique_ptr<Node> node, Node* parent = nullptr, int index = -1, bool wake = true);
    /// Takes a node out of this scene's tree without destroying it.
    std::unique_ptr<Node> Detach(Node& node);
    /// Removes a node and its subtree at the end of the frame.
    void Destroy(Node& node);
    void Destroy(Component& component);
    bool IsRunning() const { return running; }

    /// Moves a node (and its subtree) from another scene into this one.
    void TakeOver(Node& node);

    /// Runs create and enable for every active node in tree order. The scene
    /// then counts as running.
    void Wake();

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return root->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return root->GetComponentsInChildren<T>(includeInactive);
    }
    /// A node by path from the root ("/Canvas/Logo" or "Canvas/Logo").
    Node* Find(std::string_view path) const;

    // --- Called by the frame --------------------------------------------
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();
    void FlushDestroyed();
    /// Every live component in tree order, active or not.
    std::vector<Ref<Component>> AllComponents(bool activeOnly) const;

    // --- Called by nodes --------------------------------------------------
    void OnNodeActivated(Node& node);
    void OnNodeDeactivated(Node& node);
    void WakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);

    /// Runs one step of a component, logging (with the node's path) what it throws.
    static void Guard(Component& component, const char* step, const std::function<void()>& call);

private:
    /// The components under active nodes, in tree order, whose class has a step of its own in
    /// Component::Steps: gathered anew when the tree changed since the last time.
    const std::vector<Ref<Component>>& SteppingComponents();
    template <class Step>
    void RunStep(std::uint8_t which, const char* stepName, Step step);

    void DestroyNow(Node& node);
    void DestroyComponentNow(Component& component);
    void Teardown(Node& node, bool wasActive);

    std::string name;
    std::unique_ptr<Node> root;
    bool running = false;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Component>> stepping;
    std::uint64_t steppingTreeVersion = 0;
    bool steppingGathered = false;
};

}  // namespace Tolvo::Engine
