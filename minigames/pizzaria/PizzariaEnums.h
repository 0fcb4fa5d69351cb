#pragma once
// The pizzeria's own kinds: which card was chosen, and where a slice lies
// around the pizza.

namespace Tolvo::Minigames::Pizzaria {

/// The kind of a card, and its index among the manager's cards.
enum class RecipeOrder { First = 0, Second = 1, Free = 2 };
constexpr int recipeOrderCount = 3;

/// The place of a slice around the pizza, clockwise from the top.
enum class PizzaSlicePosition { Slice1, Slice2, Slice3, Slice4, Slice5, Slice6, Slice7, Slice8, Slice9 };

}  // namespace Tolvo::Minigames::Pizzaria
