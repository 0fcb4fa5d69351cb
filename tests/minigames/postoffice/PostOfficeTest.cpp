// The post office on a small furnished canvas: parcels of three shapes fall
// in two rounds, the three slots judge them, Zezi reacts, and at the end the
// car drives off and the parcel is stored for the next post box.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/motion/StateMachine.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "minigames/postoffice/PackageBase.h"
#include "minigames/postoffice/PackageSpawnspot.h"
#include "minigames/postoffice/PackageStagespot.h"
#include "minigames/postoffice/PostOfficeManager.h"
#include "minigames/postoffice/PostOfficeTypes.h"
#include "minigames/postoffice/Zezi.h"
#include "save/DataManager.h"
#include "save/SaveMessages.h"
#include "tests/minigames/kit/KitFixture.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>

namespace Tolvo::Tests {

using namespace Engine;
using namespace Minigames::PostOffice;

namespace {

// Slot and SlotFace index this by the integer value of PackageType, so the order here must follow
// that enum. The same words also name the template files, the slot nodes and the shapes inside the
// scene text.
const char* const shapes[] = {"Triangle", "Square", "Circle"};
// The second round places nine parcels on nine different spots, so a smaller number would leave it
// short.
constexpr int spotCount = 9;
constexpr double landingTime = 2.5;  // seconds for a dropped parcel to come to rest
// Pictures of the kit's atlas stand in for the box numbers and boxes.
const std::vector<std::string> numberPictures = {
    "kit/till-screen", "kit/till-screen-1", "kit/till-screen-2", "kit/till-screen-3", "kit/till-screen-4",
    "kit/till-key-1",  "kit/till-key-2",    "kit/till-key-3",    "kit/till-key-4"};
// Box n has its picture at index n - 1, as in the list of numbers above. The two lists share no
// name, so a picture taken from the wrong list shows up in the comparisons.
const std::vector<std::string> boxPictures = {
    "kit/till-key-1-pressed", "kit/till-key-2-pressed", "kit/till-key-3-pressed",
    "kit/till-key-4-pressed", "kit/door-frame",         "kit/door-leaf",
    "kit/door-arrow",         "kit/till-body",          "kit/till-drawer"};

// States are left only from Waiting and nothing leads back, so a slot keeps its first verdict and
// a test can read it long after the parcel was let go. The numbered triggers share a target, so it
// does not matter which one is pulled. The two hover bools drive no transition here; they are
// declared for the tests to read with GetBool.
const char* slotMachine = R"(parameters: {HoverOverRight: bool, HoverOverWrong: bool, ReleaseRight1: trigger,
  ReleaseRight2: trigger, ReleaseRight3: trigger, ReleaseWrong1: trigger, ReleaseWrong2: trigger, Tapped: trigger}
entry: Waiting
states:
  - {name: Waiting}
  - {name: Right}
  - {name: Wrong}
  - {name: Tapped}
transitions:
  - {from: Waiting, to: Right, when: [ReleaseRight1]}
  - {from: Waiting, to: Right, when: [ReleaseRight2]}
  - {from: Waiting, to: Right, when: [ReleaseRight3]}
  - {from: Waiting, to: Wrong, when: [ReleaseWrong1]}
  - {from: Waiting, to: Wrong, when: [ReleaseWrong2]}
  - {from: Waiting, to: Tapped, when: [Tapped]}
)";

// Doubled braces come out of fmt as single literal ones; the lone pair after typeOf takes the
// shape. The body starts with simulation off, so falling has to be switched on after the parcel is
// made.
std::string ParcelTemplate(const char* shape) {
    return fmt::format(
        "node:\n  name: Parcel\n  size: [140, 140]\n  Image: {{}}\n"
        "  BoxCollider2D: {{size: [140, 140]}}\n"
        "  Rigidbody2D: {{bodyType: Dynamic, simulated: false}}\n"
        "  PackageBase: {{typeOf: {}}}\n",
        shape);
}

