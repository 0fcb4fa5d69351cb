/*
 * Registers the town's component types and enums under text names, so that they can be referred to
 * by text as well as by C++ type. It is one flat list with no branches or state of its own, and
 * each enum stands just ahead of the group of types it is listed with.
 */
#include "town/TownTypes.h"

#include "engine/scene/Types.h"
#include "town/CameraMove.h"
#include "town/MapManager.h"
#include "town/bricks/BrickBlock.h"
#include "town/bricks/BuildingBrick.h"
#include "town/characters/CharacterBase.h"
#include "town/creations/Animal.h"
#include "town/creations/BrickHouse.h"
#include "town/creations/CustomerHairstyle.h"
#include "town/creations/Pizza.h"
#include "town/creations/PlantedTree.h"
#include "town/post/Package.h"
#include "town/post/PackageCarspot.h"
#include "town/post/PostBoxspot.h"
#include "town/post/PostCar.h"
#include "town/props/Flagwire.h"
#include "town/props/Fountain.h"
#include "town/props/Lighthouse.h"
#include "town/props/PalmTree.h"
#include "town/props/Parasol.h"
#include "town/props/PlantTile.h"
#include "town/rides/HangingCabin.h"
#include "town/rides/MiniRacer.h"
#include "town/rides/TurningWheel.h"
#include "town/shops/CarShopMap.h"
#include "town/shops/HairdresserMap.h"
#include "town/shops/HouseMap.h"
#include "town/shops/PizzariaMap.h"
#include "town/shops/ShopAreas.h"
#include "town/shops/TheaterMap.h"
#include "town/spots/AnimalHoopspot.h"
#include "town/spots/BeachTowel.h"
#include "town/spots/Hairdryer.h"
#include "town/stickers/StickerObject.h"
#include "town/stories/StoryManager.h"
#include "town/stories/StoryPin.h"
#include "town/theater/TheaterParasol.h"
#include "town/theater/TheaterPlayer.h"
#include "town/theater/TheaterStar.h"
#include "town/theater/Ticket.h"
#include "town/theater/TicketHolderspot.h"
#include "town/theater/TicketOffice.h"
#include "town/vehicles/Boat.h"
#include "town/vehicles/BoatShelter.h"
#include "town/vehicles/Car.h"

