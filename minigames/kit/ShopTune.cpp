/*
 * Starts the shop's playlist, or leaves the sound alone when none is set.
 */
#include "minigames/kit/ShopTune.h"

#include "engine/audio/SoundSystem.h"

namespace Tolvo::Minigames {

using namespace Engine;

void ShopTune::Start() {
    if (!playlist.IsNone()) {
        SoundSystem::Main().StartPlaylist(playlist);
    }
}

}  // namespace Tolvo::Minigames