/// The canvas with `perShape` parcel templates of each shape.
std::string PostOffice(int perShape) {
    // The fragments below carry their own indentation and line ends, because they are pasted as
    // they are into the YAML at the bottom. Changing the nesting there means changing the leading
    // spaces here too.
    std::string types;
    for (const char* shape : shapes) {
        std::string templates;
        for (int i = 0; i < perShape; ++i) {
            // The separator is left out before the first entry: perShape 2 gives
            // "po-test/Triangle, po-test/Triangle". The same template is listed repeatedly, since
            // the length of the list is the stock of that shape.
            templates += fmt::format("{}po-test/{}", i ? ", " : "", shape);
        }
        types += fmt::format("            - {{typeOf: {}, packageTemplates: [{}]}}\n", shape, templates);
    }
    std::string spots;
    for (int i = 0; i < spotCount; ++i) {
        // Spots run from x = -800 to x = 800 in steps of 200. Parcels are 140 wide, which leaves
        // 60 between neighbours as they start to fall.
        spots +=
            fmt::format("          - {{name: Spot{}, at: [{}, 0], size: [0, 0], PackageSpawnspot: {{}}}}\n",
                        i + 1, -800 + 200 * i);
    }
    std::string slots;
    for (int i = 0; i < 3; ++i) {
        // Slots are centred at x = -500, 0 and 500 and are 260 wide, so they do not overlap and a
        // parcel let go at one centre is over that slot alone. The node name, "Slot" and the
        // shape, is what the fixture looks up.
        slots += fmt::format(
            "      - {{name: Slot{}, at: [{}, -300], size: [260, 260], BoxCollider2D: {{size: [260, 260], "
            "layer: Dropspot}}, Image: {{}}, StateMachine: {{machine: po-test/slot}}, "
            "PackageStagespot: {{packageType: {}}}}}\n",
            shapes[i], -500 + 500 * i, shapes[i]);
    }
    // The bare placeholders are filled in order by shapes, number pictures, box pictures, spots
    // and slots. Several values are repeated in the tests: 2, 3 and 1 pictures per shape, the
    // car's end at x = 2600, its two seconds of driving, and the single wrong animation. Change
    // them together.
    return fmt::format(R"(      - name: Manager
        PostOfficeManager:
          spawnspotTop: Canvas/SpawnTop
          postCar: Canvas/Car
          carSeat: Canvas/Car/Seat
          carOutSpot: Canvas/CarOut
          carPackageImage: Canvas/Car/Parcel
          carPackageNumberImage: Canvas/Car/Number
          postsPackageImage: Canvas/Panel/Parcel
          postPackageNumberImage: Canvas/Panel/Number
          postBoxImage: Canvas/Panel/Box
          celebrationAnimations: [Canvas/Celebration]
          allPackageTypes:
{}          allPackagesSprites:
            - {{typeOf: Triangle, packageSprites: [kit/coin, kit/coin-place]}}
            - {{typeOf: Square, packageSprites: [kit/coin, kit/coin-place, kit/till-body]}}
            - {{typeOf: Circle, packageSprites: [kit/coin]}}
          allPostNubmersSprites: [{}]
          allPostBoxesSprites: [{}]
          carDriveOutTime: 2
      - name: SpawnTop
        at: [0, 900]
        size: [0, 0]
        children:
{}{}      - {{name: Floor, at: [0, -700], size: [3000, 40], BoxCollider2D: {{size: [3000, 40]}}}}
      - name: Zezi
        at: [-1400, -500]
        size: [240, 360]
        SkeletonGraphic: {{character: cast/zezi, animation: idle}}
        Zezi:
          idleAnimation: idle
          touchAnimation: tap-happy
          shockAnimation: shock
          walkAnimation: walk
          runAnimation: run
          celebrationAnimation: cheer
          driveAnimation: drive
          happyAnimations: [clap, nod, tap-jump]
          wrongAnimations: [puzzled]
          packageOverCharacterAnimation: duck
          characterTriangleSpot: Canvas/TriangleSpot
          characterStandSpot: Canvas/StandSpot
          characterOutSpot: Canvas/OutSpot
      - {{name: TriangleSpot, at: [-900, -500], size: [0, 0]}}
      - {{name: StandSpot, at: [1000, -500], size: [0, 0]}}
      - {{name: OutSpot, at: [1100, -500], size: [0, 0]}}
      - name: Car
        at: [1300, -500]
        size: [400, 200]
        children:
          - {{name: Seat, size: [0, 0]}}
          - {{name: Parcel, size: [80, 80], Image: {{}}}}
          - {{name: Number, size: [40, 40], Image: {{}}}}
      - {{name: CarOut, at: [2600, -500], size: [0, 0]}}
      - name: Panel
        size: [0, 0]
        children:
          - {{name: Parcel, size: [80, 80], Image: {{}}}}
          - {{name: Number, size: [40, 40], Image: {{}}}}
          - {{name: Box, size: [80, 80], Image: {{}}}}
      - {{name: Celebration, active: false}}
)",
                       types, fmt::join(numberPictures, ", "), fmt::join(boxPictures, ", "), spots, slots);
}

}  // namespace

