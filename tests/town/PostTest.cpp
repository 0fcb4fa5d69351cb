// The town's post: the parcels that the post office stores wait in the post
// car, the newest on top under the star; the bubble then shows its post box
// for a while; a parcel opens only at the box its label names and leaves its
// toy there for good; and the car stands at the post office when a parcel
// has just come.

#include "app/EventManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/town/TownFixture.h"
#include "town/MapManager.h"
#include "town/post/Package.h"
#include "town/post/PackageCarspot.h"
#include "town/post/PostBoxspot.h"
#include "town/post/PostCar.h"
#include "town/shops/PostOfficeMap.h"

#include <cmath>

namespace Tolvo {

using Map::Package;
using Map::PostCar;
using Map::PostOfficeMap;

// Parcels are made from the stored ones when the scene loads, so a test sends first and then
// restarts. Parcels, cars and toys held from before a restart must be fetched again.
class Post : public Town {
protected:
    static constexpr float bubbleStay = 10;  // seconds
    // These have to agree with the scene: the tests measure the car and the toys against them and
    // drop parcels near the boxes.
    static constexpr glm::vec2 carHome{0, 0};
    static constexpr glm::vec2 box2{-4, 2};
    static constexpr glm::vec2 box8{4, 2};

    // The listener is added before the scene opens, so a warning during loading fails the test
    // too.
    void SetUp() override {
        errorListener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) {
                problems.emplace_back(text);
            }
        });
        Open("Post");
    }
    // The scene is closed with the listener still on, so warnings from closing count as well. It
    // must be removed before the fixture goes, because it writes to `problems`.
    void TearDown() override {
        Town::TearDown();
        Log::RemoveListener(errorListener);
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    }
    /// The post office stores a parcel for a box (1 to 9), as at the end of a visit.
    void Send(int box, int shape, int picture) { DataManager::MakeNewPackage(box - 1, {shape, picture}); }
    PostOfficeMap& Area() { return *PostOfficeMap::Instance(); }
    PostCar& Car() { return *Area().ScriptPostCar(); }
    // A `place` of 0 takes either parcel of the box. Empty references are passed over, and null
    // means that no such parcel was made.
    Package* ParcelFor(int box, int place = 0) {
        for (const Ref<Package>& parcel : Area().PackagesMade()) {
            if (parcel && parcel->PostBox() == box && (place == 0 || parcel->PackagePlace() == place)) {
                return parcel.Get();
            }
        }
        return nullptr;
    }
    // The middle of the collider is used because the node's own position is the parcel's foot, at
    // its lower edge.
    glm::vec2 MiddleOf(Package& parcel) {
        return parcel.GetNode().GetComponent<Collider>()->Bounds().Center();
    }
    /// A finger carries the parcel by its middle and lets it go with its foot at `to`.
    void Carry(Package& parcel, glm::vec2 to) {
        // The foot rides at the finger's height plus the offset, so the offset is taken off the
        // target. With an offset of -0.4, a foot meant for y = 2.3 needs the finger to lift at
        // 2.7.
        Slide(1, ScreenOf(MiddleOf(parcel)), ScreenOf(to - glm::vec2(0, parcel.DragOffsetY())), 12);
        Run(0.5f);
    }
    // Both the saved state and the node's parent must agree. The path is that of the side view, so
    // this is false while the parcels ride on the front view's roof.
    bool InCar(Package& parcel) {
        return DataManager::IsPackageInCar(parcel.GetNode().Name()) &&
               parcel.GetNode().Parent() == &At("Draggables/PostCar/Side/Roof/Parcels");
    }
    // Boxes and places count from 1 while the list counts from 0. The index is not checked, so
    // `place` must be 1 or 2.
    Node& Toy(int box, int place) { return *Area().ItemsOf(box)[static_cast<std::size_t>(place - 1)].Get(); }

    int errorListener = 0;
    std::vector<std::string> problems;
};

