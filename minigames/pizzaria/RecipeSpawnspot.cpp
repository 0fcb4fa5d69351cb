/*
 * Holds the explicit instantiation that the header's extern template declaration leaves to a
 * single translation unit.
 */
#include "minigames/pizzaria/RecipeSpawnspot.h"

#include "minigames/pizzaria/PizzariaManager.h"
#include "minigames/pizzaria/Recipe.h"
#include "minigames/pizzaria/RecipesManager.h"

template class Tolvo::Minigames::CardSpawnspot<Tolvo::Minigames::Pizzaria::Recipe,
                                               Tolvo::Minigames::Pizzaria::PizzariaManager>;
