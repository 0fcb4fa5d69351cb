// Pieces that go anywhere inside a drop area, shelf pieces, and pieces that
// fall to the floor.

#include "engine/physics/Layers.h"
#include "engine/scene/Node.h"
#include "minigames/kit/FallingBehaviour.h"
#include "tests/minigames/kit/KitFixture.h"

#include <fmt/format.h>

namespace Tolvo::Tests {

using namespace Engine;

namespace {

// An area in the middle with a stage beside it, a stray collider on the
// area's layer that belongs to no area, a shelf above with one piece, and a
// floor at the bottom with a piece that falls to it.
const char* areaScene = R"(      - name: Area
        size: [600, 400]
        BoxCollider2D: {size: [600, 400], layer: Droparea}
        TestArea: {}
      - name: Stage
        at: [400, 0]
        size: [200, 400]
        BoxCollider2D: {size: [200, 400], layer: Stage}
      - name: Stray
        at: [-700, 300]
        BoxCollider2D: {size: [300, 300], layer: Droparea}
      - name: Home
        at: [700, -500]
        TestSpawnspot: {}
        children:
          - {name: Piece, size: [150, 150], Image: {}, BoxCollider2D: {size: [150, 150]}, TestAreaPiece: {}}
      - name: Home2
        at: [400, -500]
        TestSpawnspot: {}
        children:
          - {name: Piece, size: [150, 150], Image: {}, BoxCollider2D: {size: [150, 150]}, TestAreaPiece: {}}
      - name: Shelf
        at: [0, 550]
        size: [1600, 300]
        Image: {}
        ScrollRect: {content: Canvas/Shelf/Row, vertical: false, movementType: Unrestricted}
        ShelfMover: {}
        children:
          - name: Row
            size: [400, 300]
            children:
              - name: ShelfHome
                TestSpawnspot: {}
                children:
                  - name: Piece
                    size: [200, 200]
                    Image: {}
                    BoxCollider2D: {size: [200, 200]}
                    TestShelfAreaPiece: {}
      - name: Shelf2
        at: [-600, -350]
        size: [600, 300]
        Image: {}
        ScrollRect: {content: Canvas/Shelf2/Row, vertical: false, movementType: Unrestricted}
        ShelfMover: {}
        children:
          - name: Row
            size: [600, 300]
            children:
              - name: HomeA
                at: [-120, 0]
                TestSpawnspot: {isManuallyChangingPivot: true, takenDraggablePivot: [0.5, 0]}
                children: [{name: Piece, size: [200, 200], Image: {}, TestShelfPiece: {}}]
              - name: HomeB
                at: [120, 0]
                TestSpawnspot: {}
                children: [{name: Piece, size: [200, 200], Image: {}, TestShelfPiece: {}}]
      - name: ShelfSpot
        at: [-700, 0]
        size: [300, 300]
        BoxCollider2D: {size: [300, 300], layer: Dropspot}
        TestDropspot: {}
      # A floor like the car shop's mat, whose ends fall between two floats.
      - name: Floor
        at: [298, -540]
        size: [1040, 340]
        BoxCollider2D: {size: [1040, 340]}
      - name: Faller
        at: [-900, 200]
        size: [100, 100]
        TestAreaPiece: {}
        FallingBehaviour: {floorCollider: Canvas/Floor}
      - name: Floater
        at: [-300, 200]
        size: [100, 100]
        TestAreaPiece: {}
        FallingBehaviour: {}
      # Far along, as a long hall that pans: its pieces' positions round.
      - {name: Hall, at: [-9000.3, 0], size: [0, 0]}
)";

}  // namespace

