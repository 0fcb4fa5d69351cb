// The smaller parts of the kit: the exit door, the radio, the waits for a
// character's animation, the shelf's slide-in, the pulses, and carried
// characters on their spots.

#include "app/EventManager.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routines.h"
#include "engine/ui/ScrollRect.h"
#include "minigames/kit/AnimateScrollContent.h"
#include "minigames/kit/AnimationEnd.h"
#include "minigames/kit/DoorOut.h"
#include "minigames/kit/DraggableCharacter.h"
#include "minigames/kit/MascotAnimator.h"
#include "minigames/kit/MusicPlayer.h"
#include "minigames/kit/PulseInTurn.h"
#include "minigames/kit/PulsingImage.h"
#include "tests/minigames/kit/KitFixture.h"

namespace Tolvo::Tests {

using namespace Engine;
using namespace Minigames;

namespace {

/// Counts the door's leave calls.
class ExitProbe : public Component {
public:
    // Registering the method under this name is what lets the scene's openEvent reach it as
    // Canvas/Probe/ExitProbe.Leave.
    static void Describe(Type<ExitProbe>& type) { type.Handler("Leave", &ExitProbe::Leave); }
    void Leave() { ++left; }
    int left = 0;
};

/// A flow that waits for a character's cheer, as a shop's flow does.
class CheerFlow : public Component {
public:
    static void Describe(Type<CheerFlow>& type) { type.Setting("character", &CheerFlow::character); }
    void Cheer() { Routines::Start(*this, "Cheer", WaitForCheer()); }
    // The track entry returned by SetAnimation is what the wait follows, so it is tied to this one
    // playing of the animation. The counter goes up after the wait, which makes it a record of how
    // often the flow got past it.
    Routine WaitForCheer() {
        WaitUntilDone cheer = AnimationEnd::Of(*character, character->SetAnimation("tap-happy", false));
        co_await cheer;
        ++wentOn;
    }
    Ref<SkeletonPlayer> character;
    int wentOn = 0;
};

/// A mascot whose reactions a test starts, each with what follows it.
class TestMascot : public MascotAnimator {
public:
    static void Describe(Type<TestMascot>& type) { DescribeBase(type); }
    // The callback keeps the bare pointer, so the counter has to live until the reaction has ended
    // or been cut short.
    void Cheer(const std::string& reaction, int* followed) {
        React(reaction, "[None]", [followed] { ++*followed; });
    }
};

class TestCharacterspot : public Characterspot {
public:
    static void Describe(Type<TestCharacterspot>& type) { DescribeBase(type); }
    // Agrees to everyone, so a refusal in the tests comes from the spot being occupied and not
    // from this answer.
    bool IsAbleToPlacePiece(DraggableCharacter&) override { return true; }
};

class TestCharacter : public DraggableCharacter {
public:
    static void Describe(Type<TestCharacter>& type) { DescribeBase(type); }
    // Switched on here so that the tests can drag the characters at once, with no shop flow to
    // allow it.
    void Start() override {
        isInteractive = true;
        isInteractionChangeAllowed = true;
    }
    int placedElsewhere = 0;

protected:
    // Counts the call and does nothing else, so a refused character gets no new place from here.
    void PlaceElsewhere() override { ++placedElsewhere; }
};

// The pulse tests take their waits from the scaleTime values here, 0.5 for the holder and 0.25 for
// each card, so those numbers change together.
const char* partsScene = R"(      - {name: Probe, ExitProbe: {}}
      - name: Door
        at: [-800, 500]
        size: [200, 300]
        Image: {}
        Button: {}
        DoorOut: {openEvent: Canvas/Probe/ExitProbe.Leave}
      - name: Radio
        at: [800, 500]
        MusicPlayer: {}
        children:
          - {name: Button, size: [200, 200], Image: {}, Button: {}}
      - name: Zaruz
        at: [0, -300]
        size: [400, 500]
        SkeletonGraphic: {character: cast/tolvo, animation: idle}
        CheerFlow: {character: Canvas/Zaruz}
      - name: Radu
        at: [-600, -300]
        size: [400, 500]
        SkeletonGraphic: {character: cast/tolvo, animation: idle}
        TestMascot: {idleAnimation: idle}
      - name: Bed
        at: [500, -300]
        size: [300, 300]
        BoxCollider2D: {size: [300, 300], layer: Characterspot}
        TestCharacterspot: {}
      - {name: Vuve, at: [-500, 0], size: [200, 200], Image: {}, TestCharacter: {}}
      - {name: Koala, at: [-200, 0], size: [200, 200], Image: {}, TestCharacter: {}}
      - name: Holder
        at: [0, 300]
        size: [200, 200]
        Image: {raycastTarget: false}
        PulsingImage: {scaleTime: 0.5}
      - name: Cards
        PulseInTurn: {cards: [Canvas/Card1, Canvas/Card2]}
      - {name: Card1, at: [-400, 300], Image: {raycastTarget: false}, PulsingImage: {scaleTime: 0.25}}
      - {name: Card2, at: [-200, 300], Image: {raycastTarget: false}, PulsingImage: {scaleTime: 0.25}}
)";

}  // namespace

