/*
 * Guards the end of a sale with two flags. While isPaying is set the badge cannot be shown and the
 * creation cannot be unlocked; isMade lets the creation be made once, and giving up does not clear
 * it.
 */
#include "minigames/kit/TillPayment.h"

namespace Tolvo::Minigames {

using namespace Engine;

void TillPayment::SetCashMachine(Node* badge) {
    if (!badge) {
        return;
    }
    cashMachine = Ref<Node>(*badge);
    if (Engine::Button* button = badge->GetComponentInChildren<Engine::Button>(true)) {
        cashMachineButton = Ref<Engine::Button>(*button);
    }
}

void TillPayment::ShowCashMachine() {
    if (isPaying) {
        return;
    }
    if (Node* till = cashMachine.Get()) {
        till->SetActive(true);
    }
    if (Engine::Button* button = cashMachineButton.Get()) {
        button->SetInteractable(true);
    }
}

void TillPayment::HideCashMachine() {
    Engine::Button* button = cashMachineButton.Get();
    // An interactable button marks a badge on offer; with the button already off, the badge node
    // keeps its state.
    if (button && button->Interactable()) {
        button->SetInteractable(false);
        if (Node* till = cashMachine.Get()) {
            till->SetActive(false);
        }
    }
}

void TillPayment::Unlock(const std::function<void()>& unlock) const {
    if (!isPaying) {
        unlock();
    }
}

void TillPayment::MakeOnce(const std::function<void()>& make) {
    if (isMade) {
        return;
    }
    // Set before the call, so a make that leads back here does not run again.
    isMade = true;
    make();
}

}  // namespace Tolvo::Minigames
