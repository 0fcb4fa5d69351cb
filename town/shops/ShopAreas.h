#pragma once
// The shop buildings of the town that open their scenes. The cars' building
// has its own file; the creations of the other shops come out beside their
// buildings once those shops make them.

#include "town/shops/HouseBuilderMap.h"
#include "town/shops/HouseMap.h"

namespace Tolvo::Map {

class BoatShopMap : public ShopArea<BoatShopMap, SceneNames::BoatShop> {};
class AnimalShopMap : public ShopArea<AnimalShopMap, SceneNames::AnimalShop> {};
class PizzariaMap : public ShopArea<PizzariaMap, SceneNames::Pizzaria> {};
class HairdresserMap : public ShopArea<HairdresserMap, SceneNames::Hairdresser> {};
class PlantNurseryMap : public ShopArea<PlantNurseryMap, SceneNames::PlantNursery> {};
class PostOfficeMap : public ShopArea<PostOfficeMap, SceneNames::PostOffice> {};

}  // namespace Tolvo::Map
