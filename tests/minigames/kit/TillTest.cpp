// The toy till: a price, a drawer of coin places, a purse of coins, and the
// payment told once when the drawer has closed.

#include "app/EventManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "minigames/kit/CashMachine.h"
#include "minigames/kit/CoinBase.h"
#include "minigames/kit/DrawerCoinarea.h"
#include "minigames/kit/Wallet.h"
#include "tests/minigames/kit/KitFixture.h"

#include <set>

namespace Tolvo::Tests {

using namespace Engine;
using Minigames::CashMachine;
using Minigames::CoinBase;
using Minigames::DrawerCoinarea;
using Minigames::Wallet;

namespace {

// Four keys; a drawer that slides in from the left with four coin places;
// a purse of four slots (the first turned by 15 degrees) to the upper right.
const char* tillScene = R"(      - name: Till
        CashMachine:
          screenNumber: Canvas/Till/Screen
          digitImages: [Canvas/Till/Key1, Canvas/Till/Key2, Canvas/Till/Key3, Canvas/Till/Key4]
          drawer: Canvas/Till/Drawer
        children:
          - {name: Screen, active: false, Image: {raycastTarget: false}}
          - {name: Key1, at: [-300, 300], Image: {raycastTarget: false}}
          - {name: Key2, at: [-100, 300], Image: {raycastTarget: false}}
          - {name: Key3, at: [100, 300], Image: {raycastTarget: false}}
          - {name: Key4, at: [300, 300], Image: {raycastTarget: false}}
          - name: Drawer
            at: [-400, -200]
            size: [800, 200]
            BoxCollider2D: {size: [800, 200], layer: Droparea}
            DrawerCoinarea:
              allCoinplaces: [Canvas/Till/Drawer/Place1, Canvas/Till/Drawer/Place2,
                              Canvas/Till/Drawer/Place3, Canvas/Till/Drawer/Place4]
            children:
              - {name: Place1, at: [-300, 0], active: false, Image: {raycastTarget: false}}
              - {name: Place2, at: [-100, 0], active: false, Image: {raycastTarget: false}}
              - {name: Place3, at: [100, 0], active: false, Image: {raycastTarget: false}}
              - {name: Place4, at: [300, 0], active: false, Image: {raycastTarget: false}}
      - name: Purse
        at: [500, 400]
        active: false
        Wallet: {coinTemplate: kit-test/coin}
        children:
          - {name: Slot1, at: [-200, 0], rotation: 15, Image: {raycastTarget: false}, CoinSpawnspot: {}}
          - {name: Slot2, at: [-70, 0], Image: {raycastTarget: false}, CoinSpawnspot: {}}
          - {name: Slot3, at: [70, 0], Image: {raycastTarget: false}, CoinSpawnspot: {}}
          - {name: Slot4, at: [200, 0], Image: {raycastTarget: false}, CoinSpawnspot: {}}
)";

const char* coinTemplate = R"(node:
  name: Coin
  size: [120, 120]
  Image: {}
  CircleCollider2D: {radius: 60}
  CoinBase: {}
)";

// How far a held coin rides above the finger; a drag aims this much below the point where the coin
// should rest.
constexpr glm::vec2 coinRide{0, 70};

}  // namespace

// Starts the toy till with a seeded price and drives it with drags. The usual order is StartTill,
// then OpenPurse, then coins; a probe on the bus collects each payment result.
class Till : public KitFixture {
protected:
    Till() {
        // The purse's Wallet names this template, so the file has to exist before StartCanvas
        // loads the scene.
        Write("kit-test/coin.template.yaml", coinTemplate);
        EventManager::CoinPaymentSucessfull.Add(*probe, &PaymentProbe::Paid);
    }
    ~Till() override { EventManager::CoinPaymentSucessfull.Remove(*probe, &PaymentProbe::Paid); }

