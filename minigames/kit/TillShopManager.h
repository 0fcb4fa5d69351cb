#pragma once
// The base of the conductor of a shop that sells its creation at the toy
// till (the boat shop, the pizzeria, the hairdresser, the house builder and
// the plant nursery): the splash greets the finished creation and at its
// halfway point one celebration, drawn at random, starts; halfway through the
// celebration the till's badge comes, and at its end the creation may be
// changed again, unless the child has begun to pay. The child's press on the
// badge opens the till, and the pretend payment saves the creation once.
//
// A shop's conductor derives from it, describes its settings with
// `DescribeBase`, calls `FindTill` in its set-up and says what is its own:
// what the press on the badge locks, what unlocks the creation, and how the
// creation is stored.

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Types.h"
#include "minigames/kit/TillPayment.h"

#include <vector>

namespace Tolvo::Minigames {

class TillShopManager : public Engine::Component {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        type.Setting("cashMachine", &TillShopManager::cashMachine)
            .Setting("cashMachinePanel", &TillShopManager::cashMachinePanel)
            .Setting("bigSplashAnimation", &TillShopManager::bigSplashAnimation)
            .Setting("celebrationAnimations", &TillShopManager::celebrationAnimations)
            .Handler("OnBigSplashHalf", &TillShopManager::OnBigSplashHalf)
            .Handler("OnBigSplashEnd", &TillShopManager::OnBigSplashEnd)
            .Handler("OnCelebrationHalf", &TillShopManager::OnCelebrationHalf)
            .Handler("OnCelebrationEnd", &TillShopManager::OnCelebrationEnd)
            .Handler("OnMachineButtonPressed", &TillShopManager::OnMachineButtonPressed)
            .Handler("ExitToMap", &TillShopManager::ExitToMap);
    }

    /// Hooks the badge's button and the till's payment.
    void OnEnable() override;
    void OnDisable() override;

    /// One celebration, drawn at random, starts; none for a creation that
    /// `IsCelebrated` does not celebrate.
    virtual void OnBigSplashHalf();
    /// The splash goes; a creation without a celebration is offered at the
    /// till at once and may be changed again.
    virtual void OnBigSplashEnd();
    /// The till's badge comes.
    void OnCelebrationHalf();
    /// The celebrations go, and the creation may be changed again unless the
    /// payment has begun.
    void OnCelebrationEnd();
    /// The child pressed the badge: the shop opens its till.
    virtual void OnMachineButtonPressed() = 0;
    /// Paid: the creation is saved once. Given up: the till closes.
    virtual void OnCoinPaymentSuccess(bool isSuccessfull);
    void ExitToMap();

    bool IsPaying() const { return till.IsPaying(); }

protected:
    /// Finds the badge's button; the set-up calls it once its settings are read.
    void FindTill() { till.SetCashMachine(cashMachine.Get()); }
    /// Whether the finished creation gets a celebration (a free card's does not).
    virtual bool IsCelebrated() const { return true; }
    /// Lets the child change the creation again.
    virtual void UnlockCreation() {}
    /// Stores the creation as it is shown on the till, and opens the town.
    virtual void SaveCreation() = 0;
    /// The payment was given up and the till's panel has gone.
    virtual void OnPaymentGivenUp() {}
    /// Lets the child change the creation again, unless the payment has begun.
    void UnlockUnlessPaying() {
        till.Unlock([this] { UnlockCreation(); });
    }
    /// Switches on one of the celebrations, drawn at random; false when there are none.
    bool PlayCelebration();
    /// Saves the creation the first time only: one payment, one creation.
    void MakeCreationOnce();
    static void Show(const Engine::Ref<Engine::Node>& node, bool isShown);

    Engine::Ref<Engine::Node> cashMachine;
    Engine::Ref<Engine::Node> cashMachinePanel;
    Engine::Ref<Engine::Node> bigSplashAnimation;
    std::vector<Engine::Ref<Engine::Node>> celebrationAnimations;
    /// The till's badge and its button, and whether the payment has begun.
    TillPayment till;
};

}  // namespace Tolvo::Minigames
