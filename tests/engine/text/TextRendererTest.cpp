/*
 * Checks text layout and drawing with the real fonts, from a request to its metrics and image.
 * Measure and Render share one cache of laid-out requests, which the later tests watch through the
 * layout count and the identity of the returned images. Sizes and offsets are in canvas units,
 * while an image's width, height and pixels are in device pixels; the request's pixel scale links
 * the two. Exact widths depend on the fonts, so most checks compare one layout with another. The
 * fixture also records warnings, as problems are reported in the log and not thrown.
 */
#include "engine/text/TextRenderer.h"

#include "tests/engine/text/LanguageSamples.h"
#include "tests/engine/text/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Tolvo::Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Tolvo::Engine::Test::languageSamples;
using Tolvo::Engine::Test::LogCapture;

namespace {

TextRequest Request(std::string text) {
    TextRequest request;
    request.text = std::move(text);
    return request;
}

/// The largest value of one channel (0 red .. 3 alpha) in an image.
int Largest(const TextImage& image, int channel) {
    // Starts at the channel's own byte and steps over whole pixels, so alpha reads bytes 3, 7, 11
    // and so on. An image without pixels gives 0.
    int largest = 0;
    for (std::size_t i = channel; i < image.pixels.size(); i += 4) {
        largest = std::max<int>(largest, image.pixels[i]);
    }
    return largest;
}

class TextRendererTest : public testing::Test {
protected:
    // Declared before the renderer, so it already listens while the renderer is built and still
    // does when it is destroyed.
    LogCapture log;
    TextRenderer renderer;
};

}  // namespace

