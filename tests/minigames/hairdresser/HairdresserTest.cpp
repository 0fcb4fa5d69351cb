// The hairdresser from its real scene file and baked art: the customers in
// turn, the patterns it draws, choosing a card, the snap of petals to the
// card's angles with their twins, Duvev's reactions, the finished hairstyle
// with its splash, and the payment that saves it once, as it lies.

#include "app/EventManager.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "minigames/hairdresser/Customer.h"
#include "minigames/hairdresser/Duvev.h"
#include "minigames/hairdresser/HairArea.h"
#include "minigames/hairdresser/HairdresserManager.h"
#include "minigames/hairdresser/HairdresserTypes.h"
#include "minigames/hairdresser/HairstyleHolderspot.h"
#include "minigames/hairdresser/HairstylesManager.h"
#include "minigames/hairdresser/Patternstyle.h"
#include "minigames/hairdresser/PetalHair.h"
#include "minigames/hairdresser/PetalPlacesManager.h"
#include "minigames/hairdresser/PetalsSpawnspot.h"
#include "save/DataManager.h"
#include "tests/minigames/kit/ShopFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Tolvo::Tests {

using namespace Engine;
using namespace Minigames::Hairdresser;

namespace {

// A carried petal rides this far above the finger. Carry subtracts it, so that the petal and not
// the finger ends at the wanted point.
constexpr glm::vec2 petalRide{0, 50};
const std::string shop = "Salon";

// The shorter way round between two angles, whatever turns they contain: 170 and -170 differ by
// 340, which gives 20. The checks need this because the same direction can come out as -190 or
// 170.
float AngleApart(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

/// Degrees from straight up, positive to the left, of a point about the head.
float AngleAbout(glm::vec2 centre, glm::vec2 point) {
    // atan2 counts from the right, anticlockwise, so taking 90 off puts zero at the top: a point
    // straight to the left gives 180 - 90 = 90. Results run from -270 to 90, so a point below and
    // a little to the left comes out near -190; compare them through AngleApart.
    glm::vec2 d = point - centre;
    return glm::degrees(std::atan2(d.y, d.x)) - 90;
}

}  // namespace

// Tests play in two steps, OpenShop and then Choose, since the petals reach the shelf after a card
// is laid on the holder. Carry and FillEveryAngle need both to have been done.
class Hairdresser : public ShopFixture {
protected:
    Hairdresser()
        : ShopFixture("hairdresser", "Hairdresser.scene.yaml", {"app", "kit", "cast", "hairdresser"},
                      {"hairdresser/sounds.yaml", "kit/sounds.yaml", "cast/duvev/sounds.yaml"}) {
        // The static local registers the types on the first construction only, though a new
        // fixture is constructed for each test.
        static const bool registered = (RegisterHairdresserTypes(), true);
        (void)registered;
    }

    /// Opens the shop on a seed; the cards have slid in when it returns.
    void OpenShop(int seed, bool isFreshRun = true) {
        // Pass false to keep what earlier visits saved; the test of the customers' turns does this
        // to see the turn move on.
        if (isFreshRun) {
            FreshRun();
        }
        // Sounds are counted per visit. Tests that open the shop in a loop expect exactly one of a
        // sound each time round.
        heard.clear();
        // The seed has to be set before the scene starts, because the patterns are drawn during
        // the opening; set later, it would not make them repeatable.
        Random::Seed(static_cast<std::uint64_t>(seed));
        WriteScenes({{"Hairdresser", RealScene()}});
        Start("Hairdresser");
        Run(2);
    }
    /// Lays a card on the holder and waits for the mirror and the petals.
    void Choose(HairstylePattern kind) {
        Drag(CardAt(kind), ScreenOf(shop + "/Stage/Holder"));
        Run(5);
    }
    /// Carries the top petal of a kind's stack and lets it go at an angle
    /// about the head (degrees from straight up, positive to the left), at a
    /// distance from its middle.
    void Carry(PetalHairType kind, float angle, float distance = 330) {
        // Adding 90 undoes the shift made in AngleAbout: 0 becomes 90, whose cosine and sine point
        // straight up, and 90 becomes 180, pointing left.
        const float theta = glm::radians(angle + 90);
        glm::vec2 to = Area().HeadCentre() + distance * glm::vec2(std::cos(theta), std::sin(theta));
        Drag(ScreenOf(StackOf(kind)->GetNode().Path()), to - petalRide);
        Run(0.1);
    }

