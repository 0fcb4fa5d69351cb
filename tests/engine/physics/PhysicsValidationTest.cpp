/*
 * Checks that a physics world turns bad input away at its own boundary instead of passing it to
 * the solver. Bad shapes and values are refused with a false or empty result or by leaving state
 * alone, and each adds exactly one logged error, while ids of destroyed or never created things
 * throw. Tests build their own world, note the running error count, make the bad calls, and
 * compare the count with what they noted. Most then take a normal step, because a bad value that
 * slipped through would only show once the solver runs.
 */
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Tolvo::Engine {
namespace {

constexpr float Step = PhysicsWorld::FixedStepSeconds;

// Each of these aborts the solver if it reaches it: the world must refuse it
// with one error and carry on.
struct RefusedShape {
    // Serves twice: as the printed parameter and as the suffix of the test's name, so it must be
    // unique and hold only letters, digits and underscores.
    std::string name;
    ColliderShape shape;
    // GoogleTest finds this by argument-dependent lookup; without it a failure would print the
    // parameter as raw bytes.
    friend void PrintTo(const RefusedShape& test, std::ostream* out) { *out << test.name; }
};

class ShapeRefused : public testing::TestWithParam<RefusedShape> {};

TEST_P(ShapeRefused, WithOneErrorAndTheWorldGoesOn) {
    PhysicsWorld world(100, {0, -981});
    BodyId body = world.CreateBody({.type = BodyType::Dynamic});
    // The count runs on across tests in the same process, so only the difference means anything.
    int errorsBefore = Log::ErrorCount();
    EXPECT_FALSE(world.AddCollider(body, GetParam().shape, {}));
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
    world.Step(Step);
    EXPECT_TRUE(world.OverlapPoint({0, 0}, Layers::All).empty());
}

// Cases are built to fail for one reason where possible. The nine corners form a convex ring of
// radius about 100, leaving only their number to object to, and CrossedPolygon has the corners of
// a plain square in an order that makes its sides cross.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeRefused,
    testing::Values(
        RefusedShape{"TinyBox", BoxShape{{0.2f, 50}}}, RefusedShape{"EmptyBox", BoxShape{{0, 0}}},
        RefusedShape{"BoxAtInfinity", BoxShape{{10, 10}, {INFINITY, 0}}},
        RefusedShape{"BoxAngleNaN", BoxShape{{10, 10}, {0, 0}, NAN}},
        RefusedShape{"CircleRadiusNaN", CircleShape{NAN}},
        RefusedShape{"CircleRadiusInfinite", CircleShape{INFINITY}},
        RefusedShape{"CircleRadiusZero", CircleShape{0}},
        RefusedShape{"CircleRadiusNegative", CircleShape{-10}},
        RefusedShape{"CollinearPolygon", PolygonShape{{{0, 0}, {50, 0}, {100, 0}}}},
        RefusedShape{"NearlyCollinearPolygon", PolygonShape{{{0, 0}, {50, 0.1f}, {100, 0}}}},
        RefusedShape{"TinyPolygon", PolygonShape{{{0, 0}, {0.2f, 0}, {0, 0.2f}}}},
        RefusedShape{"PolygonWithDoubleCorner", PolygonShape{{{0, 0}, {50, 0}, {50, 0.1f}, {0, 50}}}},
        RefusedShape{"NotConvexPolygon", PolygonShape{{{0, 0}, {100, 0}, {100, 100}, {50, 20}, {0, 100}}}},
        RefusedShape{"CrossedPolygon", PolygonShape{{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}},
        RefusedShape{"PolygonTwoCorners", PolygonShape{{{0, 0}, {100, 0}}}},
        RefusedShape{"PolygonNineCorners", PolygonShape{{{100, 0},
                                                         {77, 64},
                                                         {17, 98},
                                                         {-50, 87},
                                                         {-94, 34},
                                                         {-94, -34},
                                                         {-50, -87},
                                                         {17, -98},
                                                         {77, -64}}}},
        RefusedShape{"PolygonCornerNaN", PolygonShape{{{0, 0}, {100, 0}, {NAN, 100}}}},
        RefusedShape{"EdgeChainOnePoint", EdgeChainShape{{{0, 0}}}},
        RefusedShape{"EdgeChainZeroLength", EdgeChainShape{{{0, 0}, {100, 0}, {100, 0}}}},
        RefusedShape{"EdgeChainInfinite", EdgeChainShape{{{0, 0}, {-INFINITY, 0}}}}),
    [](const testing::TestParamInfo<RefusedShape>& info) { return info.param.name; });

// The first two triangles have the same corners in opposite order, so their signed areas are +5000
// and -5000. In the third shape (50, 0) lies on the line from (0, 0) to (100, 0), yet the corner
// at (100, 100) still gives it area, unlike CollinearPolygon.
TEST(ShapeAccepted, ConvexPolygonsEitherWayRoundAndWithAStraightCorner) {
    PhysicsWorld world(100, {0, -981});
    BodyId body = world.CreateBody({.type = BodyType::Dynamic});
    int errorsBefore = Log::ErrorCount();
    EXPECT_TRUE(world.AddCollider(body, PolygonShape{{{0, 0}, {100, 0}, {0, 100}}}, {}));
    EXPECT_TRUE(world.AddCollider(body, PolygonShape{{{0, 0}, {0, 100}, {100, 0}}}, {}));
    EXPECT_TRUE(world.AddCollider(body, PolygonShape{{{0, 0}, {50, 0}, {100, 0}, {100, 100}}}, {}));
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
    world.Step(Step);
}

TEST(PhysicsRefuses, ValuesThatAreNotFiniteAndLeavesTheBodyAsItWas) {
    PhysicsWorld world(1, {0, -9.81f});
    int errorsBefore = Log::ErrorCount();
    EXPECT_FALSE(world.CreateBody({.position = {NAN, 0}}));
    EXPECT_FALSE(world.CreateBody({.type = BodyType::Dynamic, .mass = 0}));
    // Valid, so it logs nothing; the position (1, 2) is away from the origin so that a later
    // unwanted move shows.
    BodyId body = world.CreateBody({.type = BodyType::Dynamic, .position = {1, 2}});
    ColliderId circle = world.AddCollider(body, CircleShape{0.5f}, {});
    EXPECT_FALSE(world.AddCollider(body, CircleShape{0.5f}, {.layer = 32}));
    EXPECT_FALSE(world.AddCollider(body, CircleShape{0.5f}, {.friction = NAN}));
    world.SetTransform(body, {INFINITY, 0}, 0);
    // The position is good and only the angle is bad: a call that applied half its arguments would
    // move the body to the origin.
    world.SetTransform(body, {0, 0}, NAN);
    world.SetLinearVelocity(body, {0, NAN});
    world.SetAngularVelocity(body, INFINITY);
    world.ApplyLinearImpulse(body, {NAN, 0});
    world.SetGravityScale(body, NAN);
    world.SetCircleRadius(circle, NAN);
    world.SetCircleRadius(circle, 0);
    world.SetLayer(circle, -1);
    EXPECT_FALSE(world.Raycast({NAN, 0}, {1, 0}, 1, Layers::All));
    EXPECT_TRUE(world.OverlapPoint({NAN, 0}, Layers::All).empty());
    // Neither step may advance time, or gravity would pull the body off (1, 2).
    world.Step(NAN);
    world.Step(-1);
    EXPECT_FALSE(world.CreateWheelJoint(body, body, {}));
    BodyId stand = world.CreateBody({});
    EXPECT_FALSE(world.CreateWheelJoint(stand, body, {.anchor = {NAN, 0}}));
    EXPECT_FALSE(world.CreateWheelJoint(stand, body, {.axis = {0, 0}}));
    // A good joint is needed here so that the two motor calls below are refused for their values.
    WheelJointId joint = world.CreateWheelJoint(stand, body, {.anchor = {1, 2}});
    world.SetMotorSpeed(joint, NAN);
    world.SetMaxMotorTorque(joint, -1);
    // One error for each refused call above, 22 in all; adding or removing a bad call means
    // changing this number.
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 22);

    EXPECT_EQ(world.Position(body), glm::vec2(1, 2));
    EXPECT_EQ(world.LinearVelocity(body), glm::vec2(0, 0));
    EXPECT_EQ(world.GravityScale(body), 1);
    EXPECT_NEAR(world.CircleRadius(circle), 0.5f, 1e-6f);
    EXPECT_EQ(world.Layer(circle), 0);
    EXPECT_EQ(world.MotorSpeed(joint), 0);
    EXPECT_EQ(world.MaxMotorTorque(joint), 0);
    world.Step(Step);
    EXPECT_TRUE(std::isfinite(world.Position(body).y));
}

TEST(PhysicsRefuses, IdsOfWhatIsGoneThrow) {
    PhysicsWorld world(1, {0, -9.81f});
    BodyId body = world.CreateBody({});
    ColliderId collider = world.AddCollider(body, BoxShape{}, {});
    // Destroying the body also ends its collider's id.
    world.DestroyBody(body);
    EXPECT_FALSE(world.IsValid(body));
    EXPECT_FALSE(world.IsValid(collider));
    EXPECT_THROW(world.Position(body), std::invalid_argument);
    EXPECT_THROW(world.OverlapCollider(collider, Layers::All, true), std::invalid_argument);
    EXPECT_THROW(world.SetTransform(BodyId{}, {0, 0}, 0), std::invalid_argument);
    // A new body in the old one's slot is not reached through the old id.
    BodyId next = world.CreateBody({});
    // The last check depends on this: without a reused index, the old id would be invalid for a
    // simpler reason.
    EXPECT_EQ(next.index, body.index);
    EXPECT_FALSE(world.IsValid(body));
}

}  // namespace
}  // namespace Tolvo::Engine
