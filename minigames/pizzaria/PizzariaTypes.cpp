/*
 * Ties text names to two enumerations and to the pizzeria's component classes, so that its scene
 * can refer to them by name.
 */
#include "minigames/pizzaria/PizzariaTypes.h"

#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "minigames/pizzaria/FreeOrder.h"
#include "minigames/pizzaria/IngredientInfoView.h"
#include "minigames/pizzaria/IngredientPlacesManager.h"
#include "minigames/pizzaria/IngredientSpawnspot.h"
#include "minigames/pizzaria/PizzaArea.h"
#include "minigames/pizzaria/PizzaIngredient.h"
#include "minigames/pizzaria/PizzaOrder.h"
#include "minigames/pizzaria/PizzaSlicespot.h"
#include "minigames/pizzaria/PizzariaManager.h"
#include "minigames/pizzaria/Radu.h"
#include "minigames/pizzaria/RecipeHolderspot.h"
#include "minigames/pizzaria/RecipeSpawnspot.h"
#include "minigames/pizzaria/RecipesManager.h"

#include <string>

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

void RegisterPizzariaTypes() {
    // These names are written out by hand, so a new kind of card needs its own entry here.
    Enums::Register<RecipeOrder>(
        {{"First", RecipeOrder::First}, {"Second", RecipeOrder::Second}, {"Free", RecipeOrder::Free}});
    // The number of slice names is taken from the count of topping kinds, so both enumerations
    // must stay equally long.
    Enums::Register(Enums::Numbered<PizzaSlicePosition>("Slice", EnumCount(PizzaIngredientType{})));
    Types::Register<PizzariaManager>("PizzariaManager");
    Types::Register<RecipesManager>("RecipesManager");
    Types::Register<PizzaOrder>("PizzaOrder");
    Types::Register<FreeOrder>("FreeOrder");
    // RecipeSpawnspot is an alias of a CardSpawnspot instantiation, so the template's instance is
    // registered here under the alias's name, and its instantiation has to exist in the program.
    Types::Register<RecipeSpawnspot>("RecipeSpawnspot");
    Types::Register<RecipeHolderspot>("RecipeHolderspot");
    Types::Register<IngredientInfoView>("IngredientInfoView");
    Types::Register<PizzaArea>("PizzaArea");
    Types::Register<PizzaSlicespot>("PizzaSlicespot");
    Types::Register<PizzaIngredient>("PizzaIngredient");
    Types::Register<IngredientPlacesManager>("IngredientPlacesManager");
    Types::Register<IngredientSpawnspot>("IngredientSpawnspot");
    Types::Register<Radu>("Radu");
}

}  // namespace Tolvo::Minigames::Pizzaria
