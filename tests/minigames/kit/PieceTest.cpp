// Pieces that go onto drop spots: home, spots, hover outlines, the bus's
// switch of touching, and the screen's edge.

#include "app/EventManager.h"
#include "engine/scene/Node.h"
#include "minigames/kit/FallingBehaviour.h"
#include "tests/minigames/kit/KitFixture.h"

namespace Tolvo::Tests {

using namespace Engine;
using Minigames::Dropspot;

namespace {

// Two homes at the bottom, two spots above; the spots' outlines are their
// children. Home turns a resting piece by 10 degrees and a taken one by 20.
const char* spotsScene = R"(      - name: Home
        at: [-600, -500]
        TestSpawnspot: {placedDraggableZRotation: 10, takenDraggableZRotation: 20}
        children:
          - {name: Piece, size: [200, 200], Image: {}, TestPiece: {}}
      - name: Home2
        at: [-200, -500]
        TestSpawnspot: {}
        children:
          - {name: Piece, size: [200, 200], Image: {}, TestPiece: {}}
      - name: Home3
        at: [200, -500]
        TestSpawnspot: {}
        children:
          - {name: Piece, size: [200, 200], Image: {}, TestPiece: {isLockedPosition: true}}
      - name: SpotA
        at: [0, 300]
        size: [300, 300]
        BoxCollider2D: {size: [300, 300], layer: Dropspot}
        TestDropspot: {placeholderImage: Canvas/SpotA/Outline, placedDraggableZRotation: 45}
        children:
          - {name: Outline, size: [300, 300], Image: {raycastTarget: false}}
      - name: SpotB
        at: [600, 300]
        size: [300, 300]
        BoxCollider2D: {size: [300, 300], layer: Dropspot}
        TestDropspot: {placeholderImage: Canvas/SpotB/Outline}
        children:
          - {name: Outline, size: [300, 300], Image: {raycastTarget: false}}
      - name: SpotC
        at: [200, 300]
        size: [300, 300]
        BoxCollider2D: {size: [300, 300], layer: Dropspot}
        TestDropspot: {placeholderImage: Canvas/SpotC/Outline}
        children:
          - {name: Outline, size: [300, 300], Image: {raycastTarget: false}}
      - name: Floor
        at: [0, -700]
        size: [2000, 40]
        BoxCollider2D: {size: [2000, 40]}
      - {name: FallerA, at: [0, 600], size: [100, 100], TestPiece: {},
         FallingBehaviour: {floorCollider: Canvas/Floor}, DropspotFallBehaviour: {}}
      - {name: FallerB, at: [600, 600], size: [100, 100], TestPiece: {standsOnSpot: true},
         FallingBehaviour: {floorCollider: Canvas/Floor}, DropspotFallBehaviour: {}}
)";

}  // namespace

// Loads the spots scene for each test and ties the first two pieces to their homes. Tests steer by
// screen points, then read pieces' parents, counters and outlines.
class SpotPieces : public KitFixture {
protected:
    void SetUp() override {
        StartCanvas(spotsScene);
        // The pieces are kept by pointer because a drag moves them in the tree: after a drop on
        // SpotA, the path Canvas/Home/Piece no longer leads to the piece.
        piece = &Get<TestPiece>("Canvas/Home/Piece");
        piece2 = &Get<TestPiece>("Canvas/Home2/Piece");
        piece->SetSpawnSpot(Get<TestSpawnspot>("Canvas/Home"));
        piece2->SetSpawnSpot(Get<TestSpawnspot>("Canvas/Home2"));
    }
    TestPiece& Piece() const { return *piece; }
    TestPiece& Piece2() const { return *piece2; }
    TestPiece* piece = nullptr;
    TestPiece* piece2 = nullptr;
    TestDropspot& SpotA() const { return Get<TestDropspot>("Canvas/SpotA"); }
    TestDropspot& SpotB() const { return Get<TestDropspot>("Canvas/SpotB"); }
    // Alpha is 1 for a spot nothing hovers over and 0.3 for a hovered one. Whether the outline is
    // shown at all is the Image's Enabled flag, switched off under a placed piece.
    static float OutlineAlpha(const TestDropspot& spot) {
        return spot.GetNode().FindChild("Outline")->GetComponent<Image>()->GetColor().a;
    }
    static glm::vec2 Home() { return middle + glm::vec2(-600, -500); }
    static glm::vec2 Home2() { return middle + glm::vec2(-200, -500); }
    static glm::vec2 A() { return middle + glm::vec2(0, 300); }
    static glm::vec2 B() { return middle + glm::vec2(600, 300); }
    // The spots' lower edges lie at 300 - 150 = 150 above the middle, so a point 100 below it is
    // clear of them by 250.
    static glm::vec2 Nowhere() { return middle + glm::vec2(300, -100); }
};

