#pragma once
// The shop buildings of the town that open their scenes. The cars', the
// pizzeria's and the hairdresser's buildings have their own files; the creations of the other
// shops come out beside their buildings once those shops make them.

#include "town/shops/HouseMap.h"

namespace Tolvo::Map {

class BoatShopMap : public ShopArea<BoatShopMap, SceneNames::BoatShop> {};
class AnimalShopMap : public ShopArea<AnimalShopMap, SceneNames::AnimalShop> {};
class HouseBuilderMap : public ShopArea<HouseBuilderMap, SceneNames::HouseBuilder> {};
class PlantNurseryMap : public ShopArea<PlantNurseryMap, SceneNames::PlantNursery> {};
class PostOfficeMap : public ShopArea<PostOfficeMap, SceneNames::PostOffice> {};

}  // namespace Tolvo::Map
