/*
 * Links the shop's own assets into the fixture's asset folder, sends what the save layer reports
 * to `problems`, opens two sound banks, and measures a group's loudness by starting a voice,
 * reading its volume and stopping it.
 */
#include "tests/minigames/animalshop/AnimalShopFixture.h"

#include "minigames/animalshop/AnimalShopTypes.h"
#include "save/DataManager.h"

#include <filesystem>

namespace Tolvo::Tests {

using namespace Engine;

AnimalShopFixture::AnimalShopFixture() {
    // A static is initialised once per process, while a fixture is constructed for each test, so
    // the types are registered a single time.
    static const bool registered = (Minigames::AnimalShop::RegisterAnimalShopTypes(), true);
    (void)registered;
    std::filesystem::create_directory_symlink(std::filesystem::path(TOLVO_SOURCE_DIR) / "assets/animalshop",
                                              assets / "animalshop");
    DataManager::Use(store, [this](const std::string& message) { problems.push_back(message); });
    OpenSound({"animalshop/sounds.yaml", "cast/vuve/sounds.yaml"});
}

float AnimalShopFixture::LoudnessOf(const std::string& group) {
    Voice voice = sound.Play(group);
    float loudness = sound.VolumeOf(voice);
    sound.Stop(voice);
    return loudness;
}

}  // namespace Tolvo::Tests