// Each test gets a fresh fixture, but sprites, physics hooks, log listeners and the DataManager's
// store are reached through static calls, so the constructor sets them up before a canvas is
// started.
class PostOfficeFixture : public KitFixture {
protected:
    PostOfficeFixture() {
        // The comma expression makes the registration the initialiser of a static, so it runs once
        // per process although the fixture is constructed for every test.
        static const bool registered = (RegisterPostOfficeTypes(), true);
        (void)registered;
        for (const char* atlas : {"kit", "cast"}) {
            Sprites::LoadAtlas(std::string(TOLVO_BINARY_DIR) + "/assets", atlas);
        }
        // The scene refers to these files by name, so they have to be written before Open or
        // StartCanvas builds it.
        for (const char* shape : shapes) {
            Write(fmt::format("po-test/{}.template.yaml", shape), ParcelTemplate(shape));
        }
        Write("po-test/slot.states.yaml", slotMachine);
        DataManager::Use(store, [this](const std::string& message) { problems.push_back(message); });
        // Assigning the whole list, rather than adding to it, leaves exactly one physics step per
        // call of the hooks, so parcels fall at the expected speed.
        Frame::physics = {[](float seconds) { Physics2D::Step(seconds); }};
        errorListener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }
    // The listener captures this and writes to errors, so it is removed here, while that member
    // still exists. The physics hook is static and would otherwise carry over into later tests.
    ~PostOfficeFixture() override {
        Frame::physics.clear();
        Log::RemoveListener(errorListener);
    }

    // Two full rounds take 3 + 9 = 12 parcels, four of each shape; the default of eight leaves the
    // random draws some choice. Calling it again within a test starts a new visit while the saved
    // data stays.
    void Open(int perShape = 8) {
        StartCanvas(PostOffice(perShape));
        Run(7);  // Zezi walks in, the parcels fall and land, Zezi walks on to its place
    }
    PostOfficeManager& Manager() const { return *PostOfficeManager::Instance(); }
    Zezi& Duck() const { return Get<Zezi>("Canvas/Zezi"); }
    std::string Animation() const { return Get<SkeletonPlayer>("Canvas/Zezi").CurrentName(); }
    PackageStagespot& Slot(PackageType shape) const {
        return Get<PackageStagespot>(fmt::format("Canvas/Slot{}", shapes[static_cast<int>(shape)]));
    }
    StateMachine& SlotFace(PackageType shape) const {
        return Get<StateMachine>(fmt::format("Canvas/Slot{}", shapes[static_cast<int>(shape)]));
    }
    // Spots without a parcel and parcels already switched off are skipped. Posting switches a
    // parcel off, so the result is what is still to be sorted, in the order of the spawn spots,
    // and it is empty when nothing is left.
    std::vector<PackageBase*> RoundParcels() const {
        std::vector<PackageBase*> parcels;
        for (const auto& spot : Manager().CurrentSpawnspots()) {
            if (PackageBase* parcel = spot->SpawnedPackage(); parcel && parcel->GetNode().ActiveSelf()) {
                parcels.push_back(parcel);
            }
        }
        return parcels;
    }
    static glm::vec2 At(const Component& component) { return glm::vec2(component.GetNode().WorldPosition()); }
    /// Carries a parcel to the slot of a shape and lets go.
    void Post(PackageBase& parcel, PackageType slot) {
        // Both points are read once, before the drag begins, so the parcel should be lying still
        // or the finger may come down beside it.
        Drag(At(parcel), At(Slot(slot)));
        Run(0.1);
    }
    /// Posts every parcel of the round, once they have landed; a parcel that
    /// lay under another is taken on the next pass.
    void PostEveryParcel() {
        // Posting the last parcel of the first round moves the manager on at once, and
        // RoundParcels would then return the next round's parcels. Remembering the round keeps
        // this call from sorting those as well.
        const auto round = Manager().CurrentRound();
        // Parcels left over after three passes are not reported here; the caller's own checks on
        // the round or on IsSortingOver reveal them.
        for (int pass = 0; pass < 3 && !RoundParcels().empty() && Manager().CurrentRound() == round; ++pass) {
            Run(landingTime);
            for (PackageBase* parcel : RoundParcels()) {
                Post(*parcel, parcel->TypeOf());
                if (Manager().CurrentRound() != round || Manager().IsSortingOver()) {
                    return;
                }
            }
        }
    }
    // Steps to the next shape and wraps round: Circle, with value 2, gives (2 + 1) % 3 = 0,
    // Triangle. The result is never the shape passed in.
    static PackageType Other(PackageType shape) {
        return static_cast<PackageType>((static_cast<int>(shape) + 1) % 3);
    }

