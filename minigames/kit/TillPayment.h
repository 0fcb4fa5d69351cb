#pragma once
// The end of a shop that sells its creation at the toy till, as its
// conductor keeps it: the till's badge comes when the creation is done and
// goes again when the creation is changed; once the child has begun to pay,
// the creation stays as the till shows it, whatever a celebration's end
// switches on, and it is saved once.

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

#include <functional>

namespace Tolvo::Minigames {

class TillPayment {
public:
    /// The badge's node; its first button, inactive ones included, is the one the child presses.
    void SetCashMachine(Engine::Node* badge);
    Engine::Button* Button() const { return cashMachineButton.Get(); }
    /// The badge comes with its button on, unless the payment has begun.
    void ShowCashMachine();
    /// The creation was changed: a badge on offer goes away.
    void HideCashMachine();
    /// The child pressed the badge: from now on the creation stays locked.
    void BeginPayment() { isPaying = true; }
    /// The payment was given up.
    void GiveUp() { isPaying = false; }
    bool IsPaying() const { return isPaying; }
    /// Runs `unlock` unless the payment has begun.
    void Unlock(const std::function<void()>& unlock) const;
    /// Runs `make` the first time only: one payment, one creation.
    void MakeOnce(const std::function<void()>& make);

private:
    Engine::Ref<Engine::Node> cashMachine;
    Engine::Ref<Engine::Button> cashMachineButton;
    bool isPaying = false;
    bool isMade = false;
};

}  // namespace Tolvo::Minigames