// Homes are bound by hand, and the tests then work in points measured from the middle of the
// screen. The helper numbers mirror the "at" values in the scene text, so moving a node there
// means changing the helper too.
class AreaPieces : public KitFixture {
protected:
    void SetUp() override {
        StartCanvas(areaScene);
        // These lookups go by path, so they belong here, before a drag can put a piece under
        // another parent.
        Get<TestAreaPiece>("Canvas/Home/Piece").SetSpawnSpot(Get<TestSpawnspot>("Canvas/Home"));
        Get<TestAreaPiece>("Canvas/Home2/Piece").SetSpawnSpot(Get<TestSpawnspot>("Canvas/Home2"));
        Get<TestShelfAreaPiece>("Canvas/Shelf/Row/ShelfHome/Piece")
            .SetSpawnSpot(Get<TestSpawnspot>("Canvas/Shelf/Row/ShelfHome"));
        for (const char* home : {"Canvas/Shelf2/Row/HomeA", "Canvas/Shelf2/Row/HomeB"}) {
            Get<TestShelfPiece>(std::string(home) + "/Piece").SetSpawnSpot(Get<TestSpawnspot>(home));
        }
        Frame();
    }
    TestArea& Area() const { return Get<TestArea>("Canvas/Area"); }
    static int LayerOf(const Node& node) { return node.GetComponent<Collider>()->Layer(); }
    // With the middle at (1024, 768) this comes to (1724, 268), where the scene puts the Home
    // node.
    static glm::vec2 Home() { return middle + glm::vec2(700, -500); }
    static glm::vec2 Home2() { return middle + glm::vec2(400, -500); }
    // A piece 150 wide centred here covers x from -225 to -75 of the middle, inside the area's
    // -300 to 300 and clear of the stage, which begins at 300.
    static glm::vec2 InArea() { return middle + glm::vec2(-150, 0); }
    // Looked up anew on each call, since scrolling moves the piece along with its row. The path
    // holds while the piece is still in its shelf home.
    glm::vec2 ShelfPiece() const { return ScreenOf("Canvas/Shelf/Row/ShelfHome/Piece"); }
};

// A piece let go in the area becomes its child and takes its layer. A second piece dropped on top
// therefore touches two colliders on that layer, one of which is not the area.
TEST_F(AreaPieces, APieceStaysWhereItWasLetGoAndTheNextOneOnTopStillFindsTheArea) {
    Drag(Home(), InArea());
    // Both pieces are named Piece, so this path is clear only while a single one lies here;
    // further down the test counts children instead.
    Node* lying = Find("Canvas/Area/Piece");
    ASSERT_NE(lying, nullptr);
    EXPECT_NEAR(lying->WorldPosition().x, InArea().x, 0.01);
    EXPECT_EQ(LayerOf(*lying), LayerMask::NameToLayer("Droparea"));

    // 60 up makes the two pieces, each 150 high, overlap by 90.
    Drag(Home2(), InArea() + glm::vec2(0, 60));
    EXPECT_EQ(Area().count, 2);
    EXPECT_EQ(Find("Canvas/Area")->ChildCount(), 2);
}

// The count must go down at the lift and up again at the drop. Were the lift not told, the second
// drop would leave it at 2.
TEST_F(AreaPieces, APieceMovedInsideTheAreaIsCountedOnceAndOutsideItGoesHome) {
    Drag(Home(), InArea());
    Press(InArea());
    MoveTo(InArea() + glm::vec2(40, 40));
    EXPECT_EQ(Area().count, 0) << "the area is told at the lift";
    MoveTo(InArea() + glm::vec2(80, 60));
    Release();
    EXPECT_EQ(Area().count, 1);

    // The press has to hit the piece where the last move left it, 80 right and 60 up from its
    // first place. The target is far below the area, whose lower edge is 200 under the middle.
    Drag(InArea() + glm::vec2(80, 60), middle + glm::vec2(-300, -500));
    EXPECT_EQ(Area().count, 0);
    EXPECT_EQ(Find("Canvas/Home/Piece")->WorldPosition(), glm::vec3(Home(), 0));
}

