#pragma once
// The theater's building in the town: its door leads into the theater,
// where the child stages the show that the screen beside it then plays.

#include "town/shops/HouseMap.h"

namespace Tolvo::Map {

class TheaterMap : public ShopArea<TheaterMap, SceneNames::Theater> {};

}  // namespace Tolvo::Map
