#pragma once
// The shop buildings of the town that open their scenes. The cars', the
// pizzeria's and the boats' buildings have their own files; the creations of
// the other shops come out beside their buildings once those shops make them.

#include "town/shops/BoatShopMap.h"
#include "town/shops/HouseMap.h"
#include "town/shops/PlantNurseryMap.h"

namespace Tolvo::Map {

class AnimalShopMap : public ShopArea<AnimalShopMap, SceneNames::AnimalShop> {};
class HairdresserMap : public ShopArea<HairdresserMap, SceneNames::Hairdresser> {};
class HouseBuilderMap : public ShopArea<HouseBuilderMap, SceneNames::HouseBuilder> {};
class PostOfficeMap : public ShopArea<PostOfficeMap, SceneNames::PostOffice> {};

}  // namespace Tolvo::Map