TEST_F(SpotPieces, APieceLetGoOverNoSpotGoesHomeTurnedAsItRests) {
    Drag(Home(), Nowhere());

    TestPiece& piece = Piece();
    EXPECT_EQ(piece.GetNode().Parent()->Name(), "Home");
    EXPECT_NEAR(ScreenOf("Canvas/Home/Piece").x, Home().x, 0.01);
    EXPECT_NEAR(ScreenOf("Canvas/Home/Piece").y, Home().y, 0.01);
    EXPECT_NEAR(piece.GetNode().WorldAngle(), 10, 0.01);
    EXPECT_EQ(Get<TestSpawnspot>("Canvas/Home").taken, 1);
    EXPECT_EQ(Get<TestSpawnspot>("Canvas/Home").returned, 1);
    EXPECT_EQ(Problems(), "");
}

TEST_F(SpotPieces, APieceSitsOnASpotThatTakesItAndAnOccupiedSpotIsNotAsked) {
    Drag(Home(), A());
    ASSERT_NE(Find("Canvas/SpotA/Piece"), nullptr);
    EXPECT_TRUE(Piece().IsOnDropspot());
    EXPECT_EQ(SpotA().PlacedPiece(), &Piece());
    EXPECT_NEAR(Piece().GetNode().WorldAngle(), 45, 0.01);
    EXPECT_FALSE(SpotA().GetNode().FindChild("Outline")->GetComponent<Image>()->Enabled());

    // SpotA is full, so the second piece goes home and `asked` keeps the 1 from the first drop. A
    // count of 2 would mean a full spot had been offered a piece.
    Drag(Home2(), A());
    EXPECT_EQ(SpotA().asked, 1);
    EXPECT_EQ(Piece2().GetNode().Parent()->Name(), "Home2");
    EXPECT_EQ(Get<TestSpawnspot>("Canvas/Home2").returned, 1);
}

TEST_F(SpotPieces, OfTwoOverlappingSpotsTheNearestTakesThePiece) {
    // SpotA spans x -150..150 and SpotC 50..350: both lie under x 120 and 60.
    Drag(Home(), middle + glm::vec2(120, 300));
    // The drop at x 120 lies 120 from SpotA's centre at 0 and 80 from SpotC's at 200, so SpotC
    // wins.
    EXPECT_EQ(Get<TestDropspot>("Canvas/SpotC").PlacedPiece(), &Piece());
    // At x 60 the distances are 60 to SpotA and 140 to SpotC, which is also full by now; its count
    // of questions must stay at 1.
    Drag(Home2(), middle + glm::vec2(60, 300));
    EXPECT_EQ(SpotA().PlacedPiece(), &Piece2());
    EXPECT_EQ(Get<TestDropspot>("Canvas/SpotC").asked, 1);
}

TEST_F(SpotPieces, ARefusingSpotSendsThePieceHome) {
    SpotA().accepts = false;
    Drag(Home(), A());
    // The spot was asked and said no; without this count a drop that missed the spot would pass
    // the test as well.
    EXPECT_EQ(SpotA().asked, 1);
    EXPECT_FALSE(SpotA().IsPiecePlaced());
    EXPECT_EQ(Piece().GetNode().Parent()->Name(), "Home");
    EXPECT_FLOAT_EQ(OutlineAlpha(SpotA()), 1);
}

