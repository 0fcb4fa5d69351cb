#pragma once
// The shop buildings of the town that open their scenes. The cars', the
// boats', the pizzeria's, the pets', the houses' and the hairdresser's
// buildings have their own files; the creations of the other shops come out
// beside their buildings once those shops make them.

#include "town/shops/AnimalShopMap.h"
#include "town/shops/BoatShopMap.h"
#include "town/shops/HouseBuilderMap.h"
#include "town/shops/HouseMap.h"

namespace Tolvo::Map {

class PlantNurseryMap : public ShopArea<PlantNurseryMap, SceneNames::PlantNursery> {};
class PostOfficeMap : public ShopArea<PostOfficeMap, SceneNames::PostOffice> {};

}  // namespace Tolvo::Map
