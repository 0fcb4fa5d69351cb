#pragma once
// A shop's own tune: its playlist starts when the shop opens, in place of the
// town's, and runs until the shop's flow fades it.

#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"

namespace Tolvo::Minigames {

class ShopTune : public Engine::Component {
public:
    static void Describe(Engine::Type<ShopTune>& type) { type.Setting("playlist", &ShopTune::playlist); }

    void Start() override;

private:
    Engine::SoundName playlist;
};

}  // namespace Tolvo::Minigames
