// The scene flow behind the loading screen, the hand-off of save errors to
// the main menu, the first-start flag and the wipe of the saved game, with a
// real scene manager and small scenes.

#include "app/SessionManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/StoreFormatError.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "save/SaveMessages.h"
#include "tests/app/AppFixture.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace Tolvo::Tests {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SessionFlow : public AppFixture {
protected:
    void SetUp() override {
        WriteScenes({{"Logo", LogoSceneNodes()},
                     {"MainMenu", PlainScene("  - name: Menu\n    MenuProbe: {}\n")},
                     {"Map", PlainScene()}});
        Start("Logo");
        // The first scene's own loaded notice fades the screen out and hides it.
        Run(1);
        ASSERT_FALSE(LoadingScreenShown());
    }

    SessionManager& Session() const { return *SessionManager::Instance(); }
    bool LoadingScreenShown() const { return Find("LoadingCanvas")->ActiveInHierarchy(); }
    float Alpha(const std::string& picture) const {
        return Find("LoadingCanvas/" + picture)->GetComponent<Image>()->GetColor().a;
    }
    double LastLoadTime() const { return SceneProbe::loads.back().at; }

    /// Runs frame by frame and tells whether the loading screen stayed up all along.
    bool StaysShownFor(double seconds) {
        long frames = std::lround(seconds / frameSeconds);
        for (long i = 0; i < frames; ++i) {
            Run(frameSeconds);
            if (!LoadingScreenShown()) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(SessionFlow, ACoveredChangeFadesInLoadsAfterTheFadeTimeFadesOutAndHides) {
    EXPECT_EQ(SceneManager::TargetFrameRate(), 60);
    SessionManager* first = &Session();
    Session().LoadScene(SceneNames::Map);
    EXPECT_TRUE(Session().IsLoadingScene());
    EXPECT_TRUE(LoadingScreenShown());
    EXPECT_THAT(Canvas::All(), ::testing::Contains(Find("LoadingCanvas")->GetComponent<Canvas>()));

    Run(0.5);
    EXPECT_EQ(Active().Name(), "Logo");
    EXPECT_GT(Alpha("Background"), 0.5f);
    EXPECT_LT(Alpha("Background"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("Background"), Alpha("Logo"));

    ASSERT_TRUE(RunUntil([&] { return Active().Name() == "Map"; }, 1));
    EXPECT_DOUBLE_EQ(LastLoadTime(), 2.0);  // one fade time after the request
    EXPECT_FLOAT_EQ(Alpha("Background"), 1);
    EXPECT_FLOAT_EQ(Alpha("Logo"), 1);
    EXPECT_FALSE(Session().IsLoadingScene());  // cleared by the loaded notice
    EXPECT_EQ(&Session(), first);              // the manager and its screen came along

    EXPECT_TRUE(StaysShownFor(1 - frameSeconds));
    EXPECT_LT(Alpha("Background"), 0.1f);
    Run(frameSeconds);
    EXPECT_FALSE(LoadingScreenShown());  // one fade time after the notice
    EXPECT_FLOAT_EQ(Alpha("Background"), 0);
    EXPECT_FLOAT_EQ(Alpha("Logo"), 0);
    EXPECT_THAT(Loads(), ElementsAre("Logo", "Map"));
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(SessionFlow, RequestsFromTheAcceptedOneUntilTheLoadedNoticeAreDroppedAndNotQueued) {
    // Seconds after the accepted request at which a second one comes.
    for (double later : {0.0, 0.5, 1.0 - frameSeconds}) {
        SCOPED_TRACE(later);
        SceneProbe::loads.clear();
        Session().LoadScene(SceneNames::Map);
        Run(later);
        Session().LoadScene(SceneNames::MainMenu);
        Run(3);
        EXPECT_THAT(Loads(), ElementsAre("Map"));
        EXPECT_FALSE(LoadingScreenShown());
        EXPECT_FALSE(Session().IsLoadingScene());
    }
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(SessionFlow, ARequestDuringTheFadeOutStartsAtOnceAndTheEarlierHideKeepsOff) {
    Session().LoadScene(SceneNames::Map);
    ASSERT_TRUE(RunUntil([&] { return Active().Name() == "Map"; }, 2));
    Run(0.5);
    float halfWayOut = Alpha("Background");
    Session().LoadScene(SceneNames::MainMenu);
    EXPECT_TRUE(Session().IsLoadingScene());

    // The hide that the Map's notice scheduled falls due half way into this
    // fade-in; the screen stays up until the menu's own fade-out has ended.
    EXPECT_TRUE(StaysShownFor(1));
    EXPECT_EQ(Active().Name(), "MainMenu");
    EXPECT_DOUBLE_EQ(LastLoadTime(), 3.5);
    EXPECT_GT(halfWayOut, 0);
    EXPECT_FLOAT_EQ(Alpha("Background"), 1);  // the new fade-in won over the fade-out
    EXPECT_TRUE(StaysShownFor(1 - frameSeconds));
    Run(frameSeconds);
    EXPECT_FALSE(LoadingScreenShown());
    EXPECT_FLOAT_EQ(Alpha("Logo"), 0);
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(SessionFlow, ASaveErrorDuringAChangeWaitsAndIsShownWhenTheMenuNextStarts) {
    Session().LoadScene(SceneNames::Map);
    Run(0.5);
    Session().SetIOErrorMessage(SaveMessages::inputOutput);
    Session().SetIOErrorMessage(SaveMessages::permission);  // the first message waits
    EXPECT_TRUE(Session().ShouldShowIOErrorMessage());
    Run(3);
    EXPECT_THAT(Loads(), ElementsAre("Logo", "Map"));  // its menu request was dropped
    EXPECT_THAT(MenuProbe::shown, IsEmpty());

    // The child leaves the town through its exit.
    Session().LoadScene(SceneNames::MainMenu);
    Run(2);
    EXPECT_THAT(MenuProbe::shown, ElementsAre(SaveMessages::inputOutput));
    EXPECT_FALSE(Session().ShouldShowIOErrorMessage());
    EXPECT_EQ(Session().IOErrorMessage(), SaveMessages::inputOutput);  // the text stays

    // Shown: only now is a new message recorded, and it asks for the menu itself.
    Session().LoadScene(SceneNames::Map);
    Run(3);
    Session().SetIOErrorMessage(SaveMessages::cantRead);
    EXPECT_TRUE(Session().IsLoadingScene());
    Run(2);
    EXPECT_THAT(Loads(), ElementsAre("Logo", "Map", "MainMenu", "Map", "MainMenu"));
    EXPECT_THAT(MenuProbe::shown, ElementsAre(SaveMessages::inputOutput, SaveMessages::cantRead));
    EXPECT_FALSE(Session().IsShowingIOErrorMessage());
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(SessionFlow, ASecondManagerSaysSoAndGoesAndTheFirstStays) {
    SessionManager* first = &Session();
    SceneManager::SetTargetFrameRate(30);
    ASSERT_TRUE(SceneManager::Get().LoadNow("Logo"));
    EXPECT_EQ(SceneManager::TargetFrameRate(), 60);  // the copy sets it too
    EXPECT_THAT(problems,
                ElementsAre("Duplicate SessionManager class detected, destroying object: SessionManager"));
    Run(frameSeconds);
    EXPECT_EQ(SessionManager::Instance(), first);
    std::size_t managers = 0;
    for (Scene* scene : SceneManager::Get().Scenes()) {
        managers += scene->FindObjectsOfType<SessionManager>(true).size();
    }
    EXPECT_EQ(managers, 1u);

    first->LoadScene(SceneNames::Map);
    Run(3);
    EXPECT_EQ(Active().Name(), "Map");
    EXPECT_EQ(problems.size(), 1u) << Problems();
}

TEST_F(SessionFlow, TheFirstStartFlagOutlivesTheWipeOfTheSavedGame) {
    EXPECT_FALSE(Session().IsIntroVideoShown());  // a fresh install: a first start
    Session().FirstSessionStarted();
    EXPECT_TRUE(Session().IsIntroVideoShown());

    store->Save("ofType", 2, "Car1");
    store->Save("mapPosition", glm::vec2(1.5f, -2), "Main Camera");
    store->Save("oldestIndex", 3);  // the default file
    ASSERT_EQ(store->GetFiles().size(), 3u);
    Session().DeleteAllSaveFiles();
    EXPECT_THAT(store->GetFiles(), IsEmpty());
    EXPECT_TRUE(Session().IsIntroVideoShown());
    EXPECT_FALSE(Session().ShouldShowIOErrorMessage());
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(SessionFlow, AFailedFirstStartFlagBecomesTheMenusMessage) {
    struct Case {
        int error;
        const char* message;
    };
    for (Case c : {Case{EIO, SaveMessages::inputOutput}, Case{ENOSPC, SaveMessages::inputOutput},
                   Case{EACCES, SaveMessages::permission}, Case{EROFS, SaveMessages::permission}}) {
        SCOPED_TRACE(c.error);
        MenuProbe::shown.clear();
        disk->FailAt(1, FailingFileSystem::Mode::FromThenOn, c.error);
        Session().FirstSessionStarted();
        disk->Heal();
        EXPECT_EQ(Session().IOErrorMessage(), c.message);
        EXPECT_TRUE(Session().IsLoadingScene());
        Run(3);
        EXPECT_THAT(MenuProbe::shown, ElementsAre(c.message));
        EXPECT_FALSE(Session().IsIntroVideoShown());
    }
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(SessionFlow, AnUnreadablePreferencesFileIsNotTurnedIntoAMessage) {
    std::filesystem::path preferences = store->PathOf("", StoreSettings::Preferences());
    std::filesystem::create_directories(preferences.parent_path());
    TemporaryFolder::WriteBytes(preferences, "{ not a save");
    EXPECT_THROW(Session().FirstSessionStarted(), StoreFormatError);
    EXPECT_FALSE(Session().ShouldShowIOErrorMessage());
    EXPECT_FALSE(Session().IsLoadingScene());
}

}  // namespace
}  // namespace Tolvo::Tests
