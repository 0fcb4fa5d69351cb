#pragma once
// The parasol beside the town's theater: a tap opens or closes it, and it
// stays so after a restart.

#include "engine/audio/SoundSystem.h"
#include "engine/render/Sprite.h"
#include "town/objects/StandingObject.h"

namespace Tolvo::Map {

class TheaterParasol : public StandingObject {
public:
    static void Describe(Engine::Type<TheaterParasol>& type) {
        DescribeBase(type);
        type.Setting("openedParasol", &TheaterParasol::openedParasol)
            .Setting("closedParasol", &TheaterParasol::closedParasol)
            .Setting("umbrellaOpen", &TheaterParasol::umbrellaOpen);
    }

    void Awake() override;
    bool IsParasolOpen() const { return isParasolOpen; }

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData&) override {}

private:
    void ShowState();

    Engine::SpriteRef openedParasol;
    Engine::SpriteRef closedParasol;
    bool isParasolOpen = true;
    Engine::SoundName umbrellaOpen = "[None]";
};

}  // namespace Tolvo::Map
