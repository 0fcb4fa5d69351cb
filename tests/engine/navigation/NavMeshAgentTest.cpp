/*
 * Tests the agent component inside a loaded scene, where it moves the node of a car and takes its
 * mesh from a surface component. The fixture loads the scene and runs one frame; tests then set
 * destinations through the component, run time and read the car's world position. Arrivals are
 * observed both by a handler component on the car and by a listener added in code.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Node.h"
#include "engine/scene/Types.h"
#include "tests/engine/navigation/PlusRoads.h"
#include "tests/engine/physics/SceneRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tolvo::Engine::Testing {
namespace {

/// Counts the destination-reached notices a scene sends it.
class Arrivals : public Component {
public:
    // Registers the method under a name, so that an event can be bound to it by that name.
    static void Describe(Type<Arrivals>& type) { type.Handler("Arrived", &Arrivals::Arrived); }
    void Arrived() { ++count; }
    int count = 0;
};

class CarOnRoads : public SceneRun {
protected:
    CarOnRoads() : SceneRun(TOLVO_SOURCE_DIR "/tests/engine/navigation/data") {}
    void SetUp() override {
        SceneRun::SetUp();
        // The type has to be known before the scene that uses it is loaded.
        Types::Register<Arrivals>("Arrivals");
        Load("Roads");
        Run(FrameSeconds);
    }
    glm::vec2 CarAt() { return glm::vec2(At("Cars/Car").WorldPosition()); }
    NavMeshAgent& Agent() { return *At("Cars/Car").GetComponent<NavMeshAgent>(); }
};

TEST_F(CarOnRoads, DrivesItsNodeRoundTheCornerAndArrivesOnce) {
    NavMeshAgent& agent = Agent();
    int heard = 0;
    // A second way to hear of the arrival, beside the Arrivals component; each must be told
    // exactly once.
    agent.DestinationReached().AddListener(agent, [&heard] { ++heard; });
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0) << "no path yet";
    ASSERT_TRUE(agent.SetDestination({4, 0}));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_NEAR(agent.RemainingDistance(), 2 * std::sqrt(10.0f), 1e-3f) << "by the corner";

    bool movedAlong = false;
    for (int frame = 0; frame < 300 && agent.HasPath(); ++frame) {
        Run(FrameSeconds);
        ASSERT_TRUE(IsOnPlus(CarAt())) << CarAt().x << ", " << CarAt().y;
        movedAlong = movedAlong || glm::length(agent.Velocity()) > 0;
    }
    // Runs on after the path has ended, so that a second notice would show in the counts.
    Run(0.5f);
    EXPECT_TRUE(movedAlong);
    EXPECT_NEAR(CarAt().x, 4, 1e-3f);
    EXPECT_NEAR(CarAt().y, 0, 1e-3f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(At("Cars/Car").GetComponent<Arrivals>()->count, 1);
    EXPECT_EQ(heard, 1);
}

TEST_F(CarOnRoads, SwitchedOffItStandsAndWhereCodePutsTheCarItSetsOffFrom) {
    NavMeshAgent& agent = Agent();
    ASSERT_TRUE(agent.SetDestination({0, 4}));
    Run(0.25f);
    agent.SetEnabled(false);
    glm::vec2 stopped = CarAt();
    EXPECT_FALSE(agent.HasPath());
    // While switched off, the component refuses destinations, and the node stays where it stood.
    EXPECT_FALSE(agent.SetDestination({0, 4}));
    Run(0.5f);
    EXPECT_EQ(CarAt(), stopped);

    // A car wash carries it off the road; switched on, it is put back on the
    // nearest road and drives from there.
    At("Cars/Car").SetWorldPosition({3, 3, 0});
    agent.SetEnabled(true);
    EXPECT_TRUE(IsOnPlus(CarAt()));
    EXPECT_NEAR(CarAt().x, 1, 1e-3f);
    ASSERT_TRUE(agent.SetDestination({-4, 0}));
    Run(3);
    EXPECT_NEAR(CarAt().x, -4, 1e-3f);
    // Counts just the second trip: the first was cut short by switching off, which is no arrival.
    EXPECT_EQ(At("Cars/Car").GetComponent<Arrivals>()->count, 1);
}

TEST_F(CarOnRoads, AnotherMapTakesOverWhereTheCarStands) {
    NavMeshAgent& agent = Agent();
    EXPECT_EQ(agent.Surface(), At("Roads").GetComponent<NavMeshSurface>()) << "found by name";
    agent.SetSurface(*At("Lake").GetComponent<NavMeshSurface>());
    // No frame runs in between: changing the surface moves the car at once, and the next path
    // starts from there.
    EXPECT_NEAR(CarAt().x, 5, 1e-3f) << "put on the lake's nearest shore";
    EXPECT_NEAR(CarAt().y, -3, 1e-3f);
    ASSERT_TRUE(agent.SetDestination({10, 2}));
    Run(3);
    EXPECT_NEAR(CarAt().x, 10, 1e-3f);
    EXPECT_NEAR(CarAt().y, 2, 1e-3f);
}

}  // namespace
}  // namespace Tolvo::Engine::Testing
