// Every scene and template the game ships is read as the game reads it, and
// none may report an unknown key, a dead link, or a missing picture, clip,
// template or handler.

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Types.h"
#include "game/Game.h"
#include "save/DataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace Tolvo;
using namespace Tolvo::Engine;
namespace fs = std::filesystem;

namespace {

const std::string assets = std::string(TOLVO_BINARY_DIR) + "/assets";

// Sets up the game's types, saves and atlases for reading the assets, and gathers complaints in
// problems from two sources: the save store's messages and log entries of any level but Info. A
// test passes only if that list is still empty at its end, or reports what is in it.
class AssetFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Game::RegisterAllTypes();
        // The process number keeps test runs going on at the same time out of each other's saves.
        saves = fs::temp_directory_path() / ("tolvo-assets-" + std::to_string(::getpid()));
        DataManager::Use(std::make_shared<SaveStore>(StoreFolders::FromRoot(saves)),
                         [this](const std::string& message) { problems.push_back(message); });
        SceneBuilder::SetAssetRoot(assets);
        for (auto& entry : fs::directory_iterator(assets + "/atlas")) {
            if (entry.path().extension() == ".json") {
                Sprites::LoadAtlas(assets, entry.path().stem().string());
            }
        }
        // Added after the atlases are loaded, so what loading them logs is not collected.
        listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) {
                problems.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        // The listener holds this fixture's address, so it has to go before the fixture does; a
        // later log entry would otherwise write to a dead object.
        Log::RemoveListener(listener);
        fs::remove_all(saves);
    }

    fs::path saves;

    std::vector<std::string> problems;
    int listener = 0;
};

TEST_F(AssetFiles, EverySceneAndTemplateReadsWithoutAFault) {
    int scenes = 0;
    int templates = 0;
    for (auto& entry : fs::recursive_directory_iterator(assets)) {
        std::string path = entry.path().string();
        std::string name = entry.path().filename().string();
        if (name.ends_with(".scene.yaml")) {
            Scene scene("check");
            SceneBuilder::LoadScene(scene, path);
            ++scenes;
        } else if (name.ends_with(".template.yaml")) {
            std::string relative = fs::relative(entry.path(), assets).string();
            // Templates are named by their path under the assets without the ending:
            // a/b.template.yaml is loaded as a/b.
            relative = relative.substr(0, relative.size() - std::string(".template.yaml").size());
            Scene scene("check");
            TemplateRef templ{relative, SceneBuilder::LoadTemplate(relative, nullptr, {})};
            // Has to end the test here, because the next step reads through templ.loaded.
            ASSERT_TRUE(templ) << relative;
            // A template that names what its instance must add is read where
            // the scenes place it.
            if (templ.loaded->Root()["needs"]) {
                // Such a template has still been loaded, so faults found in loading it are in
                // problems, but it is neither built nor counted.
                continue;
            }
            EXPECT_NE(SceneBuilder::Instantiate(templ, nullptr, scene), nullptr) << relative;
            ++templates;
        }
    }
    // Guards against a walk that finds next to nothing, which would leave problems empty and look
    // like success.
    EXPECT_GT(scenes, 2);
    EXPECT_GT(templates, 2);
    for (auto& problem : problems) {
        ADD_FAILURE() << problem;
    }
}

TEST_F(AssetFiles, TheListOfScenesNamesOnlyFilesThatAreThere) {
    SceneManager::Get().RegisterScenes(assets, "scenes.yaml");
    for (const std::string& scene : SceneManager::Get().SceneNames()) {
        EXPECT_TRUE(SceneManager::Get().HasScene(scene));
    }
    // Covers what was logged while the list was read, besides the names checked one by one above.
    EXPECT_TRUE(problems.empty());
}

// Searches the text of the YAML files for each registered type name instead of building scenes, so
// a type counts as placed wherever its name stands as a key, whatever the file does with it.
TEST_F(AssetFiles, EveryComponentTypeIsPlacedBySomeSceneOrTemplate) {
    // Bases that scenes use through their kinds, and parts of the engine that a scene may add.
    const std::set<std::string> placedOnlyThroughOthers = {"Building", "CarBase", "EdgeCollider2D",
                                                           "PhysicsSettings", "VerticalLayoutGroup"};
    std::string everyFile;
    for (auto& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.path().extension() == ".yaml") {
            std::ifstream file(entry.path());
            everyFile.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            // Keeps the last line of one file from running into the first key of the next, which
            // would then not be seen as a key.
            everyFile += '\n';
        }
    }
    int placed = 0;
    for (const std::string& name : Types::Names()) {
        // The name as a key: at a line's start, after a space, a brace or a comma.
        bool isPlaced = false;
        const std::string key = name + ":";
        for (auto at = everyFile.find(key); at != std::string::npos && !isPlaced;
             at = everyFile.find(key, at + 1)) {
            // Rejects a name that is only the tail of a longer one: "Base:" inside "CarBase:"
            // follows an r, so the search goes on from the next character. Testing for 0 first
            // keeps at - 1 from reading before the text.
            isPlaced = at == 0 || std::string_view(" \n{,").find(everyFile[at - 1]) != std::string_view::npos;
        }
        placed += isPlaced ? 1 : 0;
        EXPECT_TRUE(isPlaced || placedOnlyThroughOthers.contains(name))
            << name << " is in no scene or template";
    }
    // Without a lower bound, an empty list of type names would pass, as the loop would have
    // nothing to check.
    EXPECT_GT(placed, 200);
}

}  // namespace
