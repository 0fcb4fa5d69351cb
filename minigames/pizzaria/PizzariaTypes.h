#pragma once
// Registers the pizzeria's components and kinds for its scene.

namespace Tolvo::Minigames::Pizzaria {

void RegisterPizzariaTypes();

}  // namespace Tolvo::Minigames::Pizzaria
