#pragma once
// Plays a sound group when a scene event calls it: a button's click, a prop's
// tap.

#include "engine/audio/SoundSystem.h"
#include "engine/scene/Types.h"

namespace Tolvo::Engine {

class SoundTrigger : public Component {
public:
    static void Describe(Type<SoundTrigger>& type) {
        type.Setting("sound", &SoundTrigger::sound).Handler("Play", &SoundTrigger::Play);
    }
    void Play() { SoundSystem::Main().Play(sound); }

private:
    SoundName sound = "[None]";
};

}  // namespace Tolvo::Engine