    std::vector<std::string> errors;
    int errorListener = 0;
};

TEST_F(PostOfficeFixture, TheFirstRoundHasOneOfEachShapeAndTheSecondNineOnDistinctSpots) {
    Open();
    std::multiset<PackageType> first;
    for (PackageBase* parcel : RoundParcels()) {
        first.insert(parcel->TypeOf());
        // Open has already given the parcels time to land, so the flag is expected to hold for a
        // parcel at rest too, not just for one in motion.
        EXPECT_TRUE(parcel->IsFalling());
    }
    EXPECT_EQ(first,
              (std::multiset<PackageType>{PackageType::Triangle, PackageType::Square, PackageType::Circle}));
    PostEveryParcel();
    EXPECT_EQ(Manager().CurrentRound(), PostOfficeManager::RoundNames::Second);
    // A set drops repeats, so its size reaches nine only if no spot was used twice.
    std::set<PackageSpawnspot*> spots;
    std::multiset<PackageType> firstThree;
    for (std::size_t k = 0; k < Manager().CurrentSpawnspots().size(); ++k) {
        PackageSpawnspot* spot = Manager().CurrentSpawnspots()[k].Get();
        spots.insert(spot);
        // The first three entries of the second round must again hold one of each shape; the other
        // six may be of any shape.
        if (k < 3) {
            firstThree.insert(spot->SpawnedPackage()->TypeOf());
        }
    }
    EXPECT_EQ(spots.size(), 9u);
    EXPECT_EQ(firstThree, first);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PostOfficeFixture, WithFewParcelsTheSpawnRuleNeverDrawsFromAnEmptyList) {
    // Four of each shape: the second round needs every parcel left, so the
    // random draws must hand over from lists that have run dry.
    for (int seed = 1; seed <= 6; ++seed) {
        // Seeding before Open makes the spots and shapes drawn in this pass repeatable, and the
        // seed in the messages tells which draw failed.
        Random::Seed(static_cast<std::uint64_t>(seed));
        Open(4);
        PostEveryParcel();
        ASSERT_EQ(Manager().CurrentRound(), PostOfficeManager::RoundNames::Second);
        EXPECT_EQ(RoundParcels().size(), 9u) << "seed " << seed;
        // Twelve parcels less the three of the first round leaves nine, exactly what the second
        // round takes, so no list may keep a parcel.
        for (const auto& list : Manager().AllPackages()) {
            EXPECT_TRUE(list.empty()) << "seed " << seed;
        }
        EXPECT_TRUE(errors.empty()) << "seed " << seed << ": " << errors.front();
    }
}

// A second manager is destroyed, but its set-up runs to its end first: it
// also reads the next post box, and so also meets a post-box order the store
// cannot give.
TEST_F(PostOfficeFixture, ASecondManagerStillSetsItselfUpBeforeItGoes) {
    store->Save("postBoxOrderIndex", 99, DataManager::defaultPostOfficeFileName);
    // The six leading spaces make the extra node a sibling of Manager under the canvas. One parcel
    // per shape is enough, as only the first round is ever set up.
    StartCanvas(PostOffice(1) + "      - {name: Manager2, PostOfficeManager: {}}\n");
    EXPECT_EQ(Find("Canvas/Manager2"), nullptr);
    EXPECT_EQ(PostOfficeManager::Instance(), &Get<PostOfficeManager>("Canvas/Manager"));
    EXPECT_EQ(errors, std::vector<std::string>{
                          "Duplicate PostOfficeManager class detected, destroying object: Manager2"});
    EXPECT_EQ(std::count(problems.begin(), problems.end(), std::string(SaveMessages::cantRead)), 2)
        << "read by the first manager and by the second";
}