class KitParts : public KitFixture {
protected:
    // The names must be known before SetUp loads the scene that uses them, hence the constructor.
    KitParts() {
        Register<ExitProbe>("ExitProbe");
        Register<CheerFlow>("CheerFlow");
        Register<TestCharacterspot>("TestCharacterspot");
        Register<TestMascot>("TestMascot");
        Register<TestCharacter>("TestCharacter");
    }
    void SetUp() override { StartCanvas(partsScene); }
    // A press and a release with no move between, two frames in all. The node's position must lie
    // on something that takes the touch.
    void Tap(const std::string& path) {
        Press(ScreenOf(path));
        Release();
    }
    int Left() const { return Get<ExitProbe>("Canvas/Probe").left; }
    MusicPlayer& Radio() const { return Get<MusicPlayer>("Canvas/Radio"); }
};

TEST_F(KitParts, TheDoorOpensOnTheFirstTapAndLeavesOnEachTapWhileOpen) {
    Tap("Canvas/Door");
    EXPECT_TRUE(Get<DoorOut>("Canvas/Door").IsDoorOpen());
    EXPECT_EQ(Left(), 0);
    Run(1);
    Tap("Canvas/Door");
    Tap("Canvas/Door");
    EXPECT_EQ(Left(), 2);

    // The door opened a little over 1 s ago, so this ends about 3.5 s after opening and past the 3
    // s window. Had the two taps renewed the window, just 2.5 s of it would be gone and the door
    // would still be open.
    Run(2.5);
    EXPECT_FALSE(Get<DoorOut>("Canvas/Door").IsDoorOpen()) << "the window is not renewed by the taps";
    Tap("Canvas/Door");
    EXPECT_EQ(Left(), 2) << "3 s after opening, a tap opens it again";
    EXPECT_TRUE(Get<DoorOut>("Canvas/Door").IsDoorOpen());

    // Hidden while open and shown again, it is shut: a tap opens, not leaves.
    Find("Canvas/Door")->SetActive(false);
    Find("Canvas/Door")->SetActive(true);
    EXPECT_FALSE(Get<DoorOut>("Canvas/Door").IsDoorOpen());
    Tap("Canvas/Door");
    EXPECT_EQ(Left(), 2);
}

