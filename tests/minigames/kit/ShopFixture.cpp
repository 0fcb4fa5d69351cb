/*
 * Lets a shop's real scene run from the test's assets folder and notes which sounds it starts.
 * Construction links the folders, loads atlases and sound banks, then hooks up the name check, the
 * listener and the save data. The destructor drops the listener and the name check, since both
 * point into the fixture.
 */
#include "tests/minigames/kit/ShopFixture.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "save/DataManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tolvo::Tests {

using namespace Engine;

ShopFixture::ShopFixture(const std::string& folder, const std::string& sceneFile,
                         const std::vector<std::string>& atlases, const std::vector<std::string>& banks)
    : scenePath(std::string(TOLVO_SOURCE_DIR) + "/assets/" + folder + "/" + sceneFile) {
    for (const std::string& linked : {std::string("kit"), folder}) {
        std::filesystem::create_directory_symlink(std::filesystem::path(TOLVO_SOURCE_DIR) / "assets" / linked,
                                                  assets / linked);
    }
    for (const std::string& atlas : atlases) {
        Sprites::LoadAtlas(std::string(TOLVO_BINARY_DIR) + "/assets", atlas);
    }
    OpenSound(banks);
    // A name may stand for a group or a playlist, so either kind counts as known.
    SoundName::exists = [this](const std::string& name) {
        return sound.HasGroup(name) || sound.HasPlaylist(name);
    };
    heardListener = sound.AddStartListener(
        [this](std::string_view group, std::string_view) { heard.emplace_back(group); });
    DataManager::Use(store, [this](const std::string& message) { problems.push_back(message); });
}

ShopFixture::~ShopFixture() {
    sound.RemoveStartListener(heardListener);
    SoundName::exists = nullptr;
}

std::string ShopFixture::RealScene() const {
    std::ifstream in(scenePath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int ShopFixture::Heard(const std::string& prefix) const {
    // A match must start at position 0: for the prefix "Till", "TillBell" counts and "OldTillBell"
    // does not. An empty prefix counts every sound heard.
    return static_cast<int>(std::count_if(
        heard.begin(), heard.end(), [&](const std::string& name) { return name.rfind(prefix, 0) == 0; }));
}

}  // namespace Tolvo::Tests
