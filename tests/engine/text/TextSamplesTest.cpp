// Draws sample texts into build-check/text-samples/*.png, each on a page with
// its box outlined, so that shaping, wrapping and alignment can be looked at;
// prints what the first and the repeated layouts cost.

#include "engine/text/ArabicShaper.h"
#include "engine/text/TextRenderer.h"

#include "tests/engine/text/LanguageSamples.h"
#include "tests/engine/text/LogCapture.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace Tolvo::Engine;
using Tolvo::Engine::Test::languageSamples;
using Tolvo::Engine::Test::LogCapture;

namespace {

// Base hands this scale to the text request and Save applies it to the box and the offset, so both
// sides must use the same value or the text drifts out of its outline.
constexpr float pixelScale = 0.625f;  // a 960-pixel-high window
constexpr int marginPixels = 24;
const glm::vec4 ink{0x3d / 255.0f, 0x35 / 255.0f, 0x52 / 255.0f, 1};  // the palette's darkest

// The name serves as the picture's file name and as the label of failed checks, so two samples
// with the same name would overwrite one picture.
struct Sample {
    std::string name;
    TextRequest request;
    // Zero marks a height still to be measured; the test fills it in before calling Save.
    float boxHeight;  // canvas units, for the outline when the request has none
};

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// The page: the pale background, the box, and the text placed by its offset.
bool Save(const std::filesystem::path& file, const Sample& sample, const TextImage& image) {
    const TextRequest& request = sample.request;
    // A request without a wrap width gets a box as wide as its measured text. With the usual 1100
    // units the box is 687.5 pixels wide.
    double boxWidth = (request.wrapWidth > 0 ? request.wrapWidth : image.metrics.size.x) * pixelScale;
    double boxHeight = sample.boxHeight * pixelScale;
    // The cast drops the fraction, so 687.5 becomes 687, and the two margins make the page 735
    // pixels wide.
    int width = static_cast<int>(boxWidth) + 2 * marginPixels;
    int height = static_cast<int>(boxHeight) + 2 * marginPixels;
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(page);
    cairo_set_source_rgb(cairo, 0xff / 255.0, 0xfa / 255.0, 0xf0 / 255.0);
    cairo_paint(cairo);
    // The half pixel puts the one-pixel line on pixel centres, which keeps it sharp. The left edge
    // at 23.5 fills just column 23, so the outline lies around the box and covers none of it.
    cairo_rectangle(cairo, marginPixels - 0.5, marginPixels - 0.5, boxWidth + 1, boxHeight + 1);
    cairo_set_source_rgb(cairo, 0xcf / 255.0, 0xc3 / 255.0, 0xe6 / 255.0);
    const double dash[] = {6, 4};
    cairo_set_dash(cairo, dash, 2, 0);
    cairo_set_line_width(cairo, 1);
    cairo_stroke(cairo);

    // An image without width has no pixels to index, so the page then shows the background and the
    // outline alone.
    if (image.width > 0) {
        // The image's bytes R, G, B, A back into Cairo's premultiplied words.
        cairo_surface_t* text = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
        // Cairo requires a flush before its pixels are written directly and a dirty mark after it,
        // or it may work from stale contents.
        cairo_surface_flush(text);
        unsigned char* data = cairo_image_surface_get_data(text);
        // Cairo may pad its rows, so each row is found through the stride, while the image's own
        // pixels are packed without gaps.
        int stride = cairo_image_surface_get_stride(text);
        for (int y = 0; y < image.height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < image.width; ++x) {
                // In an image 10 pixels wide, the pixel at x 2, y 1 starts at byte (1 * 10 + 2) *
                // 4 = 48.
                const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
                // The format is a 32-bit word in the machine's own byte order with alpha on top,
                // so shifting gives the right word on any machine. Opaque red becomes 0xFFFF0000.
                // The colours are copied unscaled, so they must arrive already multiplied by
                // alpha.
                row[x] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
                         (std::uint32_t{p[1]} << 8) | p[2];
            }
        }
        cairo_surface_mark_dirty(text);
        // The offset is in canvas units and needs scaling; the image is already in pixels and is
        // painted as it is.
        cairo_set_source_surface(cairo, text, marginPixels + image.offset.x * pixelScale,
                                 marginPixels + image.offset.y * pixelScale);
        cairo_paint(cairo);
        // The context holds its own reference to the source surface, so this one can be dropped
        // before the context goes.
        cairo_surface_destroy(text);
    }
    cairo_destroy(cairo);
    // The status is kept in a variable because the page must still exist while it is written and
    // is released right after.
    bool written = cairo_surface_write_to_png(page, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(page);
    return written;
}

// Gives the settings the samples have in common; Samples then overrides what differs, such as the
// size, width or alignment.
TextRequest Base(std::string_view language, std::string text) {
    TextRequest request;
    request.text = std::move(text);
    request.language = language;
    request.pixelScale = pixelScale;
    request.fontSize = 64;
    request.colour = ink;
    request.wrapWidth = 1100;
    return request;
}

// A language that is not in the table gives an empty string, not an error.
std::string SampleText(std::string_view language) {
    for (const auto& sample : languageSamples) {
        if (sample.language == language) {
            return std::string(sample.text);
        }
    }
    return {};
}

/// A parents' page as the front screens compose it from the table's texts.
std::string ParentsPage(const std::vector<std::string>& texts) {
    // The texts are read by position without a bounds check, so there must be at least five. The
    // tags mean something only if the request has richText set, as both callers do.
    std::string page = "<b><size=170%>" + texts[0] + "</size></b>\n\n";
    page += "<size=100%>" + texts[1] + "\n\n\n</size>";
    page += "<size=110%>" + texts[2] + "\n\n</size>";
    page += "<size=100%><b>" + texts[3] + "\n</b></size>";
    page += "<size=100%>" + texts[4] + "\n\n</size>";
    return page;
}

std::vector<Sample> Samples() {
    std::vector<Sample> samples;
    for (auto [name, language] : {std::pair{"hindi", "hi-IN"},
                                  {"japanese", "ja-JP"},
                                  {"korean", "ko-KR"},
                                  {"ukrainian", "uk-UA"},
                                  {"vietnamese", "vi-VN"}}) {
        samples.push_back({name, Base(language, SampleText(language)), 0});
    }
    // The digits are appended before shaping, so they pass through the shaper together with the
    // letters.
    TextRequest arabic = Base("ar-SA", ArabicShaper::ShapeForRichText(SampleText("ar-SA") + " ١٢٣"));
    // Direction and alignment are separate settings, and a right-to-left sample needs both.
    arabic.rightToLeft = true;
    arabic.alignment = TextAlignment::Right;
    samples.push_back({"arabic", arabic, 0});

    const std::string intro =
        "Tolvo is a town to play in for children of two to six. There is nothing to win and nothing to lose: "
        "a child drags the people and things of the town about, goes into the shops and makes a car, a boat, "
        "a pet, a pizza, a hairstyle, a house or a tree, and later finds it in the town again.";
    const std::string advice =
        "Ask which colour the car should have, who lives in the house, and where the boat sails to. Words "
        "come "
        "easily when the hands are busy.";
    const std::vector<std::string> english = {"For parents", intro, "Playing together",
                                              "Talk about what your child makes", advice};
    TextRequest page = Base("en-US", ParentsPage(english));
    page.richText = true;
    page.fontSize = 44;
    page.wrapWidth = 1600;
    samples.push_back({"paragraph", page, 0});

    const std::vector<std::string> arabicTexts = {
        "للآباء",
        "تولفو مدينة يلعب فيها الأطفال من سن ٢ إلى ٦ سنوات. لا يوجد فوز ولا خسارة.",
        "اللعب معاً",
        "تحدّث مع طفلك عمّا يصنعه",
        "اسأله عن لون السيارة، ومن يسكن في البيت، وإلى أين يبحر القارب.",
    };
    // The page is composed first and shaped afterwards, so the shaper receives the tags along with
    // the Arabic text.
    TextRequest arabicPage = Base("ar-SA", ArabicShaper::ShapeForRichText(ParentsPage(arabicTexts)));
    arabicPage.richText = true;
    arabicPage.rightToLeft = true;
    arabicPage.alignment = TextAlignment::Right;
    arabicPage.fontSize = 44;
    arabicPage.wrapWidth = 1600;
    samples.push_back({"arabic-page", arabicPage, 0});

    TextRequest centred =
        Base("en-US", "Centred in the middle\nof its box,\n<b>line</b> by <color=#ef5d5d>line</color>");
    centred.richText = true;
    centred.alignment = TextAlignment::Centre;
    centred.verticalAlignment = TextVerticalAlignment::Middle;
    // The request's height is what the text is aligned within and the sample's height is what Save
    // outlines, so the two must be equal for the picture to show the alignment truly.
    centred.boxHeight = 500;
    samples.push_back({"centred", centred, 500});

    TextRequest right = Base("de-DE", "Rechtsbündig und unten:\nSpielen macht Spaß!\n<i>Tolvo</i>");
    right.richText = true;
    right.alignment = TextAlignment::Right;
    right.verticalAlignment = TextVerticalAlignment::Bottom;
    right.boxHeight = 500;
    samples.push_back({"right", right, 500});
    return samples;
}

}  // namespace

