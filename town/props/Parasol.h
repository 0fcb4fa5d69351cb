#pragma once
// A beach parasol the child can carry about; a tap opens or closes it.

#include "engine/render/Sprite.h"
#include "town/stickers/StickerObject.h"

namespace Tolvo::Map {

class Parasol : public StickerObject {
public:
    static void Describe(Engine::Type<Parasol>& type) {
        DescribeBase(type);
        type.Setting("originalSprite", &Parasol::originalSprite)
            .Setting("swapedSprite", &Parasol::swapedSprite);
    }

    bool IsSpriteSwaped() const { return isSpriteSwaped; }

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;

private:
    Engine::SpriteRef originalSprite;
    Engine::SpriteRef swapedSprite;
    bool isSpriteSwaped = false;
};

}  // namespace Tolvo::Map
