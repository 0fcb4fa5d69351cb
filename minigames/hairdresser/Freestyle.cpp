/*
 * Shows the free card's counter and colours its dots one by one.
 */
#include "minigames/hairdresser/Freestyle.h"

#include "engine/scene/Node.h"

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

void Freestyle::HairstyleCounterShow() {
    if (Node* counter = counterImage.Get()) {
        counter->SetActive(true);
    }
}

void Freestyle::ChangeCounter(int dotIndex, bool isActive) {
    // An index outside the list is ignored: with eight dots, 0 to 7 pass.
    if (dotIndex < 0 || dotIndex >= static_cast<int>(dots.size())) {
        return;
    }
    if (Image* dot = dots[static_cast<size_t>(dotIndex)].Get()) {
        dot->SetColor(isActive ? greenColor : blueColor);
    }
}

}  // namespace Tolvo::Minigames::Hairdresser
