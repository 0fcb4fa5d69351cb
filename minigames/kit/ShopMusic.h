#pragma once
// The tune of a shop: its playlist starts when the shop opens. The radio
// (MusicPlayer) then switches that playlist between its songs.

#include "engine/scene/Types.h"

#include <string>

namespace Tolvo::Minigames {

class ShopMusic : public Engine::Component {
public:
    static void Describe(Engine::Type<ShopMusic>& type) { type.Setting("playlist", &ShopMusic::playlist); }
    void Start() override;

private:
    std::string playlist;
};

}  // namespace Tolvo::Minigames
