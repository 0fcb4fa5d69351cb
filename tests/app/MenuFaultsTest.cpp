// The main menu meets a damaged saved game: the real game from its logo,
// run off screen on a saves folder prepared for each case.

#include "app/MainMenuManager.h"
#include "app/ResetButton.h"
#include "app/SessionManager.h"
#include "engine/audio/SoundSystem.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/TextLabel.h"
#include "save/SaveMessages.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Tolvo;
using namespace Tolvo::Engine;

namespace {

const char* const resetButton = "MenuCanvas/GrownUps/Reset/Button";
const StoreSettings preferences = StoreSettings::Preferences();

class MenuFaults : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("tolvo-menu-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        store = std::make_unique<SaveStore>(StoreFolders::FromRoot(root));
    }
    void TearDown() override {
        driver.reset();
        std::filesystem::remove_all(root);
    }

    void Damage(const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "{\"mapPosition\": [1, ";
    }

    /// Starts the game from its logo and waits for the menu to settle.
    void StartToMenu() {
        Drive::DriverOptions options;
        options.size = {640, 480};
        options.saves = root.string();
        options.assetRoot = std::string(TOLVO_BINARY_DIR) + "/assets";
        driver = std::make_unique<Drive::Driver>(options);
        std::string problem;
        ASSERT_TRUE(driver->Start(problem)) << problem;
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->SceneName() == "MainMenu"; }, 10));
        driver->Wait(1.5);
    }

    std::string DialogText() const {
        if (!driver->IsShown("MenuCanvas/Dialog")) {
            return "";
        }
        Node* message = driver->Find("MenuCanvas/Dialog/Panel/Message");
        return message ? message->GetComponent<TextLabel>()->Text() : "";
    }

    /// Holds the reset button until it fires or the time is up.
    bool HoldReset(double seconds) {
        auto point = driver->WindowPointOf(resetButton);
        auto* reset = driver->Find(resetButton)->GetComponent<ResetButton>();
        driver->Down(1, *point);
        bool fired = driver->WaitUntil([&] { return reset->IsExiting(); }, seconds);
        driver->Up(1);
        return fired;
    }

    std::filesystem::path root;
    std::unique_ptr<SaveStore> store;
    std::unique_ptr<Drive::Driver> driver;
};

}  // namespace

TEST_F(MenuFaults, UnreadableCameraFileIsShownInTheMenuWhichStaysAndCanBeReset) {
    store->Save("isIntroVideoShown", true, "", preferences);
    Damage(store->PathOf("Main Camera"));
    StartToMenu();

    EXPECT_EQ(DialogText(), SaveMessages::cantRead);
    MainMenuManager* menu = MainMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    // The menu is not asked for again: the same menu a few seconds on, and
    // no change under way.
    driver->Wait(3);
    EXPECT_EQ(MainMenuManager::Instance(), menu);
    EXPECT_FALSE(SessionManager::Instance()->IsLoadingScene());
    EXPECT_FALSE(driver->IsShown("LoadingCanvas"));
    // The file was read once: a menu that reloads reads it again.
    int reads = 0;
    for (const std::string& problem : driver->Problems()) {
        reads += problem.find("Main Camera") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reads, 1);

    ASSERT_TRUE(driver->Tap("MenuCanvas/Dialog/Panel/Exit"));
    driver->Wait(0.2);
    EXPECT_FALSE(driver->IsShown("MenuCanvas/Dialog"));
    ASSERT_TRUE(HoldReset(2.5));
    EXPECT_FALSE(store->FileExists("Main Camera"));
    EXPECT_TRUE(SessionManager::Instance()->IsLoadingScene());
}

TEST_F(MenuFaults, UnreadablePreferencesAreNoFirstStart) {
    store->Save("ofType", 2, "Car1");
    Damage(store->PathOf("", preferences));
    StartToMenu();

    EXPECT_TRUE(store->FileExists("Car1"));
    EXPECT_EQ(store->Load<int>("ofType", "Car1"), 2);
    EXPECT_FALSE(driver->IsShown("MenuCanvas/Dialog"));
    // The menu's start went on as a later start's: nothing was thrown, and
    // the map breathes.
    EXPECT_EQ(driver->Errors(), 0) << (driver->Problems().empty() ? "" : driver->Problems().back());
    EXPECT_GT(driver->Find("MenuCanvas/MapFrame/MapBig/MapBreath")->LocalScale().x, 1.001f);
}

TEST_F(MenuFaults, FirstStartWhoseFlagCannotBeWrittenWipesNothing) {
    store->Save("ofType", 2, "Car1");
    // The preferences cannot be kept: where their folder belongs lies a file.
    std::filesystem::path folder = store->PathOf("", preferences).parent_path();
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    StartToMenu();

    EXPECT_TRUE(store->FileExists("Car1"));
    // The write's failure is told in the menu, which stays.
    EXPECT_EQ(DialogText(), SaveMessages::inputOutput);
    MainMenuManager* menu = MainMenuManager::Instance();
    driver->Wait(2.5);
    EXPECT_EQ(MainMenuManager::Instance(), menu);
    EXPECT_FALSE(SessionManager::Instance()->IsLoadingScene());
}

TEST_F(MenuFaults, TrueFirstStartWipesOldSavesAfterRecordingIt) {
    store->Save("ofType", 2, "Car1");
    StartToMenu();

    EXPECT_FALSE(store->FileExists("Car1"));
    EXPECT_TRUE(store->Load<bool>("isIntroVideoShown", "", false, preferences));
    EXPECT_EQ(driver->Warnings() + driver->Errors(), 0)
        << (driver->Problems().empty() ? "" : driver->Problems()[0]);
}

// Not a fault, but the same start: the menu's tune is heard in the menu, never
// over the intro video's own sound, and again once the video is closed.
TEST_F(MenuFaults, MenuTunePlaysExceptOverTheIntroVideo) {
    StartToMenu();  // a first start: the intro video plays
    SoundSystem& sound = SoundSystem::Main();
    ASSERT_TRUE(driver->IsShown("MenuCanvas/VideoPanel"));
    EXPECT_EQ(sound.MusicVolume(), 0);

    ASSERT_TRUE(driver->Tap("MenuCanvas/VideoPanel/Exit"));
    ASSERT_TRUE(driver->WaitUntil([&] { return !driver->IsShown("MenuCanvas/VideoPanel"); }, 3));
    EXPECT_TRUE(driver->WaitUntil([&] { return sound.MusicVolume() > 0; }, 3));

    ASSERT_TRUE(driver->Tap("MenuCanvas/GrownUps/Intro/Button"));
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->IsShown("MenuCanvas/VideoPanel"); }, 3));
    EXPECT_EQ(sound.MusicVolume(), 0);
    EXPECT_EQ(driver->Warnings() + driver->Errors(), 0)
        << (driver->Problems().empty() ? "" : driver->Problems()[0]);
}
