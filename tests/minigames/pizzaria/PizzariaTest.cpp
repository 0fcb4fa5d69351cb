// The pizzeria from its real scene file and baked art: the orders it draws,
// choosing a card, the order rule with Radu's reactions and the hint, the
// finished pizza with its splash and celebration, and the payment that
// saves the pizza once, as it lies.

#include "app/EventManager.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "minigames/pizzaria/IngredientInfoView.h"
#include "minigames/pizzaria/IngredientSpawnspot.h"
#include "minigames/pizzaria/PizzaArea.h"
#include "minigames/pizzaria/PizzaIngredient.h"
#include "minigames/pizzaria/PizzaOrder.h"
#include "minigames/pizzaria/PizzaSlicespot.h"
#include "minigames/pizzaria/PizzariaManager.h"
#include "minigames/pizzaria/PizzariaTypes.h"
#include "minigames/pizzaria/Radu.h"
#include "minigames/pizzaria/RecipeHolderspot.h"
#include "minigames/pizzaria/RecipesManager.h"
#include "save/DataManager.h"
#include "tests/minigames/kit/ShopFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Tolvo::Tests {

using namespace Engine;
using namespace Minigames::Pizzaria;

namespace {

// Carry ends its drag this far short of the slice's point, because a carried topping rides 70
// units above the finger and it is the topping, not the finger, that has to be over the slice.
constexpr glm::vec2 toppingRide{0, 70};
const std::string shop = "Pizzeria";

// Measures the shorter way round between two angles in degrees, so angles that differ by full
// turns count as equal. For 350 and 10 the plain difference is 340 and the answer is 20; for 200
// and -160 the difference of 360 wraps to 0.
float AngleApart(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

}  // namespace

// Drives the shop with drags and taps and reads the outcome off the scene's components. Nodes are
// found by path, and some paths are built from enum values, so the scene's node names and the
// order of the enums must keep in step. A test calls OpenShop, then Choose, and only then Carry,
// because the pizza and the toppings come in after a card lies on the holder.
class Pizzeria : public ShopFixture {
protected:
    Pizzeria()
        : ShopFixture("pizzaria", "Pizzaria.scene.yaml", {"app", "kit", "cast", "pizzaria"},
                      {"pizzaria/sounds.yaml", "kit/sounds.yaml", "cast/radu/sounds.yaml"}) {
        // The fixture is built anew for each test, while a function's static is initialised once
        // in a process, so the types are registered a single time. The comma expression gives the
        // call a value to store.
        static const bool registered = (RegisterPizzariaTypes(), true);
        (void)registered;
    }

    /// Opens the shop on a seed; the cards have come down when it returns.
    void OpenShop(int seed) {
        FreshRun();
        // The seed is set before the scene starts, so that the orders drawn on opening follow from
        // it and a test can count on the same ones when it is run again.
        Random::Seed(static_cast<std::uint64_t>(seed));
        WriteScenes({{"Pizzaria", RealScene()}});
        Start("Pizzaria");
        Run(2.5);
    }
    /// Lays a card on the holder and waits for the pizza and the toppings.
    void Choose(RecipeOrder kind) {
        Drag(CardAt(kind), ScreenOf(shop + "/Recipes/Holder"));
        // Carry reads its two points once, before the drag begins, so both containers must have
        // stopped moving by the time this returns.
        Run(4.5);
    }
    /// Carries the top topping of a kind's stack to a slice.
    void Carry(PizzaIngredientType kind, int slice) {
        // The piece is taken at the stack's own point and let go at the slice's point less the
        // ride.
        Drag(ScreenOf(StackPath(kind)), ScreenOf(SlicePath(slice)) - toppingRide);
        Run(0.1);
    }

