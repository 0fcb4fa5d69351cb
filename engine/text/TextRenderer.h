#pragma once
// Draws the user interface's texts in the game's faces, in all of its
// languages, into bitmaps that a text field uploads and shows. Layout and
// shaping (joining Arabic letters, Devanagari clusters, bidirectional order,
// line breaks) are done here; the caller places the picture by its box.
//
// Use from the main thread only. One renderer serves the whole run:
//
//     TextRenderer renderer;
//     // after the first frame is on screen, one call a frame until it says no more:
//     renderer.WarmStep("ja-JP");
//     // a text field, when its text, style or the window's height changes:
//     std::shared_ptr<const TextImage> image = renderer.Render(request);
//     // a layout row or scroll view sizing itself to the same text:
//     TextMetrics metrics = renderer.Measure(request);
//
// Asking again for an equal request returns the kept result without laying
// the text out again. A request that cannot be drawn (no positive size, a
// picture too large for a bitmap) logs why and gives an empty image.

#include "engine/text/TextImage.h"
#include "engine/text/TextMetrics.h"
#include "engine/text/TextRequest.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace Tolvo::Engine {

/// The one text renderer of the game, with its fonts and its cache.
class TextRenderer {
public:
    /// What the cache may hold before it drops the least recently used texts.
    static constexpr std::size_t defaultCacheBytes = std::size_t{64} << 20;

    explicit TextRenderer(std::size_t cacheBytes = defaultCacheBytes);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// The text drawn and placed in its box. The image stays valid as long as
    /// the caller holds it, also after the cache has dropped it.
    std::shared_ptr<const TextImage> Render(const TextRequest& request);

    /// The text's size without drawing it; a later Render of the same request
    /// reuses this layout.
    TextMetrics Measure(const TextRequest& request);

    /// Loads the faces of one script more by laying out and drawing a short
    /// text in it (the first text of a face costs up to a few hundred
    /// milliseconds): of Latin, which every language shows, and of the
    /// script of `language` (a culture such as "ja-JP"; every script when
    /// empty), and no other, whose faces would only take memory. Returns
    /// false once they are loaded. Call it once a frame after the first
    /// frame has been shown, or call Warm.
    bool WarmStep(std::string_view language);
    /// Every script at once.
    void Warm();

    /// Texts laid out since the renderer was made, warming included; cache hits do not count.
    int LayoutCount() const;
    std::size_t CachedCount() const;
    std::size_t CachedBytes() const;
    void ClearCache();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Tolvo::Engine
