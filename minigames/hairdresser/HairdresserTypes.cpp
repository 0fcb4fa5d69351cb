/*
 * Ties the hairdresser's classes and its card kinds to the text names under which the engine knows
 * them. One call to RegisterHairdresserTypes covers the whole minigame.
 */
#include "minigames/hairdresser/HairdresserTypes.h"

#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "minigames/hairdresser/Customer.h"
#include "minigames/hairdresser/Duvev.h"
#include "minigames/hairdresser/Freestyle.h"
#include "minigames/hairdresser/HairArea.h"
#include "minigames/hairdresser/HairdresserManager.h"
#include "minigames/hairdresser/HairstyleHolderspot.h"
#include "minigames/hairdresser/HairstyleSpawnspot.h"
#include "minigames/hairdresser/HairstylesManager.h"
#include "minigames/hairdresser/Patternstyle.h"
#include "minigames/hairdresser/PetalHair.h"
#include "minigames/hairdresser/PetalPlacesManager.h"
#include "minigames/hairdresser/PetalsSpawnspot.h"

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

void RegisterHairdresserTypes() {
    // Patternstyle exposes its kind as a setting, so the enum gets names as well as the
    // components. A new kind needs an entry here and a higher hairstylePatternCount.
    Enums::Register<HairstylePattern>({{"First", HairstylePattern::First},
                                       {"Second", HairstylePattern::Second},
                                       {"Free", HairstylePattern::Free}});
    // The names are plain strings, so renaming a class does not change them. Hairstyle is left out
    // because the cards in use are its derived classes.
    Types::Register<HairdresserManager>("HairdresserManager");
    Types::Register<HairstylesManager>("HairstylesManager");
    Types::Register<Patternstyle>("Patternstyle");
    Types::Register<Freestyle>("Freestyle");
    Types::Register<HairstyleSpawnspot>("HairstyleSpawnspot");
    Types::Register<HairstyleHolderspot>("HairstyleHolderspot");
    Types::Register<Customer>("Customer");
    Types::Register<HairArea>("HairArea");
    Types::Register<PetalHair>("PetalHair");
    Types::Register<PetalPlacesManager>("PetalPlacesManager");
    Types::Register<PetalsSpawnspot>("PetalsSpawnspot");
    Types::Register<Duvev>("Duvev");
}

}  // namespace Tolvo::Minigames::Hairdresser
