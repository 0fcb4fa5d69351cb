#pragma once

namespace Tolvo::Minigames::Theater {

/// The kind of a fruit or vegetable actor: three plants in three sizes.
enum class FruitType {
    FruitSmall,
    FruitMedium,
    FruitBig,
    BrocolliSmall,
    BrocolliMedium,
    BrocolliBig,
    BeanSmall,
    BeanMedium,
    BeanBig
};

/// Registers the theater's components by the names its scene uses.
void RegisterTheaterTypes();

}  // namespace Tolvo::Minigames::Theater
