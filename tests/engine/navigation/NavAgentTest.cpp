/*
 * Drives a navigation agent over a cross-shaped road mesh in fixed frames, without a scene. The
 * fixture puts the agent on the left arm at (-4, 0); tests then give it a destination and call
 * Update, which moves it and returns true when it reports an arrival. They check the route, speed
 * and turning limits, the single arrival notice, and how stopping, disabling, warping and refused
 * input affect the path.
 */
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "tests/engine/navigation/PlusRoads.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>

namespace Tolvo::Engine {
namespace {

using Testing::IsOnPlus;
using Testing::PlusRoads;

constexpr float FrameSeconds = 1.0f / 30.0f;
// Bounds the driving loops at 100 seconds of simulated time, so an agent that never arrives fails
// the test instead of hanging it.
constexpr int ManyFrames = 3000;
constexpr float Tolerance = 1e-3f;

class NavAgentOnPlus : public testing::Test {
protected:
    void SetUp() override {
        mesh = PlusRoads();
        ASSERT_NE(mesh, nullptr);
        agent.SetMesh(mesh);
        // The mesh has to be set first, because a warp places the agent on it.
        ASSERT_TRUE(agent.Warp({-4, 0}));
    }

    // Runs frames until the agent arrives; the number of arrival notices.
    int DriveToTheEnd() {
        int notices = 0;
        for (int frame = 0; frame < ManyFrames && agent.HasPath(); ++frame) {
            notices += agent.Update(FrameSeconds) ? 1 : 0;
        }
        // Ten more frames after the path has ended, so that a repeated or late notice is counted
        // too.
        for (int frame = 0; frame < 10; ++frame) {
            notices += agent.Update(FrameSeconds) ? 1 : 0;
        }
        return notices;
    }

    std::shared_ptr<const NavMesh> mesh;
    NavAgent agent;
};

// A car sent round the corner stays on the road, the distance left only
// shrinks, and it is told once that it has arrived.
TEST_F(NavAgentOnPlus, DrivesRoundTheCornerAndArrivesOnce) {
    ASSERT_TRUE(agent.SetDestination({0, 4}));
    EXPECT_TRUE(agent.HasPath());
    // The way bends at the inner corner (-1, 1): sqrt(3 * 3 + 1 * 1) to the corner and sqrt(1 * 1
    // + 3 * 3) from there to (0, 4).
    EXPECT_NEAR(agent.RemainingDistance(), 2 * std::sqrt(10.0f), Tolerance);
    float remaining = agent.RemainingDistance();
    int notices = 0;
    for (int frame = 0; frame < ManyFrames && agent.HasPath(); ++frame) {
        notices += agent.Update(FrameSeconds) ? 1 : 0;
        ASSERT_TRUE(IsOnPlus(agent.Position())) << agent.Position().x << ", " << agent.Position().y;
        ASSERT_LE(agent.RemainingDistance(), remaining + Tolerance);
        ASSERT_LE(glm::length(agent.Velocity()), agent.Settings().speed + Tolerance);
        remaining = agent.RemainingDistance();
    }
    // The path is normally gone by now, so this adds just the ten extra frames and shows that no
    // second notice follows.
    notices += DriveToTheEnd();
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.Velocity(), glm::vec2(0, 0));
    EXPECT_NEAR(glm::distance(agent.Position(), glm::vec2(0, 4)), 0, Tolerance);
    // Facing up the top road after the turn.
    EXPECT_NEAR(agent.Heading(), std::atan2(3.0f, 1.0f), Tolerance);
}

// Speed builds up at the acceleration and never passes the top speed; the
// heading turns no faster than the angular speed.
TEST_F(NavAgentOnPlus, SpeedsUpAndTurnsWithinItsSettings) {
    // With these settings a step of 0.1 seconds adds at most 0.4 to the speed and 0.1 radians to
    // the heading. The target lies straight down, at about -1.57 radians, so after eleven steps
    // the agent is still turning, at -1.1, while the speed reached its limit of 2 after five.
    agent.SetSettings({.speed = 2, .acceleration = 4, .angularSpeed = 1, .stoppingDistance = 0});
    ASSERT_TRUE(agent.Warp({-1, 4}));
    ASSERT_TRUE(agent.SetDestination({-1, -4}));
    agent.Update(0.1f);
    EXPECT_NEAR(glm::length(agent.Velocity()), 0.4f, Tolerance);
    EXPECT_NEAR(agent.Heading(), -0.1f, Tolerance);
    for (int step = 0; step < 10; ++step) {
        agent.Update(0.1f);
    }
    EXPECT_NEAR(glm::length(agent.Velocity()), 2, Tolerance);
    EXPECT_NEAR(agent.Heading(), -1.1f, Tolerance);
}

TEST_F(NavAgentOnPlus, StoppingDistanceEndsThePathEarly) {
    agent.SetSettings({.speed = 4, .acceleration = 8, .angularSpeed = 6, .stoppingDistance = 1});
    ASSERT_TRUE(agent.SetDestination({4, 0}));
    EXPECT_EQ(DriveToTheEnd(), 1);
    // The target is at x = 4 and the stopping distance is 1, so it halts at 3. This still counts
    // as an arrival, with one notice.
    EXPECT_NEAR(agent.Position().x, 3, Tolerance);
    EXPECT_NEAR(agent.Position().y, 0, Tolerance);
}

// Sent again on every move of the finger, it keeps its speed.
TEST_F(NavAgentOnPlus, NewDestinationKeepsTheSpeed) {
    ASSERT_TRUE(agent.SetDestination({4, 0}));
    for (int frame = 0; frame < 30; ++frame) {
        agent.Update(FrameSeconds);
    }
    // Read after one second of driving; the new destination must replace the path without
    // resetting the velocity.
    float speed = glm::length(agent.Velocity());
    ASSERT_GT(speed, 1);
    ASSERT_TRUE(agent.SetDestination({4.5f, 0}));
    EXPECT_NEAR(glm::length(agent.Velocity()), speed, Tolerance);
}

TEST_F(NavAgentOnPlus, StopAndDisableEndThePath) {
    ASSERT_TRUE(agent.SetDestination({4, 0}));
    agent.Update(FrameSeconds);
    agent.Stop();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    glm::vec2 stoppedAt = agent.Position();
    // Ending a path by Stop is not an arrival, so no notice may follow.
    EXPECT_FALSE(agent.Update(FrameSeconds));
    EXPECT_EQ(agent.Position(), stoppedAt);

    ASSERT_TRUE(agent.SetDestination({4, 0}));
    // Disabling drops the path and refuses new destinations. Enabling again does not bring the old
    // path back; a new destination has to be given.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.SetDestination({4, 0}));
    EXPECT_FALSE(agent.Update(FrameSeconds));
    EXPECT_EQ(agent.Position(), stoppedAt);
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.SetDestination({4, 0}));
}

