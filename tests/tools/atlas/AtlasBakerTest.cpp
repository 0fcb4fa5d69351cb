// Runs the real baker on small sheets and reads back what it wrote.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Taken from the source tree, so the tests do not depend on the directory they are started from.
const fs::path kFixture = fs::path(TOLVO_SOURCE_DIR) / "tests/tools/atlas/fixture";

// Holds the baker's exit code and the text it wrote to standard error.
struct BakeResult {
    int status = 0;
    std::string errors;
};

// Binary mode keeps the bytes as they are, which the comparison of two bakes relies on. A file
// that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Returns an empty directory. The process id keeps test runs at the same time apart, and the name
// keeps tests within a run apart; asking for the same name again deletes what was there.
fs::path FreshDirectory(const std::string& name) {
    fs::path directory = fs::temp_directory_path() / ("tolvo-atlas-test-" + std::to_string(getpid())) / name;
    fs::remove_all(directory);
    fs::create_directories(directory);
    return directory;
}

// Runs the baker as a separate process and waits for it. The output directory must exist
// beforehand, because the shell opens the log inside it before the baker starts.
BakeResult Bake(const fs::path& assets, const std::string& folder, const fs::path& output) {
    fs::path log = output / "bake.log";
    // The quotes keep a path with spaces in one argument. The folder goes in without them, so it
    // has to be a plain word.
    std::string command = std::string("'") + TOLVO_BAKE + "' --assets '" + assets.string() + "' --folder " +
                          folder + " --output '" + output.string() + "' 2> '" + log.string() + "'";
    int status = std::system(command.c_str());
    // The value from std::system is a wait status, not the exit code: an exit with 1 typically
    // arrives as 256, and WEXITSTATUS turns it back into 1.
    return {WEXITSTATUS(status), ReadFile(log)};
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo reports a failed read through the status of the surface and not with a null pointer, so a
// caller checks cairo_surface_status. The deleter releases the surface in either case.
Surface ReadPng(const fs::path& path) {
    return Surface(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
}

/// A page's pixel as premultiplied 0xAARRGGBB.
std::uint32_t Pixel(cairo_surface_t* page, int x, int y) {
    // The stride counts bytes and may exceed four times the width, so the row is found in bytes
    // first and only then indexed as 32-bit pixels.
    const unsigned char* row =
        cairo_image_surface_get_data(page) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(page);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// Bakes the fixture sheets once for the whole suite. The tests share the output, the result and
// the parsed atlas, so none of them may change these.
class BakedFixture : public testing::Test {
protected:
    static void SetUpTestSuite() {
        output = FreshDirectory("fixture");
        result = Bake(kFixture, "kit", output);
        atlas = nlohmann::json::parse(ReadFile(output / "kit.json"));
    }
    static inline fs::path output;
    static inline BakeResult result;
    static inline nlohmann::json atlas;
};

TEST_F(BakedFixture, NamesSizesAndPivotsFollowTheSheets) {
    // The bake ran before the test began, so each test on this fixture first checks that it
    // succeeded; otherwise the later checks would fail for a misleading reason.
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    struct Case {
        const char* name;
        int width, height;
        double pivotX, pivotY;
    };
    // The clipped sprite is a circle of radius 150 seen through a 40x40 window.
    const Case cases[] = {{"kit/box", 80, 60, 40, 60},
                          {"kit/clipped", 40, 40, 20, 30},
                          {"kit/panel", 100, 80, 50, 40},
                          {"kit/parts/wheel", 20, 20, 10, 14}};
    // Comparing the count as well makes an unexpected extra sprite fail, which the loop over the
    // known names would not notice.
    ASSERT_EQ(atlas["sprites"].size(), std::size(cases)) << atlas["sprites"].dump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The at call throws for a missing name, while operator[] on this non-const object would
        // quietly add a null entry.
        const auto& sprite = atlas["sprites"].at(c.name);
        EXPECT_EQ(sprite["size"], nlohmann::json({c.width, c.height}));
        // JSON numbers compare by value, so a pivot written as 40 equals the double 40.0.
        EXPECT_EQ(sprite["pivot"], nlohmann::json({c.pivotX, c.pivotY}));
        EXPECT_EQ(sprite.contains("slice"), std::string(c.name) == "kit/panel");
    }
    EXPECT_EQ(atlas["sprites"]["kit/panel"]["slice"], nlohmann::json({10, 12, 14, 16}));
}

TEST_F(BakedFixture, FramesHoldThePictureAtFullAndHalfSizeWithExtrudedEdges) {
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(atlas["scales"].size(), 2u);
    EXPECT_EQ(atlas["scales"][0]["scale"], 1.0);
    EXPECT_EQ(atlas["scales"][1]["scale"], 0.5);
    // The colour is opaque, so its premultiplied form has the same channel values as the plain
    // one.
    const std::uint32_t red = 0xffef5d5d;
    for (int scale = 0; scale < 2; ++scale) {
        SCOPED_TRACE(scale);
        double factor = atlas["scales"][scale]["scale"];
        for (const auto& [name, sprite] : atlas["sprites"].items()) {
            const auto& frame = sprite["frames"][scale];
            // Elements 2 and 3 of a rect are width and height in page pixels: the 80x60 box must
            // measure 80x60 at scale 1 and 40x30 at scale 0.5.
            EXPECT_EQ(frame["rect"][2], int(sprite["size"][0]) * factor) << name;
            EXPECT_EQ(frame["rect"][3], int(sprite["size"][1]) * factor) << name;
        }
        const auto& box = atlas["sprites"]["kit/box"]["frames"][scale];
        // A frame stores an index into the page list of its own scale, not a file name.
        std::string pageName = atlas["scales"][scale]["pages"][int(box["page"])];
        Surface page = ReadPng(output / pageName);
        ASSERT_EQ(cairo_surface_status(page.get()), CAIRO_STATUS_SUCCESS);
        int x = box["rect"][0], y = box["rect"][1], w = box["rect"][2], h = box["rect"][3];
        // Corners are the sprite's own red, and so are the extruded pixels beyond them;
        // the yellow square inside sits on the foot line in the middle.
        for (auto [px, py] :
             {std::pair{x, y}, {x + w - 1, y + h - 1}, {x - 2, y - 2}, {x + w + 1, y + h + 1}}) {
            // The two outer points lie two pixels beyond the corners: the last column is x + w -
            // 1, so x + w + 1 is the second one past it. The distance is the same at both scales.
            EXPECT_EQ(Pixel(page.get(), px, py), red) << px << "," << py;
        }
        EXPECT_EQ(Pixel(page.get(), x + w / 2, y + h - 1), 0xffffc940u);
        EXPECT_EQ(Pixel(page.get(), x - 4, y), 0u) << "padding stays clear";
    }
}

TEST_F(BakedFixture, TheSameSheetsGiveTheSameBytesAndStalePagesGo) {
    ASSERT_EQ(result.status, 0) << result.errors;
    fs::path again = FreshDirectory("again");
    // The temporary stream closes at the end of the statement, so the stale page is on disk before
    // the bake starts.
    std::ofstream(again / "kit-1x-3.png") << "left from a larger bake";
    // This name also begins with "kit", so a cleanup that matched the bare folder name as a prefix
    // would delete it by mistake.
    std::ofstream(again / "kite-1x-3.png") << "another folder's page";
    ASSERT_EQ(Bake(kFixture, "kit", again).status, 0);
    EXPECT_FALSE(fs::exists(again / "kit-1x-3.png"));
    EXPECT_TRUE(fs::exists(again / "kite-1x-3.png"));
    for (const char* name : {"kit.json", "kit-1x-0.png", "kit-05x-0.png"}) {
        EXPECT_EQ(ReadFile(output / name), ReadFile(again / name)) << name;
    }
}

TEST(AtlasBaker, APageGroupGetsPagesOfItsOwnAtEveryScale) {
    // The sheet "far" puts its sprites in the group "far", except one that asks for the shared pages;
    // "near" says nothing, and one of its sprites asks for the group "far".
    fs::path assets = FreshDirectory("groups");
    fs::create_directories(assets / "groups");
    std::ofstream(assets / "groups/far.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 100\" data-page=\"far\">\n"
           "<g id=\"hill\"><rect width=\"40\" height=\"40\" fill=\"#57b574\"/></g>\n"
           "<g id=\"cloud\" transform=\"translate(100 0)\"><rect width=\"20\" height=\"20\" "
           "fill=\"#fff\"/></g>\n"
           "<g id=\"sign\" transform=\"translate(200 0)\" data-page=\"\"><rect width=\"20\" height=\"20\" "
           "fill=\"#ef5d5d\"/></g>\n</svg>\n";
    std::ofstream(assets / "groups/near.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 100\">\n"
           "<g id=\"bench\"><rect width=\"40\" height=\"20\" fill=\"#a0522d\"/></g>\n"
           "<g id=\"lamp\" transform=\"translate(100 0)\"><rect width=\"10\" height=\"40\" "
           "fill=\"#ffc940\"/></g>\n"
           "<g id=\"tower\" transform=\"translate(200 0)\" data-page=\"far\"><rect width=\"20\" "
           "height=\"60\" "
           "fill=\"#4a9fe0\"/></g>\n</svg>\n";
    fs::path output = assets / "out";
    fs::create_directories(output);
    BakeResult result = Bake(assets, "groups", output);
    ASSERT_EQ(result.status, 0) << result.errors;
    auto atlas = nlohmann::json::parse(ReadFile(output / "groups.json"));
    for (int scale = 0; scale < 2; ++scale) {
        SCOPED_TRACE(scale);
        // Looks up the page index of a sprite at the current scale. The order of the groups must
        // be the same at both scales, since the expected indices below are.
        auto page = [&](const char* sprite) {
            return int(atlas["sprites"][sprite]["frames"][scale]["page"]);
        };
        // One shared page and one for "far": the sprites that ask for the group from different
        // sheets must meet on a single page.
        ASSERT_EQ(atlas["scales"][scale]["pages"].size(), 2u);
        EXPECT_EQ(page("groups/bench"), 0) << "the shared pages come first";
        EXPECT_EQ(page("groups/lamp"), 0);
        EXPECT_EQ(page("groups/sign"), 0);
        EXPECT_EQ(page("groups/hill"), 1);
        EXPECT_EQ(page("groups/cloud"), 1);
        EXPECT_EQ(page("groups/tower"), 1);
    }
}

TEST(AtlasBaker, APageIsNoLargerThanItsPicturesNeed) {
    // A tall strip (a sky) among wide, low pieces: a page as wide as the pieces in a row would be as tall
    // as the strip and mostly empty; the page is narrower and holds the pieces under one another.
    fs::path assets = FreshDirectory("narrow");
    fs::create_directories(assets / "narrow");
    std::ofstream sheet(assets / "narrow/sheet.svg");
    sheet << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 3000 1200\">\n"
             "<g id=\"sky\"><rect width=\"16\" height=\"1000\" fill=\"#bfe9f5\"/></g>\n";
    constexpr int pieces = 8;
    // The pieces start at 100, 450 and so on up to 2550, so the last ends at 2850, inside the view
    // box, and none touches another or the strip.
    for (int piece = 0; piece < pieces; ++piece) {
        sheet << "<g id=\"piece" << piece << "\" transform=\"translate(" << 100 + piece * 350
              << " 0)\"><rect width=\"300\" height=\"50\" fill=\"#ef5d5d\"/></g>\n";
    }
    sheet << "</svg>\n";
    // Closing flushes the sheet; the baker is another process and would otherwise read an
    // incomplete file.
    sheet.close();
    fs::path output = assets / "out";
    fs::create_directories(output);
    BakeResult result = Bake(assets, "narrow", output);
    ASSERT_EQ(result.status, 0) << result.errors;
    auto atlas = nlohmann::json::parse(ReadFile(output / "narrow.json"));
    Surface page = ReadPng(output / std::string(atlas["scales"][0]["pages"][0]));
    ASSERT_EQ(atlas["scales"][0]["pages"].size(), 1u);
    // The row would measure 2416x1000, or 2,416,000 pixels, and the limit is a quarter of that,
    // 604,000. The strip beside one column of pieces needs about 316x1000, which passes; two
    // columns, at 616x1000, would already be too large.
    const double inARow = (16.0 + pieces * 300) * 1000;
    const double area =
        double(cairo_image_surface_get_width(page.get())) * cairo_image_surface_get_height(page.get());
    EXPECT_LT(area, inARow / 4);
}

TEST(AtlasBaker, ReportsEachFaultByFileLineAndSpriteAndWritesNothing) {
    struct Case {
        const char* what;
        const char* sheet;
        const char* second;  // a second sheet in the same folder, or nullptr
        const char* expected;
    };
    const char* head = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 3000 3000\">\n";
    // The numbers sit close to the limits. A width of 4094 is below 4096 and is still refused, so
    // the space around a sprite must count too. Slice insets of 6 and 6 take 12 units from a width
    // of 10. The duplicate's message is cut off before the path, which varies between runs.
    const Case cases[] = {
        {"empty", "<g id=\"nothing\" transform=\"translate(5 5)\"><rect width=\"0\" height=\"9\"/></g>",
         nullptr, "a.svg:2: sprite 'nothing': is empty"},
        {"invisible", "<g id=\"ghost\"><rect width=\"9\" height=\"9\" opacity=\"0\"/></g>", nullptr,
         "a.svg:2: sprite 'ghost': is empty"},
        {"larger than a page", "<g id=\"road\"><rect width=\"4094\" height=\"20\"/></g>", nullptr,
         "a.svg:2: sprite 'road': is 4094x20 canvas units, larger than a 4096x4096 page"},
        {"duplicate", "<g id=\"star\"><rect width=\"9\" height=\"9\"/></g>",
         "<g id=\"star\"><rect width=\"9\" height=\"9\"/></g>",
         "b.svg:2: sprite 'star': the name cases/star is taken already at "},
        {"turned", "<g id=\"tilt\" transform=\"rotate(30)\"><rect width=\"9\" height=\"9\"/></g>", nullptr,
         "a.svg:2: sprite 'tilt': its transform \"rotate(30)\" is not a plain translate(X Y)"},
        {"slice too wide", "<g id=\"frame\" data-slice=\"6 0 6 0\"><rect width=\"10\" height=\"10\"/></g>",
         nullptr, "a.svg:2: sprite 'frame': its slice insets 6 0 6 0 do not fit its trimmed size 10x10"},
        {"broken", "<g id=\"open\"><rect width=\"9\" height=\"9\"></g>", nullptr,
         "a.svg:2: is not well-formed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case, so the second sheet of the duplicate case does not reach the
        // cases after it.
        fs::path assets = FreshDirectory("faults");
        fs::create_directories(assets / "cases");
        std::ofstream(assets / "cases/a.svg") << head << c.sheet << "\n</svg>\n";
        if (c.second != nullptr) {
            std::ofstream(assets / "cases/b.svg") << head << c.second << "\n</svg>\n";
        }
        fs::path output = assets / "out";
        fs::create_directories(output);
        BakeResult result = Bake(assets, "cases", output);
        EXPECT_EQ(result.status, 1);
        // The expected text is searched for within the output, so a path in front of the file name
        // does no harm.
        EXPECT_NE(result.errors.find(c.expected), std::string::npos) << result.errors;
        EXPECT_FALSE(fs::exists(output / "cases.json"));
    }
}

}  // namespace
