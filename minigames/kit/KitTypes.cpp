/*
 * Enters the kit's component classes in the engine's type registry, each under a string that
 * equals its class name.
 */
#include "minigames/kit/KitTypes.h"

#include "engine/scene/Types.h"
#include "minigames/kit/AnimateScrollContent.h"
#include "minigames/kit/CashMachine.h"
#include "minigames/kit/CoinBase.h"
#include "minigames/kit/CoinSpawnspot.h"
#include "minigames/kit/DoorOut.h"
#include "minigames/kit/DrawerCoinarea.h"
#include "minigames/kit/FallingBehaviour.h"
#include "minigames/kit/MusicPlayer.h"
#include "minigames/kit/PulseInTurn.h"
#include "minigames/kit/PulsingImage.h"
#include "minigames/kit/ShelfMover.h"
#include "minigames/kit/ShopMusic.h"
#include "minigames/kit/Wallet.h"

namespace Tolvo::Minigames {

using namespace Engine;

// The strings stand apart from the C++ names: renaming a class does not change its registered
// name. Dropspot has no line, since its pure virtual IsAbleToPlacePiece keeps it from being
// created; subclasses can describe its settings through DescribeBase.
void RegisterKitTypes() {
    Types::Register<DoorOut>("DoorOut");
    Types::Register<FallingBehaviour>("FallingBehaviour");
    Types::Register<DropspotFallBehaviour>("DropspotFallBehaviour");
    Types::Register<ShelfMover>("ShelfMover");
    Types::Register<AnimateScrollContent>("AnimateScrollContent");
    Types::Register<CashMachine>("CashMachine");
    Types::Register<Wallet>("Wallet");
    Types::Register<CoinSpawnspot>("CoinSpawnspot");
    Types::Register<CoinBase>("CoinBase");
    Types::Register<DrawerCoinarea>("DrawerCoinarea");
    Types::Register<MusicPlayer>("MusicPlayer");
    Types::Register<ShopMusic>("ShopMusic");
    Types::Register<PulsingImage>("PulsingImage");
    Types::Register<PulseInTurn>("PulseInTurn");
}

}  // namespace Tolvo::Minigames
