/*
 * Builds navigation meshes from vertices and polygons and checks the paths and nearest points they
 * give. The crossing of roads is tried in each winding, two separate ponds cover unreachable
 * targets, and an octagon with a road covers joining and cutting of polygons. A table of bad input
 * checks that Build returns null and logs one error.
 */
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "tests/engine/navigation/PlusRoads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Tolvo::Engine {
namespace {

using Testing::PlusPolygons;
using Testing::PlusRoads;
using Testing::PlusVertices;
using Testing::Winding;

// Compares each axis by itself, so a point may be off by the tolerance in both x and y.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance;
}

constexpr float Tolerance = 1e-3f;

class NavMeshWinding : public testing::TestWithParam<Winding> {};

std::string WindingName(const testing::TestParamInfo<Winding>& info) {
    // Indexed by the value of the enum, so the order here must match the order of Winding.
    const char* names[] = {"CounterClockwise", "Clockwise", "Mixed"};
    return names[static_cast<int>(info.param)];
}

// The path finder takes a clockwise polygon's sides for their reverse and then
// cuts straight across the grass; every winding must give the way round the
// corner.
TEST_P(NavMeshWinding, PathTurnsTheInnerCorner) {
    std::shared_ptr<const NavMesh> mesh = PlusRoads(GetParam());
    ASSERT_NE(mesh, nullptr);
    // From the left arm to the top arm. The straight line would leave the roads, so the path has
    // to bend at (-1, 1), the corner the two arms share.
    std::optional<NavPath> path = mesh->FindPath({-4, 0}, {0, 4});
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->reachesTarget);
    EXPECT_THAT(path->corners,
                testing::ElementsAre(IsNear(glm::vec2(-4, 0), Tolerance), IsNear(glm::vec2(-1, 1), Tolerance),
                                     IsNear(glm::vec2(0, 4), Tolerance)));
    EXPECT_NEAR(path->Length(), 2 * std::sqrt(10.0f), Tolerance);
}

TEST_P(NavMeshWinding, PathAcrossTheCrossingGoesStraight) {
    std::shared_ptr<const NavMesh> mesh = PlusRoads(GetParam());
    ASSERT_NE(mesh, nullptr);
    // Passes through the left, middle and right polygons with y between 0.5 and -0.5, so it
    // touches no corner. The result holds start and end only, with no points added where it
    // crosses from polygon to polygon.
    std::optional<NavPath> path = mesh->FindPath({-4.5f, 0.5f}, {4.5f, -0.5f});
    ASSERT_TRUE(path);
    EXPECT_THAT(path->corners, testing::ElementsAre(IsNear(glm::vec2(-4.5f, 0.5f), Tolerance),
                                                    IsNear(glm::vec2(4.5f, -0.5f), Tolerance)));
}

INSTANTIATE_TEST_SUITE_P(Windings, NavMeshWinding,
                         testing::Values(Winding::CounterClockwise, Winding::Clockwise, Winding::Mixed),
                         WindingName);

TEST(NavMesh, PointsOffTheMeshComeOntoItsNearestPoint) {
    std::shared_ptr<const NavMesh> mesh = PlusRoads();
    ASSERT_NE(mesh, nullptr);
    EXPECT_THAT(mesh->NearestPoint({3, 2}).value(), IsNear(glm::vec2(3, 1), Tolerance));
    // This point already lies on the bottom arm and comes back unchanged.
    EXPECT_THAT(mesh->NearestPoint({0.5f, -2}).value(), IsNear(glm::vec2(0.5f, -2), Tolerance));
    EXPECT_THAT(mesh->NearestPoint({-9, 0}).value(), IsNear(glm::vec2(-5, 0), Tolerance));
    // Farther from the mesh than its own size.
    EXPECT_FALSE(mesh->NearestPoint({100, 100}));
    EXPECT_FALSE(mesh->NearestPoint({NAN, 0}));
}

// Two ponds that no water joins: a boat in one is sent into the other.
TEST(NavMesh, UnreachablePointGivesThePathToTheNearestReachablePoint) {
    std::vector<glm::vec2> vertices = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {4, 0}, {6, 0}, {6, 2}, {4, 2}};
    std::vector<std::vector<int>> polygons = {{0, 1, 2, 3}, {4, 5, 6, 7}};
    std::shared_ptr<const NavMesh> mesh = NavMesh::Build(vertices, polygons);
    ASSERT_NE(mesh, nullptr);
    std::optional<NavPath> path = mesh->FindPath({1, 1}, {5, 1.5f});
    ASSERT_TRUE(path);
    EXPECT_FALSE(path->reachesTarget);
    // The path ends on the first pond's right side, at the height of the target: x is held at 2
    // and y stays 1.5.
    EXPECT_THAT(path->corners.back(), IsNear(glm::vec2(2, 1.5f), Tolerance));
}