TEST_F(PostOfficeFixture, AWrongParcelIsRefusedAndFallsFromWhereItWasLetGo) {
    Open();
    PackageBase* parcel = RoundParcels().front();
    const PackageType wrong = Other(parcel->TypeOf());
    Post(*parcel, wrong);
    EXPECT_TRUE(parcel->GetNode().ActiveSelf());
    EXPECT_EQ(SlotFace(wrong).CurrentStateName(), "Wrong");
    EXPECT_FALSE(SlotFace(wrong).GetBool("HoverOverWrong"));
    EXPECT_EQ(Manager().PackageAcceptedCount(), 0);
    EXPECT_TRUE(parcel->IsFalling());
    // Nothing has been accepted yet, so the first spot is still the one that this parcel, the
    // first of the round, came from.
    const glm::vec2 home = At(*Manager().CurrentSpawnspots().front());
    Run(landingTime);
    EXPECT_LT(At(*parcel).y, home.y - 500) << "it is not carried back home";

    // Let go over no slot, it falls too; over its own slot it is posted.
    const glm::vec2 high{At(*parcel).x, 1200};
    // The drag ends far above the slots, so the parcel is released over none of them.
    Drag(At(*parcel), high);
    EXPECT_TRUE(parcel->IsFalling());
    Run(1);
    EXPECT_LT(At(*parcel).y, high.y - 100);
    Run(landingTime);
    Post(*parcel, parcel->TypeOf());
    EXPECT_FALSE(parcel->GetNode().ActiveSelf());
    // This is a different slot from the one that refused the parcel, so its machine is still in
    // Waiting and can move to Right.
    EXPECT_EQ(SlotFace(parcel->TypeOf()).CurrentStateName(), "Right");
    EXPECT_EQ(Manager().PackageAcceptedCount(), 1);
}

TEST_F(PostOfficeFixture, TheHoverFaceStaysUntilTheLastOfTwoParcelsLeaves) {
    Open();
    auto parcels = RoundParcels();
    // The first round holds one parcel of each shape, so both searches find something. The two
    // stars undo the iterator and then the pointer it refers to.
    PackageBase& right = **std::find_if(parcels.begin(), parcels.end(),
                                        [](PackageBase* p) { return p->TypeOf() == PackageType::Square; });
    PackageBase& wrong = **std::find_if(parcels.begin(), parcels.end(),
                                        [](PackageBase* p) { return p->TypeOf() == PackageType::Circle; });
    StateMachine& face = SlotFace(PackageType::Square);
    const glm::vec2 over = At(Slot(PackageType::Square));
    const glm::vec2 away{0, 1200};
    Press(At(right), 0);
    Press(At(wrong), 1);
    MoveTo(over, 0);
    MoveTo(over, 1);
    EXPECT_TRUE(face.GetBool("HoverOverRight"));
    // The face belongs to the parcel that came first; a second one arriving over the slot does not
    // change it.
    EXPECT_FALSE(face.GetBool("HoverOverWrong"));
    MoveTo(away, 0);
    EXPECT_TRUE(face.GetBool("HoverOverRight"));
    MoveTo(away, 1);
    // The last to leave was the wrong parcel: its case is the one cleared.
    EXPECT_TRUE(face.GetBool("HoverOverRight"));
    EXPECT_FALSE(face.GetBool("HoverOverWrong"));
    // Both fingers are away from the slots by now, so letting go posts nothing.
    Release(0);
    Release(1);
}

TEST_F(PostOfficeFixture, TheLastParcelSendsTheCarOffAndStoresTheParcelForTheNextBox) {
    // Successive visits go round the boxes in their order, and start over.
    const int expectedBoxes[] = {2, 5, 8, 4, 7, 3, 9, 6, 1, 2};
    // Nine visits reach each box once, and the tenth returns to box 2. The store is kept from one
    // visit to the next, which is how the order advances although the canvas is built anew.
    for (int visit = 0; visit < 10; ++visit) {
        Open();
        PostEveryParcel();
        EXPECT_TRUE(Duck().IsCelebrating());
        Run(3);
        PostEveryParcel();
        EXPECT_TRUE(Manager().IsSortingOver()) << Manager().PackageAcceptedCount() << " posted";
        EXPECT_TRUE(Find("Canvas/Celebration")->ActiveSelf());
        EXPECT_EQ(Manager().PostBoxNumber(), expectedBoxes[visit]);
        const int shape = Manager().RandomPackageTypeIndex();
        const int picture = Manager().RandomPackageSpriteIndex();
        EXPECT_GE(shape, 0);
        EXPECT_LT(shape, 3);
        // Each shape has its own number of pictures, so the bound depends on the shape drawn: a
        // Circle, with one picture, can only have index 0.
        EXPECT_LT(picture, (std::array<int, 3>{2, 3, 1})[static_cast<std::size_t>(shape)]);
        EXPECT_EQ(Get<Image>("Canvas/Panel/Box").GetSprite().name,
                  boxPictures[static_cast<std::size_t>(expectedBoxes[visit] - 1)]);
        EXPECT_EQ(Get<Image>("Canvas/Car/Number").GetSprite().name,
                  numberPictures[static_cast<std::size_t>(expectedBoxes[visit] - 1)]);
        const float carX = Find("Canvas/Car")->AnchoredPosition().x;
        Run(2.5);  // Zezi runs to the car and sits in it
        EXPECT_NE(Find("Canvas/Car/Seat/Zezi"), nullptr);
        // The drive takes two seconds, so this leaves half a second to spare before the car's
        // exact end position is checked.
        Run(2.5);
        EXPECT_EQ(Find("Canvas/Car")->AnchoredPosition().x, 2600);
        EXPECT_GT(Find("Canvas/Car")->AnchoredPosition().x, carX);
        const std::array<int, 3> picturesPerShape{2, 3, 1};
        // The tenth visit brings box 2 its second parcel, so that one is looked up under 2; on the
        // earlier visits the box received its first.
        const PostBoxPackage stored =
            DataManager::LoadPostBoxPackage(expectedBoxes[visit], visit < 9 ? 1 : 2, picturesPerShape);
        EXPECT_EQ(stored.typeIndex, shape);
        EXPECT_EQ(stored.variationIndex, picture);
        EXPECT_TRUE(DataManager::IsThereNewPackage());
    }
    EXPECT_TRUE(problems.empty());
}