namespace Tolvo::Map {

using namespace Engine;

// A new town component or enum needs an entry here to be known by name. The strings are plain
// literals that the compiler does not compare with the C++ names, so a misspelt one still builds.
void RegisterTownTypes() {
    // Each pair ties a text to its enumerator, spelled the same on both sides, including
    // "Watermellon". Renaming an enumerator leaves the text as it was, so the two have to be
    // changed with care: data that uses the old text would no longer match.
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
    // None has an entry of its own, so having no interaction can be written out by name like the
    // other values.
    Enums::Register<StickerInteraction>({{"None", StickerInteraction::None},
                                         {"Bone", StickerInteraction::Bone},
                                         {"Drink", StickerInteraction::Drink},
                                         {"Popcorn", StickerInteraction::Popcorn},
                                         {"Shit", StickerInteraction::Shit},
                                         {"Ticket", StickerInteraction::Ticket}});
    // The template argument picks the class and the string its public name. MapManager and
    // CameraMove each list their settings and handlers in a static Describe, so a new field of
    // theirs is added there and not here.
    Types::Register<MapManager>("MapManager");
    Types::Register<CameraMove>("CameraMove");
    // Some types from here on, such as this one, CarBlocker and TolvoBase, have no include named
    // after them and arrive through another header. An include that seems unused may therefore
    // still be needed by this list.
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
    Types::Register<Animal>("Animal");
    Types::Register<AnimalHoopspot>("AnimalHoopspot");
    Types::Register<AnimalWindowspot>("AnimalWindowspot");
    Types::Register<PizzariaMap>("PizzariaMap");
    Types::Register<HairdresserMap>("HairdresserMap");
    Types::Register<HouseBuilderMap>("HouseBuilderMap");
    Types::Register<BrickHouse>("BrickHouse");
    Types::Register<PlantNurseryMap>("PlantNurseryMap");
    Types::Register<PostOfficeMap>("PostOfficeMap");
    // Registered between the map types and the post types; Package and its spots follow below.
    Enums::Register<PackageType>({{"Triangle", PackageType::Triangle},
                                  {"Square", PackageType::Square},
                                  {"Circle", PackageType::Circle}});
    // The names carry the number, counting from 1 to 9 without a gap. A tenth box needs both a new
    // enumerator and a new pair, as nothing here is generated from the enum.
    Enums::Register<PostBoxes>({{"PostBox1", PostBoxes::PostBox1},
                                {"PostBox2", PostBoxes::PostBox2},
                                {"PostBox3", PostBoxes::PostBox3},
                                {"PostBox4", PostBoxes::PostBox4},
                                {"PostBox5", PostBoxes::PostBox5},
                                {"PostBox6", PostBoxes::PostBox6},
                                {"PostBox7", PostBoxes::PostBox7},
                                {"PostBox8", PostBoxes::PostBox8},
                                {"PostBox9", PostBoxes::PostBox9}});
    Types::Register<Package>("Package");
    Types::Register<PackageCarspot>("PackageCarspot");
    Types::Register<PostBoxspot>("PostBoxspot");
    Types::Register<PostCar>("PostCar");
    Types::Register<Pizza>("Pizza");
    Types::Register<CustomerHairstyle>("CustomerHairstyle");
    Types::Register<PlantedTree>("PlantedTree");
    // CarBase is registered in its own right beside Car, so both names can be used.
    Types::Register<CarBase>("CarBase");
    Types::Register<Car>("Car");
    Types::Register<CarBumper>("CarBumper");
    Types::Register<Boat>("Boat");
    Types::Register<Bridge>("Bridge");
    Types::Register<BoatShopBuilding>("BoatShopBuilding");
    Types::Register<Lighthouse>("Lighthouse");
    Types::Register<CarWash>("CarWash");
    Types::Register<GasPump>("GasPump");
    // As with the post boxes, every fountain is listed by hand, here from 1 to 6.
    Enums::Register<FountainName>({{"Fountain1", FountainName::Fountain1},
                                   {"Fountain2", FountainName::Fountain2},
                                   {"Fountain3", FountainName::Fountain3},
                                   {"Fountain4", FountainName::Fountain4},
                                   {"Fountain5", FountainName::Fountain5},
                                   {"Fountain6", FountainName::Fountain6}});
    Types::Register<Fountain>("Fountain");
    Types::Register<Flagwire>("Flagwire");
    Types::Register<PlantTile>("PlantTile");
    Types::Register<PalmTree>("PalmTree");
    Types::Register<Parasol>("Parasol");
    Types::Register<BeachTowel>("BeachTowel");
    Types::Register<Hairdryer>("Hairdryer");
    Types::Register<TheaterPlayer>("TheaterPlayer");
    Types::Register<TheaterParasol>("TheaterParasol");
    Types::Register<TheaterStar>("TheaterStar");
    Types::Register<Ticket>("Ticket");
    Types::Register<TicketHolderspot>("TicketHolderspot");
    Types::Register<TicketOffice>("TicketOffice");
    // "Trinagle" matches the enumerator's spelling, while PackageType above uses "Triangle". The
    // two enums are separate, so a text that fits one does not fit the other.
    Enums::Register<BlockShape>(
        {{"Round", BlockShape::Round}, {"Trinagle", BlockShape::Trinagle}, {"Square", BlockShape::Square}});
    Types::Register<Blockarea>("Blockarea");
    Types::Register<BrickBlock>("BrickBlock");
    Types::Register<BuildingBrick>("BuildingBrick");
    Types::Register<TurningWheel>("TurningWheel");
    // TrackFollower is listed separately from MiniRacer and HangingCabin, so it has a name of its
    // own too.
    Types::Register<TrackFollower>("TrackFollower");
    Types::Register<MiniRacer>("MiniRacer");
    Types::Register<HangingCabin>("HangingCabin");
    // These texts name whole stories, while the three types below are the components registered
    // for them.
    Enums::Register<Stories>({{"Theater", Stories::Theater},
                              {"Bricks", Stories::Bricks},
                              {"Beach", Stories::Beach},
                              {"Animals", Stories::Animals}});
    Types::Register<StoryPart>("StoryPart");
    Types::Register<StoryPin>("StoryPin");
    Types::Register<StoryManager>("StoryManager");
}

}  // namespace Tolvo::Map
