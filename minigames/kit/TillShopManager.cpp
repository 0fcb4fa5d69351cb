/*
 * Drives the end of a shop from splash to payment. For a celebrated creation the splash's halfway
 * point starts a celebration, whose own halfway point brings the badge and whose end unlocks the
 * creation; otherwise the splash's end does both. The payment event then either saves the creation
 * or closes the till.
 */
#include "minigames/kit/TillShopManager.h"

#include "app/EventManager.h"
#include "app/SceneNames.h"
#include "app/SessionManager.h"
#include "engine/ui/Button.h"
#include "minigames/kit/Celebrations.h"

namespace Tolvo::Minigames {

using namespace Engine;

void TillShopManager::OnEnable() {
    // The button is known only after FindTill, so that must have run before this for the press to
    // be heard.
    if (Button* button = till.Button()) {
        button->OnClick().AddListener(*this, [this] { OnMachineButtonPressed(); });
    }
    EventManager::CoinPaymentSucessfull.Add(*this, &TillShopManager::OnCoinPaymentSuccess);
}

void TillShopManager::OnDisable() {
    if (Button* button = till.Button()) {
        button->OnClick().RemoveListeners(*this);
    }
    EventManager::CoinPaymentSucessfull.Remove(*this, &TillShopManager::OnCoinPaymentSuccess);
}

void TillShopManager::OnBigSplashHalf() {
    if (IsCelebrated()) {
        PlayCelebration();
    }
}

void TillShopManager::OnBigSplashEnd() {
    Show(bigSplashAnimation, false);
    if (!IsCelebrated()) {
        till.ShowCashMachine();
        UnlockUnlessPaying();
    }
}

void TillShopManager::OnCelebrationHalf() {
    till.ShowCashMachine();
}

void TillShopManager::OnCelebrationEnd() {
    Celebrations::HideAll(celebrationAnimations);
    UnlockUnlessPaying();
}

void TillShopManager::OnCoinPaymentSuccess(bool isSuccessfull) {
    if (isSuccessfull) {
        // The paying flag stays set after a success, so the creation remains locked while it is
        // saved.
        MakeCreationOnce();
        return;
    }
    // Cleared before the hook below, so an OnPaymentGivenUp that unlocks the creation or shows the
    // badge is not refused.
    till.GiveUp();
    Show(cashMachinePanel, false);
    OnPaymentGivenUp();
}

void TillShopManager::ExitToMap() {
    if (SessionManager* session = SessionManager::Instance()) {
        session->LoadScene(SceneNames::Map);
    }
}

bool TillShopManager::PlayCelebration() {
    return Celebrations::PlayOne(celebrationAnimations);
}

void TillShopManager::MakeCreationOnce() {
    till.MakeOnce([this] { SaveCreation(); });
}

void TillShopManager::Show(const Ref<Node>& node, bool isShown) {
    if (Node* target = node.Get()) {
        target->SetActive(isShown);
    }
}

}  // namespace Tolvo::Minigames
