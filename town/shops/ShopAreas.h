#pragma once
// The shop buildings of the town that open their scenes. The cars', the
// boats', the pizzeria's, the pets', the houses', the hairdresser's, the
// nursery's and the post office's buildings have their own files.

#include "town/shops/AnimalShopMap.h"
#include "town/shops/BoatShopMap.h"
#include "town/shops/HouseBuilderMap.h"
#include "town/shops/HouseMap.h"
#include "town/shops/PlantNurseryMap.h"
#include "town/shops/PostOfficeMap.h"
