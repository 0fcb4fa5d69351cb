#pragma once

namespace Tolvo::Minigames::BoatShop {

/// Registers the boat shop's components by the names its scene uses.
void RegisterBoatShopTypes();

}  // namespace Tolvo::Minigames::BoatShop
