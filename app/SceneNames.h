#pragma once
// The scenes that can be loaded by name. The logo scene, which starts the
// game, is not one of them.

#include <string>

namespace Tolvo {

enum class SceneNames {
    MainMenu = 0,
    Map = 1,
    PostOffice = 2,
    CarShop = 3,
    BoatShop = 4,
    AnimalShop = 5,
    Theater = 6,
    PlantNursery = 7,
    HouseBuilder = 8,
    Hairdresser = 9,
    Pizzaria = 10,
};

/// The member's text, which is the scene's name.
std::string SceneName(SceneNames scene);
void RegisterSceneNames();

}  // namespace Tolvo
