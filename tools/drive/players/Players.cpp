#include "tools/drive/players/Players.h"

#include "tools/drive/players/StartPlayer.h"

namespace Tolvo::Drive {

void RegisterPlayers() {
    RegisterStartPlayer();
}

}  // namespace Tolvo::Drive
