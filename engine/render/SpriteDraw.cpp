/*
 * Turns one sprite drawing into textured quads or a triangle fan for the renderer. DrawSprite
 * picks the texture and its part of the page, then takes the first case that fits: partial fill,
 * tiling, nine-slice or one plain quad. Shapes are worked out in the drawing's local units, y up,
 * beside fractions from 0 to 1 across the picture; toScreen maps the points and Uv turns the
 * fractions into page coordinates. Picking a sprite's frame also marks its page as drawn and may
 * read it from disk.
 */
#include "engine/render/SpriteDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tolvo::Engine {

// glm indexes columns first, so m[3] is the translation; as the third column here it is added by
// the 1 that Map appends to a point. Depth is dropped.
glm::mat3 Affine(const glm::mat4& m) {
    return glm::mat3(glm::vec3(m[0][0], m[0][1], 0), glm::vec3(m[1][0], m[1][1], 0),
                     glm::vec3(m[3][0], m[3][1], 1));
}

namespace {

glm::vec2 Map(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1));
}

struct Frame {
    const Texture* texture;
    glm::vec2 uvMin;
    glm::vec2 uvMax;
};

Frame PickFrame(const SpriteDrawing& d) {
    // A texture given directly wins over the sprite and is used whole.
    if (d.texture) {
        return {d.texture, {0, 0}, {1, 1}};
    }
    const SpriteFrame* frame = d.sprite ? d.sprite->FrameFor(d.pixelsPerUnit) : nullptr;
    if (!frame) {
        return {nullptr, {0, 0}, {1, 1}};
    }
    return {frame->PageTexture(), frame->uvMin, frame->uvMax};
}

/// Texture coordinates for a point of the rectangle given as 0..1 from the lower left.
glm::vec2 Uv(const Frame& f, glm::vec2 t, bool flipX, bool flipY) {
    if (flipX) {
        t.x = 1 - t.x;
    }
    if (flipY) {
        t.y = 1 - t.y;
    }
    // Fractions count up from the bottom and page coordinates down from the top, so y runs from
    // uvMax to uvMin: between 0.25 and 0.5, fraction 0 gives 0.5. Flipping the fraction beforehand
    // keeps the result inside the frame's part of the page.
    return {f.uvMin.x + (f.uvMax.x - f.uvMin.x) * t.x, f.uvMax.y + (f.uvMin.y - f.uvMax.y) * t.y};
}

void Quad(Renderer& r, const SpriteDrawing& d, const Frame& f, glm::vec2 p0, glm::vec2 p1, glm::vec2 t0,
          glm::vec2 t1) {
    std::array<glm::vec2, 4> corners = {Map(d.toScreen, {p0.x, p0.y}), Map(d.toScreen, {p1.x, p0.y}),
                                        Map(d.toScreen, {p1.x, p1.y}), Map(d.toScreen, {p0.x, p1.y})};
    std::array<glm::vec2, 4> uvs = {
        Uv(f, {t0.x, t0.y}, d.flipX, d.flipY), Uv(f, {t1.x, t0.y}, d.flipX, d.flipY),
        Uv(f, {t1.x, t1.y}, d.flipX, d.flipY), Uv(f, {t0.x, t1.y}, d.flipX, d.flipY)};
    r.DrawQuad(f.texture, corners, uvs, d.tint);
}

void DrawSliced(Renderer& r, const SpriteDrawing& d, const Frame& f) {
    const Sprite& s = *d.sprite;
    // Borders in local units, shrunk when the rectangle is smaller than them.
    float left = s.slice.x * d.unitsPerCanvasUnit;
    float top = s.slice.y * d.unitsPerCanvasUnit;
    float right = s.slice.z * d.unitsPerCanvasUnit;
    float bottom = s.slice.w * d.unitsPerCanvasUnit;
    // Borders of 30 and 30 in a width of 40 shrink by 2/3 to 20 each, leaving no middle. The 0.001
    // avoids dividing by zero when there are no borders.
    float shrinkX = std::min(1.0f, d.rect.width / std::max(0.001f, left + right));
    float shrinkY = std::min(1.0f, d.rect.height / std::max(0.001f, top + bottom));
    left *= shrinkX;
    right *= shrinkX;
    top *= shrinkY;
    bottom *= shrinkY;
    float xs[4] = {d.rect.x, d.rect.x + left, d.rect.x + d.rect.width - right, d.rect.x + d.rect.width};
    float ys[4] = {d.rect.y, d.rect.y + bottom, d.rect.y + d.rect.height - top, d.rect.y + d.rect.height};
    // These use the unshrunk borders, so a shrunk border shows its whole picture, squeezed. In vs
    // the bottom border comes first, to match ys.
    float us[4] = {0, s.slice.x / s.size.x, 1 - s.slice.z / s.size.x, 1};
    float vs[4] = {0, s.slice.w / s.size.y, 1 - s.slice.y / s.size.y, 1};
    for (int iy = 0; iy < 3; ++iy) {
        for (int ix = 0; ix < 3; ++ix) {
            // Leaves out cells without area, such as a missing border or a middle squeezed away.
            if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) {
                continue;
            }
            Quad(r, d, f, {xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, {us[ix], vs[iy]},
                 {us[ix + 1], vs[iy + 1]});
        }
    }
}

