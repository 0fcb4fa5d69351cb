#include "town/TownTypes.h"

#include "engine/scene/Types.h"
#include "town/CameraMove.h"
#include "town/MapManager.h"
#include "town/characters/CharacterBase.h"
#include "town/creations/Pizza.h"
#include "town/creations/PlantedTree.h"
#include "town/props/Lighthouse.h"
#include "town/shops/CarShopMap.h"
#include "town/shops/HouseMap.h"
#include "town/shops/PizzariaMap.h"
#include "town/shops/ShopAreas.h"
#include "town/stickers/StickerObject.h"
#include "town/vehicles/Boat.h"
#include "town/vehicles/BoatShelter.h"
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
    Types::Register<PlantedTree>("PlantedTree");
    Types::Register<CarBase>("CarBase");
    Types::Register<Car>("Car");
    Types::Register<CarBumper>("CarBumper");
    Types::Register<Boat>("Boat");
    Types::Register<Bridge>("Bridge");
    Types::Register<BoatShopBuilding>("BoatShopBuilding");
    Types::Register<Lighthouse>("Lighthouse");
    Types::Register<CarWash>("CarWash");
    Types::Register<GasPump>("GasPump");
}

}  // namespace Tolvo::Map