// Polygons given with their own copies of the shared corners still join, and
// a polygon of more corners than the path finder takes is cut up.
TEST(NavMesh, CopiedCornersJoinAndLargePolygonsAreCut) {
    std::vector<glm::vec2> vertices;
    std::vector<int> octagon;
    for (int i = 0; i < 8; ++i) {
        // Steps of an eighth of a turn, counter-clockwise, on a circle of radius 3: corner 0 is at
        // (3, 0) and corner 1 at about (2.12, 2.12).
        float angle = static_cast<float>(i) * 0.785398f;
        octagon.push_back(static_cast<int>(vertices.size()));
        vertices.push_back({3 * std::cos(angle), 3 * std::sin(angle)});
    }
    // A road off the octagon's side from corner 0 to corner 1, with copies.
    int first = static_cast<int>(vertices.size());
    // The copies get indices 8 and 9, and the road's far end 10 and 11. The road and the octagon
    // thus share positions but no index, so they can be joined by position alone.
    vertices.push_back(vertices[1]);
    vertices.push_back(vertices[0]);
    vertices.push_back(vertices[0] + glm::vec2(6, 0));
    vertices.push_back(vertices[1] + glm::vec2(6, 0));
    // The road is listed as 9, 10, 11, 8, which goes round counter-clockwise like the octagon.
    std::vector<std::vector<int>> polygons = {octagon, {first + 1, first + 2, first + 3, first}};
    std::shared_ptr<const NavMesh> mesh = NavMesh::Build(vertices, polygons);
    ASSERT_NE(mesh, nullptr);
    std::optional<NavPath> path = mesh->FindPath({-2.5f, 0}, {8, 1});
    ASSERT_TRUE(path);
    // Reaching the target proves both points: the start lies in the octagon and the end on the
    // road, so the pieces must be connected.
    EXPECT_TRUE(path->reachesTarget);
    EXPECT_THAT(path->corners.back(), IsNear(glm::vec2(8, 1), Tolerance));
}

struct RefusedMesh {
    std::string name;
    std::vector<glm::vec2> vertices;
    std::vector<std::vector<int>> polygons;
    // Lets the test framework print a case by its name in place of its raw bytes.
    friend void PrintTo(const RefusedMesh& test, std::ostream* out) { *out << test.name; }
};

class NavMeshRefuses : public testing::TestWithParam<RefusedMesh> {};

TEST_P(NavMeshRefuses, WithAnError) {
    int errorsBefore = Log::ErrorCount();
    EXPECT_EQ(NavMesh::Build(GetParam().vertices, GetParam().polygons), nullptr);
    // Exactly one error for each refusal, measured from the count before the call.
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
}

// The crossing has 12 vertices, so index 12 is one past the last. TwoCorners has three indices but
// only two different ones. In BentInwards the corner (2, 1) makes the outline concave, and in
// CrossingItself the side from (3, 0) to (0, 2) cuts the one from (2, 3) back to (0, 0).
INSTANTIATE_TEST_SUITE_P(
    BadInput, NavMeshRefuses,
    testing::Values(RefusedMesh{"NoPolygons", PlusVertices(), {}},
                    RefusedMesh{"MissingVertex", PlusVertices(), {{0, 1, 12}}},
                    RefusedMesh{"NegativeIndex", PlusVertices(), {{0, 1, -1}}},
                    RefusedMesh{"NotFinite", {{0, 0}, {1, 0}, {NAN, 1}}, {{0, 1, 2}}},
                    RefusedMesh{"Flat", {{0, 0}, {1, 0}, {2, 0}}, {{0, 1, 2}}},
                    RefusedMesh{"TwoCorners", PlusVertices(), {{0, 1, 0}}},
                    RefusedMesh{"BentInwards", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, {{0, 1, 2, 3, 4}}},
                    RefusedMesh{"CrossingItself", {{0, 0}, {3, 0}, {0, 2}, {2, 3}}, {{0, 1, 2, 3}}}),
    [](const testing::TestParamInfo<RefusedMesh>& info) { return info.param.name; });

}  // namespace
}  // namespace Tolvo::Engine
