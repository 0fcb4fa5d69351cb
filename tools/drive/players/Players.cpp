#include "tools/drive/players/Players.h"

#include "tools/drive/players/FrontScreensPlayer.h"
#include "tools/drive/players/StartPlayer.h"

namespace Tolvo::Drive {

void RegisterPlayers() {
    RegisterStartPlayer();
    RegisterFrontScreensPlayer();
}

}  // namespace Tolvo::Drive