// The car asked to go where it already stands has arrived: one notice.
TEST_F(NavAgentOnPlus, DestinationWhereItStandsArrivesAtTheNextUpdate) {
    ASSERT_TRUE(agent.SetDestination({-4, 0}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    // There is no path to follow, yet the arrival is held until the next Update, which reports it
    // once and clears it.
    EXPECT_TRUE(agent.Update(FrameSeconds));
    EXPECT_FALSE(agent.Update(FrameSeconds));
}

TEST_F(NavAgentOnPlus, PointOffTheRoadsSendsItToTheNearestRoad) {
    ASSERT_TRUE(agent.SetDestination({-3, 3}));
    EXPECT_NEAR(glm::distance(agent.Destination(), glm::vec2(-3, 1)), 0, Tolerance);
    EXPECT_EQ(DriveToTheEnd(), 1);
    EXPECT_NEAR(glm::distance(agent.Position(), glm::vec2(-3, 1)), 0, Tolerance);
}

TEST_F(NavAgentOnPlus, WarpPutsItOntoTheMeshAndEndsThePath) {
    ASSERT_TRUE(agent.SetDestination({4, 0}));
    ASSERT_TRUE(agent.Warp({3, 2}));
    EXPECT_NEAR(glm::distance(agent.Position(), glm::vec2(3, 1)), 0, Tolerance);
    EXPECT_FALSE(agent.HasPath());
}

// A boat on one pond, sent to a point on another that no water joins.
TEST(NavAgent, UnreachablePointTakesItAsCloseAsItCanGet) {
    // Two squares with a gap from x = 2 to x = 4. The point of the first square nearest to (5,
    // 1.5) is (2, 1.5), where the boat ends and still gives its notice.
    std::vector<glm::vec2> vertices = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {4, 0}, {6, 0}, {6, 2}, {4, 2}};
    std::vector<std::vector<int>> polygons = {{0, 1, 2, 3}, {4, 5, 6, 7}};
    NavAgent agent;
    agent.SetMesh(NavMesh::Build(vertices, polygons));
    ASSERT_TRUE(agent.Warp({0.5f, 0.5f}));
    ASSERT_TRUE(agent.SetDestination({5, 1.5f}));
    int notices = 0;
    for (int frame = 0; frame < ManyFrames && agent.HasPath(); ++frame) {
        notices += agent.Update(FrameSeconds) ? 1 : 0;
    }
    EXPECT_EQ(notices, 1);
    EXPECT_NEAR(glm::distance(agent.Position(), glm::vec2(2, 1.5f)), 0, Tolerance);
}

TEST(NavAgent, RefusesWithoutMeshOrWithBadInput) {
    NavAgent agent;
    // The error count runs on across tests in one process, so the checks compare with its value at
    // the start.
    int errorsBefore = Log::ErrorCount();
    EXPECT_FALSE(agent.SetDestination({1, 1}));
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);

    agent.SetMesh(PlusRoads());
    EXPECT_FALSE(agent.SetDestination({NAN, 1}));
    EXPECT_FALSE(agent.Warp({INFINITY, 1}));
    agent.SetSettings({.speed = 0, .acceleration = 8, .angularSpeed = 1, .stoppingDistance = 0});
    agent.SetSettings({.speed = 4, .acceleration = NAN, .angularSpeed = 1, .stoppingDistance = 0});
    // One error for the missing mesh and one for each of the four refused calls since. Refused
    // settings leave the earlier ones in force, as the next two checks show.
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 5);
    EXPECT_GT(agent.Settings().speed, 0);
    EXPECT_TRUE(std::isfinite(agent.Settings().acceleration));
}

}  // namespace
}  // namespace Tolvo::Engine
