/*
 * Starts the configured playlist on the main sound system.
 */
#include "minigames/kit/ShopMusic.h"

#include "engine/audio/SoundSystem.h"

namespace Tolvo::Minigames {

void ShopMusic::Start() {
    Engine::SoundSystem::Main().StartPlaylist(playlist);
}

}  // namespace Tolvo::Minigames