TEST(TextSamples, DrawsEachSampleToAPictureWithNothingLogged) {
    // Created ahead of the renderer so that lines logged while making and warming it count too.
    LogCapture log;
    std::filesystem::path folder = std::filesystem::path(TOLVO_BINARY_DIR) / "text-samples";
    std::filesystem::create_directories(folder);
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    TextRenderer renderer;
    std::printf("making the renderer: %.1f ms\n", Milliseconds(Clock::now() - start));

    start = Clock::now();
    // This has to run before Warm, or the figure would no longer show what a cold first text
    // costs.
    renderer.Measure(Base("en-US", "The first text of the run"));
    std::printf("first text of the run, before warming: %.1f ms\n", Milliseconds(Clock::now() - start));
    start = Clock::now();
    renderer.Warm();
    std::printf("warm (every script, regular and bold): %.1f ms\n", Milliseconds(Clock::now() - start));

    // The reference is not const because the loop writes the measured height back into the sample.
    for (Sample& sample : Samples()) {
        if (sample.boxHeight == 0) {
            sample.boxHeight = renderer.Measure(sample.request).size.y;
        }
        start = Clock::now();
        auto image = renderer.Render(sample.request);
        double first = Milliseconds(Clock::now() - start);
        // The same request again, unchanged, so that the second time shows the cost of a repeated
        // layout.
        start = Clock::now();
        auto cached = renderer.Render(sample.request);
        double again = Milliseconds(Clock::now() - start);
        std::printf("%-12s %4dx%-4d first %.2f ms, cached %.4f ms\n", sample.name.c_str(), image->width,
                    image->height, first, again);

        EXPECT_EQ(cached, image);
        EXPECT_GT(image->width, 0) << sample.name;
        // A picture can have a width and still lack characters, so the glyph count is checked
        // separately.
        EXPECT_EQ(image->metrics.unknownGlyphs, 0) << sample.name;
        std::filesystem::path file = folder / (sample.name + ".png");
        EXPECT_TRUE(Save(file, sample, *image)) << file;
    }
    // Checked after the loop, so one stray line from any sample fails the test.
    EXPECT_THAT(log.lines, testing::IsEmpty());
}