// The proof that every language of the game shows: each sample is laid out
// in regular and bold, with no glyph missing, every glyph from the language's
// own face (never a face that fontconfig would pick by itself).
TEST_F(TextRendererTest, EveryLanguageShowsInItsFaceWithNoMissingGlyph) {
    for (const auto& sample : languageSamples) {
        for (bool bold : {false, true}) {
            TextRequest request = Request(std::string(sample.text));
            request.language = sample.language;
            request.rightToLeft = sample.rightToLeft;
            request.bold = bold;
            TextMetrics metrics = renderer.Measure(request);
            EXPECT_EQ(metrics.unknownGlyphs, 0) << sample.language << (bold ? " bold" : "");
            // Exactly one family is allowed, so a single comma or digit borrowed from another face
            // fails here even though it would be visible.
            EXPECT_THAT(metrics.fontFamilies, ElementsAre(std::string(sample.face)))
                << sample.language << (bold ? " bold" : "");
            EXPECT_EQ(metrics.lineCount, 2) << sample.language;
        }
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(TextRendererTest, ACharacterNoFaceHasIsCountedAndReported) {
    TextMetrics metrics = renderer.Measure(Request("a\u0378b"));  // unassigned code point
    EXPECT_EQ(metrics.unknownGlyphs, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("no font shows"));
}

TEST_F(TextRendererTest, PixelsArePremultipliedRgbaInTheRequestedColour) {
    struct Case {
        const char* text;
        bool richText;
        glm::vec4 colour;
        int largest[4];  // expected largest red, green, blue, alpha
    };
    // Premultiplied means that each colour is already scaled by alpha: blue 1 at alpha 0.5 gives
    // 127.5, stored as 128. In the last case the tag replaces the red but not the alpha of the
    // request, so green comes out as 128 and not 255.
    const Case cases[] = {
        {"Tolvo", false, {1, 0, 0, 1}, {255, 0, 0, 255}},
        {"Tolvo", false, {0, 0, 1, 0.5f}, {0, 0, 128, 128}},
        {"<color=#00ff00>Tolvo</color>", true, {1, 0, 0, 1}, {0, 255, 0, 255}},
        {"<color=#00ff00>Tolvo</color>", true, {1, 0, 0, 0.5f}, {0, 128, 0, 128}},
    };
    for (const Case& c : cases) {
        TextRequest request = Request(c.text);
        request.richText = c.richText;
        request.colour = c.colour;
        // Large enough for strokes to cover some pixels completely; thin strokes would be all soft
        // edge and might not reach the full value.
        request.fontSize = 80;
        auto image = renderer.Render(request);
        ASSERT_GT(image->width, 0);
        ASSERT_EQ(image->pixels.size(), static_cast<std::size_t>(image->width) * image->height * 4);
        for (int channel = 0; channel < 4; ++channel) {
            EXPECT_NEAR(Largest(*image, channel), c.largest[channel], 1) << c.text << " channel " << channel;
        }
        for (std::size_t i = 0; i < image->pixels.size(); i += 4) {
            // No colour can exceed alpha once it is multiplied by it. An assertion that stops the
            // test avoids one message for each bad pixel.
            ASSERT_LE(std::max({image->pixels[i], image->pixels[i + 1], image->pixels[i + 2]}),
                      image->pixels[i + 3]);
        }
    }
}

// Each alignment moves the ink by what the box leaves over, in whole pixels.
TEST_F(TextRendererTest, AlignmentPlacesTheTextInItsBox) {
    constexpr float boxWidth = 1200;
    constexpr float boxHeight = 600;
    constexpr float pixelScale = 0.625f;
    // The size of a device pixel in canvas units, here 1.6. It is the tolerance below because the
    // image is placed on whole pixels.
    constexpr float onePixel = 1 / pixelScale;
    for (bool rightToLeft : {false, true}) {
        TextRequest request = Request(rightToLeft ? "العب معنا" : "Tolvo plays");
        request.language = rightToLeft ? "ar-SA" : "en-US";
        request.rightToLeft = rightToLeft;
        request.fontSize = 100;
        request.pixelScale = pixelScale;
        request.wrapWidth = boxWidth;
        request.boxHeight = boxHeight;
        // Changes the shared request and returns a copy of the image, so the three results can be
        // compared side by side.
        auto place = [&](TextAlignment alignment, TextVerticalAlignment vertical) {
            request.alignment = alignment;
            request.verticalAlignment = vertical;
            return *renderer.Render(request);
        };
        TextImage topLeft = place(TextAlignment::Left, TextVerticalAlignment::Top);
        TextImage middleCentre = place(TextAlignment::Centre, TextVerticalAlignment::Middle);
        TextImage bottomRight = place(TextAlignment::Right, TextVerticalAlignment::Bottom);
        // Taken from the size of the layout and not of the image, which covers the ink and can be
        // smaller or larger.
        glm::vec2 spare = glm::vec2(boxWidth, boxHeight) - topLeft.metrics.size;

        // Left is the left edge of the box for Arabic as well, not the side where reading starts,
        // so the same bounds hold in both directions. The ink may begin up to a pixel outside the
        // box.
        EXPECT_GE(topLeft.offset.x, -onePixel);
        EXPECT_LT(topLeft.offset.x, 0.1f * request.fontSize);
        EXPECT_GE(topLeft.offset.y, -onePixel);
        EXPECT_NEAR(middleCentre.offset.x - topLeft.offset.x, spare.x / 2, onePixel) << rightToLeft;
        EXPECT_NEAR(middleCentre.offset.y - topLeft.offset.y, spare.y / 2, onePixel) << rightToLeft;
        EXPECT_NEAR(bottomRight.offset.x - topLeft.offset.x, spare.x, onePixel) << rightToLeft;
        EXPECT_NEAR(bottomRight.offset.y - topLeft.offset.y, spare.y, onePixel) << rightToLeft;
        EXPECT_LE(bottomRight.offset.x + bottomRight.size.x, boxWidth + onePixel);
        for (const TextImage& image : {topLeft, middleCentre, bottomRight}) {
            // Moving the text by part of a pixel can make its soft edge touch one more column, so
            // the width may differ by a pixel.
            EXPECT_NEAR(image.size.x, topLeft.size.x, 1.01f * onePixel) << "alignment changes only the place";
            EXPECT_EQ(image.size.y, topLeft.size.y);
            // Back in device pixels the offset must be a whole number; otherwise the image would
            // be resampled and blurred when it is shown.
            glm::vec2 pixels = image.offset * pixelScale;
            EXPECT_FLOAT_EQ(pixels.x, std::round(pixels.x));
            EXPECT_FLOAT_EQ(pixels.y, std::round(pixels.y));
        }
    }
}

// Unwrapped lines are aligned against the widest one.
TEST_F(TextRendererTest, UnwrappedLinesAlignAgainstTheWidest) {
    // There is no wrap width to align against here. The short second line must move to the right
    // edge of the first without changing where the whole image ends.
    TextRequest request = Request("WWWWWWWW\ni");
    request.fontSize = 100;
    request.alignment = TextAlignment::Right;
    auto right = renderer.Render(request);
    request.text = "WWWWWWWW";
    auto wide = renderer.Render(request);
    EXPECT_NEAR(right->metrics.size.x, wide->metrics.size.x, 0.5f);
    EXPECT_NEAR(right->offset.x + right->size.x, wide->offset.x + wide->size.x, 2);
    // Aligning against a width of zero would push the text to the left of its origin.
    EXPECT_GE(right->offset.x, -1);
}

TEST_F(TextRendererTest, WrapsAtTheWidthAndBreaksAtLineFeeds) {
    const std::string sentence = "A long line about a fox who builds a car of lolly sticks and buttons.";
    TextRequest request = Request(sentence);
    TextMetrics unwrapped = renderer.Measure(request);
    EXPECT_EQ(unwrapped.lineCount, 1);
    EXPECT_GT(unwrapped.size.x, 600);

    request.wrapWidth = 600;
    TextMetrics wrapped = renderer.Measure(request);
    EXPECT_GT(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.size.x, 600);

    request.text = "Donaudampfschifffahrtsgesellschaftskapitän";  // one word wider than the box
    request.wrapWidth = 300;
    TextMetrics word = renderer.Measure(request);
    // With no space to break at, the word has to be broken inside.
    EXPECT_GT(word.lineCount, 1);
    EXPECT_LE(word.size.x, 300);

    // A wrap width of 0 turns wrapping off, so the counts below come from the line breaks alone.
    request.wrapWidth = 0;
    request.text = "one\ntwo\n";
    // The line feed at the end opens a third, empty line.
    EXPECT_EQ(renderer.Measure(request).lineCount, 3);
    request.text = "one\r";
    EXPECT_EQ(renderer.Measure(request).lineCount, 1) << "a carriage return breaks nothing";
    request.text = "one\r\ntwo";
    EXPECT_EQ(renderer.Measure(request).lineCount, 2);
    request.text = "one";
    float lineHeight = renderer.Measure(request).size.y;
    // Spacing scales the step from line to line, not the first line itself: one height for the
    // first and two for the step make about three.
    request.lineSpacing = 2;
    request.text = "one\ntwo";
    EXPECT_NEAR(renderer.Measure(request).size.y, 3 * lineHeight, 0.2f * lineHeight);
}

TEST_F(TextRendererTest, RichTextTagsStyleTheTextAndBrokenTagsShowAsText) {
    auto measure = [&](const char* text, bool richText = true, bool bold = false) {
        TextRequest request = Request(text);
        request.richText = richText;
        request.bold = bold;
        return renderer.Measure(request).size;
    };
    glm::vec2 plain = measure("Tolvo");
    glm::vec2 doubled = measure("<size=200%>Tolvo</size>");
    // The width is compared with a small tolerance because glyph advances need not double exactly
    // when the size does.
    EXPECT_NEAR(doubled.x, 2 * plain.x, 0.02f * plain.x);
    EXPECT_NEAR(doubled.y, 2 * plain.y, 0.05f * plain.y);
    // A bare number is a size in canvas units and a per cent sign makes it relative: 96 is 200% of
    // the default 48, so both must give the very same layout.
    EXPECT_EQ(measure("<size=96>Tolvo</size>"), doubled) << "the field's size is 48";

    glm::vec2 bold = measure("Tolvo", false, true);
    EXPECT_GT(bold.x, plain.x);
    EXPECT_EQ(measure("<b>Tolvo</b>"), bold);
    EXPECT_EQ(measure("<b>Tolvo"), bold);
    EXPECT_GT(measure("<i>Tolvo</i>").x, 0);

    // Tags that are not read are letters, and so are all tags with rich text off.
    EXPECT_GT(measure("</b>Tolvo").x, plain.x);
    // If the tags were silently removed, the width would equal the plain one.
    EXPECT_GT(measure("<u>Tolvo</u>").x, plain.x);
    EXPECT_GT(measure("<b>Tolvo</b>", false).x, bold.x);
    EXPECT_GT(measure("<span weight='bold'>Tolvo</span> &amp;").x, bold.x);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(TextRendererTest, MeasuresTheSameInCanvasUnitsAtEveryPixelScale) {
    TextRequest request =
        Request("<b><size=170%>Parents</size></b>\nA page for grown-ups, with a long paragraph.");
    request.richText = true;
    request.wrapWidth = 700;
    TextMetrics full = renderer.Measure(request);
    // The scale changes how finely the text is drawn, not where it breaks. Glyphs are fitted to a
    // different pixel grid each time, which accounts for the 1.5 per cent allowed below.
    for (float pixelScale : {0.5f, 0.625f, 1.5f}) {
        request.pixelScale = pixelScale;
        TextMetrics scaled = renderer.Measure(request);
        EXPECT_EQ(scaled.lineCount, full.lineCount) << pixelScale;
        EXPECT_NEAR(scaled.size.x, full.size.x, 0.015f * full.size.x) << pixelScale;
        EXPECT_NEAR(scaled.size.y, full.size.y, 0.015f * full.size.y) << pixelScale;
        auto image = renderer.Render(request);
        // An image 100 pixels wide at a scale of 0.625 covers 160 canvas units.
        EXPECT_NEAR(image->size.x, image->width / pixelScale, 1e-3f);
    }
}

TEST_F(TextRendererTest, EachRequestIsLaidOutOnce) {
    TextRequest request = Request("Once");
    int before = renderer.LayoutCount();
    TextMetrics measured = renderer.Measure(request);
    auto first = renderer.Render(request);
    auto second = renderer.Render(request);
    // One measurement and two renders cost a single layout, so drawing after measuring, or drawing
    // again each frame, takes no new one.
    EXPECT_EQ(renderer.LayoutCount(), before + 1);
    // Compares pointers: the second render hands out the same image, not an equal one.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->metrics.size, measured.size);
    EXPECT_EQ(renderer.Measure(request).size, measured.size);
    EXPECT_EQ(renderer.LayoutCount(), before + 1);

    // Colour is part of what identifies a request, as it is baked into the pixels; a new colour
    // costs a new layout.
    request.colour = {0, 0, 0, 1};
    auto dark = renderer.Render(request);
    EXPECT_EQ(renderer.LayoutCount(), before + 2);
    EXPECT_NE(dark, first);

    // The cache gives up its share of the image, while the test's own pointer keeps it alive. The
    // next render therefore makes a new image, which is compared by its pixels.
    renderer.ClearCache();
    EXPECT_EQ(renderer.CachedCount(), 0u);
    auto again = renderer.Render(request);
    EXPECT_EQ(renderer.LayoutCount(), before + 3);
    EXPECT_EQ(again->pixels, dark->pixels) << "a dropped image stays valid for its holder";
}

TEST(TextRendererCache, KeepsWithinItsBudgetAndDropsTheOldestFirst) {
    // In bytes, 262144.
    constexpr std::size_t budget = std::size_t{256} << 10;
    TextRenderer renderer(budget);
    // Holding every image keeps its address from being reused after the cache drops it. Without
    // this, a new image could land on an old address and upset the pointer comparisons below.
    std::vector<std::shared_ptr<const TextImage>> held;
    for (int i = 0; i < 40; ++i) {
        TextRequest request = Request("Text number " + std::to_string(i));
        request.fontSize = 60;
        held.push_back(renderer.Render(request));
        EXPECT_LE(renderer.CachedBytes(), budget);
    }
    EXPECT_LT(renderer.CachedCount(), 40u);
    int layouts = renderer.LayoutCount();
    TextRequest newest = Request("Text number 39");
    newest.fontSize = 60;
    // Still cached, so the same image comes back without a layout.
    EXPECT_EQ(renderer.Render(newest), held.back());
    TextRequest oldest = Request("Text number 0");
    oldest.fontSize = 60;
    EXPECT_NE(renderer.Render(oldest), held.front());
    // Counts both renders above: none for the newest text, one for the oldest, which had to be
    // made again.
    EXPECT_EQ(renderer.LayoutCount(), layouts + 1);
    EXPECT_GT(held.front()->width, 0);

    // One text larger than the whole budget is still kept while it is the newest.
    TextRequest huge = Request("Huge");
    huge.fontSize = 900;
    auto image = renderer.Render(huge);
    // Makes sure the text really is over the budget, or the next line would prove nothing. If such
    // a text were dropped at once, it would be laid out again on every call.
    EXPECT_GT(image->pixels.size(), budget);
    EXPECT_EQ(renderer.Render(huge), image);
}

TEST_F(TextRendererTest, BadRequestsAreLoggedAndShowNothing) {
    TextRequest noSize = Request("No size");
    noSize.fontSize = 0;
    TextRequest noScale = Request("No scale");
    // Every ordered comparison with NaN is false, so a plain test for zero or less would let it
    // through.
    noScale.pixelScale = std::numeric_limits<float>::quiet_NaN();
    for (const TextRequest& request : {noSize, noScale}) {
        log.lines.clear();
        auto image = renderer.Render(request);
        EXPECT_EQ(image->width, 0);
        EXPECT_TRUE(image->pixels.empty());
        EXPECT_EQ(renderer.Measure(request).size, glm::vec2(0, 0));
        // A third use of the same request. The failure is remembered like any other result, so the
        // log must still hold a single line.
        renderer.Render(request);
        ASSERT_EQ(log.lines.size(), 1u) << "once, not each frame";
        EXPECT_THAT(log.lines[0], HasSubstr("no drawable size"));
    }

    log.lines.clear();
    // C3 opens a two-byte sequence in UTF-8, but the letter l can't complete it. The rest of the
    // text must still be drawn.
    auto broken = renderer.Render(Request("To\xC3lvo"));
    EXPECT_GT(broken->width, 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("not valid UTF-8"));

    log.lines.clear();
    TextRequest giant = Request("WWWW");
    // At a scale of 2 this makes letters about 40000 pixels high, too large to draw. The metrics
    // need no pixels, so they remain available.
    giant.fontSize = 20000;
    giant.pixelScale = 2;
    auto image = renderer.Render(giant);
    EXPECT_EQ(image->width, 0);
    EXPECT_GT(image->metrics.size.x, 0) << "measuring still works";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("is not drawn"));

    log.lines.clear();
    // Text without ink is ordinary, not an error: it gives an empty image and leaves the log
    // alone.
    for (const char* nothing : {"", "   ", "\n"}) {
        auto empty = renderer.Render(Request(nothing));
        EXPECT_EQ(empty->width, 0) << '"' << nothing << '"';
        EXPECT_TRUE(empty->pixels.empty());
    }
    EXPECT_THAT(log.lines, IsEmpty());
}
