#pragma once
// One text laid out by Pango for one request: measured at once, drawn on
// demand. The renderer keeps it between a Measure and a Render of the same
// request, so the text is laid out once.

#include "engine/text/PangoHandle.h"
#include "engine/text/TextImage.h"
#include "engine/text/TextMetrics.h"
#include "engine/text/TextRequest.h"

#include <cstddef>
#include <string>

namespace Tolvo::Engine {

/// A laid-out text, ready to be drawn into a bitmap.
class TextLayout {
public:
    /// Lays out a request whose sizes are positive, in a context set to the
    /// request's language and direction. Invalid UTF-8 is shown as
    /// replacement marks; `textWasValid` tells whether any were needed.
    TextLayout(PangoContext* context, const TextRequest& request);

    const TextMetrics& Metrics() const { return metrics; }
    bool TextWasValid() const { return textWasValid; }
    /// The text as shown, for messages.
    const std::string& ShownText() const { return shownText; }
    /// A rough size of what the layout holds, for the cache's budget.
    std::size_t EstimatedBytes() const;

    /// Draws the text placed in its box. If the bitmap would be too large to
    /// make, logs an error and returns an image with no pixels.
    TextImage Draw() const;

private:
    void Measure();

    PangoHandle<PangoLayout> layout;
    TextRequest request;  // with the text left out: the layout holds it
    std::string shownText;
    bool textWasValid = true;
    TextMetrics metrics;
};

}  // namespace Tolvo::Engine
