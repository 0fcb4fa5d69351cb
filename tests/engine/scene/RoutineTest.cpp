/*
 * Drives a coroutine routine through a game clock moved by hand. The coroutine logs each point it
 * reaches, and a helper advances the time, runs the delayed calls that are due and then resumes
 * the routines, so the log shows in which frame each wait ended. The clock is shared state, so
 * each test resets it before building its scene.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Types.h"

#include <gtest/gtest.h>

using namespace Tolvo::Engine;

namespace {

class Waiter : public Component {
public:
    static void Describe(Type<Waiter>& type) { type.Handler("Ring", &Waiter::Ring); }
    Routine Sequence() {
        log.push_back("begin");
        co_await WaitSeconds(1.0);
        log.push_back("after 1s");
        co_await WaitFrame();
        log.push_back("next frame");
        Routines::Stop(*this, "seq");  // stops itself: nothing after the next wait runs
        co_await WaitFrame();
        log.push_back("never");
    }
    void Ring() { log.push_back("ring"); }
    std::vector<std::string> log;
};

void Frame(float dt) {
    Clock::Advance(dt);
    DelayedCalls::RunDue();
    Routines::ResumeDue();
}

TEST(Routines, RunToTheFirstWaitThenResumeByTheGameClock) {
    Types::Register<Waiter>("Waiter");
    Clock::Reset();
    Scene scene("s");
    Waiter& waiter = scene.CreateNode("W").AddComponent<Waiter>();
    scene.Wake();
    Routines::Start(waiter, "seq", waiter.Sequence());
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"begin"}));
    // Due at 0.5: the frame to 0.4 passes it by, the one to 0.8 rings, and the one to 1.0 ends the
    // routine's wait of one second.
    waiter.Invoke("Ring", 0.5f);
    Frame(0.4f);
    EXPECT_EQ(waiter.log.size(), 1u);
    Frame(0.4f);
    EXPECT_EQ(waiter.log.back(), "ring");
    Frame(0.2f);
    EXPECT_EQ(waiter.log.back(), "after 1s");
    Frame(0.1f);
    EXPECT_EQ(waiter.log.back(), "next frame");
    for (int i = 0; i < 5; ++i) {
        Frame(0.1f);
    }
    EXPECT_EQ(waiter.log.back(), "next frame");
    EXPECT_EQ(Routines::Count(), 0);
}

TEST(Routines, EndWhenTheirNodeIsSwitchedOff) {
    Clock::Reset();
    Scene scene("s");
    Node& node = scene.CreateNode("W");
    Waiter& waiter = node.AddComponent<Waiter>();
    scene.Wake();
    Routines::Start(waiter, "seq", waiter.Sequence());
    // Switching off ends the routine at once, without a frame in between; the two seconds run
    // afterwards would have outlasted its wait.
    node.SetActive(false);
    EXPECT_FALSE(Routines::IsRunning(waiter, "seq"));
    Frame(2);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"begin"}));
}

}  // namespace
