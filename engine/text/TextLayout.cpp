#include "engine/text/TextLayout.h"

#include "engine/core/Log.h"
#include "engine/text/FontChoice.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Tolvo::Engine {
namespace {

/// Cairo makes no image surface wider or taller than this.
constexpr int largestBitmapSide = 32767;
/// Pixels of room around the ink for antialiasing.
constexpr int inkMargin = 1;
/// The largest em, in pixels, a font is asked for; keeps sizes in range of
/// Pango's integer units.
constexpr double largestFontPixels = 16384;
constexpr double percent = 100;
/// Bytes a layout holds for each byte of text, roughly (glyphs, clusters,
/// attributes), and for itself.
constexpr std::size_t layoutBytesPerTextByte = 32;
constexpr std::size_t layoutBaseBytes = 2048;

constexpr std::uint16_t ToPangoColour(std::uint32_t channel) {
    return static_cast<std::uint16_t>(channel * 257);  // 0..255 to 0..65535
}

/// Pango units for a length in pixels, kept within the range of an int.
int PangoUnits(double pixels) {
    constexpr double largest = INT_MAX / 2.0;
    return static_cast<int>(std::lround(std::clamp(pixels * PANGO_SCALE, 0.0, largest)));
}

double FontPixels(double canvasUnits, double pixelScale) {
    return std::min(canvasUnits * pixelScale, largestFontPixels);
}

double ToPixels(int pangoUnits) {
    return static_cast<double>(pangoUnits) / PANGO_SCALE;
}

PangoAlignment ToPango(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return PANGO_ALIGN_LEFT;
        case TextAlignment::Centre:
            return PANGO_ALIGN_CENTER;
        case TextAlignment::Right:
            return PANGO_ALIGN_RIGHT;
    }
    return PANGO_ALIGN_LEFT;
}

PangoAttribute* ToAttribute(const RichTextSpan& span, const TextRequest& request) {
    switch (span.style) {
        case RichTextStyle::Bold:
            return pango_attr_weight_new(PANGO_WEIGHT_BOLD);
        case RichTextStyle::Italic:
            return pango_attr_style_new(PANGO_STYLE_ITALIC);
        case RichTextStyle::SizePercent:
            return pango_attr_size_new_absolute(
                PangoUnits(FontPixels(request.fontSize * span.size / percent, request.pixelScale)));
        case RichTextStyle::SizeUnits:
            return pango_attr_size_new_absolute(PangoUnits(FontPixels(span.size, request.pixelScale)));
        case RichTextStyle::Colour:
            return pango_attr_foreground_new(ToPangoColour((span.colour >> 16) & 0xFF),
                                             ToPangoColour((span.colour >> 8) & 0xFF),
                                             ToPangoColour(span.colour & 0xFF));
    }
    return nullptr;
}

PangoHandle<PangoFontDescription> FontFor(const TextRequest& request) {
    PangoHandle<PangoFontDescription> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), FontChoice::FamiliesFor(request.language).c_str());
    pango_font_description_set_absolute_size(font.get(),
                                             PangoUnits(FontPixels(request.fontSize, request.pixelScale)));
    pango_font_description_set_weight(font.get(), request.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return font;
}

std::uint8_t Channel(std::uint32_t pixel, int shift, float alpha) {
    float value = static_cast<float>((pixel >> shift) & 0xFF) * alpha;
    return static_cast<std::uint8_t>(std::lround(value));
}

}  // namespace

TextLayout::TextLayout(PangoContext* context, const TextRequest& request) : request(request) {
    this->request.text.clear();
    bool changed = false;
    std::string valid = Utf8::MakeValid(request.text, changed);
    textWasValid = !changed;
    // Only line feeds break lines. A carriage return (such as one left at the
    // end of a line of a table saved with CR LF line ends) shows nothing;
    // the layout would otherwise start an empty line after it.
    std::erase(valid, '\r');

    PangoHandle<PangoAttrList> attributes(pango_attr_list_new());
    if (request.richText) {
        RichText rich = RichText::Parse(valid);
        shownText = std::move(rich.plainText);
        for (const RichTextSpan& span : rich.spans) {
            PangoAttribute* attribute = ToAttribute(span, request);
            attribute->start_index = static_cast<guint>(span.start);
            attribute->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(attributes.get(), attribute);
        }
    } else {
        shownText = std::move(valid);
    }

    layout.reset(pango_layout_new(context));
    PangoLayout* raw = layout.get();
    // The direction comes from the request, never from the first letter, so
    // that left and right alignment mean the same in every language.
    pango_layout_set_auto_dir(raw, FALSE);
    pango_layout_set_font_description(raw, FontFor(request).get());
    pango_layout_set_alignment(raw, ToPango(request.alignment));
    if (request.wrapWidth > 0) {
        pango_layout_set_width(raw, PangoUnits(request.wrapWidth * request.pixelScale));
        pango_layout_set_wrap(raw, PANGO_WRAP_WORD_CHAR);
    }
    if (request.lineSpacing != 1) {
        pango_layout_set_line_spacing(raw, std::max(request.lineSpacing, 0.0f));
    }
    pango_layout_set_text(raw, shownText.data(), static_cast<int>(shownText.size()));
    pango_layout_set_attributes(raw, attributes.get());
    Measure();
}

