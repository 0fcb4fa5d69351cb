/*
 * Lets the base class handle the press first, then flips a flag that picks the picture, so a press
 * that begins a carry also swaps it.
 */
#include "town/props/Parasol.h"

#include "town/characters/CharacterBase.h"

namespace Tolvo::Map {

using namespace Engine;

void Parasol::OnTouchDown(PointerEventData& eventData) {
    MovableObject::OnTouchDown(eventData);
    isSpriteSwaped = !isSpriteSwaped;
    if (SpriteRenderer* sprite = thisSpriteRenderer.Get()) {
        sprite->SetSprite(isSpriteSwaped ? swapedSprite : originalSprite);
    }
    SoundSystem::Main().Play(ObjectPlacementSound.name);
}

}  // namespace Tolvo::Map
