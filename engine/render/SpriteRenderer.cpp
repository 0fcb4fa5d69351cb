/*
 * Draws the world drawables of a list of scenes, back to front, through the main camera.
 * WorldPass::Draw walks the node trees with Collect, which files an Item for each enabled drawable
 * and sorting group into the shared Gathered lists; DrawItems then sorts those lists and calls
 * DrawWorld on the drawables. Gathering has to finish before drawing starts, since the order
 * depends on every item. SpriteRenderer uses one LocalRect for both its drawing and its bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteDraw.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace Tolvo::Engine {

// Places the picture so that its pivot falls on the node's origin. At 256 canvas units to a world
// unit, a 512 by 256 sprite with pivot (0.5, 0) gives x -1, y 0, width 2, height 1.
Rect SpriteRenderer::LocalRect() const {
    if (!sprite) {
        return {};
    }
    if (drawMode == SpriteDrawMode::Sliced) {
        glm::vec2 pivot = sprite->NormalizedPivot();
        return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    }
    glm::vec2 worldSize = sprite->size / canvasUnitsPerWorldUnit;
    glm::vec2 pivot = sprite->NormalizedPivot();
    return {-worldSize.x * pivot.x, -worldSize.y * pivot.y, worldSize.x, worldSize.y};
}

void SpriteRenderer::DrawWorld(const WorldView& view) {
    if (!sprite) {
        return;
    }
    glm::mat3 local = Affine(GetNode().LocalToWorld());
    SpriteDrawing d;
    d.sprite = sprite.sprite;
    // Looked up by name on each draw, so the picture returns as soon as the texture is cleared.
    // The sprite is still needed, because it gives the rectangle.
    if (Texture* texture = textureName.empty() ? nullptr : RenderTextures::Get(textureName)) {
        d.sprite = nullptr;
        d.texture = texture;
    }
    d.rect = LocalRect();
    // Mirrors the rectangle about the node's origin, not its own middle: one spanning -0.5 to 1.5
    // moves to -1.5 to 0.5, which keeps an off-centre pivot in place.
    if (flipX) {
        d.rect.x = -(d.rect.x + d.rect.width);
    }
    d.toScreen = view.worldToScreen * local;
    d.tint = color;
    glm::vec2 lossy = GetNode().LossyScale();
    // Vertical scale stands for both axes, and abs keeps a mirrored node from giving a negative
    // density.
    d.pixelsPerUnit = view.pixelsPerWorldUnit * std::abs(lossy.y) / canvasUnitsPerWorldUnit;
    d.unitsPerCanvasUnit = 1 / canvasUnitsPerWorldUnit;
    d.sliced = d.sprite && drawMode == SpriteDrawMode::Sliced;
    d.flipX = flipX;
    d.flipY = flipY;
    if (Renderer* renderer = Renderer::Get()) {
        DrawSprite(*renderer, d);
    }
}

bool SpriteRenderer::IsShowingTexture() const {
    return !textureName.empty() && RenderTextures::Get(textureName) != nullptr;
}

// The node's origin decides depth, not the picture's lower edge.
float SpriteRenderer::SortY() const {
    return GetNode().WorldPosition().y;
}

std::pair<glm::vec2, glm::vec2> SpriteRenderer::WorldBounds() const {
    Rect r = LocalRect();
    glm::vec2 corners[4] = {GetNode().TransformPoint(r.Min()), GetNode().TransformPoint({r.x + r.width, r.y}),
                            GetNode().TransformPoint(r.Max()),
                            GetNode().TransformPoint({r.x, r.y + r.height})};
    glm::vec2 lo = corners[0];
    glm::vec2 hi = corners[0];
    for (auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo, hi};
}

bool SpriteRenderer::IsVisible() const {
    Camera* camera = Camera::Main();
    if (!camera || !sprite) {
        return false;
    }
    auto [lo, hi] = WorldBounds();
    glm::vec2 center = glm::vec2(camera->GetNode().WorldPosition());
    glm::vec2 half = camera->HalfExtents();
    return hi.x >= center.x - half.x && lo.x <= center.x + half.x && hi.y >= center.y - half.y &&
           lo.y <= center.y + half.y;
}

std::pair<glm::vec2, glm::vec2> SpriteMask::WorldBounds() const {
    const Node& node = GetNode();
    glm::vec2 half = size / 2.0f;
    glm::vec2 lo(std::numeric_limits<float>::max());
    // lowest is the most negative float; min would be the smallest positive one and spoil bounds
    // left of or below zero.
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    for (glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y),
                             glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y)}) {
        glm::vec2 world = node.TransformPoint(offset + corner);
        lo = glm::min(lo, world);
        hi = glm::max(hi, world);
    }
    return {lo, hi};
}

namespace {

struct Item {
    int layer;
    int order;
    float y;
    int sequence;
    WorldDrawable* drawable = nullptr;
    int group = -1;                    // of a sorting group: its members' list in Gathered::groups
    const SpriteMask* mask = nullptr;  // of a group: clips its members but its own node's
    const Node* node = nullptr;        // of a drawable
};

/// What a frame gathers from the tree, kept from frame to frame so that drawing allocates nothing
/// once the lists have grown to the scene's size.
struct Gathered {
    std::vector<Item> top;
    std::vector<std::vector<Item>> groups;
    std::size_t groupsUsed = 0;
    int sequence = 0;

    void Clear() {
        top.clear();
        for (std::size_t i = 0; i < groupsUsed; ++i) {
            groups[i].clear();
        }
        groupsUsed = 0;
        sequence = 0;
    }
    /// The top list for -1, else a sorting group's members.
    std::vector<Item>& List(int group) { return group < 0 ? top : groups[static_cast<std::size_t>(group)]; }
    // Hands out an index rather than a reference, since growing groups can move the lists.
    int NewGroup() {
        if (groupsUsed == groups.size()) {
            groups.emplace_back();
        }
        return static_cast<int>(groupsUsed++);
    }
};

bool Before(const Item& a, const Item& b) {
    if (a.layer != b.layer) {
        return a.layer < b.layer;
    }
    if (a.order != b.order) {
        return a.order < b.order;
    }
    if (a.y != b.y) {
        return a.y > b.y;  // higher up the screen is further back
    }
    return a.sequence < b.sequence;
}

// Walks depth first, numbering parents before children; an inactive node hides its whole subtree.
// Items go to the list named by into until a node with an enabled SortingGroup opens its own.
void Collect(Node& node, Gathered& gathered, int into) {
    if (!node.ActiveSelf()) {
        return;
    }
    int members = into;
    if (auto* sg = node.GetComponent<SortingGroup>(); sg && sg->Enabled()) {
        Item group;
        group.layer = SortingLayers::Index(sg->SortingLayerName());
        group.order = sg->SortingOrder();
        group.y = node.WorldPosition().y;
        group.sequence = gathered.sequence++;
        group.group = members = gathered.NewGroup();
        group.mask = node.GetComponentInChildren<SpriteMask>();
        if (group.mask && !group.mask->Enabled()) {
            group.mask = nullptr;
        }
        // List is called only after NewGroup, which may have moved the lists.
        gathered.List(into).push_back(group);
    }
    for (auto& component : node.Components()) {
        if (!component->Enabled()) {
            continue;
        }
        if (WorldDrawable* drawable = component->AsWorldDrawable()) {
            Item item{drawable->SortingLayerIndex(),
                      drawable->SortingOrder(),
                      drawable->SortY(),
                      gathered.sequence++,
                      drawable,
                      -1,
                      nullptr,
                      &node};
            gathered.List(members).push_back(item);
        }
    }
    for (auto& child : node.Children()) {
        Collect(*child, gathered, members);
    }
}

/// A mask's rectangle in screen units: left, bottom, width, height.
glm::vec4 ScreenRect(const SpriteMask& mask, const WorldView& view) {
    auto [lo, hi] = mask.WorldBounds();
    glm::vec2 a = glm::vec2(view.worldToScreen * glm::vec3(lo, 1));
    glm::vec2 b = glm::vec2(view.worldToScreen * glm::vec3(hi, 1));
    // Two corners suffice because the map only scales and shifts; min and max keep the width and
    // height from going negative.
    glm::vec2 low = glm::min(a, b);
    glm::vec2 high = glm::max(a, b);
    return {low, high - low};
}

void DrawItems(std::vector<Item>& items, Gathered& gathered, const WorldView& view, bool inGroup,
               const SpriteMask* mask = nullptr) {
    // Every item's sequence differs, so the order is total and a plain sort is stable.
    std::sort(items.begin(), items.end(), [inGroup](const Item& a, const Item& b) {
        if (inGroup && a.layer == b.layer && a.order == b.order) {
            return a.sequence < b.sequence;  // tree order inside a group
        }
        return Before(a, b);
    });
    Renderer* renderer = Renderer::Get();
    for (auto& item : items) {
        if (item.drawable) {
            // The mask's own node is drawn whole. The clip is set and lifted around each drawable,
            // so nothing drawn later inherits it.
            bool clipped = mask && renderer && item.node != &mask->GetNode();
            if (clipped) {
                glm::vec4 rect = ScreenRect(*mask, view);
                renderer->SetClip(&rect);
            }
            item.drawable->DrawWorld(view);
            if (clipped) {
                renderer->SetClip(nullptr);
            }
        } else {
            // The group's members are all drawn at this point, so nothing outside the group can
            // come between them.
            DrawItems(gathered.List(item.group), gathered, view, true, item.mask);
        }
    }
}

}  // namespace

void WorldPass::Draw(Renderer& renderer, const std::vector<Scene*>& scenes) {
    Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    glm::vec2 screen = renderer.ScreenSize();
    float zoom = camera->Zoom();
    glm::vec2 center = glm::vec2(camera->GetNode().WorldPosition());
    WorldView view;
    // Scales by zoom and shifts the camera's centre to mid-screen. With a 1280 by 720 screen, zoom
    // 100 and centre (2, 1), the shift is (440, 260), and the centre maps to (640, 360).
    view.worldToScreen =
        glm::mat3(glm::vec3(zoom, 0, 0), glm::vec3(0, zoom, 0),
                  glm::vec3(screen.x / 2 - center.x * zoom, screen.y / 2 - center.y * zoom, 1));
    view.pixelsPerWorldUnit = zoom * renderer.PixelScale();
    // One set of lists serves every call, so a drawable must not start another Draw from its
    // DrawWorld. The pointers in it are used only within the call that gathered them.
    static Gathered gathered;
    gathered.Clear();
    // Scenes share the top list, so their items mix by layer and order; on full ties the earlier
    // scene is drawn first.
    for (Scene* scene : scenes) {
        if (scene) {
            Collect(scene->Root(), gathered, -1);
        }
    }
    DrawItems(gathered.top, gathered, view, false);
}

}  // namespace Tolvo::Engine
