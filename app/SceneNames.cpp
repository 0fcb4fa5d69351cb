/*
 * Keeps one table that pairs each scene value with its text, used both to turn a value into a name
 * and to register the names with the engine.
 */
#include "app/SceneNames.h"

#include "engine/scene/Codec.h"

namespace Tolvo {
namespace {
// A new enum member needs a row here, or it has no name in either use.
const std::pair<std::string, SceneNames> names[] = {
    {"MainMenu", SceneNames::MainMenu},         {"Map", SceneNames::Map},
    {"PostOffice", SceneNames::PostOffice},     {"CarShop", SceneNames::CarShop},
    {"BoatShop", SceneNames::BoatShop},         {"AnimalShop", SceneNames::AnimalShop},
    {"Theater", SceneNames::Theater},           {"PlantNursery", SceneNames::PlantNursery},
    {"HouseBuilder", SceneNames::HouseBuilder}, {"Hairdresser", SceneNames::Hairdresser},
    {"Pizzaria", SceneNames::Pizzaria},
};
}  // namespace

std::string SceneName(SceneNames scene) {
    for (auto& [name, value] : names) {
        if (value == scene) {
            return name;
        }
    }
    // A value without a row gives its number as text, so 11 becomes "11"; SessionManager checks
    // the name with HasScene before loading.
    return std::to_string(static_cast<int>(scene));
}

void RegisterSceneNames() {
    Engine::Enums::Register<SceneNames>(
        std::vector<std::pair<std::string, SceneNames>>(std::begin(names), std::end(names)));
}

}  // namespace Tolvo
