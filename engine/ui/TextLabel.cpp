/*
 * Turns a text into an image through one shared TextRenderer and draws that image as a tinted
 * sprite. Request gathers the label's settings for both measuring and rendering, so the two agree
 * on wrapping. Draw first refits the height, then renders at the current screen scale and uploads
 * a texture only when the renderer returns a different image.
 */
#include "engine/ui/TextLabel.h"

#include "engine/render/SpriteDraw.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace Tolvo::Engine {
namespace {
std::string& LanguageTag() {
    static std::string tag = "en-US";
    return tag;
}
}  // namespace

void TextLabel::SetLanguage(std::string tag) {
    LanguageTag() = std::move(tag);
}
const std::string& TextLabel::Language() {
    return LanguageTag();
}

TextRenderer& TextLabel::Renderer() {
    static TextRenderer renderer;
    return renderer;
}

void TextLabel::Awake() {
    FitHeightToText();
}

void TextLabel::SetText(std::string value) {
    text = std::move(value);
    FitHeightToText();
}

void TextLabel::FitHeightToText() {
    // An empty text keeps the rectangle's present height.
    if (!fitHeight || text.empty()) {
        return;
    }
    float height = PreferredHeight();
    Node& node = GetNode();
    glm::vec2 size = node.Layout().sizeDelta;
    // Differences of half a unit or less are ignored, so rounding in the measurement does not
    // resize the node again and again.
    if (std::abs(size.y - height) > 0.5f) {
        node.SetSizeDelta({size.x, height});
    }
}

TextRequest TextLabel::Request(float pixelScale) const {
    TextRequest request;
    request.text = text;
    request.richText = richText;
    request.fontSize = fontSize;
    request.pixelScale = pixelScale;
    request.bold = bold;
    request.colour = {1, 1, 1, 1};  // tinted when drawn
    request.language = Language();
    request.rightToLeft = rightToLeft;
    Rect rect = GetNode().GetRect();
    // An unwrapped text passes 0, so the floor of 1 keeps a wrapped label in a collapsed rectangle
    // from passing that same value.
    request.wrapWidth = wrap ? std::max(1.0f, rect.width) : 0;
    request.alignment = horizontal == HorizontalAlignment::Left    ? TextAlignment::Left
                        : horizontal == HorizontalAlignment::Right ? TextAlignment::Right
                                                                   : TextAlignment::Centre;
    request.verticalAlignment = vertical == VerticalAlignment::Top      ? TextVerticalAlignment::Top
                                : vertical == VerticalAlignment::Bottom ? TextVerticalAlignment::Bottom
                                                                        : TextVerticalAlignment::Middle;
    // When the height follows the text, the old height must not influence the layout, so none is
    // given.
    request.boxHeight = fitHeight ? 0 : rect.height;
    request.lineSpacing = lineSpacing;
    return request;
}

// Measured at pixel scale 1, which keeps the answer in canvas units whatever the screen.
float TextLabel::PreferredHeight() {
    TextRequest request = Request(1);
    request.boxHeight = 0;
    return Renderer().Measure(request).size.y;
}

void TextLabel::Draw(const CanvasDraw& draw) {
    if (text.empty()) {
        return;
    }
    Node& node = GetNode();
    // The width may have changed with the screen since the text was set.
    FitHeightToText();
    float pixelScale = draw.renderer->PixelScale() * std::abs(node.LossyScale().y);
    // Whole pixels keep glyphs sharp; tiny scales are not worth a new picture.
    pixelScale = std::max(0.05f, std::round(pixelScale * 64) / 64);
    auto image = Renderer().Render(Request(pixelScale));
    if (!image || image->width == 0) {
        return;
    }
    // Comparing pointers is enough, because holding the shown image keeps its address from being
    // reused.
    if (image != shown) {
        shown = image;
        texture = Texture::FromPixels(image->width, image->height, image->pixels.data());
    }
    if (!texture) {
        return;
    }
    Rect rect = node.GetRect();
    float boxWidth = wrap ? rect.width : image->metrics.size.x;
    float left = rect.x;
    if (!wrap) {
        // An unwrapped line is placed in the rectangle by the alignment.
        float room = rect.width - boxWidth;
        // A line wider than the rectangle makes the room negative, so centred text spills over
        // both sides evenly.
        left += horizontal == HorizontalAlignment::Left    ? 0
                : horizontal == HorizontalAlignment::Right ? room
                                                           : room / 2;
    }
    float top = rect.y + rect.height;
    SpriteDrawing d;
    d.texture = texture.get();
    // The image's offset runs down from the top while y grows upwards: top 100, offset 10 and
    // height 30 give a rectangle from 60 to 90.
    d.rect = {left + image->offset.x, top - image->offset.y - image->size.y, image->size.x, image->size.y};
    d.toScreen = Affine(node.LocalToWorld());
    d.tint = color;
    d.tint.a *= draw.alpha;
    DrawSprite(*draw.renderer, d);
}

}  // namespace Tolvo::Engine
