/*
 * Checks the questions a PhysicsWorld answers about where its colliders are: point probes, rays,
 * overlaps between colliders, bounds and circle radii. No test here steps the world, so each
 * answer has to follow from the latest calls that moved, disabled or resized something. The canvas
 * fixture lays out four overlapping or neighbouring colliders on named layers, and its tests pick
 * among them with layer masks. The remaining tests build small worlds of their own, where
 * positions are chosen so that a probe falls just inside or just outside a shape.
 */
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tolvo::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float CanvasUnitsPerMetre = 100;
constexpr glm::vec2 CanvasGravity{0, -981};

// A minigame canvas: two drop spots that overlap, a road under them and a
// trigger spot, all standing still.
class CanvasProbes : public testing::Test {
protected:
    // Gives each collider a body of its own, so that a test can destroy one or stop simulating it
    // without touching the others. The layer name must exist, because the lookup's result is
    // dereferenced without a check.
    ColliderId AddStatic(glm::vec2 at, const ColliderShape& shape, const char* layer,
                         bool isTrigger = false) {
        BodyId body = world.CreateBody({.type = BodyType::Static, .position = at});
        return world.AddCollider(body, shape, {.layer = *Layers::NameToLayer(layer), .isTrigger = isTrigger});
    }

    void SetUp() override {
        // A collider that goes again, so that later ones reuse its slot: the
        // probes' order must be the order of adding, not of slots.
        ColliderId gone = AddStatic({0, 0}, BoxShape{{10, 10}}, "Default");
        // Covers 400 to 600 on both axes.
        spotA = AddStatic({500, 500}, BoxShape{{200, 200}}, "Dropspot");
        // Destroyed only now, after the first spot was added and before the second, so the freed
        // slot comes before the first spot's. An answer in slot order would then list the second
        // spot first.
        world.DestroyBody(world.BodyOf(gone));
        // Spans x from 460 to 660, so it overlaps the first spot and reaches 10 units into the
        // trigger spot, which begins at 650.
        spotB = AddStatic({560, 500}, CircleShape{100}, "Dropspot");
        road = AddStatic({500, 500}, BoxShape{{2000, 400}}, "Road");
        triggerSpot = AddStatic({700, 500}, BoxShape{{100, 100}}, "Dropspot", true);
        ASSERT_TRUE(spotA && spotB && road && triggerSpot);
    }

    PhysicsWorld world{CanvasUnitsPerMetre, CanvasGravity};
    ColliderId spotA, spotB, road, triggerSpot;
    LayerMask dropspot = Layers::Mask({"Dropspot"});
};

TEST_F(CanvasProbes, PointProbeFindsTheMaskedLayersInTheOrderAdded) {
    EXPECT_THAT(world.OverlapPoint({520, 500}, dropspot), ElementsAre(spotA, spotB));
    EXPECT_THAT(world.OverlapPoint({520, 500}, Layers::Mask({"Road"})), ElementsAre(road));
    // The trigger spot is missing only because it begins at x = 650, not because it is a trigger.
    EXPECT_THAT(world.OverlapPoint({520, 500}, Layers::All), ElementsAre(spotA, spotB, road));
    // Past the first spot's edge at 600, 95 units from the circle's centre and 5 inside the
    // trigger spot: point probes report triggers too.
    EXPECT_THAT(world.OverlapPoint({655, 500}, dropspot), ElementsAre(spotB, triggerSpot));
    // The road, the tallest collider, ends at y = 700.
    EXPECT_THAT(world.OverlapPoint({520, 900}, Layers::All), IsEmpty());
    // The border counts as inside.
    EXPECT_THAT(world.OverlapPoint({400, 600}, dropspot), ElementsAre(spotA));
}

TEST_F(CanvasProbes, ProbesSkipDisabledCollidersAndBodiesThatAreNotSimulated) {
    world.SetEnabled(spotA, false);
    EXPECT_THAT(world.OverlapPoint({520, 500}, dropspot), ElementsAre(spotB));
    // The test against a single collider obeys the same switch as the probe over all of them.
    EXPECT_FALSE(world.OverlapPoint(spotA, {520, 500}));
    world.SetEnabled(spotA, true);
    // A ray straight up at x = 640 passes the first spot, which ends at 600, and the trigger spot,
    // which begins at 650, so it can only meet the circle.
    ASSERT_TRUE(world.Raycast({640, 0}, {0, 1}, INFINITY, dropspot));
    EXPECT_EQ(world.Raycast({640, 0}, {0, 1}, INFINITY, dropspot)->collider, spotB);
    world.SetSimulated(world.BodyOf(spotB), false);
    EXPECT_THAT(world.OverlapPoint({520, 500}, dropspot), ElementsAre(spotA));
    // With the circle's body out of the simulation nothing on the mask is left along this line.
    EXPECT_FALSE(world.Raycast({640, 0}, {0, 1}, INFINITY, dropspot));
}