    /// Loads the till with a seed for its price and lets the drawer open.
    void StartTill(int seed) {
        FreshRun();
        // The price is drawn at random once the scene starts, so the seed has to go in before it.
        Random::Seed(static_cast<std::uint64_t>(seed));
        StartCanvas(tillScene);
        for (int slot = 1; slot <= 4; ++slot) {
            // Taken while each coin still lies in its slot; once a coin is dragged away its path
            // changes, and the pointer still reaches it.
            coins[slot] = &Get<CoinBase>("Canvas/Purse/Slot" + std::to_string(slot) + "/Coin");
        }
        Run(1.5);
    }
    /// The end of the purse's opening animation hands the coins their slots.
    void OpenPurse() {
        Get<Wallet>("Canvas/Purse").OnAnimationPassive();
        Frame();
    }
    int Price() const { return Get<CashMachine>("Canvas/Till").CurrentNumberPressed(); }
    DrawerCoinarea& Drawer() const { return Get<DrawerCoinarea>("Canvas/Till/Drawer"); }
    /// The coin made for a purse slot, wherever it lies now.
    CoinBase& Coin(int slot) const { return *coins.at(slot); }
    glm::vec2 Place(int place) const { return ScreenOf("Canvas/Till/Drawer/Place" + std::to_string(place)); }
    /// Drags a coin so that it comes to rest, riding above the finger, at `to`.
    void DragCoin(glm::vec2 from, glm::vec2 to) { Drag(from, to - coinRide); }
    void PayOneCoin(int slot, int place) {
        DragCoin(ScreenOf("Canvas/Purse/Slot" + std::to_string(slot)), Place(place));
    }
    /// Starts with a price of at least that many coins.
    void StartTillOfAtLeast(int coins) {
        // Tries seeds 1 to 39 and keeps the first that fits, restarting the till each time. A test
        // that needs the drawer to stay open after one coin asks for at least 2.
        for (int seed = 1; seed < 40; ++seed) {
            StartTill(seed);
            if (Price() >= coins) {
                return;
            }
        }
        FAIL() << "no seed gave a price of " << coins;
    }

    struct PaymentProbe : Object {
        void Paid(bool isPaid) { paid.push_back(isPaid); }
        std::vector<bool> paid;
    };
    std::map<int, CoinBase*> coins;
    std::unique_ptr<PaymentProbe> probe = std::make_unique<PaymentProbe>();
};