TEST_F(SpotPieces, OutlinesPaleWhileHoveredFromLiftToLeaving) {
    Drag(Home(), A());
    // The piece now sits on SpotA with the outline hidden. Lifting it has to show the outline
    // again, already pale; a move of 30 stays inside the spot's half width of 150.
    Press(A());
    MoveTo(A() + glm::vec2(30, 0));
    EXPECT_FLOAT_EQ(OutlineAlpha(SpotA()), 0.3f) << "the lifted piece still hovers over its spot";
    EXPECT_TRUE(SpotA().GetNode().FindChild("Outline")->GetComponent<Image>()->Enabled());

    MoveTo(B());
    EXPECT_FLOAT_EQ(OutlineAlpha(SpotA()), 1);
    EXPECT_FLOAT_EQ(OutlineAlpha(SpotB()), 0.3f);
    MoveTo(Nowhere());
    Release();
    EXPECT_FLOAT_EQ(OutlineAlpha(SpotA()), 1);
    EXPECT_FLOAT_EQ(OutlineAlpha(SpotB()), 1);
    EXPECT_FALSE(SpotA().IsPiecePlaced());
    EXPECT_EQ(Piece().GetNode().Parent()->Name(), "Home");
}

TEST_F(SpotPieces, TwoPiecesOverOneSpotKeepItPaleUntilBothLeave) {
    Press(Home(), 0);
    Press(Home2(), 1);
    MoveTo(A(), 0);
    MoveTo(A() + glm::vec2(40, 0), 1);
    EXPECT_EQ(SpotA().HoveringCount(), 2u);
    // One piece leaves and one remains: the outline follows the count of hovering pieces, not the
    // last departure.
    MoveTo(Nowhere(), 0);
    EXPECT_FLOAT_EQ(OutlineAlpha(SpotA()), 0.3f);
    MoveTo(Nowhere() + glm::vec2(0, -100), 1);
    EXPECT_FLOAT_EQ(OutlineAlpha(SpotA()), 1);
    Release(0);
    Release(1);
}

TEST_F(SpotPieces, TheBusSwitchStopsNewDragsButADragUnderWayEnds) {
    EventManager::SetObjectInteraction(false);
    Drag(Home(), A());
    EXPECT_FALSE(SpotA().IsPiecePlaced());
    EXPECT_NEAR(ScreenOf("Canvas/Home/Piece").x, Home().x, 0.01) << "a switched-off piece does not move";

    EventManager::SetObjectInteraction(true);
    // This drag starts while touching is on, and the bus goes off between the last move and the
    // release. The drop must still be carried out, or the piece would be left hanging between home
    // and spot.
    Press(Home());
    MoveTo(A() + glm::vec2(0, -50));
    MoveTo(A());
    EventManager::SetObjectInteraction(false);
    Release();
    EXPECT_TRUE(SpotA().IsPiecePlaced());

    EventManager::SetObjectInteraction(true);
    // Opts the piece out of the bus's switch. Touching is turned on first so that the piece is
    // interactive when it opts out, and the later switch-off has to pass it by.
    Piece2().SetInteractionChange(false);
    EventManager::SetObjectInteraction(false);
    EXPECT_TRUE(Piece2().IsInteractive());
}

TEST_F(SpotPieces, AProbeLooksUnderTheRaisedPieceNotUnderTheFinger) {
    Piece().SetYOffset(250);
    // The finger stops at 300 - 250 = 50 above the middle, below SpotA's lower edge at 150. The
    // piece rides 250 higher, on the spot's centre, so a probe under the finger would find
    // nothing.
    Drag(Home(), A() - glm::vec2(0, 250));
    EXPECT_TRUE(SpotA().IsPiecePlaced());
}

