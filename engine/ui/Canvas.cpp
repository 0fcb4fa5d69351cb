/*
 * Keeps the list of enabled canvases and walks their node trees for two purposes, drawing and
 * finding what lies under a finger. Canvas::All gives both walks the same canvases in the same
 * order, and both visit a node's own graphics before its children. What is drawn later therefore
 * also counts as nearer to the finger. Groups and masks act on whole subtrees: drawing carries
 * their effect down the tree, while the hit test climbs from a graphic to its ancestors.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <optional>

namespace Tolvo::Engine {
namespace {

// Created on first use and shared by all scenes. Holding Refs lets the users of the list recognise
// and drop canvases that are gone.
std::vector<Ref<Canvas>>& EnabledCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// Without a renderer a fixed size stands in, so that layout still works.
glm::vec2 Screen() {
    return Renderer::Get() ? Renderer::Get()->ScreenSize() : glm::vec2(2048, 1536);
}

/// Canvas groups above a node: the product of their alphas, and whether
/// fingers pass.
struct GroupState {
    float alpha = 1;
    bool blocks = true;
};

// Starts at the node itself. A disabled group is passed over, but those above it still count; two
// enabled groups of alpha 0.5 give 0.25. One group that refuses fingers is enough to clear
// `blocks`.
GroupState Groups(const Node& node) {
    GroupState state;
    for (const Node* n = &node; n; n = n->Parent()) {
        if (auto* group = n->GetComponent<CanvasGroup>(); group && group->Enabled()) {
            state.alpha *= group->alpha;
            state.blocks = state.blocks && group->blocksRaycasts && group->interactable;
        }
    }
    return state;
}

/// The overlap of two rectangles (left, bottom, width, height), empty when
/// they are apart.
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    // Works with edges instead of sizes: (0, 0, 10, 10) and (6, 4, 10, 10) meet in (6, 4, 4, 6).
    // Clamping at zero keeps rectangles that are apart from giving a negative size.
    float left = std::max(a.x, b.x);
    float bottom = std::max(a.y, b.y);
    float right = std::min(a.x + a.z, b.x + b.z);
    float top = std::min(a.y + a.w, b.y + b.w);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

bool Inside(const glm::vec4& rect, glm::vec2 point) {
    return point.x >= rect.x && point.y >= rect.y && point.x <= rect.x + rect.z && point.y <= rect.y + rect.w;
}

/// Whether every mask above a node lets a point through.
bool Unmasked(const Node& node, glm::vec2 point) {
    // The walk includes the node itself, so a mask also limits hits on graphics of its own node.
    for (const Node* n = &node; n; n = n->Parent()) {
        if (auto* mask = n->GetComponent<RectMask>();
            mask && mask->Enabled() && !Inside(mask->ScreenRect(), point)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Takes the upright box around the four corners. For a rotated mask this box is larger than the
// mask's own rectangle.
glm::vec4 RectMask::ScreenRect() const {
    std::array<glm::vec2, 4> corners = GetNode().WorldCorners();
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (glm::vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high - low};
}

void Canvas::Awake() {
    // The node needs its rectangle before FitScreen writes the layout.
    GetNode().EnableRect();
    FitScreen();
}

void Canvas::OnEnable() {
    FitScreen();
    EnabledCanvases().emplace_back(*this);
}

void Canvas::OnDisable() {
    // Also clears out entries whose canvas no longer exists.
    std::erase_if(EnabledCanvases(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

void Canvas::FitScreen() {
    Node& node = GetNode();
    if (node.Parent() && node.Parent()->HasRect()) {
        return;  // a canvas inside another fills its place as laid out
    }
    glm::vec2 screen = Screen();
    RectLayout& layout = node.Layout();
    layout.anchorMin = layout.anchorMax = {0.5f, 0.5f};
    layout.pivot = {0.5f, 0.5f};
    layout.sizeDelta = screen;
    node.SetLocalScale({1, 1, 1});
    node.SetLocalEulerAngles({0, 0, 0});
    // The canvas lies in world space at the screen's own coordinates.
    if (node.Parent()) {
        // With the pivot in the middle, a screen of 2048 by 1536 puts the node at (1024, 768), so
        // the canvas reaches from (0, 0) to (2048, 1536).
        node.SetWorldPosition({screen / 2.0f, 0});
    }
}

// Returns plain pointers, good only while the canvases live, so callers ask again each time
// instead of keeping the list. Canvases of equal order stay in the order in which they were
// enabled.
std::vector<Canvas*> Canvas::All() {
    auto& list = EnabledCanvases();
    std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> canvases;
    for (auto& ref : list) {
        if (ref->IsActiveAndEnabled()) {
            canvases.push_back(ref.Get());
        }
    }
    // Persistent canvases (the loading screen) were enabled first but sort
    // by their order like any other.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return canvases;
}

GraphicRaycaster& GraphicRaycaster::Get() {
    static GraphicRaycaster raycaster;
    return raycaster;
}

// Adds to `out` without clearing it, since other raycasters share the list. RaycastAll does the
// sorting afterwards.
void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) {
    std::vector<Canvas*> canvases = Canvas::All();
    for (Canvas* canvas : canvases) {
        int depth = 0;
        std::vector<RaycastResult> found;
        std::function<void(Node&)> visit = [&](Node& node) {
            // An inactive node hides its whole subtree, here and in Draw.
            if (!node.ActiveSelf()) {
                return;
            }
            for (auto& component : node.Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic && graphic->Enabled() && graphic->RaycastTarget()) {
                    // Counts graphics that are missed too; only the relative order within the
                    // canvas matters, and a later graphic gets a higher depth.
                    ++depth;
                    // The climbs through the ancestors run only for a graphic that lies under the
                    // point.
                    if (graphic->Hit(data.position) && Groups(node).blocks && Unmasked(node, data.position)) {
                        RaycastResult result;
                        result.node = Ref<Node>(node);
                        result.screenPosition = data.position;
                        result.worldPosition = data.position;
                        result.sortingOrder = canvas->SortingOrder();
                        result.depth = static_cast<float>(depth);
                        // RaycastAll puts lower modules first, so these hits come ahead of those
                        // from a module with a higher number.
                        result.module = 0;
                        found.push_back(result);
                    }
                }
            }
            for (auto& child : node.Children()) {
                visit(*child);
            }
        };
        visit(canvas->GetNode());
        out.insert(out.end(), found.begin(), found.end());
    }
}

void CanvasPass::Draw() {
    Renderer* renderer = Renderer::Get();
    if (!renderer) {
        return;
    }
    for (Canvas* canvas : Canvas::All()) {
        // Done on each draw, so that a changed screen size takes effect without an event.
        canvas->FitScreen();
        std::optional<glm::vec4> clip;
        // `alpha` is passed by value and so returns to its old value for siblings, while `clip` is
        // shared by the whole walk and must be restored by hand.
        std::function<void(Node&, float)> visit = [&](Node& node, float alpha) {
            if (!node.ActiveSelf()) {
                return;
            }
            if (auto* group = node.GetComponent<CanvasGroup>(); group && group->Enabled()) {
                alpha *= group->alpha;
            }
            // Skips the children as well, as their alpha is multiplied from this one.
            if (alpha <= 0.001f) {
                return;
            }
            CanvasDraw draw{renderer, alpha};
            for (auto& component : node.Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic && graphic->Enabled()) {
                    graphic->Draw(draw);
                }
            }
            // Taken after the node's own graphics are drawn: a mask on this node clips its
            // children, not its own picture.
            std::optional<glm::vec4> outer = clip;
            if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled()) {
                // A mask inside another can only narrow the visible area.
                clip = clip ? Intersect(*clip, mask->ScreenRect()) : mask->ScreenRect();
                renderer->SetClip(&*clip);
            }
            for (auto& child : node.Children()) {
                visit(*child, alpha);
            }
            // Siblings that follow must be drawn under the clip that held before this node; null
            // turns clipping off.
            if (clip != outer) {
                clip = outer;
                renderer->SetClip(clip ? &*clip : nullptr);
            }
        };
        visit(canvas->GetNode(), 1);
    }
}

void CanvasGroup::LateUpdate() {
    // With no picture to follow, the group keeps the alpha it was given.
    if (Graphic* source = followAlpha.Get()) {
        alpha = source->GetColor().a;
    }
}

bool Graphic::Hit(glm::vec2 screenPoint) const {
    const Node& node = GetNode();
    // Testing in the node's own space lets a rotated or scaled graphic be compared with its plain
    // rectangle.
    glm::vec2 local = node.InverseTransformPoint(screenPoint);
    return node.GetRect().Contains(local);
}

}  // namespace Tolvo::Engine