TEST_F(KitParts, TheRadioSwitchesOnAndOffOnlyWhileTouchingIsOnAndItsShopSwitchesItOff) {
    std::vector<bool> heard;
    struct Listener : Object {
        std::vector<bool>* heard = nullptr;
        void Hear(bool on) { heard->push_back(on); }
    } listener;
    listener.heard = &heard;
    // The event outlives this local listener, so the test takes it off again at the end.
    EventManager::MusicPlaying.Add(listener, &Listener::Hear);

    Tap("Canvas/Radio/Button");
    EXPECT_FALSE(Radio().IsMusicPlaying()) << "the button waits for touching to be switched on";
    EventManager::SetObjectInteraction(true);
    Tap("Canvas/Radio/Button");
    EXPECT_TRUE(Radio().IsMusicPlaying());
    Tap("Canvas/Radio/Button");
    EXPECT_FALSE(Radio().IsMusicPlaying());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // The list still holds the two earlier entries: a radio that is already off sends no second
    // "off" to its listeners.
    Radio().FadeOutMusic();
    EXPECT_EQ(heard.size(), 2u) << "fading a radio that is off changes nothing";
    Radio().SetAlwaysActive();
    // Touching is switched off again on purpose, so that the next tap can work only through
    // SetAlwaysActive.
    EventManager::SetObjectInteraction(false);
    Tap("Canvas/Radio/Button");
    EXPECT_TRUE(Radio().IsMusicPlaying());
    // Switched off by its shop, it tells the dancers too.
    Radio().FadeOutMusic();
    EXPECT_FALSE(Radio().IsMusicPlaying());
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
    EventManager::MusicPlaying.Remove(listener, &Listener::Hear);
}

TEST_F(KitParts, TheRadioSwitchedOffGoesBackToTheShopsOwnTuneAsTheShopLastNamedIt) {
    // RadioOff and RadioOn share one sound file, so the test goes by song names, which the
    // listener collects in the order they start.
    Write("radio/sounds.yaml", R"(buses:
  - {name: Music, volume: 0.8}
playlists:
  - name: KitTestRadioMusic
    bus: Music
    repeatSong: true
    songs:
      - {name: RadioOff, file: ../cast/vazoz/sounds/vazoz-cheer.ogg}
      - {name: Building, file: ../cast/vazoz/sounds/vazoz-happy.ogg}
      - {name: RadioOn, file: ../cast/vazoz/sounds/vazoz-cheer.ogg}
)");
    OpenSound({});
    sound.LoadBank("radio/sounds.yaml", assets);
    ASSERT_TRUE(sound.HasPlaylist("KitTestRadioMusic")) << Problems();
    // Started before the listener is added, so the playlist's own first song is not in the list
    // and RadioOn is the first entry.
    sound.StartPlaylist("KitTestRadioMusic");
    std::vector<std::string> songs;
    int listener = sound.AddSongListener([&](std::string_view song) { songs.emplace_back(song); });
    Radio().SetAlwaysActive();
    Tap("Canvas/Radio/Button");
    ASSERT_EQ(songs, (std::vector<std::string>{"RadioOn"}));
    // With the radio on, the new name is just remembered. The list stays at one entry until the
    // next tap switches the radio off and Building starts.
    Radio().SetOwnSong("Building");
    EXPECT_EQ(songs.size(), 1u) << "the radio that plays goes on playing";
    Tap("Canvas/Radio/Button");
    EXPECT_EQ(songs.back(), "Building") << "switched off, it gives the shop's tune as named last";
    Radio().SetOwnSong("RadioOff");
    EXPECT_EQ(songs.back(), "RadioOff") << "with the radio off, the new tune is heard at once";
    // The listener holds a reference to the local list, so it goes before the list does.
    sound.RemoveSongListener(listener);
}