TEST_F(Post, WithoutParcelsEachBoxHasItsTwoToysHiddenAndNothingElse) {
    EXPECT_TRUE(Area().PackagesMade().empty());
    for (int box = 1; box <= 9; ++box) {
        ASSERT_EQ(Area().ItemsOf(box).size(), 2u);
        for (int place = 1; place <= 2; ++place) {
            // The letter follows the place: the toys of box 2 are Toy2A and Toy2B.
            EXPECT_EQ(Toy(box, place).Name(), fmt::format("Toy{}{}", box, place == 1 ? 'A' : 'B'));
            EXPECT_FALSE(Toy(box, place).ActiveSelf());
        }
    }
    EXPECT_FALSE(At("TownSystems/MapManager").FindChild("Star")->ActiveSelf());
}

TEST_F(Post, TheNewestParcelLiesOnTopUnderTheStarAndTheBubbleShowsItsBoxForTenSeconds) {
    Send(2, 0, 1);
    Send(8, 2, 0);
    Car().GetNode().SetWorldPosition({-6, 0, 0});  // the car was left elsewhere
    // The place is saved as well as set, since the restart reads the saved one. Without it the car
    // would be at home anyway and the check below would prove nothing.
    DataManager::SaveMovableObjectPosition({-6, 0, 0}, "PostCar");
    Restart("Post");
    Package& older = *ParcelFor(2);
    Package& newest = *ParcelFor(8);
    EXPECT_TRUE(InCar(older));
    EXPECT_TRUE(InCar(newest));
    // The newest parcel is the last child of the parcels' place.
    EXPECT_EQ(newest.GetNode().SiblingIndex(), newest.GetNode().Parent()->ChildCount() - 1);
    EXPECT_NEAR(newest.GetNode().LocalPosition().y, older.GetNode().LocalPosition().y - 0.05f, 1e-4);
    // Its wrapping and its label come from its file.
    EXPECT_EQ(newest.GetNode().GetComponent<SpriteRenderer>()->GetSprite().name, "logo/cloud-small");
    EXPECT_EQ(newest.GetNode().FindChild("Label")->GetComponent<SpriteRenderer>()->GetSprite().name,
              "logo/letter-o2");
    EXPECT_EQ(older.GetNode().GetComponent<SpriteRenderer>()->GetSprite().name, "logo/letter-o");
    EXPECT_NE(newest.GetNode().FindChild("Star"), nullptr) << "the star is asked for over the newest parcel";
    // Loading the scene has used up the mark of a new parcel, so a further start would not treat
    // it as new.
    EXPECT_FALSE(DataManager::IsThereNewPackage());
    EXPECT_NEAR(glm::distance(glm::vec2(Car().GetNode().WorldPosition()), carHome), 0, 1e-4)
        << "with a new parcel the car stands at the post office";

    EXPECT_FALSE(Car().IsBubbleVisible());
    // The end of the star's animation is reported by hand, as the bubble waits for it.
    Map::MapManager::Instance()->StarAnimationFinished();
    Run(0.5f);
    EXPECT_TRUE(Car().IsBubbleVisible());
    EXPECT_EQ(At("Draggables/PostCar/Bubble/Box").GetComponent<SpriteRenderer>()->GetSprite().name,
              "logo/word-base");
    EXPECT_NEAR(At("Draggables/PostCar/Bubble").GetComponent<SpriteRenderer>()->GetColor().a, 1, 1e-3);
    // With the half second before, this passes the whole stay and leaves time for the fade to
    // reach 0.
    Run(bubbleStay);
    EXPECT_FALSE(Car().IsBubbleVisible());
    EXPECT_NEAR(At("Draggables/PostCar/Bubble").GetComponent<SpriteRenderer>()->GetColor().a, 0, 1e-3);

    // A second finished star shows no bubble; the flag was used up.
    Map::MapManager::Instance()->StarAnimationFinished();
    Run(0.5f);
    EXPECT_FALSE(Car().IsBubbleVisible());
}

