#pragma once
// What a finger does, as the user-interface toolkit delivers it to the node
// under it: press, release, click, the three steps of a drag, enter and exit.
// A component takes an event by deriving from its handler class.

#include "engine/scene/Node.h"

#include <glm/glm.hpp>

#include <vector>

namespace Tolvo::Engine {

class Camera;

struct RaycastResult {
    Ref<Node> node;
    glm::vec2 screenPosition{0};
    glm::vec2 worldPosition{0};
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;  // larger is nearer the child's eye
    int module = 0;   // 0: the screen's canvases, 1: the world
    explicit operator bool() const { return static_cast<bool>(node); }
};

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};  // screen units, lower left origin
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<Node> pointerEnter;
    Ref<Node> pointerPress;
    Ref<Node> rawPointerPress;
    Ref<Node> pointerDrag;
    Ref<Node> lastPress;
    std::vector<Ref<Node>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;
    int clickCount = 0;
    /// The camera of the world under the press, or nullptr on a canvas.
    Camera* pressEventCamera = nullptr;
    Camera* enterEventCamera = nullptr;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

}  // namespace Tolvo::Engine
