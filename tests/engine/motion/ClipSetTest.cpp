/*
 * Checks how ClipSet::Load joins the shared clips with a character's own, using small cast folders
 * written to disk. The fixture gives each test an empty folder, Write fills it, and LogCapture
 * shows what a load reports.
 */
#include "engine/motion/ClipSet.h"
#include "tests/engine/motion/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace Tolvo::Engine;
using ::testing::HasSubstr;

namespace {

/// A cast folder of its own for one test, removed afterwards.
class CastFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(TOLVO_BINARY_DIR) / "test-cast" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an interrupted run may have left; a folder that does not exist is no error
        // here.
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories((folder / file).parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // load reads it.
        std::ofstream(folder / file) << text;
    }

    std::filesystem::path folder;
};

}  // namespace

TEST_F(CastFolder, ACharactersOwnClipReplacesTheSharedOneOfItsName) {
    Write("clips/idle.yaml", "length: 2\n");
    Write("clips/wave.yaml", "length: 1.5\n");
    Write("clips/notes.txt", "not a clip");
    Write("bear/clips/idle.yaml", "length: 3\n");
    Write("bear/clips/growl.yaml", "length: 0.5\n");
    LogCapture log;
    auto bear = ClipSet::Load(folder, "bear");
    auto fox = ClipSet::Load(folder, "fox");  // no clips of its own
    ASSERT_TRUE(bear && fox) << log.Text();
    // Neither notes.txt nor fox's missing folder may cause a warning.
    EXPECT_TRUE(log.Empty()) << log.Text();
    EXPECT_EQ(bear->Names(), (std::vector<std::string>{"growl", "idle", "wave"}));
    EXPECT_FLOAT_EQ(bear->Find("idle")->Length(), 3);
    EXPECT_FLOAT_EQ(bear->Find("wave")->Length(), 1.5f);
    EXPECT_FLOAT_EQ(fox->Find("idle")->Length(), 2);
    EXPECT_EQ(fox->Find("growl"), nullptr);
}

TEST_F(CastFolder, ABrokenClipOrAMissingSharedFolderFailsTheLoad) {
    Write("fox/clips/idle.yaml", "length: 2\n");
    {
        // The inner block ends this capture, so the second load is checked against its own
        // messages alone.
        LogCapture log;
        EXPECT_FALSE(ClipSet::Load(folder, "fox"));
        EXPECT_THAT(log.Text(), HasSubstr("the folder of shared clips is missing"));
    }
    Write("clips/idle.yaml", "length: 2\n");
    // One broken shared clip fails the whole set, though fox's own clip is sound.
    Write("clips/hop.yaml", "length: 1\nbones:\n  body:\n    move: [{t: 0, v: up}]\n");
    LogCapture log;
    EXPECT_FALSE(ClipSet::Load(folder, "fox"));
    EXPECT_THAT(log.Text(), HasSubstr("hop.yaml:4: 'v' should be a pair of numbers"));
}