TEST_F(Post, TheBubbleGoesAtOnceWhenTheCarIsDraggedOrAParcelTakenOut) {
    // Each round opens the scene afresh, because the first one ends with the car moved and the
    // bubble used up.
    for (bool dragCar : {true, false}) {
        Open("Post");
        Send(2, 1, 0);
        Restart("Post");
        Map::MapManager::Instance()->StarAnimationFinished();
        Run(0.5f);
        ASSERT_TRUE(Car().IsBubbleVisible());
        if (dragCar) {
            // The finger stays down after this slide, so the bubble is checked in the middle of
            // the drag and not after the drop.
            Slide(1, ScreenOf({0.5f, 0.3f}), ScreenOf({2, 0.1f}), 10, false);
            EXPECT_FALSE(Car().IsBubbleVisible());
            EventSystem::Get().FingerUp(1, ScreenOf({2, 0.1f}));
        } else {
            Package& parcel = *ParcelFor(2);
            Slide(1, ScreenOf(MiddleOf(parcel)), ScreenOf({-2, -2}), 8, false);
            EXPECT_FALSE(Car().IsBubbleVisible());
            // The parcel counts as taken out while it is still in the finger, before it is let go.
            EXPECT_FALSE(DataManager::IsPackageInCar(parcel.GetNode().Name()));
            EventSystem::Get().FingerUp(1, ScreenOf({-2, -2}));
        }
        Run(1);
    }
}

TEST_F(Post, AWrongBoxLeavesTheParcelWhereItWasLetGoAndItsOwnBoxOpensItForGood) {
    Send(2, 0, 0);
    Restart("Post");
    Package& parcel = *ParcelFor(2);
    const std::string name = parcel.GetNode().Name();
    // The foot comes down 0.3 above the box's point, the same offset as at the right box below, so
    // only the number of the box differs.
    Carry(parcel, box8 + glm::vec2(0, 0.3f));
    EXPECT_TRUE(parcel.GetNode().ActiveInHierarchy());
    EXPECT_FALSE(DataManager::IsPackageOpened(name));
    EXPECT_NEAR(glm::distance(glm::vec2(parcel.GetNode().WorldPosition()), box8 + glm::vec2(0, 0.3f)), 0,
                0.05f);
    EXPECT_FALSE(Toy(2, 1).ActiveSelf());

    Carry(parcel, box2 + glm::vec2(0, 0.3f));
    // The opened parcel is hidden, not destroyed, so the reference may still be used here. After
    // the restart it may not.
    EXPECT_FALSE(parcel.GetNode().ActiveSelf());
    EXPECT_TRUE(DataManager::IsPackageOpened(name));
    ASSERT_TRUE(Toy(2, 1).ActiveSelf());
    EXPECT_NEAR(glm::distance(glm::vec2(Toy(2, 1).WorldPosition()), box2), 0, 1e-4);
    // The second toy waits for the second parcel of the box.
    EXPECT_FALSE(Toy(2, 2).ActiveSelf());

    // After a restart the opened parcel is not made again; its toy stands where the box put it.
    Restart("Post");
    EXPECT_EQ(ParcelFor(2), nullptr);
    ASSERT_TRUE(Toy(2, 1).ActiveSelf());
    EXPECT_NEAR(glm::distance(glm::vec2(Toy(2, 1).WorldPosition()), box2), 0, 1e-4);
}

TEST_F(Post, BothParcelsOfOneBoxLeaveTheirToysAtTheBoxEachUnderItsOwnName) {
    Send(2, 0, 0);
    Send(2, 1, 1);
    Restart("Post");
    // Opened in reverse order, so a toy chosen by the order of opening instead of by the parcel's
    // place would be found out.
    for (int place : {2, 1}) {
        Carry(*ParcelFor(2, place), box2 + glm::vec2(0, 0.3f));
    }
    Restart("Post");
    for (int place : {1, 2}) {
        ASSERT_TRUE(Toy(2, place).ActiveSelf());
        // The fallback (9, 9) is far from the box, so a toy whose place was never saved fails the
        // check.
        const glm::vec2 saved = DataManager::LoadMovableObjectPosition(Toy(2, place).Name(), {9, 9, 0});
        EXPECT_NEAR(glm::distance(saved, box2), 0, 1e-4) << Toy(2, place).Name();
    }
}

