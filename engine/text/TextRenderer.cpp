#include "engine/text/TextRenderer.h"

#include "engine/core/Log.h"
#include "engine/text/PangoHandle.h"
#include "engine/text/TextCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace Tolvo::Engine {
namespace {

/// The language of a request that names none.
constexpr const char* defaultLanguage = "en-US";

/// A short text in each of the game's scripts, to load its faces with.
struct WarmText {
    /// The languages written in the script, by their first subtag; empty for Latin, which every
    /// language shows (digits, names).
    std::array<std::string_view, 2> writtenIn;
    const char* language;
    const char* text;
    bool rightToLeft;
};
constexpr std::array<WarmText, 6> warmTexts = {{
    {{}, "en-US", "Play 0123 äệ", false},  // Latin with Vietnamese marks
    {{"ru", "uk"}, "ru-RU", "Играть", false},
    {{"ar"}, "ar-SA", "العب 12", true},
    {{"hi"}, "hi-IN", "खेलें", false},
    {{"ja"}, "ja-JP", "遊ぶ。", false},
    {{"ko"}, "ko-KR", "놀기", false},
}};

/// Whether texts in a language (a culture, "uk-UA") show the script of a warm text; any language
/// when empty.
bool Shows(std::string_view language, const WarmText& warm) {
    if (language.empty() || warm.writtenIn[0].empty()) {
        return true;
    }
    std::string_view first = language.substr(0, language.find_first_of("-_"));
    return std::find(warm.writtenIn.begin(), warm.writtenIn.end(), first) != warm.writtenIn.end();
}
/// The size warm texts are drawn at, in pixels.
constexpr float warmFontPixels = 40;

bool IsDrawable(const TextRequest& request) {
    const glm::vec4& colour = request.colour;
    bool finite = std::isfinite(request.wrapWidth) && std::isfinite(request.boxHeight) &&
                  std::isfinite(request.lineSpacing) && std::isfinite(colour.r) && std::isfinite(colour.g) &&
                  std::isfinite(colour.b) && std::isfinite(colour.a);
    return finite && std::isfinite(request.fontSize) && request.fontSize > 0 &&
           std::isfinite(request.pixelScale) && request.pixelScale > 0;
}

}  // namespace

struct TextRenderer::State {
    /// What the cache keeps for one request.
    struct Entry {
        TextMetrics metrics;
        std::unique_ptr<TextLayout> layout;  // until the text is drawn
        std::shared_ptr<const TextImage> image;
    };

    explicit State(std::size_t cacheBytes) : fontMap(pango_cairo_font_map_new()), cache(cacheBytes) {
        undrawn.image = std::make_shared<const TextImage>();
    }

    /// One context for each language and direction: a layout made in a
    /// context is laid out anew whenever that context changes.
    PangoContext* ContextFor(const std::string& language, bool rightToLeft) {
        auto key = std::make_pair(language.empty() ? std::string(defaultLanguage) : language, rightToLeft);
        auto found = contexts.find(key);
        if (found != contexts.end()) {
            return found->second.get();
        }
        PangoHandle<PangoContext> context(pango_font_map_create_context(fontMap.get()));
        PangoHandle<cairo_font_options_t> options(cairo_font_options_create());
        // Unhinted metrics and unrounded positions: a text measures the same
        // in canvas units at every window size.
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), FALSE);
        // The language picks the faces' glyph forms (Han in Japanese and Korean).
        pango_context_set_language(context.get(), pango_language_from_string(key.first.c_str()));
        pango_context_set_base_dir(context.get(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        PangoContext* raw = context.get();
        contexts.emplace(std::move(key), std::move(context));
        return raw;
    }

    std::unique_ptr<TextLayout> Lay(const TextRequest& request) {
        ++layoutCount;
        return std::make_unique<TextLayout>(ContextFor(request.language, request.rightToLeft), request);
    }

    /// The cache's entry for a request, laid out now if it was not kept.
    Entry& EntryFor(const TextRequest& request) {
        if (Entry* kept = cache.Find(request)) {
            return *kept;
        }
        if (!IsDrawable(request)) {
            // Not kept: a number that is not a number equals no other.
            if (undrawnTexts.insert(request.text).second) {
                Log::Warning(
                    "Text \"{}\" has no drawable size (font size {}, pixel scale {}); it is not shown",
                    Utf8::Excerpt(request.text), request.fontSize, request.pixelScale);
            }
            return undrawn;
        }
        Entry entry;
        entry.layout = Lay(request);
        entry.metrics = entry.layout->Metrics();
        Report(*entry.layout, request);
        std::size_t bytes = entry.layout->EstimatedBytes();
        return cache.Insert(request, std::move(entry), bytes);
    }

    static void Report(const TextLayout& layout, const TextRequest& request) {
        if (!layout.TextWasValid()) {
            Log::Warning("Text \"{}\" is not valid UTF-8; the bad bytes show as replacement marks",
                         Utf8::Excerpt(layout.ShownText()));
        }
        if (layout.Metrics().unknownGlyphs > 0) {
            Log::Warning("Text \"{}\" in {} has {} characters that no font shows",
                         Utf8::Excerpt(layout.ShownText()), request.language, layout.Metrics().unknownGlyphs);
        }
    }

    PangoHandle<PangoFontMap> fontMap;
    std::map<std::pair<std::string, bool>, PangoHandle<PangoContext>> contexts;
    TextCache<Entry> cache;
    Entry undrawn;                                 // for every request that cannot be drawn
    std::unordered_set<std::string> undrawnTexts;  // warned about once each
    int layoutCount = 0;
    std::size_t warmed = 0;  // scripts loaded by WarmStep
};

TextRenderer::TextRenderer(std::size_t cacheBytes) : state(std::make_unique<State>(cacheBytes)) {}

TextRenderer::~TextRenderer() = default;

std::shared_ptr<const TextImage> TextRenderer::Render(const TextRequest& request) {
    State::Entry& entry = state->EntryFor(request);
    if (entry.image) {
        return entry.image;
    }
    auto image = std::make_shared<const TextImage>(entry.layout->Draw());
    entry.image = image;
    entry.layout.reset();
    state->cache.Resize(request, image->pixels.size() + request.text.size());
    return image;
}

TextMetrics TextRenderer::Measure(const TextRequest& request) {
    return state->EntryFor(request).metrics;
}

bool TextRenderer::WarmStep(std::string_view language) {
    while (state->warmed < warmTexts.size() && !Shows(language, warmTexts[state->warmed])) {
        ++state->warmed;
    }
    if (state->warmed >= warmTexts.size()) {
        return false;
    }
    const WarmText& warm = warmTexts[state->warmed++];
    TextRequest request;
    request.text = warm.text;
    request.language = warm.language;
    request.rightToLeft = warm.rightToLeft;
    request.fontSize = warmFontPixels;
    for (bool bold : {false, true}) {
        request.bold = bold;
        state->Lay(request)->Draw();
    }
    return state->warmed < warmTexts.size();
}

void TextRenderer::Warm() {
    while (WarmStep({})) {
    }
}

int TextRenderer::LayoutCount() const {
    return state->layoutCount;
}

std::size_t TextRenderer::CachedCount() const {
    return state->cache.Count();
}

std::size_t TextRenderer::CachedBytes() const {
    return state->cache.Bytes();
}

void TextRenderer::ClearCache() {
    state->cache.Clear();
}

}  // namespace Tolvo::Engine