void TextLayout::Measure() {
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    double scale = request.pixelScale;
    metrics.size = {ToPixels(logical.width) / scale, ToPixels(logical.height) / scale};
    metrics.lineCount = pango_layout_get_line_count(layout.get());
    metrics.unknownGlyphs = pango_layout_get_unknown_glyphs_count(layout.get());

    PangoHandle<PangoLayoutIter> runs(pango_layout_get_iter(layout.get()));
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get());
        if (run == nullptr || run->item->analysis.font == nullptr) {
            continue;
        }
        PangoHandle<PangoFontDescription> font(pango_font_describe(run->item->analysis.font));
        const char* family = pango_font_description_get_family(font.get());
        std::vector<std::string>& families = metrics.fontFamilies;
        if (family != nullptr && std::find(families.begin(), families.end(), family) == families.end()) {
            families.emplace_back(family);
        }
    } while (pango_layout_iter_next_run(runs.get()));
}

std::size_t TextLayout::EstimatedBytes() const {
    return layoutBaseBytes + shownText.size() * layoutBytesPerTextByte;
}

TextImage TextLayout::Draw() const {
    TextImage image;
    image.metrics = metrics;
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    if (ink.width <= 0 || ink.height <= 0) {
        return image;
    }

    // Where the layout's origin lies from the box's top-left corner, in
    // whole pixels. A wrapped layout is as wide as its box and aligns its
    // lines itself; an unwrapped one is as wide as its widest line.
    double scale = request.pixelScale;
    double textHeight = ToPixels(logical.height);
    double boxHeight = request.boxHeight > 0 ? request.boxHeight * scale : textHeight;
    double textTop = 0;
    if (request.verticalAlignment == TextVerticalAlignment::Middle) {
        textTop = (boxHeight - textHeight) / 2;
    } else if (request.verticalAlignment == TextVerticalAlignment::Bottom) {
        textTop = boxHeight - textHeight;
    }
    double originX = request.wrapWidth > 0 ? 0 : std::round(-ToPixels(logical.x));
    double originY = std::round(textTop - ToPixels(logical.y));

    double left = std::floor(originX + ToPixels(ink.x)) - inkMargin;
    double top = std::floor(originY + ToPixels(ink.y)) - inkMargin;
    double right = std::ceil(originX + ToPixels(ink.x + ink.width)) + inkMargin;
    double bottom = std::ceil(originY + ToPixels(ink.y + ink.height)) + inkMargin;
    if (right - left > largestBitmapSide || bottom - top > largestBitmapSide) {
        Log::Error("Text \"{}\" would need a bitmap of {} by {} pixels, more than {} a side; it is not drawn",
                   Utf8::Excerpt(shownText), right - left, bottom - top, largestBitmapSide);
        return image;
    }
    int width = static_cast<int>(right - left);
    int height = static_cast<int>(bottom - top);

    PangoHandle<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        Log::Error("No bitmap of {} by {} pixels for text \"{}\": {}", width, height,
                   Utf8::Excerpt(shownText), cairo_status_to_string(cairo_surface_status(surface.get())));
        return image;
    }
    {
        PangoHandle<cairo_t> cairo(cairo_create(surface.get()));
        cairo_translate(cairo.get(), originX - left, originY - top);
        // Drawn opaque and faded afterwards, so that overlapping glyphs (joined
        // letters, stacked marks) do not show darker where they overlap.
        cairo_set_source_rgb(cairo.get(), request.colour.r, request.colour.g, request.colour.b);
        pango_cairo_show_layout(cairo.get(), layout.get());
    }
    cairo_surface_flush(surface.get());

    // Cairo's pixels are premultiplied 32-bit words 0xAARRGGBB; the image's
    // are the bytes R, G, B, A.
    float alpha = std::clamp(request.colour.a, 0.0f, 1.0f);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* out = image.pixels.data();
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = row[x];
            *out++ = Channel(pixel, 16, alpha);
            *out++ = Channel(pixel, 8, alpha);
            *out++ = Channel(pixel, 0, alpha);
            *out++ = Channel(pixel, 24, alpha);
        }
    }
    image.width = width;
    image.height = height;
    image.size = glm::vec2(width, height) / static_cast<float>(scale);
    image.offset = glm::vec2(left, top) / static_cast<float>(scale);
    return image;
}

}  // namespace Tolvo::Engine