TEST_F(CanvasProbes, RaycastMeetsTheNearestColliderOfTheMask) {
    // The direction has length 2 on purpose: the distance below is still 400 world units, not 200
    // multiples of the direction.
    std::optional<RaycastHit> hit = world.Raycast({0, 500}, {2, 0}, INFINITY, dropspot);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, spotA);
    EXPECT_NEAR(hit->point.x, 400, 0.01f);
    EXPECT_NEAR(hit->distance, 400, 0.01f);
    // The normal points out of the side that was hit, back towards the ray's origin.
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);

    hit = world.Raycast({0, 500}, {1, 0}, INFINITY, Layers::Mask({"Road"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, road);
    EXPECT_NEAR(hit->distance, 0, 0.01f);  // the road begins at x = -500: the origin is on it

    // The first spot begins 400 units away, beyond a reach of 300.
    EXPECT_FALSE(world.Raycast({0, 500}, {1, 0}, 300, dropspot));
    EXPECT_FALSE(world.Raycast({0, 500}, {-1, 0}, INFINITY, dropspot));
    EXPECT_FALSE(world.Raycast({0, 500}, {1, 0}, INFINITY, Layers::Mask({"Water"})));
}

// A probe of zero length is a point probe: it meets what contains its origin.
TEST_F(CanvasProbes, RayFromInsideMeetsAtDistanceZero) {
    // Inside the first spot only: the circle's centre is about 121 units away, more than its
    // radius of 100. The direction is zero as well, so it must not be normalised blindly.
    std::optional<RaycastHit> hit = world.Raycast({450, 450}, {0, 0}, 0, dropspot);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, spotA);
    EXPECT_EQ(hit->distance, 0);
    EXPECT_EQ(hit->point, glm::vec2(450, 450));
    EXPECT_FALSE(world.Raycast({450, 900}, {0, 0}, 0, dropspot));
}

// A piece let go half over a drop area and half over the stage.
TEST(PhysicsOverlap, ColliderOverlapFiltersByLayerAndTriggersAndSeesMovesAtOnce) {
    PhysicsWorld world(CanvasUnitsPerMetre, CanvasGravity);
    int droparea = *Layers::NameToLayer("Droparea");
    auto addStatic = [&](glm::vec2 at, glm::vec2 size, int layer, bool isTrigger) {
        BodyId body = world.CreateBody({.position = at});
        return world.AddCollider(body, BoxShape{size}, {.layer = layer, .isTrigger = isTrigger});
    };
    // Covers -200 to 200 on both axes; the trigger inside it covers x from -50 to 50 and y from
    // 100 to 200, and the stage begins at x = 200.
    ColliderId area = addStatic({0, 0}, {400, 400}, droparea, false);
    ColliderId areaTrigger = addStatic({0, 150}, {100, 100}, droparea, true);
    ColliderId stage = addStatic({300, 0}, {200, 400}, *Layers::NameToLayer("Stage"), false);
    // With a side of 80 the piece spans x from 140 to 220, across the border between area and
    // stage.
    BodyId pieceBody = world.CreateBody({.type = BodyType::Kinematic, .position = {180, 150}});
    ColliderId piece = world.AddCollider(pieceBody, BoxShape{{80, 80}}, {});
    // The piece's own second collider is never its own neighbour.
    world.AddCollider(pieceBody, BoxShape{{80, 80}}, {.layer = droparea});

    LayerMask dropareaMask = Layers::MaskOf(droparea);
    EXPECT_THAT(world.OverlapCollider(piece, dropareaMask, false), ElementsAre(area));
    // Asking for triggers adds nothing yet: the trigger ends at x = 50 and the piece begins at
    // 140.
    EXPECT_THAT(world.OverlapCollider(piece, dropareaMask, true), ElementsAre(area));
    EXPECT_TRUE(world.IsTouchingLayers(piece, Layers::Mask({"Stage"})));

    // Now the piece spans x from 0 to 80, reaching the trigger and leaving the stage. No step runs
    // before the probes.
    world.SetTransform(pieceBody, {40, 150}, 0);
    EXPECT_THAT(world.OverlapCollider(piece, dropareaMask, false), ElementsAre(area));
    EXPECT_THAT(world.OverlapCollider(piece, dropareaMask, true), ElementsAre(area, areaTrigger));
    EXPECT_FALSE(world.IsTouchingLayers(piece, Layers::Mask({"Stage"})));

    // Sides that meet count as touching; a gap of a unit does not.
    world.SetTransform(pieceBody, {160, 150}, 0);
    // The piece's right side is at 160 + 40 = 200, exactly the stage's left side.
    EXPECT_TRUE(world.IsTouchingLayers(piece, Layers::Mask({"Stage"})));
    // One unit to the left leaves the side at 199, a gap of 1 cm at this scale.
    world.SetTransform(pieceBody, {159, 150}, 0);
    EXPECT_FALSE(world.IsTouchingLayers(piece, Layers::Mask({"Stage"})));

    world.SetEnabled(stage, false);
    // Right in the middle of the stage, so only its being disabled can keep the two from touching.
    world.SetTransform(pieceBody, {300, 0}, 0);
    EXPECT_FALSE(world.IsTouchingLayers(piece, Layers::Mask({"Stage"})));
    world.SetEnabled(piece, false);
    EXPECT_THAT(world.OverlapCollider(piece, Layers::All, true), IsEmpty());
}