TEST_F(Post, AParcelTakenOutAndPutBackOnTheCarIsInTheCarAfterARestartAndOneLeftOutIsNot) {
    Send(2, 0, 0);
    Send(8, 0, 1);
    Restart("Post");
    Carry(*ParcelFor(8), {-2, -2});
    Carry(*ParcelFor(2), {-1, -2.5f});
    // Back over the roof of the car, which stands at (0, 0).
    Carry(*ParcelFor(2), {0.3f, 0.6f});
    EXPECT_TRUE(InCar(*ParcelFor(2)));
    Restart("Post");
    EXPECT_TRUE(InCar(*ParcelFor(2)));
    Package& left = *ParcelFor(8);
    EXPECT_FALSE(InCar(left));
    // Where it was left (as the newest parcel, 0.05 lower).
    EXPECT_NEAR(glm::distance(glm::vec2(left.GetNode().WorldPosition()), glm::vec2(-2, -2.05f)), 0, 1e-3);
}

TEST_F(Post, WithoutANewParcelTheCarStandsWhereItWasLeftAndItsParcelsStayUprightWhenItTurns) {
    Send(2, 0, 0);
    Restart("Post");
    // The car drives off to the left: its side view turns about, the parcels ride along unmirrored.
    Slide(1, ScreenOf({0.5f, 0.3f}), ScreenOf({-2.5f, 0.1f}), 30);
    // The car goes on after the finger lifts, so it gets two seconds to come to rest before its
    // place is read.
    Run(2);
    Node& side = At("Draggables/PostCar/Side");
    // A negative x scale means that the side view is mirrored.
    ASSERT_LT(side.LocalScale().x, 0);
    Package& parcel = *ParcelFor(2);
    const glm::vec2 middle = MiddleOf(parcel);
    EXPECT_TRUE(std::isfinite(middle.x) && std::isfinite(middle.y));
    // The parcels' place is mirrored once more against the car, and two negative scales multiply
    // to a positive one.
    EXPECT_GT(parcel.GetNode().Parent()->LossyScale().x, 0) << "the parcels' place turns back";
    const glm::vec2 left = glm::vec2(Car().GetNode().WorldPosition());
    EXPECT_LT(left.x, -1);
    Restart("Post");
    EXPECT_NEAR(glm::distance(glm::vec2(Car().GetNode().WorldPosition()), left), 0, 1e-3);
    EXPECT_TRUE(InCar(*ParcelFor(2)));
}

TEST_F(Post, ACarLeftOnARoadUpComesBackShowingItsFrontWithItsParcelsUprightOnThatRoof) {
    Send(2, 0, 0);
    Restart("Post");
    // Led left along the road, facing left, and up the one at its end, a stretch at a time.
    for (glm::vec2 to : {glm::vec2(-2, 0), glm::vec2(-4, 0), glm::vec2(-6, 0), glm::vec2(-8, 0),
                         glm::vec2(-9, 0), glm::vec2(-9, 1.5f), glm::vec2(-9, 3)}) {
        // The car's place is read again for each stretch, because it may not stand exactly where
        // the last one was meant to end.
        glm::vec2 at = glm::vec2(Car().GetNode().WorldPosition());
        Slide(1, ScreenOf(at + glm::vec2(0, 0.3f)), ScreenOf(to - glm::vec2(0, 0.2f)), 15);
        Run(1);
    }
    ASSERT_FALSE(Car().IsHorizontalOrientation());
    Package& parcel = *ParcelFor(2);
    // The parcels have moved from the side view's roof to that of the front view, which is the one
    // shown on a road up.
    EXPECT_TRUE(At("Draggables/PostCar/Front/Roof").IsAncestorOf(&parcel.GetNode()));
    EXPECT_GT(parcel.GetNode().Parent()->LossyScale().x, 0) << "the parcels' labels read the right way round";
    const glm::vec2 left = glm::vec2(Car().GetNode().WorldPosition());
    Restart("Post");
    // The direction is kept with the place; otherwise the car would come back showing its side on
    // an upright road.
    EXPECT_FALSE(Car().IsHorizontalOrientation());
    EXPECT_TRUE(At("Draggables/PostCar/Front").ActiveSelf());
    EXPECT_NEAR(glm::distance(glm::vec2(Car().GetNode().WorldPosition()), left), 0, 1e-3);
    EXPECT_TRUE(At("Draggables/PostCar/Front/Roof").IsAncestorOf(&ParcelFor(2)->GetNode()));
}

}  // namespace Tolvo
