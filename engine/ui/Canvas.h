#pragma once
// A layer of the screen on which pictures, texts and buttons lie. Its
// rectangle is the whole screen (1536 units high), so that a position on it is
// a screen position; canvases are drawn over the world in their sorting order.

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>

namespace Tolvo::Engine {

class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type) {
        type.Setting("sortingOrder", &Canvas::sortingOrder)
            .Setting("referenceResolution", &Canvas::referenceResolution);
    }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    /// The canvas scaler's reference resolution.
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    /// Fits the canvas's rectangle to the screen.
    void FitScreen();
    /// Every enabled canvas, in drawing order.
    static std::vector<Canvas*> All();

private:
    int sortingOrder = 0;
    glm::vec2 referenceResolution{2048, 1536};
};

class Graphic;

/// Fades and blocks a whole panel at once. It may follow the alpha of
/// another picture, so that a panel's decoration fades with its background.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type) {
        type.Setting("alpha", &CanvasGroup::alpha)
            .Setting("interactable", &CanvasGroup::interactable)
            .Setting("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Setting("followAlpha", &CanvasGroup::followAlpha);
    }
    void LateUpdate() override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    Ref<Graphic> followAlpha;
};

/// Shows its children only within its own rectangle, and lets fingers reach
/// them only there: the window of a scrolled page.
class RectMask : public Component {
public:
    static void Describe(Type<RectMask>&) {}
    /// The rectangle in screen units: left, bottom, width, height.
    glm::vec4 ScreenRect() const;
};

/// Finds the pictures and texts of every canvas under a point.
class GraphicRaycaster : public Raycaster {
public:
    static GraphicRaycaster& Get();
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) override;
};

/// Draws every canvas, each in the order of its tree.
class CanvasPass {
public:
    static void Draw();
};

}  // namespace Tolvo::Engine