TEST(PhysicsOverlap, BoundsAndPointTestFollowTheColliderWhereItIsNow) {
    PhysicsWorld world(1, {0, -9.81f});
    BodyId body = world.CreateBody({.type = BodyType::Kinematic, .position = {3, 4}});
    // The shape's own quarter turn makes the 2 by 1 box stand upright: 1 wide and 2 high around
    // (3, 4).
    ColliderId bar = world.AddCollider(body, BoxShape{{2, 1}, {0, 0}, 1.5707964f}, {});
    WorldBounds bounds = world.Bounds(bar);
    EXPECT_NEAR(bounds.min.x, 2.5f, 1e-5f);
    EXPECT_NEAR(bounds.min.y, 3, 1e-5f);
    EXPECT_NEAR(bounds.max.x, 3.5f, 1e-5f);
    EXPECT_NEAR(bounds.max.y, 5, 1e-5f);
    // Extents are half the size: 4 - 1 = 3, the lower edge again.
    EXPECT_NEAR(bounds.Center().y - bounds.Extents().y, 3, 1e-5f);
    EXPECT_TRUE(world.OverlapPoint(bar, {3, 4.9f}));
    EXPECT_FALSE(world.OverlapPoint(bar, {3.6f, 4}));

    // The body's quarter turn adds to the shape's, so the bar lies flat again, from x = -4 to -2
    // and y = -0.5 to 0.5.
    world.SetTransform(body, {-3, 0}, 1.5707964f);
    EXPECT_NEAR(world.Bounds(bar).min.x, -4, 1e-5f);
    EXPECT_TRUE(world.OverlapPoint(bar, {-3.9f, 0.4f}));
    EXPECT_FALSE(world.OverlapPoint(bar, {3, 4}));

    // Turned a quarter: the chain's (1, -1) is at (-2, 1) and (1, -2) at (-1, 1).
    ColliderId floor = world.AddCollider(body, EdgeChainShape{{{-1, -1}, {1, -1}, {1, -2}}}, {});
    // This point is on the chain's first segment, from (-2, -1) to (-2, 1), yet an edge has no
    // inside that could contain it.
    EXPECT_FALSE(world.OverlapPoint(floor, {-2, 0}));
    EXPECT_NEAR(world.Bounds(floor).max.x, -1, 1e-5f);
    EXPECT_NEAR(world.Bounds(floor).min.y, -1, 1e-5f);
    EXPECT_NEAR(world.Bounds(floor).max.y, 1, 1e-5f);
}

TEST(PhysicsOverlap, CircleRadiusCanBeReadAndChanged) {
    PhysicsWorld world(CanvasUnitsPerMetre, CanvasGravity);
    BodyId body = world.CreateBody({.position = {100, 100}});
    // The offset puts the centre at (110, 100), so the probe at x = 185 is 75 units away: outside
    // a radius of 50, inside one of 80.
    ColliderId circle = world.AddCollider(body, CircleShape{50, {10, 0}}, {});
    EXPECT_NEAR(world.CircleRadius(circle), 50, 1e-3f);
    EXPECT_THAT(world.OverlapPoint({185, 100}, Layers::All), IsEmpty());
    world.SetCircleRadius(circle, 80);
    EXPECT_NEAR(world.CircleRadius(circle), 80, 1e-3f);
    EXPECT_THAT(world.OverlapPoint({185, 100}, Layers::All), ElementsAre(circle));
    // The bounds follow the new radius: 110 + 80.
    EXPECT_NEAR(world.Bounds(circle).max.x, 190, 1e-3f);

    ColliderId box = world.AddCollider(body, BoxShape{{10, 10}}, {});
    int errorsBefore = Log::ErrorCount();
    // Asking a box for a radius yields 0 and logs an error instead of throwing; setting one logs a
    // second, which makes the two counted below.
    EXPECT_EQ(world.CircleRadius(box), 0);
    world.SetCircleRadius(box, 10);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 2);
}

}  // namespace
}  // namespace Tolvo::Engine
