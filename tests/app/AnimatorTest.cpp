// The character bases on the real Tolvo rig and clips: tracks, lengths, the
// blend out to rest, sliding along x, following the bus's switch of touching,
// a tapped character's reaction and its partner; the state-machine base; and
// the components that turn clip events into scene actions.

#include "app/EventManager.h"
#include "app/animation/AnimationEventTransmiter.h"
#include "app/animation/AnimationWatcher.h"
#include "app/animation/CharacterAnimator.h"
#include "app/animation/StateAnimator.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/motion/StateMachine.h"
#include "engine/ui/EventSystem.h"
#include "tests/app/AppFixture.h"

#include <gmock/gmock.h>

namespace Tolvo::Tests {
namespace {

using namespace Engine;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Must list the same clips as touchAnimations in the character template below, since the tests
// check drawn clips against it.
const std::vector<std::string> touchClips = {"tap-wave", "tap-jump", "tap-happy"};

/// A prop driven by a state machine, as the shops' props are.
class Platform : public StateAnimator {
public:
    static void Describe(Type<Platform>& type) { DescribeBase(type); }
    // Opens up the machine held by the base, so that tests can read its state and flags.
    StateMachine& Machine() const { return *thisAnimator; }
};

/// Notes the clip events handed on to it.
class EventProbe : public Component {
public:
    static void Describe(Type<EventProbe>& type) { type.Handler("Heard", &EventProbe::Heard); }
    void Heard(const ClipEventData& data) {
        heard.push_back(data.name + "@" + fmt::format("{:.2f}", data.time));
    }
    std::vector<std::string> heard;
};

// Starts each test in a scene with three characters and a state-machine prop. Solo names Tolvo as
// partner but does not ask it along, while Tolvo and Twin name each other and do. That covers both
// settings of isActivatedByOtherCharacter and a partner loop.
class Animators : public AppFixture {
protected:
    Animators() {
        // The scene files name these two components, so they must be registered before a scene
        // that uses them starts.
        Register<Platform>("Platform");
        Register<EventProbe>("EventProbe");
        OpenSound({"cast/tolvo/sounds.yaml"});
        // Notes each started sound as group/variation, for example "TolvoHappy/0", in the order of
        // starting.
        sound.AddStartListener([this](std::string_view group, std::string_view variation) {
            heard.push_back(fmt::format("{}/{}", group, variation));
        });
        Write("props/platform.states.yaml", R"(parameters: {rise: trigger, isUp: bool}
entry: Down
states:
  - {name: Down}
  - {name: Rising}
  - {name: Up}
transitions:
  - {from: Down, to: Rising, when: [rise]}
  - {from: Rising, to: Up, when: [isUp]}
)");
        // The $ names are filled from each instance's "with" values. An empty start leaves the
        // skeleton with no clip, which the tests use to tell an untouched character from one that
        // has reacted.
        Write("shop/character.template.yaml",
              R"(params: {sound: "[None]", partner: "", together: false, start: ""}
node:
  name: Character
  size: [300, 400]
  CharacterAnimator: {idleAnimation: idle, touchAnimations: [tap-wave, tap-jump, tap-happy], TouchSound: $sound,
                      isActivatedByOtherCharacter: $together, otherCharacter: $partner}
  children:
    - {name: Skeleton, anchor: stretch, SkeletonGraphic: {character: cast/tolvo, animation: $start}}
)");
        WriteScenes({{"CarShop", R"(nodes:
  - name: Canvas
    Canvas: {}
    children:
      - {template: shop/character, name: Solo, at: [-600, 0],
         with: {sound: TolvoHappy, partner: Canvas/Tolvo, together: false, start: idle}}
      - {template: shop/character, name: Tolvo, at: [0, 0],
         with: {sound: TolvoSurprised, partner: Canvas/Twin, together: true, start: ""}}
      - {template: shop/character, name: Twin, at: [600, 0],
         with: {sound: TolvoGiggle, partner: Canvas/Tolvo, together: true, start: ""}}
      - name: Platform
        StateMachine: {machine: props/platform}
        Platform: {}
)"}});
        Start("CarShop");
        Run(frameSeconds);
    }

    CharacterAnimator& Character(const std::string& name) const {
        return *Find("Canvas/" + name)->GetComponent<CharacterAnimator>();
    }
    SkeletonPlayer& Skeleton(const std::string& name) const {
        return *Find("Canvas/" + name + "/Skeleton")->GetComponent<SkeletonPlayer>();
    }
    /// A one-finger tap in the middle of a character, as a child makes it.
    void Tap(const std::string& name) {
        glm::vec2 at = glm::vec2(Find("Canvas/" + name)->WorldPosition());
        EventSystem::Get().FingerDown(1, at);
        // Down and up fall in separate frames, and one more frame runs after the release, so a tap
        // costs two frames of game time.
        Run(frameSeconds);
        EventSystem::Get().FingerUp(1, at);
        Run(frameSeconds);
    }
    /// Runs until the skeleton's entry changes; the game time it took.
    double RunWhilePlaying(SkeletonPlayer& skeleton, TrackEntry entry, double limit) {
        double from = Clock::Now();
        // Compares entry ids, not clip names, because the same clip can be drawn twice in a row.
        // The limit ends the wait if the entry never changes.
        RunUntil([&] { return skeleton.Current().Id() != entry.Id(); }, limit);
        return Clock::Now() - from;
    }

    std::vector<std::string> heard;
};

TEST_F(Animators, ATapPlaysTheSoundAndOneTouchClipOnceThenTheIdleLoops) {
    EXPECT_FALSE(Character("Solo").IsInteractive());  // a tap does not ask
    Tap("Solo");
    EXPECT_THAT(heard, ElementsAre("TolvoHappy/0"));
    SkeletonPlayer& skeleton = Skeleton("Solo");
    std::string touch = skeleton.CurrentName();
    EXPECT_THAT(touchClips, ::testing::Contains(touch));
    double played = RunWhilePlaying(skeleton, skeleton.Current(), 3);
    // Tap has already run a frame of the clip before timing starts, so one frame is taken off the
    // full length. The margin of two frames allows for where the change falls within a frame.
    EXPECT_NEAR(played, skeleton.AnimationLength(touch) - frameSeconds, 2 * frameSeconds);
    EXPECT_EQ(skeleton.CurrentName(), "idle");
    TrackEntry idle = skeleton.Current();
    Run(6);  // the idle loops on by itself
    EXPECT_EQ(skeleton.Current().Id(), idle.Id());
    EXPECT_THAT(Skeleton("Tolvo").CurrentName(), IsEmpty());  // named, but not asked along
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(Animators, ASecondTapRestartsTheReactionAndOnlyTheNewestReachesTheIdle) {
    SkeletonPlayer& skeleton = Skeleton("Solo");
    std::vector<std::string> touches;
    // A fixed seed makes the draws repeatable, which the check further down that all three clips
    // turn up in 12 rounds relies on.
    Random::Seed(2);
    for (int round = 0; round < 12; ++round) {
        Tap("Solo");
        TrackEntry first = skeleton.Current();
        Run(0.25);
        Tap("Solo");
        TrackEntry second = skeleton.Current();
        // Even when the same clip is drawn again, the second tap must set a new entry.
        ASSERT_NE(second.Id(), first.Id());
        touches.push_back(skeleton.CurrentName());
        double played = RunWhilePlaying(skeleton, second, 3);
        EXPECT_NEAR(played, skeleton.AnimationLength(touches.back()) - frameSeconds, 2 * frameSeconds);
        ASSERT_EQ(skeleton.CurrentName(), "idle");
        TrackEntry idle = skeleton.Current();
        // The replaced clip can be the longer one: tap-wave (1.8 s) cut off by tap-jump (1.4 s)
        // after about 0.25 s would have ended at 1.8 s, later than the jump's end at about 1.65 s.
        // Waiting 2 s covers that case.
        Run(2);  // the first reaction's end has passed: nothing sets the idle again
        EXPECT_EQ(skeleton.Current().Id(), idle.Id());
        EXPECT_FALSE(first.IsComplete());
    }
    // 12 rounds of two taps make 24 sounds.
    EXPECT_EQ(heard.size(), 24u);  // the sound plays on every tap
    for (const std::string& clip : touchClips) {
        EXPECT_THAT(touches, ::testing::Contains(clip));  // drawn from all of them
    }
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

// The partner's reaction must not be passed back, or the two would set each other off without end.
// One tap therefore gives exactly two sounds, the tapped character's first.
TEST_F(Animators, PartnersThatPointAtEachOtherReactOncePerTap) {
    Tap("Tolvo");
    EXPECT_THAT(heard, ElementsAre("TolvoSurprised/0", "TolvoGiggle/0"));
    Tap("Twin");
    // The list is not cleared between taps, so it still starts with the two sounds of the first.
    EXPECT_THAT(heard, ElementsAre("TolvoSurprised/0", "TolvoGiggle/0", "TolvoGiggle/0", "TolvoSurprised/0"));
    for (const char* name : {"Tolvo", "Twin"}) {
        EXPECT_THAT(touchClips, ::testing::Contains(Skeleton(name).CurrentName())) << name;
    }
    Run(3);
    EXPECT_EQ(Skeleton("Tolvo").CurrentName(), "idle");
    EXPECT_EQ(Skeleton("Twin").CurrentName(), "idle");
    EXPECT_EQ(Skeleton("Solo").CurrentName(), "idle");  // untouched
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(Animators, TracksLengthsAndTheBlendOutToRest) {
    CharacterAnimator& tolvo = Character("Tolvo");
    SkeletonPlayer& skeleton = Skeleton("Tolvo");
    EXPECT_FLOAT_EQ(tolvo.GetAnimationLenght("tap-wave"), 1.8f);
    EXPECT_THAT(problems, IsEmpty()) << Problems();
    // An unknown clip gives length 0 and one reported problem. The list is cleared afterwards so
    // that the last check sees only later problems.
    EXPECT_EQ(tolvo.GetAnimationLenght("tap-dance"), 0);
    EXPECT_THAT(problems, ElementsAre("Cant find animation with given name"));
    problems.clear();

    // Nothing plays yet: the empty animation is set all the same and its mix
    // runs its 0.3 s.
    struct Case {
        const char* playing;
    };
    for (Case c : {Case{""}, Case{"tap-wave"}}) {
        SCOPED_TRACE(c.playing);
        // Tests the first character, so the empty name skips this and the first case stops a
        // skeleton that has played nothing.
        if (*c.playing) {
            tolvo.SetAnimation(c.playing, true);
            Run(0.5);
        }
        tolvo.StopAnimation();
        TrackEntry rest = skeleton.Current();
        EXPECT_TRUE(rest);
        EXPECT_EQ(skeleton.CurrentName(), "");
        // Checks one frame before the 0.3 s mix ends, then one frame after it, since the next step
        // runs two frames.
        Run(0.3 - frameSeconds);
        EXPECT_FALSE(rest.IsComplete());
        Run(2 * frameSeconds);
        EXPECT_TRUE(rest.IsComplete());
    }

    // An entry replaced before its end never completes; one left alone does at its end.
    TrackEntry wave = tolvo.SetAnimation("tap-wave", false);
    Run(0.5);
    TrackEntry jump = tolvo.SetAnimation("tap-jump", false);
    // Counted from the jump's own start: tap-jump lasts 1.4 s, so it is still incomplete one frame
    // earlier.
    Run(1.4 - frameSeconds);
    EXPECT_FALSE(jump.IsComplete());
    Run(frameSeconds);
    EXPECT_TRUE(jump.IsComplete());
    // By now 3.9 s have passed since the wave began, well beyond its 1.8 s, so its staying
    // incomplete comes from being replaced and not from lack of time.
    Run(2);
    EXPECT_FALSE(wave.IsComplete());
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(Animators, BothBasesSlideAlongXInWholeUnits) {
    for (const char* name : {"Tolvo", "Platform"}) {
        SCOPED_TRACE(name);
        Node& node = *Find(std::string("Canvas/") + name);
        // The two bases are separate component types, so the node is asked for one and the other
        // is used when it has none.
        if (auto* character = node.GetComponent<CharacterAnimator>()) {
            character->MoveOnXAxis(250.4f, 1);
        } else {
            node.GetComponent<Platform>()->MoveOnXAxis(250.4f, 1);
        }
        // Taken before any frame runs, to show at the end that the slide left y alone.
        float y = node.AnchoredPosition().y;
        Run(0.5);
        float x = node.AnchoredPosition().x;
        EXPECT_GT(x, 0);
        EXPECT_LT(x, 250);
        // Positions on the way are whole numbers too, not just the end, where the target 250.4
        // becomes 250.
        EXPECT_EQ(x, std::round(x));
        Run(0.5);
        EXPECT_EQ(node.AnchoredPosition(), glm::vec2(250, y));
    }
}

TEST_F(Animators, FollowsTheSwitchOfTouchingOnlyWhileEnabled) {
    CharacterAnimator& tolvo = Character("Tolvo");
    // Solo, Tolvo and Twin each listen; the state-machine prop does not.
    EXPECT_EQ(EventManager::ObjectInteraction.Count(), 3u);  // one for each character
    EventManager::SetObjectInteraction(true);
    EXPECT_TRUE(tolvo.IsInteractive());
    Find("Canvas/Tolvo")->SetActive(false);
    // Tolvo is switched off and no longer listening, so this change passes it by and its flag
    // stays true.
    EventManager::SetObjectInteraction(false);
    EXPECT_TRUE(tolvo.IsInteractive());
    Find("Canvas/Tolvo")->SetActive(true);
    // Still 3, so switching off and on again neither loses the listener nor adds a second one.
    EXPECT_EQ(EventManager::ObjectInteraction.Count(), 3u);
    EventManager::SetObjectInteraction(false);
    EXPECT_FALSE(tolvo.IsInteractive());
    EXPECT_FALSE(Character("Twin").IsInteractive());
}

TEST_F(Animators, AStateAnimatorFiresTriggersAndSetsFlags) {
    Platform& platform = *Find("Canvas/Platform")->GetComponent<Platform>();
    EXPECT_EQ(platform.Machine().CurrentStateName(), "Down");
    // With a name alone the call fires a trigger; with a bool as well it sets a flag. A flag can
    // be read back at once, but the state changes only when a frame runs.
    platform.SetAnimationParameter("rise");
    Run(frameSeconds);
    EXPECT_EQ(platform.Machine().CurrentStateName(), "Rising");
    platform.SetAnimationParameter("isUp", true);
    EXPECT_TRUE(platform.Machine().GetBool("isUp"));
    Run(frameSeconds);
    EXPECT_EQ(platform.Machine().CurrentStateName(), "Up");
    // Up has no way out in the machine file, so only the flag is checked here.
    platform.SetAnimationParameter("isUp", false);
    EXPECT_FALSE(platform.Machine().GetBool("isUp"));
    // Switched off and on again, it starts over at rest.
    platform.SetAnimationParameter("isUp", true);
    // The machine is in Up with isUp true at this point, so the checks after it show that both the
    // state and the flag are reset.
    Find("Canvas/Platform")->SetActive(false);
    Find("Canvas/Platform")->SetActive(true);
    EXPECT_EQ(platform.Machine().CurrentStateName(), "Down");
    EXPECT_FALSE(platform.Machine().GetBool("isUp"));
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(Animators, ClipEventsReachTheSceneAndTheWatcherSwitchesItsObjectOff) {
    Write("tiny/pup/rig.yaml",
          "sprites: tiny/pup\nbones: [{name: root}]\ndraw: [{bone: root, sprite: dot}]\n");
    // One event lies at the middle and one exactly at the clip's end, where an event is easily
    // lost when a clip that does not loop finishes.
    Write("tiny/clips/pop.yaml", R"(length: 1
events: [{t: 0.5, name: OnHalfAnimation}, {t: 1, name: OnAnimationEnd}]
)");
    WriteScenes({{"Stage", R"(nodes:
  - name: Canvas
    Canvas: {}
    children:
      - name: Listener
        EventProbe: {}
      - name: Pup
        SkeletonGraphic: {character: tiny/pup, animation: pop, loop: false}
        AnimationEventTransmiter:
          OnHalfAnimationPass: Canvas/Listener/EventProbe.Heard
          OnAnimationEnded: [Canvas/Listener/EventProbe.Heard, Canvas/Listener/EventProbe.Heard]
        AnimationWatcher: {}
)"}});
    // The fixture's constructor has already started CarShop, so the run is begun afresh to load
    // the files just written.
    FreshRun();
    Start("Stage");
    EventProbe& listener = *Find("Canvas/Listener")->GetComponent<EventProbe>();
    Run(0.5 - frameSeconds);
    EXPECT_THAT(listener.heard, IsEmpty());
    Run(2 * frameSeconds);
    EXPECT_THAT(listener.heard, ElementsAre("OnHalfAnimation@0.50"));
    EXPECT_TRUE(Find("Canvas/Pup")->ActiveSelf());
    // The three runs add up to exactly 1 s: one frame short of 0.5, two frames, then one frame
    // short of 0.5 again.
    Run(0.5 - frameSeconds);
    // The end event is heard twice because the transmitter lists the same handler twice, and both
    // calls must arrive although the watcher switches Pup off on that event.
    EXPECT_THAT(listener.heard,
                ElementsAre("OnHalfAnimation@0.50", "OnAnimationEnd@1.00", "OnAnimationEnd@1.00"));
    EXPECT_FALSE(Find("Canvas/Pup")->ActiveSelf());
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

}  // namespace
}  // namespace Tolvo::Tests
