#pragma once
// The shop buildings of the town that open their scenes. The cars', the
// boats', the pizzeria's, the pets', the houses', the hairdresser's and the
// nursery's buildings have their own files; the post office's creations come
// out beside its building once that shop makes them.

#include "town/shops/AnimalShopMap.h"
#include "town/shops/BoatShopMap.h"
#include "town/shops/HouseBuilderMap.h"
#include "town/shops/HouseMap.h"
#include "town/shops/PlantNurseryMap.h"

namespace Tolvo::Map {

class PostOfficeMap : public ShopArea<PostOfficeMap, SceneNames::PostOffice> {};

}  // namespace Tolvo::Map
