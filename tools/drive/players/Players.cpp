/*
 * Gathers the separate player registrations behind one call, so a caller needs no player's own
 * header; a new player takes an include and a call in the list below.
 */
#include "tools/drive/players/Players.h"

#include "tools/drive/players/AllPlayer.h"
#include "tools/drive/players/AnimalShopPlayer.h"
#include "tools/drive/players/BoatShopPlayer.h"
#include "tools/drive/players/CarShopPlayer.h"
#include "tools/drive/players/FrontScreensPlayer.h"
#include "tools/drive/players/HairdresserPlayer.h"
#include "tools/drive/players/HouseBuilderPlayer.h"
#include "tools/drive/players/PizzariaPlayer.h"
#include "tools/drive/players/PlantNurseryPlayer.h"
#include "tools/drive/players/PostOfficePlayer.h"
#include "tools/drive/players/StartPlayer.h"
#include "tools/drive/players/TheaterShopPlayer.h"
#include "tools/drive/players/TownLifePlayer.h"
#include "tools/drive/players/TownPlayer.h"

namespace Tolvo::Drive {

// The calls run one after another and return nothing, so a registration that goes wrong is not
// reported through this function.
void RegisterPlayers() {
    RegisterStartPlayer();
    RegisterTownPlayer();
    RegisterFrontScreensPlayer();
    RegisterCarShopPlayer();
    RegisterBoatShopPlayer();
    RegisterPizzariaPlayer();
    RegisterAnimalShopPlayer();
    RegisterTownLifePlayer();
    RegisterHouseBuilderPlayer();
    RegisterHairdresserPlayer();
    RegisterPlantNurseryPlayer();
    // One call can add several names: this one registers PostOffice, the full visit, and
    // PostOfficeAgain, which expects the saves that visit leaves, with box 2's toy already
    // standing at its place.
    RegisterPostOfficePlayer();
    RegisterTheaterShopPlayer();
    RegisterAllPlayer();
}

}  // namespace Tolvo::Drive
