#pragma once
// The toy till that ends a shop with a pretend payment: it shows a price of
// one to as many coins as it has keys, opens its drawer and the purse, and
// when the drawer is full closes it and tells the shop that it was paid.

#include "engine/render/Sprite.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "engine/ui/Image.h"

#include <glm/glm.hpp>

#include <vector>

namespace Tolvo::Engine {
class StateMachine;
}

namespace Tolvo::Minigames {

class DrawerCoinarea;
class Wallet;

class CashMachine : public Engine::Component {
public:
    static void Describe(Engine::Type<CashMachine>& type) {
        type.Setting("screenNumber", &CashMachine::screenNumber)
            .Setting("digitImages", &CashMachine::digitImages)
            .Setting("buttonPressedSprites", &CashMachine::buttonPressedSprites)
            .Setting("screenNumbers", &CashMachine::screenNumbers)
            .Setting("drawer", &CashMachine::drawer)
            .Setting("objectToBuy", &CashMachine::objectToBuy)
            .Setting("objectToBuyPlace", &CashMachine::objectToBuyPlace)
            .Setting("drawerOpeningSpeed", &CashMachine::drawerOpeningSpeed)
            .Setting("ClickCashRegister", &CashMachine::ClickCashRegister)
            .Setting("PushButton", &CashMachine::PushButton)
            .Setting("OpenDrawer", &CashMachine::OpenDrawer)
            .Setting("PlaceCoin", &CashMachine::PlaceCoin)
            .Handler("OnExitPressed", &CashMachine::OnExitPressed);
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void ClosingDrawer();
    void CoinPlaced();
    void AddObjectToBuyReference(Engine::Node& newObjectToBuy) {
        objectToBuy = Engine::Ref<Engine::Node>(newObjectToBuy);
    }
    /// Back to the town without paying.
    void OnExitPressed();
    int CurrentNumberPressed() const { return currentNumberPressed; }
    int RandomNumberIndex() const { return randomNumberIndex; }

private:
    void DrawerClosed();

    Engine::Ref<Engine::Image> screenNumber;
    std::vector<Engine::Ref<Engine::Image>> digitImages;
    std::vector<Engine::SpriteRef> buttonPressedSprites;
    std::vector<Engine::SpriteRef> screenNumbers;
    Engine::Ref<Engine::Node> drawer;
    Engine::Ref<Engine::Node> objectToBuy;
    Engine::Ref<Engine::Node> objectToBuyPlace;
    glm::vec2 drawerStartPosition{0};
    Engine::Ref<DrawerCoinarea> scriptDrawerCoinarea;
    Engine::Ref<Engine::StateMachine> walletAnimator;
    Engine::Ref<Wallet> scriptWallet;
    int randomNumberIndex = 0;
    int currentNumberPressed = 0;
    float drawerOpeningSpeed = 1;  // seconds
    bool isClosing = false;
    Engine::SoundName ClickCashRegister;
    Engine::SoundName PushButton;
    Engine::SoundName OpenDrawer;
    Engine::SoundName PlaceCoin;
};

}  // namespace Tolvo::Minigames
