#include "town/TownTypes.h"

#include "engine/scene/Types.h"
#include "town/CameraMove.h"
#include "town/MapManager.h"
#include "town/characters/CharacterBase.h"
#include "town/creations/Pizza.h"
#include "town/shops/CarShopMap.h"
#include "town/shops/HouseMap.h"
#include "town/shops/PizzariaMap.h"
#include "town/shops/ShopAreas.h"
#include "town/stickers/StickerObject.h"
#include "town/vehicles/Car.h"

namespace Tolvo::Map {

using namespace Engine;

void RegisterTownTypes() {
    Enums::Register<CharacterName>({{"Vuve", CharacterName::Vuve},
                                    {"Dazev", CharacterName::Dazev},
                                    {"ReDorad", CharacterName::ReDorad},
                                    {"Radu", CharacterName::Radu},
                                    {"Duvev", CharacterName::Duvev},
                                    {"Zerez", CharacterName::Zerez},
                                    {"Zaruz", CharacterName::Zaruz},
                                    {"Zezi", CharacterName::Zezi},
                                    {"Devo", CharacterName::Devo},
                                    {"Vazoz", CharacterName::Vazoz},
                                    {"Leaf", CharacterName::Leaf},
                                    {"Watermellon", CharacterName::Watermellon},
                                    {"Animal", CharacterName::Animal}});
    Enums::Register<StickerInteraction>({{"None", StickerInteraction::None},
                                         {"Bone", StickerInteraction::Bone},
                                         {"Drink", StickerInteraction::Drink},
                                         {"Popcorn", StickerInteraction::Popcorn},
                                         {"Shit", StickerInteraction::Shit},
                                         {"Ticket", StickerInteraction::Ticket}});
    Enums::Register<CarType>({{"Type1", CarType::Type1},
                              {"Type2", CarType::Type2},
                              {"Type3", CarType::Type3},
                              {"Type4", CarType::Type4},
                              {"Type5", CarType::Type5},
                              {"Type6", CarType::Type6}});
    Enums::Register<CarPartColor>({{"Base", CarPartColor::Base},
                                   {"Purple", CarPartColor::Purple},
                                   {"Blue", CarPartColor::Blue},
                                   {"Green", CarPartColor::Green},
                                   {"Yellow", CarPartColor::Yellow},
                                   {"Orange", CarPartColor::Orange},
                                   {"Red", CarPartColor::Red}});
    Enums::Register<CarPartType>({{"Stick1", CarPartType::Stick1},
                                  {"Stick2", CarPartType::Stick2},
                                  {"Stick3", CarPartType::Stick3},
                                  {"Stick4", CarPartType::Stick4},
                                  {"Stick5", CarPartType::Stick5},
                                  {"Stick6", CarPartType::Stick6},
                                  {"Wheel1", CarPartType::Wheel1},
                                  {"Wheel2", CarPartType::Wheel2},
                                  {"Wheel1Front", CarPartType::Wheel1Front},
                                  {"Wheel2Front", CarPartType::Wheel2Front}});
    std::vector<std::pair<std::string, PizzaIngredientType>> toppings;
    for (int i = 0; i < EnumCount(PizzaIngredientType{}); ++i) {
        toppings.emplace_back("Topping" + std::to_string(i + 1), static_cast<PizzaIngredientType>(i));
    }
    Enums::Register<PizzaIngredientType>(toppings);
    Types::Register<MapManager>("MapManager");
    Types::Register<CameraMove>("CameraMove");
    Types::Register<CharacterWaterOverlay>("CharacterWaterOverlay");
    Types::Register<CarBlocker>("CarBlocker");
    Types::Register<CharacterBase>("CharacterBase");
    Types::Register<TolvoBase>("TolvoBase");
    Types::Register<StickerObject>("StickerObject");
    Types::Register<DragAnimation>("DragAnimation");
    Types::Register<TapAnimation>("TapAnimation");
    Types::Register<StandingTapAnimation>("StandingTapAnimation");
    Types::Register<TappedObject>("TappedObject");
    Types::Register<HouseDoorspot>("HouseDoorspot");
    Types::Register<TheaterMap>("TheaterMap");
    Types::Register<CarShopMap>("CarShopMap");
    Types::Register<BoatShopMap>("BoatShopMap");
    Types::Register<AnimalShopMap>("AnimalShopMap");
    Types::Register<PizzariaMap>("PizzariaMap");
    Types::Register<HairdresserMap>("HairdresserMap");
    Types::Register<HouseBuilderMap>("HouseBuilderMap");
    Types::Register<PlantNurseryMap>("PlantNurseryMap");
    Types::Register<PostOfficeMap>("PostOfficeMap");
    Types::Register<Pizza>("Pizza");
    Types::Register<CarBase>("CarBase");
    Types::Register<Car>("Car");
    Types::Register<CarBumper>("CarBumper");
    Types::Register<CarWash>("CarWash");
    Types::Register<GasPump>("GasPump");
}

}  // namespace Tolvo::Map