    // The homes in the scene are numbered from 1 and the enum's values from 0, so the card with
    // value 0 lies in Home1.
    static std::string CardPath(HairstylePattern kind) {
        return shop + "/Stage/Cards/Home" + std::to_string(static_cast<int>(kind) + 1) + "/Card";
    }
    glm::vec2 CardAt(HairstylePattern kind) const { return ScreenOf(CardPath(kind)); }
    HairstylesManager& Cards() const { return Get<HairstylesManager>(shop + "/Stage/Cards"); }
    HairdresserManager& Manager() const { return *HairdresserManager::Instance(); }
    HairArea& Area() const { return Get<HairArea>(shop + "/Mirror/Glass"); }
    PetalPlacesManager& Shelf() const { return Get<PetalPlacesManager>(shop + "/PetalShelf"); }
    std::string DuvevPlays() const { return Get<SkeletonPlayer>(shop + "/Duvev").CurrentName(); }
    /// The stack whose petals are of a kind.
    PetalsSpawnspot* StackOf(PetalHairType kind) const {
        // A stack is known by its front petal, so an emptied one has no kind and is passed over.
        // If none matches, the test is marked as failed and null comes back; callers use the
        // result directly, so ask for a kind that still has a petal in its stack.
        for (const Ref<PetalsSpawnspot>& stack : Shelf().AllSpawnspots()) {
            if (!stack->SpawnedPetals().empty() && stack->SpawnedPetals().front()->typeOf == kind) {
                return stack.Get();
            }
        }
        ADD_FAILURE() << "no stack of kind " << static_cast<int>(kind);
        return nullptr;
    }
    /// The kind the chosen pattern wants at an angle slot.
    PetalHairType Wanted(size_t slot) const { return Area().RequiredPattern().at(slot); }
    // There must be at least one placed petal, as back() on an empty list is undefined. Tests
    // assert the count first.
    PetalHair& LastPlaced() const { return *Area().PlacedPetals().back(); }
    /// Fills every angle of the chosen card with the kinds it wants (any kind,
    /// by slot, for the free card), the left side and the right in turn.
    void FillEveryAngle() {
        // The table holds angles without a side; the sign added below chooses it. For 30, 70, 110
        // and 150 the drops are 30, -70, 110 and -150. One petal a slot is enough, because its
        // twin covers the other side.
        const auto& angles = HairArea::PetalPositionAngles(Area().CurrentHairstylePattern());
        for (size_t slot = 0; slot < angles.size(); ++slot) {
            const bool isFree = Area().CurrentHairstylePattern() == HairstylePattern::Free;
            Carry(isFree ? static_cast<PetalHairType>(slot) : Wanted(slot),
                  slot % 2 == 0 ? angles[slot] : -angles[slot]);
        }
    }
};

TEST_F(Hairdresser, TheCustomersTakeTurnsAndEachVisitDrawsFreshPatterns) {
    std::set<std::vector<PetalHairType>> seen;
    // The saved state is cleared once, before the loop. Clearing it on each visit would bring the
    // first customer back every time.
    FreshRun();
    for (int visit = 0; visit < 10; ++visit) {
        OpenShop(visit + 1, false);
        ASSERT_EQ(Problems(), "") << "visit " << visit;
        auto& customer = Get<Customer>(shop + "/Stage/Podium/Customer");
        // Ten visits to eight customers go past the end of the row: visit 8 has customer 0 again,
        // with the picture customer-1.
        EXPECT_EQ(static_cast<int>(customer.CustomerType()), visit % 8) << "one customer a visit, in turn";
        EXPECT_EQ(Find(shop + "/Stage/Podium/Customer")->GetComponent<Image>()->GetSprite().name,
                  "hairdresser/customer-" + std::to_string(visit % 8 + 1));
        EXPECT_EQ(Find(shop + "/Mirror/Glass/Head/Picture")->GetComponent<Image>()->GetSprite().name,
                  "hairdresser/customer-" + std::to_string(visit % 8 + 1));
        // The saved number wraps too: on visit 7 it is already 0.
        EXPECT_EQ(DataManager::LoadHairdresserCustomer(8), (visit + 1) % 8)
            << "the next one is saved at once";

        const auto& first = Cards().DifficultyGroup(HairstylePattern::First);
        const auto& second = Cards().DifficultyGroup(HairstylePattern::Second);
        EXPECT_EQ(first.size(), 4u);
        // A set drops duplicates, so a size of four proves that the four kinds differ.
        EXPECT_EQ(std::set<PetalHairType>(first.begin(), first.end()).size(), 4u) << "four distinct kinds";
        EXPECT_EQ(std::set<PetalHairType>(second.begin(), second.end()).size(), 8u) << "every kind";
        // The cast is not checked at run time. It holds as long as the first card really is a
        // Patternstyle.
        auto& card = static_cast<Patternstyle&>(*Cards().HairstyleOf(HairstylePattern::First));
        for (size_t i = 0; i < 4; ++i) {
            for (const char* side : {"/Left", "/Right"}) {
                // Kind i has to be shown twice, on Left and Right with the number i + 1, since the
                // card draws its pattern mirrored.
                EXPECT_EQ(Find(CardPath(HairstylePattern::First) + side + std::to_string(i + 1))
                              ->GetComponent<Image>()
                              ->GetSprite()
                              .name,
                          Cards().GetPetalSprite(card.CurrentHairstyle()[i]).name);
            }
        }
        seen.insert(first);
        seen.insert(second);
    }
    // Ten visits give twenty patterns. Asking for more than fifteen different ones leaves room for
    // a few chance repeats.
    EXPECT_GT(seen.size(), 15u) << "the patterns are drawn afresh";
}

TEST_F(Hairdresser, ACardLetGoElsewhereGoesHomeAndOneOnTheHolderOpensTheMirror) {
    OpenShop(3);
    EXPECT_TRUE(Cards().IsPulsing()) << "the cards invite a choice in turn";
    auto& holder = Get<HairstyleHolderspot>(shop + "/Stage/Holder");
    EXPECT_TRUE(holder.IsPulsing());
    glm::vec2 home = CardAt(HairstylePattern::First);
    // This point is away from the holder, so the card has to find its own way home in the time
    // that follows.
    Drag(home, home + glm::vec2(900, -300));
    Run(1.2);
    EXPECT_LT(glm::length(CardAt(HairstylePattern::First) - home), 1.0f);
    EXPECT_NEAR(Find(CardPath(HairstylePattern::First))->LocalScale().x, 1, 1e-3) << "back at rest";
    EXPECT_FALSE(Cards().IsPulsing()) << "the cards' pulse does not come back";
    EXPECT_TRUE(holder.IsPulsing()) << "the holder pulses until a card lands on it";

    Choose(HairstylePattern::First);
    EXPECT_FALSE(holder.IsPulsing());
    EXPECT_EQ(Heard("HairdresserCardPlaced"), 1);
    EXPECT_EQ(Heard("HairdresserStageChange"), 1);
    for (HairstylePattern kind :
         {HairstylePattern::First, HairstylePattern::Second, HairstylePattern::Free}) {
        EXPECT_FALSE(Cards().HairstyleOf(kind)->IsInteractive()) << "the cards stay locked";
    }
    EXPECT_FALSE(Shown(shop + "/Stage"));
    EXPECT_TRUE(Shown(shop + "/Mirror"));
    EXPECT_NEAR(Find(shop + "/PetalShelf")->AnchoredPosition().x, 0, 0.5);

    // Four stacks of four, one for each kind of the pattern.
    std::set<PetalHairType> kinds;
    // The shelf has more stacks than this card needs (the free card fills eight), so the empty
    // ones are left out. Four filled stacks holding four different kinds mean one stack for each.
    int filled = 0;
    for (const Ref<PetalsSpawnspot>& stack : Shelf().AllSpawnspots()) {
        if (stack->WaitingCount() > 0) {
            ++filled;
            EXPECT_EQ(stack->WaitingCount(), 4);
            kinds.insert(stack->SpawnedPetals().front()->typeOf);
        }
    }
    EXPECT_EQ(filled, 4);
    const auto& pattern = Area().RequiredPattern();
    EXPECT_EQ(kinds, std::set<PetalHairType>(pattern.begin(), pattern.end()));
    // The guides of the mirrored side show the pattern.
    for (size_t k = 0; k < 4; ++k) {
        // Guides are numbered from 1 and slots from 0, so Guide1 shows the kind of slot 0.
        const std::string guide = shop + "/Mirror/Glass/Head/FirstGuides/Guide" + std::to_string(k + 1);
        EXPECT_TRUE(Shown(guide));
        EXPECT_EQ(Find(guide)->GetComponent<Image>()->GetSprite().name,
                  Cards().GetPetalSprite(pattern[k]).name);
    }
    EXPECT_EQ(Problems(), "");
}

TEST_F(Hairdresser, APetalSnapsToTheNearestAngleOnItsSideAndItsTwinToTheMirror) {
    struct Case {
        float dropAt;   // degrees from straight up, positive to the left
        float snapsTo;  // the slot's angle, on the petal's side
    };
    // The first card's angles are 30, 70, 110 and 150.
    const Case cases[] = {
        {95, 110},     // nearest is 110 on the left
        {50, 30},      // 30 and 70 are equally near: the earlier wins
        {-180, -150},  // straight below: 150 on the right
        {170, 150},    // below and a little to the left: 150 on the left
    };
    // Each case opens the shop again on the same seed, so it meets the same pattern with no petals
    // placed. In the first case, 95 is 15 away from 110 and 25 from 70, so 110 wins.
    for (const Case& c : cases) {
        OpenShop(11);
        Choose(HairstylePattern::First);
        // The slot is looked up without the sign, because both sides share it: -150 gives the slot
        // of 150. The petal carried must be of the kind wanted there, or the pattern would refuse
        // it.
        const size_t slot = static_cast<size_t>(Area().GetAngleIndex(std::fabs(c.snapsTo)));
        Carry(Wanted(slot), c.dropAt, 420);
        ASSERT_EQ(Area().NumberOfPetalsPlaced(), 1) << "dropped at " << c.dropAt;
        PetalHair& petal = LastPlaced();
        const glm::vec2 centre = Area().HeadCentre();
        const glm::vec2 at(petal.GetNode().WorldPosition());
        // The snap sets the distance from the head as well as the angle.
        EXPECT_NEAR(glm::length(at - centre), Area().SnapRadius(), 0.5f) << "on the snap circle";
        EXPECT_LT(AngleApart(AngleAbout(centre, at), c.snapsTo), 0.1f) << "dropped at " << c.dropAt;
        // The twin has the opposite sign: a petal at 110 on the left has its twin at 110 on the
        // right.
        const glm::vec2 twin(petal.OppositePetal()->WorldPosition());
        EXPECT_LT(AngleApart(AngleAbout(centre, twin), -c.snapsTo), 0.1f) << "the twin on the mirrored side";
        EXPECT_LT(AngleApart(petal.OppositePetal()->WorldAngle(), -c.snapsTo), 0.1f) << "facing away";
        EXPECT_FALSE(petal.OppositePetal()->GetComponent<Image>()->Enabled())
            << "a pattern card's twin stays hidden; the guides show that side";
        // A taken slot is marked by its angle without a side, so this one mark closes both sides.
        EXPECT_TRUE(Area().IsCurrentPlaceRejecting(std::fabs(c.snapsTo)));
        EXPECT_EQ(Heard("DuvevHappy"), 1);
        EXPECT_EQ(Heard("HairdresserPetal"), 1);
        EXPECT_EQ(Problems(), "");
    }
}

TEST_F(Hairdresser, APatternRefusesTheWrongKindAndATakenSlotEitherSide) {
    OpenShop(5);
    Choose(HairstylePattern::First);
    // The first card's four kinds are distinct, so the kind of slot 1 is sure to be wrong at 30,
    // the angle of slot 0.
    PetalsSpawnspot& stack = *StackOf(Wanted(1));
    // The kind of the second angle at the first: refused, back to its stack.
    Carry(Wanted(1), 30);
    EXPECT_EQ(Area().NumberOfPetalsPlaced(), 0);
    EXPECT_EQ(stack.WaitingCount(), 4);
    EXPECT_EQ(Heard("DuvevWrong"), 1);
    // Either of two clips may be played for a wrong petal, so the name is read once and compared
    // with both.
    const std::string wrong = DuvevPlays();
    EXPECT_TRUE(wrong == "shrug" || wrong == "puzzled") << wrong;

    // The right kind fills the slot for both sides: the same kind at the
    // mirrored angle is refused too.
    Carry(Wanted(0), 30);
    ASSERT_EQ(Area().NumberOfPetalsPlaced(), 1);
    Carry(Wanted(0), -30);
    EXPECT_EQ(Area().NumberOfPetalsPlaced(), 1);
    // The count runs on through the test: one for the wrong kind, one for the taken slot.
    EXPECT_EQ(Heard("DuvevWrong"), 2);
    // Of four petals one is on the head; the refused one went back and counts as waiting again.
    EXPECT_EQ(StackOf(Wanted(0))->WaitingCount(), 3);

    // Lifting it frees the slot, takes the twin back onto it and hides the
    // rest of its stack while it is carried.
    PetalHair& petal = LastPlaced();
    const glm::vec2 at(petal.GetNode().WorldPosition());
    // The finger stays down until Release below, so the checks between see the petal while it is
    // being carried.
    Press(at);
    MoveTo(at + glm::vec2(0, -200));
    MoveTo(at + glm::vec2(0, -300));
    EXPECT_EQ(Area().NumberOfPetalsPlaced(), 0);
    EXPECT_FALSE(Area().IsCurrentPlaceRejecting(30));
    // A local position of about zero means that the twin lies on the petal itself again.
    EXPECT_LT(glm::length(glm::vec2(petal.OppositePetal()->LocalPosition())), 0.01f);
    // The stack is still found while its petals are hidden, because StackOf goes by the list and
    // not by what is shown.
    for (const Ref<PetalHair>& waiting : StackOf(Wanted(0))->SpawnedPetals()) {
        EXPECT_FALSE(waiting->GetNode().ActiveSelf());
    }
    Release();
    Run(0.1);
    EXPECT_EQ(StackOf(Wanted(0))->WaitingCount(), 4) << "let go in the room, it goes home";
    for (const Ref<PetalHair>& waiting : StackOf(Wanted(0))->SpawnedPetals()) {
        EXPECT_TRUE(waiting->GetNode().ActiveSelf());
    }
    EXPECT_EQ(Problems(), "");
}

TEST_F(Hairdresser, EveryAngleFinishesTheHairstyleAndOnePaymentSavesItAsItLies) {
    OpenShop(7);
    Choose(HairstylePattern::Second);
    FillEveryAngle();
    ASSERT_EQ(Area().NumberOfPetalsPlaced(), 8);
    EXPECT_TRUE(Shown(shop + "/Splashes/Splash"));
    EXPECT_EQ(Heard("HairdresserDone"), 1);
    for (const Ref<PetalHair>& petal : Area().PlacedPetals()) {
        EXPECT_FALSE(petal->IsInteractive()) << "the hairstyle rests while it is celebrated";
    }
    // The till comes some time after the splash, so this waits for it, for up to 8 seconds,
    // instead of counting on an exact moment.
    ASSERT_TRUE(RunUntil([&] { return Shown(shop + "/CashMachine"); }, 8)) << "the till's badge comes";
    // Which of the three celebrations is played is not fixed, so any one of them will do.
    EXPECT_TRUE(Shown(shop + "/Celebrations/CelebrationStars") ||
                Shown(shop + "/Celebrations/CelebrationConfetti") ||
                Shown(shop + "/Celebrations/CelebrationBalloons"))
        << "a pattern is celebrated";

    Press(ScreenOf(shop + "/CashMachine/Badge"));
    Release();
    EXPECT_TRUE(Shown(shop + "/TillPanel"));
    EXPECT_FALSE(Get<PolygonCollider2D>(shop + "/Mirror/Glass/StyledZone").Enabled())
        << "the till's drawer over the mirror is the only place a coin can go";
    Run(5);
    for (const Ref<PetalHair>& petal : Area().PlacedPetals()) {
        EXPECT_FALSE(petal->IsInteractive()) << "whatever the celebration's end does, the petals stay";
    }
    // What the record should hold for one petal or twin. It is gathered from the scene before the
    // payment, to be compared with what was saved.
    struct Laid {
        PetalHairType type;
        glm::vec2 place;
        float angle;
    };
    std::vector<Laid> laid;
    // Places are taken in the head's own frame and divided by 100, so 250 units to one side are
    // recorded as 2.5. The angles stay world angles.
    Node& head = *Area().GetCustomerTransform();
    for (const Ref<PetalHair>& petal : Area().PlacedPetals()) {
        laid.push_back({petal->typeOf,
                        head.InverseTransformPoint(glm::vec2(petal->GetNode().WorldPosition())) / 100.0f,
                        petal->GetNode().WorldAngle()});
    }
    // A second loop puts the twins after the petals, in the same order, so entry i + 8 is the twin
    // of entry i. The record is laid out alike.
    for (const Ref<PetalHair>& petal : Area().PlacedPetals()) {
        Node& twin = *petal->OppositePetal();
        laid.push_back({petal->typeOf, head.InverseTransformPoint(glm::vec2(twin.WorldPosition())) / 100.0f,
                        twin.WorldAngle()});
    }
    // The success is told twice on purpose; the second must not fill another record.
    EventManager::TogglePaymentSuccess(true);
    EventManager::TogglePaymentSuccess(true);
    auto& records = DataManager::LoadAllHairstyleData();
    ASSERT_TRUE(records[0]);
    EXPECT_FALSE(records[1]) << "one payment, one hairstyle";
    const HairstyleData& record = *records[0];
    // After a fresh run the first customer is in the chair, hence Type1.
    EXPECT_EQ(record.customerLeafType(), CustomerLeafType::Type1);
    // A twin has the kind of its petal, so there are eight kinds but sixteen places and turns.
    ASSERT_EQ(record.allPetalHairTypes().size(), 8u);
    ASSERT_EQ(record.allPetalsPositions().size(), 16u) << "petals in placement order, then their twins";
    ASSERT_EQ(record.allPetalsRotations().size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        if (i < 8) {
            EXPECT_EQ(record.allPetalHairTypes()[i], laid[i].type) << i;
        }
        EXPECT_LT(glm::length(record.allPetalsPositions()[i] - laid[i].place), 1e-3f) << i;
        // For a turn about z the angle is twice atan2 of z and w: with both at 0.7071 it is 90
        // degrees. A quaternion and its negative are the same turn but give angles 360 apart,
        // which AngleApart evens out.
        const glm::quat& turn = record.allPetalsRotations()[i];
        EXPECT_LT(AngleApart(glm::degrees(2 * std::atan2(turn.z, turn.w)), laid[i].angle), 0.05f) << i;
    }
    EXPECT_EQ(Problems(), "");
}

TEST_F(Hairdresser, TheFreeCardTakesAnyKindShowsTwinsAndLiftingTakesTheTillAway) {
    OpenShop(2);
    Choose(HairstylePattern::Free);
    int filled = 0;
    for (const Ref<PetalsSpawnspot>& stack : Shelf().AllSpawnspots()) {
        filled += stack->WaitingCount() == 8 ? 1 : 0;
    }
    EXPECT_EQ(filled, 8) << "eight stacks of eight";
    // This petal takes the free card's first slot, which the filling below then finds occupied.
    Carry(PetalHairType::Type4, 65);
    ASSERT_EQ(Area().NumberOfPetalsPlaced(), 1);
    EXPECT_TRUE(LastPlaced().OppositePetal()->GetComponent<Image>()->Enabled())
        << "the free card shows its twin";
    FillEveryAngle();  // the first slot is taken: that petal goes home
    // One petal was there already, and of the eight carried seven are accepted and one is refused.
    // That refusal is the single wrong sound.
    EXPECT_EQ(Area().NumberOfPetalsPlaced(), 8);
    EXPECT_EQ(Heard("DuvevWrong"), 1);
    ASSERT_TRUE(RunUntil([&] { return Shown(shop + "/CashMachine"); }, 8));
    EXPECT_FALSE(Shown(shop + "/Celebrations/CelebrationStars") ||
                 Shown(shop + "/Celebrations/CelebrationConfetti") ||
                 Shown(shop + "/Celebrations/CelebrationBalloons"))
        << "no celebration for the free card";
    EXPECT_TRUE(Area().PlacedPetals().front()->IsInteractive())
        << "after the splash the hairstyle can change";

    // Lifting a petal takes the till away; laid again, it finishes again.
    PetalHair& petal = *Area().PlacedPetals().front();
    // Petals are listed in the order they were placed, so the front one is the Type4 laid before
    // the filling.
    const glm::vec2 at(petal.GetNode().WorldPosition());
    // Dropped 700 below, away from the head, the petal leaves the hairstyle, and an unfinished
    // hairstyle cannot be paid for.
    Drag(at, at + glm::vec2(0, -700));
    Run(0.1);
    EXPECT_FALSE(Shown(shop + "/CashMachine"));
    EXPECT_EQ(Area().NumberOfPetalsPlaced(), 7);
    // Dropped at 70 instead of 65, it still fills the one free slot, and the count of eight brings
    // the till back.
    Carry(PetalHairType::Type4, 70);
    EXPECT_EQ(Area().NumberOfPetalsPlaced(), 8);
    EXPECT_TRUE(RunUntil([&] { return Shown(shop + "/CashMachine"); }, 8));

    // A payment given up only closes the till's panel.
    Press(ScreenOf(shop + "/CashMachine/Badge"));
    Release();
    ASSERT_TRUE(Shown(shop + "/TillPanel"));
    EXPECT_FALSE(Get<PolygonCollider2D>(shop + "/Mirror/Glass/FreeZone").Enabled());
    // False stands for a payment given up: the badge goes with the panel, the zone over the mirror
    // is enabled again, and no record is saved.
    EventManager::TogglePaymentSuccess(false);
    EXPECT_FALSE(Shown(shop + "/TillPanel"));
    EXPECT_FALSE(Shown(shop + "/CashMachine"));
    EXPECT_TRUE(Get<PolygonCollider2D>(shop + "/Mirror/Glass/FreeZone").Enabled());
    EXPECT_FALSE(DataManager::LoadAllHairstyleData()[0]);
    EXPECT_EQ(Problems(), "");
}

TEST_F(Hairdresser, DuvevAnswersATapOnlyWhileTouchingIsOnAndAlwaysComesBackToIdle) {
    OpenShop(4);
    // The tap is aimed 300 above the position of Duvev's node.
    const glm::vec2 duvev = ScreenOf(shop + "/Duvev") + glm::vec2(0, 300);
    EventManager::SetObjectInteraction(false);
    Press(duvev);
    Release();
    EXPECT_EQ(Heard("DuvevTouch"), 0) << "a tap is not heeded while touching is off";
    // The switch goes through the EventManager, not through Duvev, and the same tap at the same
    // point is now answered.
    EventManager::SetObjectInteraction(true);
    Press(duvev);
    Release();
    EXPECT_EQ(Heard("DuvevTouch"), 1);
    auto& lion = Get<Duvev>(shop + "/Duvev");
    EXPECT_FALSE(lion.IsIdling());
    // The new reaction replaces the one still playing, and the way back to idle must survive that.
    lion.WrongPlacement();  // cuts the tap short
    ASSERT_TRUE(RunUntil([&] { return DuvevPlays() == "idle"; }, 6));
    EXPECT_TRUE(lion.IsIdling());
}

}  // namespace Tolvo::Tests
