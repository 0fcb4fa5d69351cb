#pragma once
// A text on a canvas, laid out in its node's rectangle: wrapped to its width
// and aligned within it, in the run's language, optionally right to left and
// with rich text tags (<b>, <size=170%>).

#include "engine/render/Texture.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Tolvo::Engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

class TextLabel : public Graphic {
public:
    static void Describe(Type<TextLabel>& type) {
        DescribeBase(type);
        type.Setting("text", &TextLabel::text)
            .Setting("fontSize", &TextLabel::fontSize)
            .Setting("bold", &TextLabel::bold)
            .Setting("richText", &TextLabel::richText)
            .Setting("alignment", &TextLabel::horizontal)
            .Setting("verticalAlignment", &TextLabel::vertical)
            .Setting("wrap", &TextLabel::wrap)
            .Setting("lineSpacing", &TextLabel::lineSpacing)
            .Setting("fitHeight", &TextLabel::fitHeight);
    }

    void Awake() override;
    void Draw(const CanvasDraw& draw) override;

    const std::string& Text() const { return text; }
    /// Takes a new text; a label that fits its height grows or shrinks to it at once, so that a
    /// scrolled page knows its length before it is first drawn.
    void SetText(std::string value);
    HorizontalAlignment Alignment() const { return horizontal; }
    void SetAlignment(HorizontalAlignment alignment) { horizontal = alignment; }
    VerticalAlignment GetVerticalAlignment() const { return vertical; }
    bool IsRightToLeft() const { return rightToLeft; }
    void SetRightToLeft(bool rtl) { rightToLeft = rtl; }
    void SetRichText(bool rich) { richText = rich; }
    void SetFontSize(float size) { fontSize = size; }
    /// The height the text needs at the rectangle's width, canvas units.
    float PreferredHeight();

    /// The language of every text in this run (BCP 47, such as "de-DE").
    static void SetLanguage(std::string tag);
    static const std::string& Language();
    /// The one text renderer of the run.
    static TextRenderer& Renderer();

private:
    TextRequest Request(float pixelScale) const;
    /// With fitHeight, sets the rectangle's height to the text's.
    void FitHeightToText();

    std::string text;
    float fontSize = 64;
    bool bold = false;
    bool richText = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    bool wrap = true;
    float lineSpacing = 1;
    /// The rectangle grows to the text's height (for scrolled pages).
    bool fitHeight = false;
    bool rightToLeft = false;

    std::shared_ptr<const TextImage> shown;
    std::shared_ptr<Texture> texture;
};

}  // namespace Tolvo::Engine