TEST_F(AreaPieces, APieceTouchingTheStageOrNoAreaGoesHome) {
    // Centred at 280 the piece spans 205 to 355, while the area ends and the stage begins at 300.
    // It touches both, and touching the stage is enough to send it home.
    Drag(Home(), middle + glm::vec2(280, 0));
    EXPECT_EQ(Area().count, 0) << "half over the stage";
    EXPECT_NE(Find("Canvas/Home/Piece"), nullptr);

    // A collider on the area's layer that belongs to no area: the piece is
    // not left lying on the canvas out of every count.
    Drag(Home(), middle + glm::vec2(-700, 300));
    EXPECT_NE(Find("Canvas/Home/Piece"), nullptr);
    // The refusal is also reported, so a collider put on the wrong layer in a scene shows up among
    // the problems.
    EXPECT_NE(Problems().find("Cant find dropspot among the touching colliders"), std::string::npos);
}

TEST_F(AreaPieces, PressingAShelfPieceAndMovingSidewaysScrollsTheShelf) {
    glm::vec2 at = ShelfPiece();
    float rowX = ScreenOf("Canvas/Shelf/Row").x;
    Press(at);
    EXPECT_TRUE(Get<TestShelfAreaPiece>("Canvas/Shelf/Row/ShelfHome/Piece").IsLockedPosition());
    // 40 sideways against 10 up is taken as a scroll. The shelf's vertical scrolling is off, so
    // the row is checked in x alone.
    MoveTo(at + glm::vec2(40, 10));
    Release();
    EXPECT_NEAR(ScreenOf("Canvas/Shelf/Row").x, rowX + 40, 0.01);
    EXPECT_NE(Find("Canvas/Shelf/Row/ShelfHome/Piece"), nullptr) << "the piece stays in the shelf";
    // Gives the piece half a second to be back at its plain size after the press.
    Run(0.5);
    EXPECT_NEAR(Find("Canvas/Shelf/Row/ShelfHome/Piece")->LocalScale().x, 1, 0.001);
}