TEST_F(SpotPieces, ADraggedPieceStaysOnTheScreenAtItsEdges) {
    Piece().SetYOffset(250);
    Press(Home());
    MoveTo({1000, 1400});
    // With the offset of 250 the piece would be at 1535 + 250 = 1785, past the screen height of
    // 1536, so its position has to be held back.
    MoveTo({2047, 1535});
    // A piece under way hangs directly under the canvas, hence the shorter path.
    glm::vec2 at = ScreenOf("Canvas/Piece");
    EXPECT_LE(at.x, 2048);
    EXPECT_LE(at.y, 1536) << "raised above the finger, the piece would leave the top edge";
    MoveTo({0, 0});
    at = ScreenOf("Canvas/Piece");
    EXPECT_GE(at.x, 0);
    EXPECT_GE(at.y, 0);
    Release();
    EXPECT_EQ(Piece().GetNode().Parent()->Name(), "Home");
}

TEST_F(SpotPieces, AFallingPieceLandsInAnEmptySpotItPassesAndPassesAnOccupiedOne) {
    // Fills SpotA first: FallerA starts right above it at x 0, while FallerB starts above the
    // empty SpotB at x 600.
    Drag(Home(), A());
    auto& fallerA = Get<TestPiece>("Canvas/FallerA");
    auto& fallerB = Get<TestPiece>("Canvas/FallerB");
    fallerA.SetObjectStanding(false);
    fallerB.SetObjectStanding(false);
    ASSERT_TRUE(RunUntil([&] { return fallerA.IsStanding(); }, 5)) << "A is taken: on to the floor";
    EXPECT_EQ(SpotA().PlacedPiece(), &Piece());
    EXPECT_EQ(SpotB().PlacedPiece(), &fallerB);
    EXPECT_TRUE(fallerB.IsOnDropspot());
    EXPECT_EQ(glm::vec2(fallerB.GetNode().WorldPosition()), B());
}

TEST_F(SpotPieces, ALockedPieceStaysPutWhenDraggedButStillHearsTheStart) {
    glm::vec2 home3 = middle + glm::vec2(200, -500);
    Get<TestPiece>("Canvas/Home3/Piece").SetSpawnSpot(Get<TestSpawnspot>("Canvas/Home3"));
    glm::vec3 before = Find("Canvas/Home3/Piece")->WorldPosition();
    Press(home3);
    MoveTo(home3 + glm::vec2(0, 100));
    MoveTo(home3 + glm::vec2(0, 200));
    ASSERT_NE(Find("Canvas/Home3/Piece"), nullptr) << "not moved under the canvas";
    EXPECT_EQ(Find("Canvas/Home3/Piece")->WorldPosition(), before);
    // The home hears that the piece was taken although it did not move: the lock holds back the
    // motion, not the start of the drag.
    EXPECT_EQ(Get<TestSpawnspot>("Canvas/Home3").taken, 1);
    Release();
}

TEST_F(SpotPieces, AProbeAtTheCentreFindsASpotUnderThePiecesMiddle) {
    // A piece hung from its top edge: its pivot lies 100 above its middle.
    Piece().SetPivotPoint({0.5f, 1});
    Piece().SetRaycastAtCenter();
    // The piece is 200 high with its pivot at 1, so its middle is (0.5 - 1) * 200 = -100 from the
    // pivot.
    EXPECT_FLOAT_EQ(Piece().RaycastMovementY(), -100);
    // The pivot is let go 100 above SpotA's centre, which puts the probe on the centre itself.
    Drag(Home(), A() + glm::vec2(0, 100));
    EXPECT_TRUE(SpotA().IsPiecePlaced());
}

TEST_F(SpotPieces, TheSamePivotOrNoTurnLeavesAPieceAsItIs) {
    Node& node = Piece2().GetNode();
    glm::vec3 before = node.WorldPosition();
    // Both calls ask for what already holds, so the position must match exactly, with no drift
    // from a recalculation.
    Piece2().SetPivotPoint(node.Layout().pivot);
    Piece2().SetZRotation(0);
    EXPECT_EQ(node.WorldPosition(), before);
    EXPECT_FLOAT_EQ(node.WorldAngle(), 0);
}

}  // namespace Tolvo::Tests
