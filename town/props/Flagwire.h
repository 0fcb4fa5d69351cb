#pragma once
// A wire of little flags over the fairground: each tap hangs up the next set
// of flags, and the set shown is kept across restarts.

#include "engine/audio/SoundSystem.h"
#include "engine/render/Sprite.h"
#include "town/objects/StandingObject.h"

#include <vector>

namespace Tolvo::Map {

class Flagwire : public StandingObject {
public:
    static void Describe(Engine::Type<Flagwire>& type) {
        StandingObject::DescribeBase(type);
        type.Setting("flagwires", &Flagwire::flagwires).Setting("ChangeFlags", &Flagwire::ChangeFlags);
    }

    void Awake() override;
    int CurrentFlagwireIndex() const { return currentFlagwireIndex; }

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData&) override {}

private:
    void ShowCurrent();

    Engine::Ref<Engine::SpriteRenderer> flagwireSprite;
    std::vector<Engine::SpriteRef> flagwires;
    int currentFlagwireIndex = 0;
    Engine::SoundName ChangeFlags = "[None]";
};

}  // namespace Tolvo::Map
