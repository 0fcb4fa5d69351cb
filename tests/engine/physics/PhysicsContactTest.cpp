/*
 * Checks the contact events of the physics world: one begin when two colliders start to touch and
 * one end when they part. Each test places bodies, moves or changes them, runs a fixed step and
 * then takes the events that step produced. The trigger tests cover pairs of body types and
 * colliders that are disabled or destroyed, and the last test covers solid contacts on a chain of
 * edges.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Tolvo::Engine {
namespace {

constexpr float Step = PhysicsWorld::FixedStepSeconds;
constexpr std::uint64_t PieceUser = 7;
constexpr std::uint64_t SpotUser = 9;

// Steps once and expects exactly one contact to begin or end in that step.
ContactEvent StepToOneEvent(PhysicsWorld& world) {
    world.Step(Step);
    std::vector<ContactEvent> events = world.TakeContacts();
    // A plain expectation, because a fatal assertion cannot be used in a function that returns a
    // value. On a wrong count the test goes on, with a default event if there was none.
    EXPECT_EQ(events.size(), 1u);
    return events.empty() ? ContactEvent{} : events.front();
}

// A piece carried over a spot and away again, for each pair of bodies the game
// makes: the solver itself reports triggers between none of the first three.
struct TriggerCase {
    std::string name;
    BodyType piece;
    BodyType spot;
    bool pieceIsTrigger;
    bool spotIsTrigger;
    friend void PrintTo(const TriggerCase& test, std::ostream* out) { *out << test.name; }
};

class TriggerContacts : public testing::TestWithParam<TriggerCase> {};

// The same script runs for each pair: enter, move inside, rest, then leave by moving the spot, by
// changing its shape and by moving the piece.
TEST_P(TriggerContacts, BeginOnceAndEndOnceAfterTheSteps) {
    const TriggerCase& test = GetParam();
    PhysicsWorld world(100, {0, -981});
    // Without gravity a dynamic piece stays where the test puts it, so one script serves all the
    // body types.
    BodyId spotBody = world.CreateBody({.type = test.spot, .position = {0, 0}, .gravityScale = 0});
    ColliderId spot = world.AddCollider(spotBody, BoxShape{{200, 200}},
                                        {.isTrigger = test.spotIsTrigger, .userId = SpotUser});
    BodyId pieceBody = world.CreateBody({.type = test.piece, .position = {1000, 0}, .gravityScale = 0});
    ColliderId piece = world.AddCollider(pieceBody, CircleShape{40},
                                         {.isTrigger = test.pieceIsTrigger, .userId = PieceUser});
    // The piece starts at x = 1000, far outside the spot, so the first step must report nothing.
    world.Step(Step);
    ASSERT_TRUE(world.TakeContacts().empty());

    // Setting a transform raises no event by itself; the overlap is found in the next step.
    world.SetTransform(pieceBody, {50, 50}, 0);
    EXPECT_TRUE(world.TakeContacts().empty()) << "contacts come after a step";
    ContactEvent event = StepToOneEvent(world);
    EXPECT_EQ(event.phase, ContactEvent::Phase::Begin);
    EXPECT_TRUE(event.isTrigger);
    // The spot comes first in the event for all the pairs here, whichever of the two is the
    // trigger.
    EXPECT_EQ(event.colliderA, spot);
    EXPECT_EQ(event.colliderB, piece);
    EXPECT_EQ(event.userIdA, SpotUser);
    EXPECT_EQ(event.userIdB, PieceUser);

    world.SetTransform(pieceBody, {-60, 0}, 0);
    world.Step(Step);
    EXPECT_TRUE(world.TakeContacts().empty()) << "moving inside the spot";
    world.Step(Step);
    EXPECT_TRUE(world.TakeContacts().empty()) << "nothing moves";

    // Only the spot moves away and back, or changes its outline where it stands.
    world.SetTransform(spotBody, {2000, 0}, 0);
    EXPECT_EQ(StepToOneEvent(world).phase, ContactEvent::Phase::End);
    world.SetTransform(spotBody, {0, 0}, 0);
    EXPECT_EQ(StepToOneEvent(world).phase, ContactEvent::Phase::Begin);
    // The piece is at x = -60 with radius 40, so it reaches only to x = -20, outside the small
    // box. The contact ends though neither body has moved.
    ASSERT_TRUE(world.SetShape(spot, BoxShape{{10, 10}}));
    EXPECT_EQ(StepToOneEvent(world).phase, ContactEvent::Phase::End);
    ASSERT_TRUE(world.SetShape(spot, BoxShape{{200, 200}}));
    EXPECT_EQ(StepToOneEvent(world).phase, ContactEvent::Phase::Begin);

    world.SetTransform(pieceBody, {-500, 0}, 0);
    event = StepToOneEvent(world);
    EXPECT_EQ(event.phase, ContactEvent::Phase::End);
    EXPECT_EQ(event.userIdB, PieceUser);
}

INSTANTIATE_TEST_SUITE_P(
    BodyPairs, TriggerContacts,
    testing::Values(
        TriggerCase{"KinematicPieceOverStaticSpot", BodyType::Kinematic, BodyType::Static, false, true},
        TriggerCase{"KinematicTriggerOverStaticSolid", BodyType::Kinematic, BodyType::Static, true, false},
        TriggerCase{"KinematicOverKinematic", BodyType::Kinematic, BodyType::Kinematic, false, true},
        TriggerCase{"StaticMovedOverStatic", BodyType::Static, BodyType::Static, false, true},
        TriggerCase{"DynamicOverStatic", BodyType::Dynamic, BodyType::Static, false, true},
        TriggerCase{"TriggerOverTrigger", BodyType::Kinematic, BodyType::Static, true, true}),
    [](const testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

// The wheel's trigger counts what lies in it; an object switched off or gone
// while inside must leave the count, or the wheel stays locked.
TEST(TriggerContacts, DisabledOrDestroyedCollidersEndTheirContacts) {
    PhysicsWorld world(1, {0, -9.81f});
    BodyId spotBody = world.CreateBody({});
    ColliderId spot = world.AddCollider(spotBody, CircleShape{2}, {.isTrigger = true, .userId = SpotUser});
    BodyId pieceBody = world.CreateBody({.type = BodyType::Kinematic});
    world.AddCollider(pieceBody, BoxShape{{1, 1}}, {.userId = PieceUser});
    // Both bodies are created at the default position, so they overlap from the first step.
    EXPECT_EQ(StepToOneEvent(world).phase, ContactEvent::Phase::Begin);

    // Disabling ends the contact at the next step, and enabling begins it anew, although nothing
    // has moved.
    world.SetEnabled(spot, false);
    EXPECT_EQ(StepToOneEvent(world).phase, ContactEvent::Phase::End);
    world.SetEnabled(spot, true);
    EXPECT_EQ(StepToOneEvent(world).phase, ContactEvent::Phase::Begin);

    world.DestroyBody(pieceBody);
    ContactEvent event = StepToOneEvent(world);
    EXPECT_EQ(event.phase, ContactEvent::Phase::End);
    // The end event arrives after the body is gone. Its collider id is no longer valid, so the
    // receiver has to tell who left by the user id, which the event still carries.
    EXPECT_EQ(event.userIdB, PieceUser);
    EXPECT_FALSE(world.IsValid(event.colliderB));
}

// A parcel falls on a floor of three segments and lands across two of them:
// one begin for the floor, one end when the floor goes.
TEST(SolidContacts, OneBeginPerColliderPairAndEndWhenRemoved) {
    PhysicsWorld world(100, {0, -981});
    BodyId floorBody = world.CreateBody({});
    // The first two segments meet at x = 0, right under the parcel, and the third is a wall at x =
    // 300. The parcel therefore rests on two segments of one collider.
    ColliderId floor = world.AddCollider(floorBody, EdgeChainShape{{{-300, 0}, {0, 0}, {300, 0}, {300, 500}}},
                                         {.userId = SpotUser});
    BodyId parcelBody = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 200}});
    ColliderId parcel = world.AddCollider(parcelBody, BoxShape{{100, 100}}, {.userId = PieceUser});

    std::vector<ContactEvent> events;
    for (int step = 0; step < 100; ++step) {
        world.Step(Step);
        // Events are taken after every step and gathered over the whole fall, so a second begin
        // from the other segment, or an end from a bounce, would raise the count above one.
        for (const ContactEvent& event : world.TakeContacts()) {
            events.push_back(event);
        }
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, ContactEvent::Phase::Begin);
    EXPECT_FALSE(events[0].isTrigger);
    EXPECT_EQ(events[0].colliderA, floor);
    EXPECT_EQ(events[0].colliderB, parcel);

    // The floor vanishes under a resting parcel; the end event still names the floor's user id.
    world.RemoveCollider(floor);
    ContactEvent event = StepToOneEvent(world);
    EXPECT_EQ(event.phase, ContactEvent::Phase::End);
    EXPECT_EQ(event.userIdA, SpotUser);
}

}  // namespace
}  // namespace Tolvo::Engine
