/*
 * Shows one picture from a list and moves to the next on a tap. Awake loads the saved index, and
 * OnTouchDown saves the new one before showing it.
 */
#include "town/props/Flagwire.h"

#include "engine/scene/Node.h"
#include "save/DataManager.h"

namespace Tolvo::Map {

using namespace Engine;

void Flagwire::Awake() {
    StandingObject::Awake();
    flagwireSprite = Ref<SpriteRenderer>(GetNode().GetComponent<SpriteRenderer>());
    // A saved index beyond a shorter list of pictures starts again at the first.
    currentFlagwireIndex = DataManager::LoadPizzaFlagwire(static_cast<int>(flagwires.size()));
    ShowCurrent();
}

void Flagwire::ShowCurrent() {
    SpriteRenderer* sprite = flagwireSprite.Get();
    if (sprite && currentFlagwireIndex < static_cast<int>(flagwires.size())) {
        sprite->SetSprite(flagwires[currentFlagwireIndex]);
    }
}

void Flagwire::OnTouchDown(PointerEventData&) {
    if (flagwires.empty()) {
        return;
    }
    // The empty list is turned away above, as the remainder by zero is undefined. With 3 pictures,
    // index 2 goes back to 0.
    currentFlagwireIndex = (currentFlagwireIndex + 1) % static_cast<int>(flagwires.size());
    DataManager::SavePizzaFlagwire(currentFlagwireIndex);
    ShowCurrent();
    SoundSystem::Main().Play(ChangeFlags.name);
}

}  // namespace Tolvo::Map