TEST_F(Till, ThePriceIsOneToFourCoinsAndOpensAsManyPlaces) {
    std::set<int> prices;
    for (int seed = 1; seed <= 12; ++seed) {
        StartTill(seed);
        auto& till = Get<CashMachine>("Canvas/Till");
        // The index counts from 0 and the price from 1, so index 3 is a price of 4 coins.
        ASSERT_EQ(till.CurrentNumberPressed(), till.RandomNumberIndex() + 1);
        prices.insert(Price());
        EXPECT_EQ(Drawer().PlacesInUse(), Price());
        EXPECT_TRUE(Find("Canvas/Till/Drawer/Place" + std::to_string(Price()))->ActiveSelf());
        EXPECT_TRUE(Find("Canvas/Till/Screen")->ActiveSelf());
        // The drawer's x is -400 when shut, as the scene places it, and 0 when open.
        EXPECT_NEAR(Find("Canvas/Till/Drawer")->AnchoredPosition().x, 0, 0.01) << "the drawer slid open";
        EXPECT_TRUE(Find("Canvas/Purse")->ActiveSelf());
    }
    // The twelve seeds have to bring up all four prices and no other, so a change in the order of
    // random draws can upset this check.
    EXPECT_EQ(prices, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(Till, AFullDrawerClosesLocksTheCoinsAndTellsThePaymentOnceWhenShut) {
    StartTill(3);
    OpenPurse();
    for (int coin = 1; coin <= Price(); ++coin) {
        PayOneCoin(coin, coin);
    }
    EXPECT_EQ(Drawer().NumberOfCoinsPlaced(), Price());
    // The last coin sets the drawer closing; the payment is told when the slide is done, so
    // nothing has been heard yet.
    EXPECT_TRUE(probe->paid.empty()) << "not before the drawer has slid shut";
    Run(1.2);
    EXPECT_EQ(probe->paid, std::vector<bool>{true});
    EXPECT_NEAR(Find("Canvas/Till/Drawer")->AnchoredPosition().x, -400, 0.01);

    // The bus turns touching on again, and the coins, whether paid or left in the purse, must
    // still refuse it.
    EventManager::SetObjectInteraction(true);
    for (int coin = 1; coin <= 4; ++coin) {
        EXPECT_FALSE(Coin(coin).IsInteractive()) << coin;
    }
    Run(2);
    EXPECT_EQ(probe->paid.size(), 1u);
    EXPECT_EQ(Problems(), "");
}

TEST_F(Till, ACoinGoesToTheNearestFreePlaceAndToTheLowerOneOnATie) {
    StartTillOfAtLeast(2);
    OpenPurse();
    // Place1 lies at x -300 and Place2 at -100 in the drawer, so the mix is 0.4 * -300 + 0.6 *
    // -100 = -180: 120 from the first and 80 from the second, whose index is 1.
    glm::vec2 nearerTwo = Place(1) * 0.4f + Place(2) * 0.6f;
    DragCoin(ScreenOf("Canvas/Purse/Slot1"), nearerTwo);
    EXPECT_EQ(Coin(1).CoinPlaceIndex(), 1);
    EXPECT_EQ(glm::vec2(Coin(1).GetNode().WorldPosition()), Place(2));

    // Halfway is x -200, 100 from each. The coin was lifted out of Place2, which counts as free
    // again, so the tie is a true one.
    DragCoin(Place(2), (Place(1) + Place(2)) * 0.5f);
    EXPECT_EQ(Coin(1).CoinPlaceIndex(), 0) << "lifted, its place is free again; the tie goes to the first";
    EXPECT_EQ(Drawer().NumberOfCoinsPlaced(), 1);
}

TEST_F(Till, ACoinDraggedOutFreesItsPlaceAndTheDrawerWaitsForThePriceAgain) {
    StartTillOfAtLeast(2);
    OpenPurse();
    PayOneCoin(1, 1);
    DragCoin(Place(1), ScreenOf("Canvas/Purse/Slot3") + glm::vec2(0, 300));
    EXPECT_EQ(Drawer().NumberOfCoinsPlaced(), 0);
    EXPECT_NE(Find("Canvas/Purse/Slot1/Coin"), nullptr);
    EXPECT_NEAR(Coin(1).GetNode().WorldAngle(), 15, 0.01) << "back in its slot, turned as the slot";

    // Pays one coin fewer than the price: with a price of 3, coins 1 and 2. A full wait must then
    // bring no payment, which also proves that the coin taken out was really subtracted.
    for (int coin = 1; coin < Price(); ++coin) {
        PayOneCoin(coin, coin);
    }
    Run(1.5);
    EXPECT_TRUE(probe->paid.empty());
    PayOneCoin(Price(), Price());
    Run(1.5);
    EXPECT_EQ(probe->paid, std::vector<bool>{true});
}

TEST_F(Till, ACoinOverTheDrawerAndALyingCoinGoesBackToThePurse) {
    StartTillOfAtLeast(2);
    OpenPurse();
    PayOneCoin(1, 1);
    // The coins have a radius of 60, so 50 beside the centre is still on the lying coin. Place2 is
    // free at this price, so it is the coin underneath, not a lack of room, that sends this one
    // back.
    DragCoin(ScreenOf("Canvas/Purse/Slot2"), Place(1) + glm::vec2(50, 0));
    EXPECT_EQ(Drawer().NumberOfCoinsPlaced(), 1);
    EXPECT_NE(Find("Canvas/Purse/Slot2/Coin"), nullptr);
}

TEST_F(Till, ACoinIsNeverCountedOutTwice) {
    StartTillOfAtLeast(3);
    OpenPurse();
    PayOneCoin(1, 1);
    PayOneCoin(2, 2);
    Drawer().RemovingPiece(Coin(1));
    // The second removal finds the coin already gone: the count went from 2 to 1 and must not drop
    // to 0.
    Drawer().RemovingPiece(Coin(1));
    EXPECT_EQ(Drawer().NumberOfCoinsPlaced(), 1);
}

TEST_F(Till, ACoinDraggedBeforeThePurseOpenedIsNeitherLostNorLeftOutOfTheDrawer) {
    StartTillOfAtLeast(2);
    glm::vec2 slot = ScreenOf("Canvas/Purse/Slot1");
    // OpenPurse has not run, so the coin has not been handed its slot and has to go back to where
    // it was lifted.
    Drag(slot, slot + glm::vec2(-600, 200));
    ASSERT_NE(Find("Canvas/Purse/Slot1/Coin"), nullptr) << "back where it was lifted";
    EXPECT_EQ(glm::vec2(Coin(1).GetNode().WorldPosition()), slot);

    DragCoin(slot, Place(1));
    EXPECT_EQ(Drawer().NumberOfCoinsPlaced(), 1);
    // The slots are handed out now, with coin 1 already in the drawer. It must stay counted there,
    // yet know Slot1 as its home, which the last drag shows.
    OpenPurse();
    EXPECT_NE(Find("Canvas/Till/Drawer/Coin"), nullptr) << "the purse's opening leaves a paid coin paid";
    EXPECT_EQ(Drawer().NumberOfCoinsPlaced(), 1);
    DragCoin(Place(1), slot + glm::vec2(0, 300));
    EXPECT_NE(Find("Canvas/Purse/Slot1/Coin"), nullptr);
    EXPECT_EQ(Drawer().NumberOfCoinsPlaced(), 0);
}

}  // namespace Tolvo::Tests