TEST_F(KitParts, AFlowWaitingForACheerGoesOnWhenTheCheerEndsOrIsReplaced) {
    auto& flow = Get<CheerFlow>("Canvas/Zaruz");
    auto& zaruz = Get<SkeletonGraphic>("Canvas/Zaruz");
    flow.Cheer();
    // The 10 s are a limit and not a wait: the run stops as soon as the flow has gone on.
    ASSERT_TRUE(RunUntil([&] { return flow.wentOn == 1; }, 10)) << "the cheer's end";

    flow.Cheer();
    Run(0.1);
    // Another animation takes the cheer's place 0.1 s in. A wait that knew only the natural end
    // would leave the flow standing here.
    zaruz.SetAnimation("tap-wave", false);
    Run(0.1);
    EXPECT_EQ(flow.wentOn, 2) << "a second reaction replaced the cheer";

    WaitUntilDone playing = AnimationEnd::Of(zaruz, zaruz.SetAnimation("tap-jump", false));
    // Asked directly, without a coroutine: false means that a co_await would suspend on it.
    EXPECT_FALSE(playing.await_ready());
    // An empty track entry stands for an animation that did not start. Its wait is ready from the
    // outset, so a co_await goes straight on.
    WaitUntilDone missing = AnimationEnd::Of(zaruz, TrackEntry());
    EXPECT_TRUE(missing.await_ready()) << "an animation the character lacks holds nothing up";
}

// Each reaction's callback must run once, whether the reaction ends or is replaced. The return to
// idle is different: it belongs to the reaction that plays to its end, or the old cheer would
// overwrite the new wave.
TEST_F(KitParts, WhatFollowsAReactionHappensAlsoWhenANewerOneCutsItShort) {
    auto& radu = Get<TestMascot>("Canvas/Radu");
    auto& skeleton = Get<SkeletonGraphic>("Canvas/Radu");
    int afterCheer = 0;
    int afterWave = 0;
    radu.Cheer("tap-happy", &afterCheer);
    Run(0.2);
    radu.Cheer("tap-wave", &afterWave);
    Run(0.1);
    EXPECT_EQ(afterCheer, 1) << "the flow after the cheer goes on";
    EXPECT_EQ(skeleton.CurrentName(), "tap-wave") << "the cut-short cheer does not set the idle";
    ASSERT_TRUE(RunUntil([&] { return afterWave == 1; }, 10));
    EXPECT_EQ(skeleton.CurrentName(), "idle");
    // Asked again after the wave has ended, to show that the cheer's callback did not run a second
    // time.
    EXPECT_EQ(afterCheer, 1);
    EXPECT_EQ(Problems(), "");
}

TEST_F(KitParts, ACharacterRefusedByAnOccupiedSpotFallsAndTheSpotKeepsItsOwn) {
    glm::vec2 bed = ScreenOf("Canvas/Bed");
    Drag(ScreenOf("Canvas/Vuve"), bed);
    auto& spot = Get<TestCharacterspot>("Canvas/Bed");
    ASSERT_NE(spot.PlacedCharacter(), nullptr);
    EXPECT_NE(Find("Canvas/Bed/Vuve"), nullptr);

    // Koala is 200 wide, so 60 to the side it still lies over the spot where Vuve is. It keeps its
    // place under the canvas, while Vuve has become the bed's child.
    Drag(ScreenOf("Canvas/Koala"), bed + glm::vec2(60, 0));
    auto& koala = Get<TestCharacter>("Canvas/Koala");
    EXPECT_FALSE(koala.IsStanding());
    EXPECT_EQ(koala.placedElsewhere, 1);
    EXPECT_EQ(spot.PlacedCharacter(), &Get<TestCharacter>("Canvas/Bed/Vuve"));

    // This also clears the way for the last drag: where it was dropped, Koala covered the bed's
    // middle, and the press there is meant for Vuve.
    Drag(ScreenOf("Canvas/Koala"), bed + glm::vec2(0, -400));
    EXPECT_EQ(spot.PlacedCharacter(), &Get<TestCharacter>("Canvas/Bed/Vuve"))
        << "lifting the refused one does not empty the spot of another";
    // Lifting the character that the spot does hold empties it.
    Drag(bed, bed + glm::vec2(-700, 0));
    EXPECT_FALSE(spot.IsCharacterPlaced());
}

