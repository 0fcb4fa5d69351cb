#pragma once
// A card's place on the table: the card rests there, and going back there it
// shrinks to rest again.

#include "minigames/kit/CardSpawnspot.h"

namespace Tolvo::Minigames::Pizzaria {

class Recipe;
class PizzariaManager;

using RecipeSpawnspot = CardSpawnspot<Recipe, PizzariaManager>;

}  // namespace Tolvo::Minigames::Pizzaria

extern template class Tolvo::Minigames::CardSpawnspot<Tolvo::Minigames::Pizzaria::Recipe,
                                                      Tolvo::Minigames::Pizzaria::PizzariaManager>;