TEST_F(AreaPieces, AShelfPieceLeftUpwardsIsPulledOutAndACancelledLiftKeepsItCounted) {
    glm::vec2 at = ShelfPiece();
    Press(at);
    // The piece is 200 high, so 60 up is still over it and 140 is past its edge at 100. The finger
    // leaves it between these two moves, which is what pulls it out.
    MoveTo(at + glm::vec2(0, 60));
    MoveTo(at + glm::vec2(0, 140));
    ASSERT_NE(Find("Canvas/Piece"), nullptr) << "pulled out onto the canvas";
    MoveTo(InArea() + glm::vec2(0, 200));
    MoveTo(InArea());
    Release();
    ASSERT_EQ(Area().count, 1);

    // Pressed in the area and left sideways: the drag is called off and the
    // piece, still lying in the area, is still counted there.
    Press(InArea());
    // The same two steps sideways: 60 is still on the piece, 130 is beyond its edge. Here the lift
    // is called off, and the count and the layer must be as they were before the press.
    MoveTo(InArea() + glm::vec2(60, 0));
    MoveTo(InArea() + glm::vec2(130, 0));
    Release();
    Node* piece = Find("Canvas/Area/Piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(Area().count, 1);
    EXPECT_EQ(LayerOf(*piece), LayerMask::NameToLayer("Droparea"));
}

TEST_F(AreaPieces, AShelfPiecePulledOutTakesItsHomesPivotAndGoesOntoASpot) {
    // Taken before the pull, because the path through HomeA no longer leads to the piece
    // afterwards. The same object is then compared with the one the spot holds.
    auto& piece = Get<TestShelfPiece>("Canvas/Shelf2/Row/HomeA/Piece");
    glm::vec2 at = ScreenOf("Canvas/Shelf2/Row/HomeA/Piece");
    Press(at);
    MoveTo(at + glm::vec2(0, 60));
    MoveTo(at + glm::vec2(0, 140));
    // The value is HomeA's takenDraggablePivot, which the home hands over since its
    // isManuallyChangingPivot is on.
    EXPECT_EQ(piece.GetNode().Layout().pivot, glm::vec2(0.5f, 0));
    glm::vec2 spot = ScreenOf("Canvas/ShelfSpot");
    MoveTo(spot + glm::vec2(0, 100));
    MoveTo(spot);
    Release();
    EXPECT_EQ(Get<TestDropspot>("Canvas/ShelfSpot").PlacedPiece(), &piece);
    EXPECT_TRUE(piece.IsOnDropspot());
}

TEST_F(AreaPieces, OnlyTheFirstPressedPieceScrollsItsShelf) {
    glm::vec2 a = ScreenOf("Canvas/Shelf2/Row/HomeA/Piece");
    glm::vec2 b = ScreenOf("Canvas/Shelf2/Row/HomeB/Piece");
    float rowX = ScreenOf("Canvas/Shelf2/Row").x;
    // The order of the presses decides: finger 0 comes first and owns the scroll, though both
    // pieces share one row.
    Press(a, 0);
    Press(b, 1);
    MoveTo(b + glm::vec2(40, 0), 1);
    MoveTo(b + glm::vec2(60, 0), 1);
    EXPECT_NEAR(ScreenOf("Canvas/Shelf2/Row").x, rowX, 0.01) << "the second finger does not scroll it";
    // The row follows the first finger by exactly its own 30, with nothing added from the second
    // finger's 60.
    MoveTo(a + glm::vec2(-30, 0), 0);
    EXPECT_NEAR(ScreenOf("Canvas/Shelf2/Row").x, rowX - 30, 0.01);
    Release(1);
    Release(0);
}

// The faller is let go at three places outside the floor, first under its own parent and then
// under the hall, and each time must come to rest inside the floor's collider. The floater is set
// falling alongside it as the control.
TEST_F(AreaPieces, AFallingPieceLandsOnTheFloorEvenWhenLetGoBesideIt) {
    auto& faller = Get<TestAreaPiece>("Canvas/Faller");
    auto& floater = Get<TestAreaPiece>("Canvas/Floater");
    glm::vec3 floaterAt = floater.GetNode().WorldPosition();
    Collider& floor = Get<Collider>("Canvas/Floor");
    const glm::vec3 leftOfFloor = faller.GetNode().WorldPosition();
    // Mirrors the start point about the floor's middle: the floor is centred at x 1322 and the
    // faller starts at 124, so this is 2520, as far beyond the right end as the start is beyond
    // the left.
    const float besideRight = 2 * floor.Bounds().Center().x - leftOfFloor.x;
    const glm::vec3 rightOfFloor(besideRight, leftOfFloor.y, leftOfFloor.z);
    // The floor's lower edge is at y 58, so this point is at -242, where falling straight down
    // could not reach the floor.
    const glm::vec3 belowItsEnd(besideRight, floor.Bounds().min.y - 300, leftOfFloor.z);
    // Left of the floor, right of it, below it beside its end, and the same
    // again as a piece of a hall far from the canvas's middle.
    for (int inHall = 0; inHall < 2; ++inHall) {
        for (glm::vec3 letGo : {leftOfFloor, rightOfFloor, belowItsEnd}) {
            SCOPED_TRACE(fmt::format("let go at ({}, {}){}", letGo.x, letGo.y, inHall ? " in the hall" : ""));
            if (inHall) {
                faller.GetNode().SetParent(Find("Canvas/Hall"));
            }
            // Set after the change of parent, so each case starts from the same world point
            // whichever node holds the piece.
            faller.GetNode().SetWorldPosition(letGo);
            faller.SetObjectStanding(false);
            floater.SetObjectStanding(false);
            ASSERT_TRUE(RunUntil([&] { return faller.IsStanding(); }, 5));

            glm::vec3 at = faller.GetNode().WorldPosition();
            // Checks the landed position itself, not the piece's outline, so a rounding error that
            // leaves it just past the floor's end fails here.
            EXPECT_TRUE(floor.OverlapPoint({at.x, at.y}));
            EXPECT_FLOAT_EQ(faller.GetNode().GetComponent<Minigames::FallingBehaviour>()->FallingTime(), 0);
        }
    }
    EXPECT_EQ(floater.GetNode().WorldPosition(), floaterAt) << "no floor given: nothing falls";
}

}  // namespace Tolvo::Tests