TEST_F(KitParts, HoldersPulseUntilStoppedAndCardsPulseInTurn) {
    auto& holder = Get<PulsingImage>("Canvas/Holder");
    holder.ScaleImage();
    // One scaleTime of 0.5 s takes the holder up to 1.1 and another takes it down. At 1.5 s it is
    // therefore at the top for the second time.
    Run(0.5);
    EXPECT_NEAR(Find("Canvas/Holder")->LocalScale().x, 1.1, 0.01);
    Run(1.0);
    EXPECT_NEAR(Find("Canvas/Holder")->LocalScale().x, 1.1, 0.01) << "again and again";
    holder.StopScaling();
    Run(1);
    EXPECT_NEAR(Find("Canvas/Holder")->LocalScale().x, 1, 0.001);

    auto& cards = Get<PulseInTurn>("Canvas/Cards");
    cards.StartPulse();
    // Card1 is at its top after 0.25 s and back down at 0.5 s. Card2 begins after that and reaches
    // its own top at 0.75 s, which is where the next run of 0.5 s ends.
    Run(0.25);
    EXPECT_NEAR(Find("Canvas/Card1")->LocalScale().x, 1.1, 0.01);
    EXPECT_NEAR(Find("Canvas/Card2")->LocalScale().x, 1, 0.001);
    Run(0.5);
    EXPECT_NEAR(Find("Canvas/Card2")->LocalScale().x, 1.1, 0.01);
    cards.StopPulse();
    // Stopped in mid-pulse, the cards are given 1 s to settle at their plain size.
    Run(1);
    EXPECT_FALSE(cards.IsPulsing());
    EXPECT_NEAR(Find("Canvas/Card1")->LocalScale().x, 1, 0.001);
    EXPECT_NEAR(Find("Canvas/Card2")->LocalScale().x, 1, 0.001);
}

TEST_F(KitParts, AShelfSlidesInLongerForALongerRowAndTellsTheScene) {
    struct Listener : Object {
        std::vector<bool> heard;
        void Hear(bool isMoving) { heard.push_back(isMoving); }
    } listener;
    EventManager::ShelfMoving.Add(listener, &Listener::Hear);
    struct Case {
        float rowWidth;
        float seconds;
    };
    // The widths sit on both sides of each limit, and the limit itself still has the shorter time:
    // 1000 gives 0.6 s and 1001 gives 1.2 s.
    for (Case c : {Case{100, 0.6f}, Case{1000, 0.6f}, Case{1001, 1.2f}, Case{2000, 1.2f}, Case{2001, 2},
                   Case{4500, 2}, Case{4501, 3}}) {
        // The width goes into the name because the shelves of earlier cases stay under the canvas.
        Node& shelf =
            Active().CreateNode("Shelf" + std::to_string(static_cast<int>(c.rowWidth)), Find("Canvas"));
        shelf.EnableRect();
        // Kept hidden while it is built, so that the slide starts at SetActive(true), when the row
        // already has the width that decides its time.
        shelf.SetActive(false);
        Node& row = Active().CreateNode("Row", &shelf);
        row.EnableRect();
        row.SetSizeDelta({c.rowWidth, 200});
        row.AddComponent<HorizontalLayoutGroup>();
        auto& slide = shelf.AddComponent<AnimateScrollContent>();
        shelf.SetActive(true);
        EXPECT_FLOAT_EQ(slide.ScrollTime(), c.seconds) << c.rowWidth;
        EXPECT_EQ(listener.heard, std::vector<bool>{true});
        // The second entry is the "false" sent at the slide's end. The extra 0.2 s leaves room for
        // whole frames.
        ASSERT_TRUE(RunUntil([&] { return listener.heard.size() == 2; }, c.seconds + 0.2)) << c.rowWidth;
        EXPECT_FALSE(listener.heard.back());
        EXPECT_NEAR(row.LocalPosition().x, 0, 0.01);
        // Emptied for the next case, which expects a single "true" as soon as its shelf is shown.
        listener.heard.clear();
    }
    EventManager::ShelfMoving.Remove(listener, &Listener::Hear);
}

}  // namespace Tolvo::Tests
