#pragma once
// A card's place on the card shelf: the card rests there, lifting it stops
// the cards' round of pulses, and going back there it shrinks to rest again.

#include "minigames/kit/CardSpawnspot.h"

namespace Tolvo::Minigames::Hairdresser {

class Hairstyle;
class HairdresserManager;

using HairstyleSpawnspot = CardSpawnspot<Hairstyle, HairdresserManager>;

}  // namespace Tolvo::Minigames::Hairdresser

extern template class Tolvo::Minigames::CardSpawnspot<Tolvo::Minigames::Hairdresser::Hairstyle,
                                                      Tolvo::Minigames::Hairdresser::HairdresserManager>;
