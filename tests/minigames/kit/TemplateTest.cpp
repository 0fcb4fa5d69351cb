// The kit's shared templates as a shop places them, from the real files and
// the baked atlas: they load with nothing logged, and their clips drive the
// door, the purse and the celebrations.

#include "app/EventManager.h"
#include "app/SessionManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "minigames/kit/AnimateScrollContent.h"
#include "minigames/kit/CashMachine.h"
#include "minigames/kit/CoinBase.h"
#include "minigames/kit/DoorOut.h"
#include "minigames/kit/DrawerCoinarea.h"
#include "minigames/kit/MusicPlayer.h"
#include "tests/minigames/kit/KitFixture.h"

#include <filesystem>

namespace Tolvo::Tests {

using namespace Engine;
using namespace Minigames;

namespace {

/// Counts what the templates' events call.
class TemplateProbe : public Component {
public:
    // The names given here are what the scene text uses: "Canvas/Probe/TemplateProbe.Leave" gives
    // the node, the component and then this handler.
    static void Describe(Type<TemplateProbe>& type) {
        type.Handler("Leave", &TemplateProbe::Leave).Handler("Ended", &TemplateProbe::Ended);
    }
    void Leave() { ++left; }
    void Ended() { ++ended; }
    int left = 0;
    int ended = 0;
};

const char* templatesScene = R"(      - {name: Probe, TemplateProbe: {}}
      - {template: kit/exit-door, anchor: top-left, at: [200, -380],
         DoorOut: {openEvent: Canvas/Probe/TemplateProbe.Leave}}
      - {template: kit/radio, anchor: top-right, at: [-260, -40]}
      - template: kit/shelf
        with:
          pieces:
            - name: "Home${n}"
              each: [{n: 1}, {n: 2}, {n: 3}, {n: 4}, {n: 5}]
              size: [200, 200]
              TestSpawnspot: {}
              children: [{name: Piece, size: [180, 180], Image: {sprite: kit/coin}, TestShelfAreaPiece: {}}]
      - {template: kit/till, at: [0, 100]}
      - {template: kit/splash, active: false,
         AnimationEventTransmiter: {OnAnimationEnded: Canvas/Probe/TemplateProbe.Ended}}
      - {template: kit/celebration-stars, active: false,
         AnimationEventTransmiter: {OnAnimationEnded: Canvas/Probe/TemplateProbe.Ended}}
      - {template: kit/celebration-confetti, active: false,
         AnimationEventTransmiter: {OnAnimationEnded: Canvas/Probe/TemplateProbe.Ended}}
      - {template: kit/celebration-balloons, active: false,
         AnimationEventTransmiter: {OnAnimationEnded: Canvas/Probe/TemplateProbe.Ended}}
)";

/// A shop's door, and the payment's panel over it as the shops place it.
const char* tillOverTheDoor = R"(  - name: Canvas
    Canvas: {}
    children:
      - {name: Probe, TemplateProbe: {}}
      - {template: kit/exit-door, anchor: top-left, at: [40, -24], scale: 0.7,
         DoorOut: {openEvent: Canvas/Probe/TemplateProbe.Leave}}
      - {template: kit/till-panel, with: {veil: {color: "#eef7eef0"}, exitAt: [40, -24], exitScale: 0.7}}
)";

}  // namespace

// Runs the kit's real assets in the test's folder. The probe, the linked folder, the atlas and the
// sounds are set up in the constructor because SetUp loads the scene, which already needs them.
class KitTemplates : public KitFixture {
protected:
    KitTemplates() {
        Register<TemplateProbe>("TemplateProbe");
        std::filesystem::create_directory_symlink(std::filesystem::path(TOLVO_SOURCE_DIR) / "assets/kit",
                                                  assets / "kit");
        Sprites::LoadAtlas(std::string(TOLVO_BINARY_DIR) + "/assets", "kit");
        OpenSound({"kit/sounds.yaml"});
        SoundName::exists = [this](const std::string& name) { return sound.HasGroup(name); };
    }
    // The check captures this fixture and is shared state, so it must not outlive it.
    ~KitTemplates() override { SoundName::exists = nullptr; }
    void SetUp() override { StartCanvas(templatesScene); }
    TemplateProbe& Probe() const { return Get<TemplateProbe>("Canvas/Probe"); }
};

TEST_F(KitTemplates, LoadWithNothingLogged) {
    Run(1);
    EXPECT_EQ(Problems(), "");
    EXPECT_NE(Find("Canvas/Shelf/Row/Home1/Piece"), nullptr);
    // The five homes take 5 * 200 = 1000 of the 1320; the rest is the space around them. Adding a
    // piece to the scene changes this number.
    EXPECT_FLOAT_EQ(Find("Canvas/Shelf/Row")->GetRect().width, 1320) << "the row fits its pieces and margins";
    EXPECT_FLOAT_EQ(Get<AnimateScrollContent>("Canvas/Shelf").ScrollTime(), 1.2f)
        << "timed by the row's width as the shelf came on";
    EXPECT_NE(Find("Canvas/Till/Purse/Slot4/Coin"), nullptr);
}

