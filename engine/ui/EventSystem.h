#pragma once
// Turns fingers into pointer events on nodes. Each finger has one live
// pointer record; the mouse is a finger too, and counts as a touch while its
// button is down. A press goes to the topmost hit and up to the first node
// with a handler, where every component that handles it is called. A drag
// begins past a small threshold. Exit events arrive while a finger is down.
// A release sends up, then click (unless another node took the drag), then
// end-drag, in one frame. A cancelled touch is a release. A finger that lands
// on a node that another finger holds is ignored.

#include "engine/scene/Scene.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Tolvo::Engine {

/// A finger as this frame saw it.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int fingerId = 0;
    glm::vec2 position{0};  // screen units
    Phase phase = Phase::Stationary;
};

/// Something that finds nodes under a point on the screen.
class Raycaster {
public:
    virtual ~Raycaster() = default;
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) = 0;
};

class EventSystem {
public:
    static EventSystem& Get();

    void AddRaycaster(Raycaster* raycaster);
    void RemoveRaycaster(Raycaster* raycaster);
    /// Every node under the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out);

    // Fingers, as the platform reports them (screen units).
    void FingerDown(int finger, glm::vec2 position);
    void FingerMove(int finger, glm::vec2 position);
    void FingerUp(int finger, glm::vec2 position);
    /// Every finger lets go (focus lost, scene change).
    void ReleaseAll();
    /// Delivers the events queued since the last call; once a frame.
    void Process();

    /// How many fingers touch now.
    int TouchCount() const;
    /// The position of a finger, or false when it does not touch.
    bool FingerPosition(int finger, glm::vec2& out) const;
    /// Positions of all touching fingers.
    std::vector<glm::vec2> Touches() const;
    /// The fingers of this frame with their phases: those that began, moved
    /// or rested, and those that lifted in it.
    const std::vector<Touch>& FrameTouches() const { return frameTouches; }
    /// Whether a finger came down in this frame.
    bool PressedThisFrame() const;
    /// Window pixels a finger moves before a press becomes a drag.
    void SetDragThreshold(float screenUnits) { dragThreshold = screenUnits; }

    // --- Delivering events to nodes ---------------------------------------
    /// Calls every handler of the kind on the node; true when there was one.
    template <class Handler>
    static bool Execute(Node* node, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
        if (!node) {
            return false;
        }
        std::vector<Ref<Component>> handlers;
        for (auto& component : node->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
                handlers.emplace_back(*component);
            }
        }
        for (auto& ref : handlers) {
            if (Component* component = ref.Get(); component && component->IsActiveAndEnabled()) {
                Handler* handler = dynamic_cast<Handler*>(component);
                Scene::Guard(*component, "pointer", [&] { (handler->*method)(data); });
            }
        }
        return !handlers.empty();
    }
    /// The node itself or its nearest ancestor that handles the kind.
    template <class Handler>
    static Node* GetEventHandler(Node* node) {
        for (Node* n = node; n; n = n->Parent()) {
            for (auto& component : n->Components()) {
                if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
                    return n;
                }
            }
        }
        return nullptr;
    }
    template <class Handler>
    static Node* ExecuteHierarchy(Node* node, PointerEventData& data,
                                  void (Handler::*method)(PointerEventData&)) {
        Node* target = GetEventHandler<Handler>(node);
        if (target) {
            Execute(target, data, method);
        }
        return target;
    }

private:
    struct Finger {
        PointerEventData data;
        bool down = false;
        bool ignored = false;
    };
    struct Queued {
        enum Kind { Down, Move, Up } kind;
        int finger;
        glm::vec2 position;
    };

    void Press(Finger& finger);
    void Release(Finger& finger);
    void MoveAndDrag(Finger& finger);
    void EnterAndExit(PointerEventData& data, Node* newEnter);
    bool HeldByAnother(const Finger& finger, Node* node) const;
    void UpdateRaycast(PointerEventData& data);

    std::vector<Touch> frameTouches;
    std::vector<Raycaster*> raycasters;
    std::map<int, Finger> fingers;
    std::vector<Queued> queue;
    float dragThreshold = 16;
};

}  // namespace Tolvo::Engine