    static std::string StackPath(PizzaIngredientType kind) {
        // Stacks are numbered from 1 and the enum from 0, so the kind with value 3 lies in Stack4.
        return shop + "/FoodContainer/Stack" + std::to_string(static_cast<int>(kind) + 1);
    }
    static std::string SlicePath(int slice) {
        // Slices are already counted from 1 by the callers, so the number goes into the path
        // unchanged.
        return shop + "/PizzaContainer/Pizza/Slice" + std::to_string(slice);
    }
    static std::string CardPath(RecipeOrder kind) {
        // Names the card as a child of its home place, with the same shift by one as the stacks:
        // value 0 gives Home1. The path suits a card lying at home; after it has been chosen, go
        // through Card instead.
        return shop + "/Recipes/Cards/Home" + std::to_string(static_cast<int>(kind) + 1) + "/Card";
    }
    glm::vec2 CardAt(RecipeOrder kind) const { return ScreenOf(CardPath(kind)); }
    RecipesManager& Recipes() const { return Get<RecipesManager>(shop + "/Recipes"); }
    // The instance is dereferenced unchecked, so a shop must be open before this is called.
    PizzariaManager& Manager() const { return *PizzariaManager::Instance(); }
    /// A card wherever it lies: its home, the hand or the holder.
    Recipe& Card(RecipeOrder kind) const { return *Recipes().RecipeOf(kind); }
    // The cast is unchecked, so the kind must be a card that really is a PizzaOrder. The tests ask
    // for First and Second here, and use Card when the free card is meant.
    PizzaOrder& Order(RecipeOrder kind) const { return static_cast<PizzaOrder&>(Card(kind)); }
    IngredientSpawnspot& Stack(PizzaIngredientType kind) const {
        return Get<IngredientSpawnspot>(StackPath(kind));
    }
    PizzaSlicespot& Slice(int slice) const { return Get<PizzaSlicespot>(SlicePath(slice)); }
    PizzaArea& Pizza() const { return Get<PizzaArea>(shop + "/PizzaContainer/Pizza"); }
    std::string RaduPlays() const { return Get<SkeletonPlayer>(shop + "/Radu").CurrentName(); }
    // Rows count from 1 while an order's slots count from 0, so row 1 shows slot 0.
    IngredientInfoView& Row(int row) const {
        return Get<IngredientInfoView>(shop + "/Recipes/RecipeList/Row" + std::to_string(row));
    }
    /// A kind the chosen order does not want.
    PizzaIngredientType Unwanted() const {
        // Tries the kinds from value 0 upwards and stops at the first that the order lacks: an
        // order of kinds 0, 1 and 3 gives 2. A drawn order has three kinds, so the search ends at
        // value 3 at the latest. A drawn card must have been chosen first.
        std::vector<PizzaIngredientType> order = Recipes().GetSelectedOrder();
        int kind = 0;
        while (std::find(order.begin(), order.end(), static_cast<PizzaIngredientType>(kind)) != order.end()) {
            ++kind;
        }
        return static_cast<PizzaIngredientType>(kind);
    }
    /// Lays the whole order, a topping on each slice in turn.
    void LayTheOrder() {
        // Entry i of the order goes to slice i + 1, so nine entries fill slices 1 to 9. The slices
        // must be empty beforehand, since a full one refuses a topping.
        std::vector<PizzaIngredientType> order = Recipes().GetSelectedOrder();
        for (size_t i = 0; i < order.size(); ++i) {
            Carry(order[i], static_cast<int>(i) + 1);
        }
    }
};

// Opens the shop on twelve seeds and checks both drawn cards each time, which gives 24 orders to
// compare at the end.
TEST_F(Pizzeria, EachVisitDrawsTwoOrdersOfDistinctToppingsThatFillAPizza) {
    std::set<std::vector<PizzaIngredientType>> seen;
    for (int seed = 1; seed <= 12; ++seed) {
        OpenShop(seed);
        ASSERT_EQ(Problems(), "") << "seed " << seed;
        // Shared by the two cards of a visit, so all six kinds on them must differ, not just the
        // three on one card.
        std::set<PizzaIngredientType> used;
        for (RecipeOrder kind : {RecipeOrder::First, RecipeOrder::Second}) {
            PizzaOrder& order = Order(kind);
            // An assertion and not an expectation, because the loop below reads slots 0 to 2.
            ASSERT_EQ(order.NumberOfRecipeIngredients(), 3);
            int total = 0;
            for (int slot = 0; slot < 3; ++slot) {
                int count = order.GetIngredientsCount(slot);
                EXPECT_GE(count, 1);
                total += count;
                EXPECT_TRUE(used.insert(order.GetIngredientsType(slot)).second)
                    << "a kind shows twice on the cards, seed " << seed;
                auto* picture =
                    Find(CardPath(kind) + "/Slot" + std::to_string(slot + 1))->GetComponent<Image>();
                EXPECT_EQ(picture->GetSprite().name,
                          Recipes().GetIngredientSprite(order.GetIngredientsType(slot)).name);
            }
            // Seven is the most that leaves one topping for each of the other two slots: 7 + 1 + 1
            // = 9. It is also the number of dots a list row has.
            EXPECT_LE(order.GetIngredientsCount(2), 7) << "the last slot is drawn first, from 1 to 10 - 3";
            EXPECT_EQ(total, 9);
            ASSERT_EQ(order.GetPizzaOrder().size(), 9u);
            EXPECT_EQ(order.GetPizzaOrder().front(), order.GetIngredientsType(0))
                << "grouped by slot, in slot order";
            EXPECT_EQ(order.GetPizzaOrder().back(), order.GetIngredientsType(2));
            seen.insert(order.GetPizzaOrder());
        }
    }
    // Repeats between seeds are allowed, but at least 13 of the 24 orders must differ. If each
    // visit drew the same pair, the set would hold only 2.
    EXPECT_GT(seen.size(), 12u) << "the orders are drawn afresh";
}

// Follows one card through both outcomes of a drag: let go away from the holder it returns and
// nothing is selected, let go on the holder it locks the choice and brings in list, pizza and
// toppings.
TEST_F(Pizzeria, ACardLetGoElsewhereGoesHomeAndOneOnTheHolderBringsItsList) {
    OpenShop(3);
    EXPECT_TRUE(Recipes().IsPulsing()) << "the cards invite a choice in turn";
    auto& holder = Get<RecipeHolderspot>(shop + "/Recipes/Holder");
    EXPECT_TRUE(holder.IsPulsing());
    // Kept before the drag, so the card's place after its return can be compared with where it
    // started.
    glm::vec2 home = CardAt(RecipeOrder::Second);
    Drag(home, home + glm::vec2(500, -500));
    // Gives the card time to fly home and shrink back to its normal scale.
    Run(1.2);
    EXPECT_LT(glm::length(CardAt(RecipeOrder::Second) - home), 1.0f);
    EXPECT_NEAR(Find(CardPath(RecipeOrder::Second))->LocalScale().x, 1, 1e-3) << "back at rest";
    EXPECT_FALSE(Recipes().IsPulsing()) << "the cards' pulse does not come back";
    EXPECT_EQ(Recipes().SelectedRecipe(), nullptr);

    EXPECT_TRUE(holder.IsPulsing()) << "the holder pulses until a card lands on it";
    Choose(RecipeOrder::Second);
    EXPECT_FALSE(holder.IsPulsing());
    // Exactly one, so the earlier drag that missed the holder made no such sound.
    EXPECT_EQ(Heard("PizzariaChooseCard"), 1);
    EXPECT_TRUE(Shown(shop + "/Recipes/RecipeList"));
    EXPECT_FALSE(Shown(shop + "/Recipes/FreeList"));
    PizzaOrder& order = Order(RecipeOrder::Second);
    for (int row = 1; row <= 3; ++row) {
        int count = order.GetIngredientsCount(row - 1);
        EXPECT_EQ(Row(row).UsedDotsNumber(), count);
        // All seven dots are looked at, so the unused ones are checked as well: a count of 3 must
        // show dots 1 to 3 and hide 4 to 7.
        for (int dot = 1; dot <= 7; ++dot) {
            EXPECT_EQ(
                Shown(shop + "/Recipes/RecipeList/Row" + std::to_string(row) + "/Dot" + std::to_string(dot)),
                dot <= count);
        }
    }
    for (RecipeOrder kind : {RecipeOrder::First, RecipeOrder::Second, RecipeOrder::Free}) {
        EXPECT_FALSE(Card(kind).IsInteractive()) << "the cards stay locked";
    }
    EXPECT_NEAR(Find(shop + "/PizzaContainer")->AnchoredPosition().y, 0, 0.5);
    EXPECT_NEAR(Find(shop + "/FoodContainer")->AnchoredPosition().y, 0, 0.5);
    // The manager must list the kinds in slot order, as the vectors are compared element by
    // element.
    EXPECT_EQ(Manager().BaseIngredients(),
              (std::vector<PizzaIngredientType>{order.GetIngredientsType(0), order.GetIngredientsType(1),
                                                order.GetIngredientsType(2)}));
    EXPECT_EQ(Problems(), "");
}

// Lays toppings in an order in which each step depends on the sounds and slices left by the one
// before, so the expected counts are running totals for the whole test.
TEST_F(Pizzeria, TheOrderTakesOnlyWhatItLacksAndAWrongToppingShowsWhatIsMissing) {
    OpenShop(5);
    Choose(RecipeOrder::First);
    PizzaOrder& order = Order(RecipeOrder::First);

    // A kind the order does not want goes home, Radu is puzzled, and the
    // list's pulse ends in the pulse of every stack still short.
    PizzaIngredientType unwanted = Unwanted();
    Carry(unwanted, 2);
    EXPECT_FALSE(Slice(2).IsPiecePlaced());
    // Ten is the full stack, so the refused topping has come back to it.
    EXPECT_EQ(Stack(unwanted).WaitingCount(), 10);
    EXPECT_EQ(Heard("RaduWrong"), 1);
    EXPECT_TRUE(RaduPlays() == "puzzled" || RaduPlays() == "head-scratch" || RaduPlays() == "ponder")
        << RaduPlays();
    // The wait carries the scene past the pulse of the list. Nothing is laid yet, so the missing
    // kinds are all three of the order.
    Run(0.7);
    EXPECT_EQ(Manager().MissingIngredients(), Manager().BaseIngredients());

    // A wanted one lies at its kind's angle on its slice, and its dot is green.
    PizzaIngredientType wanted = order.GetIngredientsType(0);
    Carry(wanted, 3);
    ASSERT_TRUE(Slice(3).IsPiecePlaced());
    // The assertion above guards this line, since an empty slice would have no piece to
    // dereference.
    auto& laid = static_cast<PizzaIngredient&>(*Slice(3).PlacedPiece());
    // Nine slices share 360 degrees, 40 each, and slice 3 is two steps on from slice 1, hence 80
    // degrees less than the start angle. With a start of 30 that is -50, which AngleApart treats
    // the same as 310.
    EXPECT_LT(AngleApart(laid.GetNode().WorldAngle(), Pizza().StartAngle(wanted) - 2 * 40.0f), 0.01f);
    EXPECT_EQ(Heard("RaduHappy"), 1);
    EXPECT_EQ(Heard("PizzariaToppingPlaced"), 1);

    // A full slice refuses another topping without asking Radu.
    Carry(order.GetIngredientsType(1), 3);
    // The total is still the one wrong and the one happy reaction from before, so this attempt
    // caused neither.
    EXPECT_EQ(Heard("RaduHappy") + Heard("RaduWrong"), 2);
    EXPECT_EQ(Stack(order.GetIngredientsType(1)).WaitingCount(), 10);

    // One more of a kind than the order wants is wrong.
    for (int more = 1; more < order.GetIngredientsCount(0); ++more) {
        Carry(wanted, 3 + more);
    }
    Carry(wanted, 9);
    EXPECT_FALSE(Slice(9).IsPiecePlaced());
    EXPECT_EQ(Heard("RaduWrong"), 2);

    // Lifting a topping frees its slice, takes its dot back and hides the
    // rest of its stack while it is carried.
    const int placed = static_cast<int>(Manager().CurrentIngredients().size());
    // The finger stays down during the checks that follow, because the stack is hidden only while
    // the topping is in the hand.
    Press(ScreenOf(SlicePath(3)));
    MoveTo(ScreenOf(SlicePath(3)) + glm::vec2(0, -200));
    MoveTo(ScreenOf(SlicePath(3)) + glm::vec2(0, -400));
    EXPECT_FALSE(Slice(3).IsPiecePlaced());
    EXPECT_EQ(static_cast<int>(Manager().CurrentIngredients().size()), placed - 1);
    // Child 1 is the second node in the stack, and its name is looked up because the path needs
    // it.
    EXPECT_FALSE(Shown(StackPath(wanted) + "/" + Stack(wanted).GetNode().Child(1)->Name()));
    Release();
    EXPECT_EQ(Problems(), "");
}

// Takes a drawn order from the last topping to the saved record. What is saved must match the
// pizza as measured just before payment, in the same order.
TEST_F(Pizzeria, TheNinthToppingFinishesThePizzaAndOnePaymentSavesItAsItLies) {
    OpenShop(7);
    Choose(RecipeOrder::Second);
    LayTheOrder();
    EXPECT_TRUE(Shown(shop + "/Splashes/FlourPuffs"));
    for (const Ref<PizzaIngredient>& topping : Pizza().PlacedIngredients()) {
        EXPECT_FALSE(topping->IsInteractive()) << "the pizza rests while it is celebrated";
    }
    // Polls for up to 8 seconds rather than waiting a fixed time, so the test goes on as soon as
    // the badge shows.
    ASSERT_TRUE(RunUntil([&] { return Shown(shop + "/CashMachine"); }, 8)) << "the till's badge comes";
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](auto& name) { return name == "PizzariaDone"; }));

    // Paying at once: whatever the celebration's end switches on, the pizza
    // stays as the till shows it.
    Press(ScreenOf(shop + "/CashMachine/Badge"));
    Release();
    EXPECT_TRUE(Shown(shop + "/TillPanel"));
    // Long enough for the celebration to end behind the open panel; its end must not make the
    // toppings draggable again.
    Run(5);
    for (const Ref<PizzaIngredient>& topping : Pizza().PlacedIngredients()) {
        EXPECT_FALSE(topping->IsInteractive());
    }
    // A topping's state before payment, kept so that the record can be compared with it entry by
    // entry.
    struct Laid {
        PizzaIngredientType type;
        glm::vec2 place;
        float angle;
    };
    std::vector<Laid> laid;
    Node& pizza = Pizza().GetNode();
    for (const Ref<PizzaIngredient>& topping : Pizza().PlacedIngredients()) {
        // The place is taken in the pizza's own space, so it does not depend on where the pizza
        // stands on the screen. The record counts in units of 100: a local (150, -50) is saved as
        // (1.5, -0.5).
        glm::vec2 place = pizza.InverseTransformPoint(glm::vec2(topping->GetNode().WorldPosition()));
        laid.push_back({topping->typeOf, place / 100.0f, topping->GetNode().WorldAngle()});
    }
    // Success is announced twice on purpose; the second must not add another record.
    EventManager::TogglePaymentSuccess(true);
    EventManager::TogglePaymentSuccess(true);
    auto& records = DataManager::LoadAllPizzaData();
    ASSERT_TRUE(records[0]);
    EXPECT_FALSE(records[1]) << "one payment, one pizza";
    const PizzaData& record = *records[0];
    ASSERT_EQ(record.allIngredientsTypes().size(), 9u);
    ASSERT_EQ(record.allIngredientsPositions().size(), 9u);
    ASSERT_EQ(record.allIngredientsRotations().size(), 9u);
    // The three saved lists run in parallel, so index i means the same topping in each and in the
    // snapshot.
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(record.allIngredientsTypes()[i], laid[i].type);
        EXPECT_LT(glm::length(record.allIngredientsPositions()[i] - laid[i].place), 1e-3f) << i;
        // The angle read back from a quaternion lies between -180 and 180, so 270 returns as -90.
        // AngleApart makes the two equal.
        float saved = glm::degrees(glm::eulerAngles(record.allIngredientsRotations()[i]).z);
        EXPECT_LT(AngleApart(saved, laid[i].angle), 0.01f) << i;
    }
    EXPECT_EQ(Problems(), "");
}