TEST_F(KitTemplates, TheDoorSwingsOpenAndASecondTapLeaves) {
    glm::vec2 door = CentreOf("Canvas/Exit");
    Press(door);
    Release();
    Run(0.5);
    EXPECT_LT(Find("Canvas/Exit/Leaf")->LocalScale().x, 0.5f) << "the leaf stands open";
    Press(door);
    Release();
    // One call of Leave after two taps: the first opens the door, the second, on the open door,
    // goes out.
    EXPECT_EQ(Probe().left, 1);
    // The door closes by itself after a while; the wait is long enough for that and the swing
    // back.
    Run(3.5);
    EXPECT_NEAR(Find("Canvas/Exit/Leaf")->LocalScale().x, 1, 0.01) << "and swings shut";
    EXPECT_EQ(Problems(), "");
}

TEST_F(KitTemplates, ThePurseHandsOutItsCoinsAndAFullDrawerIsPaid) {
    bool paid = false;
    // The bus calls members of an Object, so a local one passes the result on to `paid`. It lives
    // on this stack frame and has to be taken off the bus before the test ends.
    struct Listener : Object {
        bool* paid = nullptr;
        void Paid(bool isPaid) { *paid = isPaid; }
    } listener;
    listener.paid = &paid;
    EventManager::CoinPaymentSucessfull.Add(listener, &Listener::Paid);

    // Gives the drawer time to open and the purse's clip time to hand out the slots.
    Run(1.5);
    int price = Get<CashMachine>("Canvas/Till").CurrentNumberPressed();
    auto& drawer = Get<DrawerCoinarea>("Canvas/Till/Rail/Drawer");
    for (int coin = 1; coin <= price; ++coin) {
        std::string slot = "Canvas/Till/Purse/Slot" + std::to_string(coin);
        ASSERT_TRUE(Get<CoinBase>(slot + "/Coin").IsInteractive()) << "handed its slot by the purse's clip";
        glm::vec2 place = ScreenOf("Canvas/Till/Rail/Drawer/Place" + std::to_string(coin));
        // A held coin rides 70 above the finger, so the finger aims 70 below the place.
        Drag(ScreenOf(slot), place - glm::vec2(0, 70));
        EXPECT_EQ(drawer.NumberOfCoinsPlaced(), coin);
    }
    // The last coin sets the drawer closing; the payment and the bell belong to that closing, so
    // both are read after a wait.
    Run(1.5);
    EXPECT_TRUE(paid);
    EXPECT_EQ(Problems(), "");
    EXPECT_TRUE(sound.IsPlaying("TillBell")) << "the till rings as its drawer shuts";
    EventManager::CoinPaymentSucessfull.Remove(listener, &Listener::Paid);
}

TEST_F(KitTemplates, TheSplashAndEachCelebrationPlayToTheirEnd) {
    int ended = 0;
    for (const char* name : {"Splash", "CelebrationStars", "CelebrationConfetti", "CelebrationBalloons"}) {
        Find(std::string("Canvas/") + name)->SetActive(true);
        // Switching the node on starts its clip, and the clip's end reaches Ended through the
        // transmitter set in the scene. The four share one probe, so each must raise the count by
        // exactly one before the next begins.
        ASSERT_TRUE(RunUntil([&] { return Probe().ended == ended + 1; }, 5)) << name;
        ++ended;
    }
    EXPECT_EQ(Problems(), "");
}

TEST_F(KitTemplates, TheRadioShowsItsStopFaceWhilePlaying) {
    EventManager::SetObjectInteraction(true);
    Press(CentreOf("Canvas/Radio/Button"));
    Release();
    EXPECT_TRUE(Get<MusicPlayer>("Canvas/Radio").IsMusicPlaying());
    EXPECT_EQ(Get<Image>("Canvas/Radio/Button").GetSprite().name, "kit/radio-stop");
}

// While the till is open its own door stands where the shop's does, over
// the veil that hides the shop's: two taps there leave for the town unpaid,
// through the till, and the shop's door under the veil hears nothing.
TEST_F(KitTemplates, TheTillsOwnDoorCoversTheShopsAndLeavesForTheTownUnpaid) {
    // This test needs its own two scenes in place of the one SetUp started: Logo holds the shop
    // and Map stands for the town.
    FreshRun();
    WriteScenes({{"Logo", LogoSceneNodes(tillOverTheDoor)}, {"Map", PlainScene()}});
    Start("Logo");
    Run(1);
    Find("Canvas/TillPanel")->SetActive(true);
    Run(1.5);
    glm::vec2 door = CentreOf("Canvas/Exit");
    // The panel's exitAt and exitScale repeat the shop door's `at` and `scale`. If the centres
    // differed, the taps below could hit one door and miss the other, and prove nothing about
    // which is covered.
    EXPECT_EQ(CentreOf("Canvas/TillPanel/Exit"), door);
    Press(door);
    Release();
    Run(0.5);
    EXPECT_TRUE(Get<DoorOut>("Canvas/TillPanel/Exit").IsDoorOpen());
    EXPECT_FALSE(Get<DoorOut>("Canvas/Exit").IsDoorOpen()) << "the shop's door lies under the veil";
    Press(door);
    Release();
    EXPECT_EQ(Probe().left, 0) << "the shop's own way out is not taken";
    // Checked before the wait so that a door that did nothing fails here at once and not after 4
    // seconds.
    ASSERT_TRUE(SessionManager::Instance()->IsLoadingScene()) << "the town is asked for";
    EXPECT_TRUE(
        RunUntil([] { return !SceneProbe::loads.empty() && SceneProbe::loads.back().scene == "Map"; }, 4));
    EXPECT_EQ(Problems(), "");
}

}  // namespace Tolvo::Tests
