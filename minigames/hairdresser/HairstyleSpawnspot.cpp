/*
 * Instantiates the card spawn spot here, with the card and manager classes included, to match the
 * header's extern declaration.
 */
#include "minigames/hairdresser/HairstyleSpawnspot.h"

#include "minigames/hairdresser/HairdresserManager.h"
#include "minigames/hairdresser/Hairstyle.h"
#include "minigames/hairdresser/HairstylesManager.h"

template class Tolvo::Minigames::CardSpawnspot<Tolvo::Minigames::Hairdresser::Hairstyle,
                                               Tolvo::Minigames::Hairdresser::HairdresserManager>;
