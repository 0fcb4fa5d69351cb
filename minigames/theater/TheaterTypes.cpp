/*
 * Ties the theater's enum values and component classes to the text names under which scene data
 * refers to them. RegisterTheaterTypes has to run before a theater scene is read, since the names
 * mean nothing until then.
 */
#include "minigames/theater/TheaterTypes.h"

#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "minigames/theater/FruitBase.h"
#include "minigames/theater/FruitStagespot.h"
#include "minigames/theater/ReDorad.h"
#include "minigames/theater/TheaterManager.h"
#include "minigames/theater/TheaterRoundManager.h"

namespace Tolvo::Minigames::Theater {

using namespace Engine;

void RegisterTheaterTypes() {
    // This table is the only link between a name and its value: a new enumerator needs its own row
    // here. The strings are data keys, so the spelling "Brocolli" has to match the scenes, and
    // renaming an enumerator must leave its string alone.
    Enums::Register<FruitType>({{"FruitSmall", FruitType::FruitSmall},
                                {"FruitMedium", FruitType::FruitMedium},
                                {"FruitBig", FruitType::FruitBig},
                                {"BrocolliSmall", FruitType::BrocolliSmall},
                                {"BrocolliMedium", FruitType::BrocolliMedium},
                                {"BrocolliBig", FruitType::BrocolliBig},
                                {"BeanSmall", FruitType::BeanSmall},
                                {"BeanMedium", FruitType::BeanMedium},
                                {"BeanBig", FruitType::BeanBig}});
    Enums::Register<TheaterRoundsNames>({{"Empty", TheaterRoundsNames::Empty},
                                         {"Space", TheaterRoundsNames::Space},
                                         {"Castle", TheaterRoundsNames::Castle},
                                         {"Ocean", TheaterRoundsNames::Ocean},
                                         {"Cars", TheaterRoundsNames::Cars}});
    // The string, not the C++ class name, is what a scene uses, so a class can be renamed freely
    // as long as its string stays.
    Types::Register<TheaterManager>("TheaterManager");
    Types::Register<TheaterRoundManager>("TheaterRoundManager");
    Types::Register<FruitBase>("FruitBase");
    Types::Register<FruitStagespot>("FruitStagespot");
    Types::Register<ReDorad>("ReDorad");
}

}  // namespace Tolvo::Minigames::Theater