// The free card has no wanted kinds, so nine toppings of one kind are all accepted and only their
// number counts.
TEST_F(Pizzeria, TheFreeCardTakesAnyNineAndCountsThemAll) {
    OpenShop(2);
    Choose(RecipeOrder::Free);
    EXPECT_TRUE(Shown(shop + "/Recipes/FreeList"));
    for (int slice = 1; slice <= 9; ++slice) {
        Carry(PizzaIngredientType::Topping4, slice);
        ASSERT_TRUE(Slice(slice).IsPiecePlaced()) << slice;
        // The tick must stay hidden for slices 1 to 8 and appear with the ninth.
        EXPECT_EQ(Shown(shop + "/Recipes/FreeList/Row/Tick"), slice == 9);
    }
    EXPECT_EQ(Heard("RaduHappy"), 9);
    EXPECT_EQ(Heard("RaduWrong"), 0);
    ASSERT_TRUE(RunUntil([&] { return Shown(shop + "/CashMachine"); }, 8));
    EXPECT_FALSE(Shown(shop + "/Celebrations/CelebrationStars") ||
                 Shown(shop + "/Celebrations/CelebrationConfetti") ||
                 Shown(shop + "/Celebrations/CelebrationBalloons"))
        << "no celebration for the free card";
    // Here nothing has been paid, so the toppings are unlocked again, unlike on a pizza whose till
    // panel is open.
    EXPECT_TRUE(Pizza().PlacedIngredients().front()->IsInteractive())
        << "after the splash the pizza can change";

    // Lifting a topping takes the till away; laid again, it finishes the
    // pizza again.
    Press(ScreenOf(SlicePath(5)));
    MoveTo(ScreenOf(SlicePath(5)) + glm::vec2(300, -600));
    Release();
    EXPECT_FALSE(Shown(shop + "/CashMachine"));
    EXPECT_FALSE(Shown(shop + "/Splashes/FlourPuffs"));
    // Eight toppings are left after the lift, so this one is the ninth again and must start the
    // finish over.
    Carry(PizzaIngredientType::Topping4, 5);
    EXPECT_TRUE(Shown(shop + "/Splashes/FlourPuffs"));
    EXPECT_TRUE(RunUntil([&] { return Shown(shop + "/CashMachine"); }, 8));

    // A payment given up only closes the till's panel.
    Press(ScreenOf(shop + "/CashMachine/Badge"));
    Release();
    ASSERT_TRUE(Shown(shop + "/TillPanel"));
    EventManager::TogglePaymentSuccess(false);
    EXPECT_FALSE(Shown(shop + "/TillPanel"));
    // The first place for a record is still empty, so giving up saved nothing.
    EXPECT_FALSE(DataManager::LoadAllPizzaData()[0]);
    EXPECT_EQ(Problems(), "");
}

// Interrupts a two-part reaction with a tap and makes sure that the older reaction's follow-up
// does not play later.
TEST_F(Pizzeria, OnlyRadusNewestReactionComesBackToIdle) {
    OpenShop(4);
    Radu& radu = Get<Radu>(shop + "/Radu");
    radu.HappyEnding();
    // Keeps the ending in its first half, so its second half is still to come when the tap
    // arrives.
    Run(0.3);
    EventManager::SetObjectInteraction(false);
    Press(ScreenOf(shop + "/Radu") + glm::vec2(0, 300));
    Release();
    EXPECT_EQ(Heard("RaduWrong"), 1) << "a tap is heeded while touching is off";
    ASSERT_TRUE(RunUntil([&] { return RaduPlays() == "idle"; }, 6));
    // Idle was reached already; the extra three seconds give a leftover of the ending time to show
    // itself.
    Run(3);
    EXPECT_EQ(RaduPlays(), "idle") << "the cut-short ending does not go on to its second half";
    EXPECT_TRUE(radu.IsIdling());
}

}  // namespace Tolvo::Tests