TEST_F(PostOfficeFixture, ZeziHeedsParcelsOnlyOnceItHasArrived) {
    StartCanvas(PostOffice(8));
    Run(3.2);  // the parcels fall while Zezi still looks shocked
    ASSERT_FALSE(Duck().HasArrived());
    PackageBase* parcel = RoundParcels().front();
    // The parcel is accepted although Zezi is still on its way; only the happy reaction is held
    // back.
    Post(*parcel, parcel->TypeOf());
    EXPECT_EQ(Manager().PackageAcceptedCount(), 1);
    EXPECT_NE(Animation(), "clap");
    EXPECT_NE(Animation(), "nod");
    EXPECT_TRUE(RunUntil([this] { return Duck().HasArrived(); }, 4));
    EXPECT_EQ(Animation(), "idle");
}

TEST_F(PostOfficeFixture, AFirstRoundSortedBeforeZeziArrivesStillLetsZeziAnswerTaps) {
    StartCanvas(PostOffice(8));
    Run(3.2);
    // The list is made once, before the first parcel is posted, so parcels of the second round do
    // not slip into the loop. There is no wait for landing, since Zezi could arrive in the
    // meantime.
    for (PackageBase* parcel : RoundParcels()) {
        Post(*parcel, parcel->TypeOf());
    }
    ASSERT_EQ(Manager().CurrentRound(), PostOfficeManager::RoundNames::Second);
    ASSERT_FALSE(Duck().HasArrived());
    // Its arrival cuts the cheer short, and that ends the celebration too.
    ASSERT_TRUE(RunUntil([this] { return Duck().HasArrived(); }, 4));
    EXPECT_FALSE(Duck().IsCelebrating());
    Press(CentreOf("Canvas/Zezi"));
    Release();
    EXPECT_EQ(Animation(), "tap-happy");
}

TEST_F(PostOfficeFixture, AParcelDuringTheCelebrationCutsItShortAndTapsAreAnsweredAgain) {
    Open();
    PostEveryParcel();
    ASSERT_TRUE(Duck().IsCelebrating());
    Press(CentreOf("Canvas/Zezi"));
    Release();
    EXPECT_EQ(Animation(), "cheer");  // a tap does not stop the cheer
    PackageBase* parcel = RoundParcels().front();
    // The scene has a single wrong animation, so the reaction to a wrong slot can be checked by
    // name.
    Post(*parcel, Other(parcel->TypeOf()));
    const std::string reaction = Animation();
    EXPECT_TRUE(reaction == "puzzled") << reaction;
    Run(4);
    EXPECT_FALSE(Duck().IsCelebrating());
    Press(CentreOf("Canvas/Zezi"));
    Release();
    EXPECT_EQ(Animation(), "tap-happy");
}

TEST_F(PostOfficeFixture, ASlotPullsAFaceWhenTapped) {
    Open();
    // The slot has judged no parcel yet, so its machine is in Waiting, the one state from which a
    // tap is answered.
    Press(CentreOf("Canvas/SlotCircle"));
    Release();
    EXPECT_EQ(SlotFace(PackageType::Circle).CurrentStateName(), "Tapped");
}

}  // namespace Tolvo::Tests
