// The end of a shop at the till, as its conductor's base plays it: the
// splash, one celebration, the badge, the child's press on it, and the
// payment that saves the creation once or is given up; a free card's
// creation goes to the till without a celebration.

#include "app/EventManager.h"
#include "minigames/kit/TillShopManager.h"
#include "tests/minigames/kit/KitFixture.h"

#include <array>

namespace Tolvo::Tests {

using namespace Engine;

/// A conductor that counts what the base asks of it.
class TestTillShop : public Minigames::TillShopManager {
public:
    // DescribeBase brings in the settings of the base, such as cashMachinePanel and
    // celebrationAnimations; `celebrated` is added so that a scene can choose the kind of card.
    static void Describe(Type<TestTillShop>& type) {
        DescribeBase(type);
        type.Setting("celebrated", &TestTillShop::celebrated);
    }
    void Awake() override { FindTill(); }
    // Stands in for a shop opening its till. BeginPayment is what marks the payment as begun and
    // holds back UnlockCreation; showing the panel alone would do neither.
    void OnMachineButtonPressed() override {
        ++pressed;
        till.BeginPayment();
        Show(cashMachinePanel, true);
    }

    bool celebrated = true;
    int pressed = 0;
    int unlocked = 0;
    int saved = 0;
    int givenUp = 0;

protected:
    bool IsCelebrated() const override { return celebrated; }
    void UnlockCreation() override { ++unlocked; }
    void SaveCreation() override { ++saved; }
    void OnPaymentGivenUp() override { ++givenUp; }
};

class TillShopTest : public KitFixture {
protected:
    TillShopTest() { Register<TestTillShop>("TestTillShop"); }

    // The splash starts shown and what it leads to starts hidden, so a test can see each step
    // switch something. The nodes carry no clips: the tests call the steps themselves.
    TestTillShop& StartShop(bool celebrated) {
        StartCanvas(
            std::string("      - {name: Badge, active: false, children: [{name: Button, size: [200, 200], "
                        "Image: {}, Button: {}}]}\n"
                        "      - {name: Panel, active: false}\n"
                        "      - {name: Splash}\n"
                        "      - {name: Stars, active: false}\n"
                        "      - {name: Confetti, active: false}\n"
                        "      - {name: Balloons, active: false}\n"
                        "      - name: Shop\n"
                        "        TestTillShop: {cashMachine: Canvas/Badge, cashMachinePanel: Canvas/Panel,\n"
                        "          bigSplashAnimation: Canvas/Splash,\n"
                        "          celebrationAnimations: [Canvas/Stars, Canvas/Confetti, Canvas/Balloons],\n"
                        "          celebrated: ") +
            (celebrated ? "true" : "false") + "}\n");
        return Get<TestTillShop>("Canvas/Shop");
    }

    // Sums over the three because the celebration is drawn at random: a test can ask how many are
    // shown, not which.
    int CelebrationsShown() const {
        int shown = 0;
        for (const char* name : std::array{"Canvas/Stars", "Canvas/Confetti", "Canvas/Balloons"}) {
            shown += Find(name)->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    bool Shown(const std::string& path) const { return Find(path)->ActiveSelf(); }

    void PressBadge() {
        Press(CentreOf("Canvas/Badge/Button"));
        Release();
    }
};

TEST_F(TillShopTest, ACelebratedCreationIsOfferedHalfwayThroughItsCelebrationAndSavedOnce) {
    TestTillShop& shop = StartShop(true);

    shop.OnBigSplashHalf();
    EXPECT_EQ(CelebrationsShown(), 1) << "one celebration, drawn at random";
    shop.OnBigSplashEnd();
    EXPECT_FALSE(Shown("Canvas/Splash"));
    EXPECT_FALSE(Shown("Canvas/Badge")) << "the badge waits for the celebration";
    EXPECT_EQ(shop.unlocked, 0);

    // The badge appears at the halfway mark while the celebration still plays; by its end all
    // three are hidden and the creation has been unlocked once.
    shop.OnCelebrationHalf();
    EXPECT_TRUE(Shown("Canvas/Badge"));
    shop.OnCelebrationEnd();
    EXPECT_EQ(CelebrationsShown(), 0);
    EXPECT_EQ(shop.unlocked, 1) << "the creation may be changed again";

    PressBadge();
    EXPECT_EQ(shop.pressed, 1) << "the badge's button reaches the shop";
    EXPECT_TRUE(Shown("Canvas/Panel"));
    EXPECT_TRUE(shop.IsPaying());
    // A celebration can end while the till is open, since the badge was offered before it
    // finished. Such an end must not unlock again.
    shop.OnCelebrationEnd();
    EXPECT_EQ(shop.unlocked, 1) << "once paying, the creation stays as the till shows it";

    // Success is told twice to prove that saving is tied to the payment and not to each message.
    EventManager::TogglePaymentSuccess(true);
    EventManager::TogglePaymentSuccess(true);
    EXPECT_EQ(shop.saved, 1) << "one payment, one creation";
    EXPECT_EQ(shop.givenUp, 0);
    EXPECT_EQ(Problems(), "");
}

TEST_F(TillShopTest, AFreeCreationGoesToTheTillWhenTheSplashEndsAndAPaymentMayBeGivenUp) {
    TestTillShop& shop = StartShop(false);

    shop.OnBigSplashHalf();
    EXPECT_EQ(CelebrationsShown(), 0) << "no celebration for a free card";
    shop.OnBigSplashEnd();
    EXPECT_FALSE(Shown("Canvas/Splash"));
    EXPECT_TRUE(Shown("Canvas/Badge"));
    // With no celebration to wait for, the splash's end does the work of both later steps: it
    // shows the badge and unlocks.
    EXPECT_EQ(shop.unlocked, 1);

    PressBadge();
    ASSERT_TRUE(shop.IsPaying());
    // A false result means the payment was given up: the panel closes, the shop hears of it and
    // nothing is saved.
    EventManager::TogglePaymentSuccess(false);
    EXPECT_FALSE(shop.IsPaying());
    EXPECT_FALSE(Shown("Canvas/Panel")) << "the till closes";
    EXPECT_EQ(shop.givenUp, 1);
    EXPECT_EQ(shop.saved, 0);

    // Nothing has been saved so far, so a count still at 0 after a success shows that the
    // switched-off shop did not react to the bus.
    shop.GetNode().SetActive(false);
    EventManager::TogglePaymentSuccess(true);
    EXPECT_EQ(shop.saved, 0) << "a switched-off shop no longer hears the till";
    EXPECT_EQ(Problems(), "");
}

}  // namespace Tolvo::Tests
