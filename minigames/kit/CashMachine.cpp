/*
 * Runs the pretend payment from price to paid. Start draws the price, shows it, opens the drawer
 * and brings out the purse; ClosingDrawer, called from outside once the coins are in, slides the
 * drawer back, and its completion announces the payment. The coins themselves are not counted
 * here: the coin area receives the price and this class only reacts.
 */
#include "minigames/kit/CashMachine.h"

#include "app/EventManager.h"
#include "app/SessionManager.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Random.h"
#include "engine/motion/StateMachine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/kit/DrawerCoinarea.h"
#include "minigames/kit/Wallet.h"

namespace Tolvo::Minigames {

using namespace Engine;

void CashMachine::Awake() {
    if (Node* drawerNode = drawer.Get()) {
        // Remembered before Start moves the drawer, as this is the closed position that
        // ClosingDrawer returns to.
        drawerStartPosition = drawerNode->AnchoredPosition();
    }
    scriptDrawerCoinarea = Ref<DrawerCoinarea>(GetScene().FindObjectOfType<DrawerCoinarea>(true));
    scriptWallet = Ref<Wallet>(GetScene().FindObjectOfType<Wallet>(true));
    if (Wallet* wallet = scriptWallet.Get()) {
        walletAnimator = Ref<StateMachine>(wallet->GetNode().GetComponentInParent<StateMachine>(true));
    }
}

// Runs before Start and reads the reference at that moment, so AddObjectToBuyReference has to be
// called before the till is enabled for the creation to appear on it.
void CashMachine::OnEnable() {
    Node* creation = objectToBuy.Get();
    Node* place = objectToBuyPlace.Get();
    if (creation && place) {
        creation->SetParent(place, false);
    }
}

void CashMachine::Start() {
    SoundSystem& sound = SoundSystem::Main();
    sound.Play(ClickCashRegister);
    sound.Play(PushButton);
    sound.Play(OpenDrawer);
    const int keys = static_cast<int>(digitImages.size());
    // The draw is an index from 0 to keys - 1, and 0 when there are no keys. Index 4 shows
    // screenNumbers[4], presses the fifth key and gives a price of 5.
    randomNumberIndex = keys > 0 ? Random::Range(0, keys) : 0;
    const auto index = static_cast<size_t>(randomNumberIndex);
    if (Image* display = screenNumber.Get()) {
        if (index < screenNumbers.size()) {
            display->SetSprite(screenNumbers[index]);
            display->SetNativeSize();
        }
        display->GetNode().SetActive(true);
    }
    // The lists are filled separately in the scene, so the index is checked against both.
    if (index < digitImages.size() && index < buttonPressedSprites.size()) {
        if (Image* key = digitImages[index].Get()) {
            key->SetSprite(buttonPressedSprites[index]);
        }
    }
    currentNumberPressed = randomNumberIndex + 1;
    if (Node* drawerNode = drawer.Get()) {
        Tweens::AnchorPosX(*drawerNode, 0, drawerOpeningSpeed).SetEase(Ease::OutBack);
    }
    if (DrawerCoinarea* coinArea = scriptDrawerCoinarea.Get()) {
        coinArea->Open(currentNumberPressed);
    }
    if (StateMachine* animator = walletAnimator.Get()) {
        // The animator may sit on a parent of the purse, so that node is the one switched on; the
        // purse's own node is the fallback.
        animator->GetNode().SetActive(true);
    } else if (Wallet* wallet = scriptWallet.Get()) {
        wallet->GetNode().SetActive(true);
    }
}

void CashMachine::ClosingDrawer() {
    // The drawer closes once: the payment is told once.
    if (isClosing) {
        return;
    }
    isClosing = true;
    if (Node* drawerNode = drawer.Get()) {
        Tweens::AnchorPosX(*drawerNode, drawerStartPosition.x, drawerOpeningSpeed)
            .SetEase(Ease::InBack)
            .OnComplete([this] { DrawerClosed(); });
    } else {
        // Without a drawer there is no tween to wait for, and the payment is still announced.
        DrawerClosed();
    }
    if (Wallet* wallet = scriptWallet.Get()) {
        wallet->DeactivateCoins();
    }
    SoundSystem::Main().Play(OpenDrawer);
}

void CashMachine::DrawerClosed() {
    SoundSystem::Main().Play(ClickCashRegister);
    EventManager::TogglePaymentSuccess(true);
}

void CashMachine::CoinPlaced() {
    SoundSystem::Main().Play(PlaceCoin);
}

void CashMachine::OnExitPressed() {
    if (SessionManager* session = SessionManager::Instance()) {
        session->LoadScene(SceneNames::Map);
    }
}

}  // namespace Tolvo::Minigames
