/*
 * Builds a flat walkable mesh from hand-given convex polygons and answers nearest-point and path
 * questions on it through Detour. NavMesh::Build runs the input through MeshInput, which checks
 * it, snaps corners to a whole-number grid, cuts large polygons up and links shared sides; Detour
 * then packs the result into its own data. Impl owns the Detour mesh and the query that searches
 * it. NearestPoint and FindPath both start by pulling their points onto the mesh with
 * Impl::Nearest. Plane y becomes Detour's z throughout, and Detour's own y is the height.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace Tolvo::Engine {

namespace {

// The path finder keeps corners on a grid of whole steps over the mesh's
// extent; this many steps span its longer side (it allows up to 65535).
constexpr float GridStepsAcross = 32768;
// The most corners a polygon of the path finder may have; larger polygons are
// cut into fans of this size.
constexpr int CornersPerPolygon = DT_VERTS_PER_POLYGON;
// Fills the unused corner slots of a polygon and marks sides with no neighbour. Real indices must
// stay below it, hence the limit on vertices in Prepare.
constexpr std::uint16_t NoIndex = 0xffff;
// Has to be non-zero: the default dtQueryFilter passes only polygons that have at least one flag
// set.
constexpr std::uint16_t WalkableFlag = 1;
constexpr int SearchNodes = 2048;
constexpr int MostPathPolygons = 256;
constexpr int MostPathCorners = 256;
// The path finder works in 3D with y up; the mesh lies flat in its plane, in
// a slab this thick.
constexpr float SlabHeight = 1;

// A corner on the grid.
struct GridPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    // clang-tidy 14 reads the defaulted comparison's zero as a null pointer.
    auto operator<=>(const GridPoint&) const = default;  // NOLINT(modernize-use-nullptr)
};

// Positive when c lies left of the line from a to b, 0 when on it. Grid coordinates reach 32768,
// so the difference of the products can reach 2^31, too much for 32 bits.
std::int64_t Cross(GridPoint a, GridPoint b, GridPoint c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Twice the signed area: positive for a counter-clockwise polygon.
std::int64_t TwiceArea(const std::vector<GridPoint>& corners) {
    // The square (0,0), (2,0), (2,2), (0,2) adds up 0 + 4 + 4 + 0 = 8, twice its area of 4. Whole
    // numbers make the test for zero area exact.
    std::int64_t area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const GridPoint& a = corners[i];
        const GridPoint& b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

// Convex when every corner lies on the inner side of every side, or on it.
bool IsConvex(const std::vector<GridPoint>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const GridPoint& a = corners[i];
        const GridPoint& b = corners[(i + 1) % corners.size()];
        for (const GridPoint& c : corners) {
            if (Cross(a, b, c) < 0) {
                return false;
            }
        }
    }
    return true;
}

void ToDetour(glm::vec2 point, float* out) {
    out[0] = point.x;
    out[1] = 0;
    out[2] = point.y;
}

glm::vec2 FromDetour(const float* point) {
    return glm::vec2(point[0], point[2]);
}

// The hand-given polygons turned into the path finder's input: corners on the
// grid (corners at one grid point become one), each polygon clockwise with
// at most CornersPerPolygon corners, and the neighbour across each side.
class MeshInput {
public:
    // Fills the arrays that Params hands out, so it has to succeed first. It adds to the members
    // without clearing them: use a fresh MeshInput for each mesh. After a refusal the arrays are
    // only partly filled.
    bool Prepare(std::span<const glm::vec2> vertices, std::span<const std::vector<int>> polygons);

    dtNavMeshCreateParams Params();

private:
    bool Refuse(std::string_view reason) {
        Log::Error("Navigation mesh refused: {}", reason);
        return false;
    }
    bool AddPolygon(std::size_t number, const std::vector<int>& indices, std::span<const glm::vec2> vertices);
    std::uint16_t GridIndex(glm::vec2 point);
    void JoinNeighbours();

    glm::vec2 origin{0, 0};
    float step = 1;
    glm::vec2 upper{0, 0};
    // Finds the index of a grid point already in use. Polygons are joined by equal indices, so
    // corners that should meet must end up on the same grid point.
    std::map<GridPoint, std::uint16_t> gridIndices;
    std::vector<GridPoint> grid;
    // The polygons after cutting, each a list of indices into grid; the position in this list is
    // the polygon number used for neighbours.
    std::vector<std::vector<std::uint16_t>> pieces;
    // For each piece 2 * CornersPerPolygon entries: first its corners, then the neighbour across
    // each side, with the side starting at corner i in slot i.
    std::vector<std::uint16_t> polys;
    std::vector<std::uint16_t> verts;
    std::vector<std::uint16_t> flags;
    std::vector<unsigned char> areas;
};

bool MeshInput::Prepare(std::span<const glm::vec2> vertices, std::span<const std::vector<int>> polygons) {
    if (polygons.empty()) {
        return Refuse("it has no polygons");
    }
    for (glm::vec2 vertex : vertices) {
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y)) {
            return Refuse("a vertex is not finite");
        }
    }
    if (vertices.empty() || vertices.size() >= NoIndex) {
        return Refuse(fmt::format("it has {} vertices, not 1 to {}", vertices.size(), NoIndex - 1));
    }
    // Takes in every vertex, also those no polygon names. A stray far vertex therefore makes the
    // grid coarser and the search range of the finished mesh wider.
    origin = upper = vertices.front();
    for (glm::vec2 vertex : vertices) {
        origin = glm::min(origin, vertex);
        upper = glm::max(upper, vertex);
    }
    float longest = std::max(upper.x - origin.x, upper.y - origin.y);
    // Two finite vertices can still lie so far apart that their distance overflows to infinity.
    // The longer side alone is tested here; polygons squeezed onto a line are refused in
    // AddPolygon.
    if (!(longest > 0) || !std::isfinite(longest)) {
        return Refuse("its vertices cover no area");
    }
    step = longest / GridStepsAcross;
    for (std::size_t number = 0; number < polygons.size(); ++number) {
        if (!AddPolygon(number, polygons[number], vertices)) {
            return false;
        }
    }
    // Needs the pieces of all polygons, since a neighbour may come later in the list.
    JoinNeighbours();
    return true;
}

std::uint16_t MeshInput::GridIndex(glm::vec2 point) {
    // With a longer side of 327.68 the step is 0.01, so x offsets of 1.001 and 1.004 both land on
    // 100 and count as one. Offsets from origin keep both coordinates between 0 and 32768, which
    // fits the 16 bits of verts.
    GridPoint at{std::llround((point.x - origin.x) / step), std::llround((point.y - origin.y) / step)};
    // When the point is known, emplace changes nothing and gives back the old entry, with the
    // index it got the first time.
    auto [found, added] = gridIndices.emplace(at, static_cast<std::uint16_t>(grid.size()));
    if (added) {
        grid.push_back(at);
    }
    return found->second;
}

bool MeshInput::AddPolygon(std::size_t number, const std::vector<int>& indices,
                           std::span<const glm::vec2> vertices) {
    std::vector<std::uint16_t> corners;
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            return Refuse(fmt::format("polygon {} names vertex {}, which does not exist", number, index));
        }
        std::uint16_t gridIndex = GridIndex(vertices[static_cast<std::size_t>(index)]);
        // Different vertices can share a grid point; a side between them would have no length. The
        // same may happen between the last and the first corner, which is handled after the loop.
        if (corners.empty() || corners.back() != gridIndex) {
            corners.push_back(gridIndex);
        }
    }
    if (corners.size() > 1 && corners.front() == corners.back()) {
        corners.pop_back();
    }
    std::vector<GridPoint> points;
    points.reserve(corners.size());
    for (std::uint16_t corner : corners) {
        points.push_back(grid[corner]);
    }
    // Fewer than three corners left after merging counts as no area, as does a polygon flattened
    // onto a line by the grid.
    std::int64_t area = points.size() >= 3 ? TwiceArea(points) : 0;
    if (area == 0) {
        return Refuse(fmt::format("polygon {} has no area", number));
    }
    // Either winding is accepted. IsConvex needs counter-clockwise, so both lists are turned
    // together.
    if (area < 0) {
        std::reverse(corners.begin(), corners.end());
        std::reverse(points.begin(), points.end());
    }
    std::vector<std::uint16_t> sorted = corners;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end() || !IsConvex(points)) {
        return Refuse(fmt::format("polygon {} is not convex", number));
    }
    // The path finder wants its polygons clockwise (with y up). Given the
    // other way round, it takes the left and right ends of every side for each
    // other and finds wrong ways without a word.
    std::reverse(corners.begin(), corners.end());
    // A fan from the first corner cuts a convex polygon into convex pieces.
    for (std::size_t first = 1; first + 1 < corners.size(); first += CornersPerPolygon - 2) {
        std::vector<std::uint16_t> piece{corners.front()};
        std::size_t last = std::min(corners.size() - 1, first + CornersPerPolygon - 2);
        piece.insert(piece.end(), corners.begin() + static_cast<std::ptrdiff_t>(first),
                     corners.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        pieces.push_back(std::move(piece));
    }
    return true;
}

void MeshInput::JoinNeighbours() {
    polys.assign(pieces.size() * 2 * CornersPerPolygon, NoIndex);
    // Sides seen once so far, by their two corner indices, with the piece and side they came from.
    // Neighbours run along a shared side in opposite directions, so the key puts the smaller index
    // first.
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::pair<std::size_t, std::size_t>> openSides;
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        const std::vector<std::uint16_t>& corners = pieces[piece];
        std::uint16_t* poly = &polys[piece * 2 * CornersPerPolygon];
        for (std::size_t side = 0; side < corners.size(); ++side) {
            poly[side] = corners[side];
            std::uint16_t from = corners[side];
            std::uint16_t to = corners[(side + 1) % corners.size()];
            auto key = std::minmax(from, to);
            auto open = openSides.find(key);
            if (open == openSides.end()) {
                openSides.emplace(key, std::pair(piece, side));
                continue;
            }
            // The second piece with this side writes the link both ways and takes the side off the
            // list. Sides left over keep NoIndex and form the border. Only whole sides match: a
            // corner in the middle of a neighbour's long side leaves the two unjoined.
            auto [otherPiece, otherSide] = open->second;
            poly[CornersPerPolygon + side] = static_cast<std::uint16_t>(otherPiece);
            polys[otherPiece * 2 * CornersPerPolygon + CornersPerPolygon + otherSide] =
                static_cast<std::uint16_t>(piece);
            openSides.erase(open);
        }
    }
    for (const GridPoint& point : grid) {
        verts.push_back(static_cast<std::uint16_t>(point.x));
        verts.push_back(0);
        verts.push_back(static_cast<std::uint16_t>(point.y));
    }
    flags.assign(pieces.size(), WalkableFlag);
    areas.assign(pieces.size(), 0);
}

// The result points into this object's vectors, so the MeshInput must live, unchanged, until
// dtCreateNavMeshData has read them. Fields not set here stay zero, which means no detail mesh and
// no off-mesh links.
dtNavMeshCreateParams MeshInput::Params() {
    dtNavMeshCreateParams params{};
    params.verts = verts.data();
    params.vertCount = static_cast<int>(grid.size());
    params.polys = polys.data();
    params.polyFlags = flags.data();
    params.polyAreas = areas.data();
    params.polyCount = static_cast<int>(pieces.size());
    params.nvp = CornersPerPolygon;
    params.bmin[0] = origin.x;
    params.bmin[1] = 0;
    params.bmin[2] = origin.y;
    params.bmax[0] = upper.x;
    params.bmax[1] = SlabHeight;
    params.bmax[2] = upper.y;
    params.walkableHeight = SlabHeight;
    // Paths are found for a point without width and may touch the border; room for a vehicle's
    // size has to be left in the polygons themselves.
    params.walkableRadius = 0;
    params.walkableClimb = SlabHeight;
    // Must be the step the corners were rounded with: Detour turns a grid corner back into a
    // position as bmin plus corner times cs.
    params.cs = step;
    params.ch = step;
    params.buildBvTree = true;
    return params;
}

}  // namespace

// Owns the Detour objects. The query keeps its working nodes between calls, so searches on one
// mesh must run one at a time.
struct NavMesh::Impl {
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    // Declared after mesh so that it is destroyed first; it holds a plain pointer to the mesh.
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    dtQueryFilter filter;
    // How far from a point to look for the mesh.
    float searchExtents[3] = {0, SlabHeight, 0};

    // The polygon nearest a point and the point of it nearest, or 0.
    dtPolyRef Nearest(glm::vec2 point, float* nearest) const {
        float at[3];
        ToDetour(point, at);
        dtPolyRef polygon = 0;
        if (dtStatusFailed(query->findNearestPoly(at, searchExtents, &filter, &polygon, nearest))) {
            return 0;
        }
        return polygon;
    }
};

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

// Defaulted here, where Impl is complete and can be deleted.
NavMesh::~NavMesh() = default;

std::shared_ptr<const NavMesh> NavMesh::Build(std::span<const glm::vec2> vertices,
                                              std::span<const std::vector<int>> polygons) {
    MeshInput input;
    if (!input.Prepare(vertices, polygons)) {
        return nullptr;
    }
    dtNavMeshCreateParams params = input.Params();
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("Navigation mesh refused by the path finder");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->mesh.reset(dtAllocNavMesh());
    // With this flag the mesh owns the data and frees it, also when it fails.
    if (impl->mesh == nullptr || dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        Log::Error("Navigation mesh could not be set up");
        return nullptr;
    }
    impl->query.reset(dtAllocNavMeshQuery());
    if (impl->query == nullptr || dtStatusFailed(impl->query->init(impl->mesh.get(), SearchNodes))) {
        Log::Error("Navigation mesh search could not be set up");
        return nullptr;
    }
    // Looks as far around a point as the mesh is wide and deep. A mesh from x 0 to 100 is still
    // found from x 190, but not from 210, where NearestPoint and FindPath give nothing.
    impl->searchExtents[0] = params.bmax[0] - params.bmin[0];
    impl->searchExtents[2] = params.bmax[2] - params.bmin[2];
    return std::make_shared<const NavMesh>(std::move(impl));
}

std::optional<glm::vec2> NavMesh::NearestPoint(glm::vec2 point) const {
    float nearest[3];
    // The finite check comes first, so Detour never gets a NaN; nearest is read only when a
    // polygon was found.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || impl->Nearest(point, nearest) == 0) {
        return std::nullopt;
    }
    return FromDetour(nearest);
}

std::optional<NavPath> NavMesh::FindPath(glm::vec2 from, glm::vec2 to) const {
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y)) {
        return std::nullopt;
    }
    float start[3];
    float end[3];
    dtPolyRef startPolygon = impl->Nearest(from, start);
    dtPolyRef endPolygon = impl->Nearest(to, end);
    if (startPolygon == 0 || endPolygon == 0) {
        return std::nullopt;
    }
    dtPolyRef polygons[MostPathPolygons];
    int polygonCount = 0;
    dtStatus status = impl->query->findPath(startPolygon, endPolygon, start, end, &impl->filter, polygons,
                                            &polygonCount, MostPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) {
        return std::nullopt;
    }
    NavPath path;
    // When the end cannot be reached, findPath still succeeds and gives the way to the polygon it
    // found closest to it. The last polygon then differs from endPolygon.
    path.reachesTarget = polygons[polygonCount - 1] == endPolygon;
    if (!path.reachesTarget) {
        float target[3];
        // Moves the end onto the last polygon reached, so that the corners stop there. The copy
        // keeps the input apart from the output, which is written to end.
        dtVcopy(target, end);
        impl->query->closestPointOnPoly(polygons[polygonCount - 1], target, end, nullptr);
    }
    float corners[MostPathCorners * 3];
    int cornerCount = 0;
    // Pulls the path tight through the polygons, leaving corners only where it bends. The first is
    // the start on the mesh, not the caller's own point if that lies outside.
    status = impl->query->findStraightPath(start, end, polygons, polygonCount, corners, nullptr, nullptr,
                                           &cornerCount, MostPathCorners);
    // A path that is returned therefore has at least one corner, which NavAgent::SetDestination
    // relies on when it takes the last.
    if (dtStatusFailed(status) || cornerCount == 0) {
        return std::nullopt;
    }
    for (int corner = 0; corner < cornerCount; ++corner) {
        path.corners.push_back(FromDetour(&corners[static_cast<std::ptrdiff_t>(corner) * 3]));
    }
    return path;
}

}  // namespace Tolvo::Engine
