// The end of a shop at the till: the badge comes and goes with the
// creation, and once the payment has begun the creation stays locked and is
// made once.

#include "engine/ui/Button.h"
#include "minigames/kit/TillPayment.h"
#include "tests/minigames/kit/KitFixture.h"

namespace Tolvo::Tests {

using namespace Engine;

class TillPaymentTest : public KitFixture {};

TEST_F(TillPaymentTest, TheBadgeComesUntilThePaymentBeginsAndTheCreationIsMadeOnce) {
    StartCanvas(
        "      - {name: CashMachine, active: false, children: [{name: Badge, size: [200, 200], Image: {}, "
        "Button: {}}]}\n");
    Node& badge = *Find("Canvas/CashMachine");
    Minigames::TillPayment till;
    till.SetCashMachine(&badge);
    ASSERT_NE(till.Button(), nullptr) << "the button of an inactive badge is found";

    till.HideCashMachine();
    EXPECT_FALSE(badge.ActiveSelf()) << "nothing on offer, nothing to take away";
    till.ShowCashMachine();
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_TRUE(till.Button()->Interactable());
    till.HideCashMachine();
    EXPECT_FALSE(badge.ActiveSelf()) << "the creation was changed";
    EXPECT_FALSE(till.Button()->Interactable());

    int unlocked = 0;
    till.Unlock([&] { ++unlocked; });
    EXPECT_EQ(unlocked, 1);
    till.BeginPayment();
    till.ShowCashMachine();
    EXPECT_FALSE(badge.ActiveSelf()) << "a celebration's end brings no badge while paying";
    till.Unlock([&] { ++unlocked; });
    EXPECT_EQ(unlocked, 1) << "the creation stays as the till shows it";
    till.GiveUp();
    till.Unlock([&] { ++unlocked; });
    EXPECT_EQ(unlocked, 2);

    int made = 0;
    till.MakeOnce([&] { ++made; });
    till.MakeOnce([&] { ++made; });
    EXPECT_EQ(made, 1) << "one payment, one creation";
    EXPECT_EQ(Problems(), "");
}

}  // namespace Tolvo::Tests