void DrawTiled(Renderer& r, const SpriteDrawing& d, const Frame& f) {
    glm::vec2 tile = d.sprite->size * d.unitsPerCanvasUnit;
    if (tile.x <= 0 || tile.y <= 0) {
        return;
    }
    // Whole tiles from the lower left; the last row and column are cut.
    constexpr int maxTiles = 4096;
    int count = 0;
    // The margin keeps rounding from adding a sliver of a tile at the end. A width of 300 with
    // tiles of 128 gives tiles at 0, 128 and 256, the last cut to 44 and showing 44/128 of the
    // picture.
    for (float y = d.rect.y; y < d.rect.y + d.rect.height - 1e-3f; y += tile.y) {
        for (float x = d.rect.x; x < d.rect.x + d.rect.width - 1e-3f; x += tile.x) {
            // Bounds the work for tiny tiles in a large rectangle; rows fill from the bottom, so
            // what is left undrawn is at the top.
            if (++count > maxTiles) {
                return;
            }
            float w = std::min(tile.x, d.rect.x + d.rect.width - x);
            float h = std::min(tile.y, d.rect.y + d.rect.height - y);
            Quad(r, d, f, {x, y}, {x + w, y + h}, {0, 0}, {w / tile.x, h / tile.y});
        }
    }
}

void DrawRadial(Renderer& r, const SpriteDrawing& d, const Frame& f) {
    float amount = std::clamp(d.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) {
        return;
    }
    // A fan from the centre, clipped to the rectangle: walk the angle in small
    // steps and project each ray onto the rectangle's edge.
    constexpr float pi = std::numbers::pi_v<float>;
    const float startAngles[4] = {-pi / 2, 0, pi / 2, pi};  // bottom, right, top, left
    float start = startAngles[std::clamp(d.fillOrigin, 0, 3)];
    // Angles grow counterclockwise with y up, hence the minus for clockwise: origin 1 with amount
    // 0.25 sweeps from the right edge down to the bottom.
    float sweep = amount * 2 * pi * (d.fillClockwise ? -1.0f : 1.0f);
    int steps = std::max(2, static_cast<int>(std::ceil(amount * 64)));
    std::vector<glm::vec2> points;
    std::vector<glm::vec2> uvs;
    std::vector<int> indices;
    points.push_back(Map(d.toScreen, d.rect.Center()));
    uvs.push_back(Uv(f, {0.5f, 0.5f}, d.flipX, d.flipY));
    for (int i = 0; i <= steps; ++i) {
        float angle = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        glm::vec2 dir(std::cos(angle), std::sin(angle));
        // Distance along the ray to the sides of a unit square around the centre; the nearer side
        // is the one hit. At 45 degrees both are about 0.707, which lands on the corner (1, 1).
        // The huge value stands for a ray parallel to those sides.
        float tx = std::abs(dir.x) > 1e-6f ? 0.5f / std::abs(dir.x) : 1e9f;
        float ty = std::abs(dir.y) > 1e-6f ? 0.5f / std::abs(dir.y) : 1e9f;
        glm::vec2 t = glm::vec2(0.5f) + dir * std::min(tx, ty);
        glm::vec2 local(d.rect.x + t.x * d.rect.width, d.rect.y + t.y * d.rect.height);
        points.push_back(Map(d.toScreen, local));
        uvs.push_back(Uv(f, t, d.flipX, d.flipY));
        // Point 0 is the centre and edge point i sits at i + 1, so each triangle joins the
        // previous edge point to this one; the first has no previous.
        if (i > 0) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
    }
    r.DrawTriangles(f.texture, points, uvs, d.tint, indices);
}

}  // namespace

void DrawSprite(Renderer& renderer, const SpriteDrawing& d) {
    Frame frame = PickFrame(d);
    // Stops only when a picture was asked for and has no texture; a drawing that names neither
    // sprite nor texture goes on with a null one.
    if (!frame.texture && (d.sprite || d.texture)) {
        return;
    }
    // A partial fill ignores tiling and slicing; at 1 or more the drawing falls through and keeps
    // them.
    if (d.filled && d.fillAmount < 1) {
        if (d.fillMethod == FillMethod::Radial360) {
            DrawRadial(renderer, d, frame);
            return;
        }
        float amount = std::clamp(d.fillAmount, 0.0f, 1.0f);
        glm::vec2 p0 = d.rect.Min();
        glm::vec2 p1 = d.rect.Max();
        glm::vec2 t0{0, 0};
        glm::vec2 t1{1, 1};
        if (d.fillMethod == FillMethod::Horizontal) {
            // Rectangle and picture are cut by the same share, so the picture is uncovered rather
            // than squeezed. For width 200, amount 0.25 and a nonzero origin, the right 50 units
            // show fractions 0.75 to 1.
            if (d.fillOrigin == 0) {
                p1.x = p0.x + d.rect.width * amount;
                t1.x = amount;
            } else {
                p0.x = p1.x - d.rect.width * amount;
                t0.x = 1 - amount;
            }
        } else if (d.fillOrigin == 0) {
            p1.y = p0.y + d.rect.height * amount;
            t1.y = amount;
        } else {
            p0.y = p1.y - d.rect.height * amount;
            t0.y = 1 - amount;
        }
        Quad(renderer, d, frame, p0, p1, t0, t1);
        return;
    }
    if (d.tiled && d.sprite) {
        DrawTiled(renderer, d, frame);
        return;
    }
    // Both the drawing and the sprite must be sliced; otherwise the picture is stretched as one
    // quad.
    if (d.sliced && d.sprite && d.sprite->sliced) {
        DrawSliced(renderer, d, frame);
        return;
    }
    Quad(renderer, d, frame, d.rect.Min(), d.rect.Max(), {0, 0}, {1, 1});
}

}  // namespace Tolvo::Engine
