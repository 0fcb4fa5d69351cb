// The logo scene's watcher: once the logo video has played, or when it cannot
// be played at all, the main menu is asked for, once; a video that simply
// never starts leaves the logo scene as it is.

#include "app/LogoPlayer.h"
#include "app/SessionManager.h"
#include "engine/core/Clock.h"
#include "tests/app/AppFixture.h"
#include "tests/engine/video/TestClip.h"

#include <gmock/gmock.h>

#include <optional>

namespace Tolvo::Tests {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum class ClipFile { Missing, Whole, NotAVideo, BadFrame };

Bytes ClipBytes(ClipFile kind) {
    switch (kind) {
        case ClipFile::Whole:
            return TestClip::Encode();
        case ClipFile::NotAVideo: {
            std::string text = "this is no video at all";
            return Bytes(text.begin(), text.end());
        }
        case ClipFile::BadFrame: {
            // The second video page claims to be a header: the file opens and
            // plays, then that frame cannot be decoded.
            int videoDataPages = 0;
            return RewritePages(TestClip::Encode(), [&](auto& header, auto& body, bool isVideo) {
                const bool continued = (header[5] & 0x01) != 0;
                if (isVideo && !body.empty() && (body[0] & 0x80) == 0 && !continued &&
                    ++videoDataPages == 2) {
                    body[0] |= 0x80;
                }
                return true;
            });
        }
        case ClipFile::Missing:
            break;
    }
    return {};
}

struct Case {
    const char* name;
    ClipFile file;
    const char* clipSetting;
    bool playOnAwake;
    bool leadsToMenu;
    bool logsAnError;
};

class LogoWatch : public AppFixture {
protected:
    LogoWatch() { OpenSound({"app/sounds.yaml"}); }  // names the bus the video's sound plays on

    void StartLogo(const Case& c, const std::string& watcherSettings = "") {
        std::filesystem::remove(assets / "logo/logo.ogv");
        if (c.file != ClipFile::Missing) {
            Bytes bytes = ClipBytes(c.file);
            Write("logo/logo.ogv", std::string(bytes.begin(), bytes.end()));
        }
        std::string video =
            std::string("  - name: LogoVideo\n    VideoPlayer: {clip: \"") + c.clipSetting +
            "\", targetTexture: LogoVideo, playOnAwake: " + (c.playOnAwake ? "true" : "false") +
            "}\n    LogoPlayer: {" + watcherSettings + "}\n  - name: Still\n    Image: {}\n";
        WriteScenes({{"Logo", LogoSceneNodes(video)}, {"MainMenu", PlainScene()}});
        Start("Logo");
    }
    LogoPlayer& Watcher() const { return *Find("LogoVideo")->GetComponent<LogoPlayer>(); }
};

TEST_F(LogoWatch, LeadsToTheMenuOnceTheVideoHasPlayedOrCannotPlay) {
    const Case cases[] = {
        {"plays to its end", ClipFile::Whole, "logo/logo.ogv", true, true, false},
        {"never starts", ClipFile::Whole, "logo/logo.ogv", false, false, false},
        {"has no file", ClipFile::Missing, "logo/logo.ogv", true, true, true},
        {"is no video", ClipFile::NotAVideo, "logo/logo.ogv", true, true, true},
        {"breaks while it plays", ClipFile::BadFrame, "logo/logo.ogv", true, true, true},
        {"names no clip", ClipFile::Missing, "", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRun();
        StartLogo(c);
        Run(0.5);
        // A video that plays is watched to its end: nothing is asked for meanwhile.
        EXPECT_EQ(SessionManager::Instance()->IsLoadingScene(), c.leadsToMenu && c.file != ClipFile::Whole);
        Run(4);
        if (c.leadsToMenu) {
            EXPECT_THAT(Loads(), ElementsAre("Logo", "MainMenu"));
        } else {
            EXPECT_THAT(Loads(), ElementsAre("Logo"));
            EXPECT_FALSE(Watcher().HasVideoStarted());
            EXPECT_FALSE(Watcher().HasVideoFinished());
            EXPECT_FALSE(SessionManager::Instance()->IsLoadingScene());
        }
        EXPECT_EQ(!problems.empty(), c.logsAnError) << Problems();
    }
}

// The still picture behind the video is hidden from the first frame while the video covers it, also
// once it has ended on its last picture, and shown when the video cannot play or never starts.
TEST_F(LogoWatch, TheStillPictureShowsOnlyWhereNoVideoPictureCoversIt) {
    struct Shown {
        const char* name;
        ClipFile file;
        bool playOnAwake;
        bool shown;
    };
    for (const Shown& c :
         {Shown{"plays", ClipFile::Whole, true, false}, Shown{"has no file", ClipFile::Missing, true, true},
          Shown{"breaks while it plays", ClipFile::BadFrame, true, true},
          Shown{"never starts", ClipFile::Whole, false, true}}) {
        SCOPED_TRACE(c.name);
        FreshRun();
        StartLogo({c.name, c.file, "logo/logo.ogv", c.playOnAwake, true, false}, "picture: Still");
        Run(frameSeconds);
        if (c.file != ClipFile::BadFrame) {
            EXPECT_EQ(Find("Still")->ActiveSelf(), c.shown) << "in the first frame";
        }
        Run(0.5);
        EXPECT_EQ(Find("Still")->ActiveSelf(), c.shown);
        RunUntil([&] { return Watcher().HasVideoFinished(); }, 4);
        EXPECT_EQ(Find("Still")->ActiveSelf(), c.shown) << "at the end";
    }
}

TEST_F(LogoWatch, TheMenuIsAskedForWhenTheVideoEndsNotBefore) {
    StartLogo({"plays to its end", ClipFile::Whole, "logo/logo.ogv", true, true, false});
    std::optional<double> asked;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!asked && SessionManager::Instance()->IsLoadingScene()) {
                asked = Clock::Now();
            }
            return Active().Name() == "MainMenu";
        },
        4));
    ASSERT_TRUE(asked.has_value());
    const double clipSeconds = static_cast<double>(TestClip::frameCount) / TestClip::framesPerSecond;
    EXPECT_GE(*asked, clipSeconds);
    EXPECT_LE(*asked, clipSeconds + 2 * frameSeconds);
    EXPECT_NEAR(SceneProbe::loads.back().at, *asked + 1, frameSeconds);
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

}  // namespace
}  // namespace Tolvo::Tests
