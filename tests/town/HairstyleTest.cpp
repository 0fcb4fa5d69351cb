// The hairdresser's customers in the town, from their records and the real
// templates: a new one takes the next seat with every petal and twin where
// and how it lay, the seats are taken in turn across restarts, a record whose
// lists do not match shows the bare customer, and a hair dryer starts for
// every character dropped under it.

#include "app/AppTypes.h"
#include "engine/core/Log.h"
#include "engine/motion/StateMachine.h"
#include "engine/motion/Tween.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "save/DataManager.h"
#include "town/TownTypes.h"
#include "town/creations/CustomerHairstyle.h"
#include "town/shops/HairdresserMap.h"
#include "town/spots/Hairdryer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Tolvo;
using namespace Tolvo::Engine;

namespace {

// Only customers 2 and 5 and petals 1, 3 and 8 are listed here, so the records below keep to
// these. The seats stand at x = 1 to 4 in the order of spawnSpots, which lets a test tell the seat
// from the x position alone.
const char* salonScene = R"(nodes:
  - name: Main Camera
    Camera: {orthographicSize: 3}
  - name: Draggables
  - name: Hairdresser
    HairdresserMap:
      draggablesParent: Draggables
      spawnSpots: [Seats/Seat1, Seats/Seat2, Seats/Seat3, Seats/Seat4]
      customerSounds: [C1, C2, C3, C4, C5, C6, C7, C8, C9, C10]
      customerTemplates:
        - {ofType: Type2, customerTemplate: town/customer-2}
        - {ofType: Type5, customerTemplate: town/customer-5}
      allPetalHairSpriteTypes:
        - {petalType: Type1, petalSprite: town/petal-1}
        - {petalType: Type3, petalSprite: town/petal-3}
        - {petalType: Type8, petalSprite: town/petal-8}
  - name: Seats
    children:
      - {name: Seat1, at: [1, 1]}
      - {name: Seat2, at: [2, 1]}
      - {name: Seat3, at: [3, 1]}
      - {name: Seat4, at: [4, 1]}
  - name: Dryer
    at: [-2, 0]
    BoxCollider2D: {size: [1.2, 1.2], layer: Dropspot, isTrigger: true}
    Hairdryer: {}
    children:
      - name: Body
        StateMachine: {machine: town/dryer}
        children:
          - {name: Air}
)";

// Turns about the z axis, the one that faces the camera in this flat world; positive degrees go
// counterclockwise.
glm::quat Turn(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// Each test has its own scene folder and save store. Make writes records, Open loads the salon
// from them, and a further Open acts as a restart, since the saved records and the next seat
// outlive the scene.
class Customers : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 30;

    Customers() {
        static const bool registered =
            (RegisterEngineTypes(), RegisterAppTypes(), Map::RegisterTownTypes(), true);
        (void)registered;
        Sprites::LoadAtlas(std::string(TOLVO_BINARY_DIR) + "/assets", "town");
        // State machines are advanced through this list, which the dryer's test needs to see its
        // states change. The list is shared by the whole process, so the destructor empties it
        // again.
        Frame::animators = {[] { StateMachine::UpdateAll(); }};
        root = std::filesystem::temp_directory_path() / ("tolvo-customers-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        // The real templates and machines are reached through this link under the temporary root;
        // removing the root deletes only the link.
        std::filesystem::create_directory_symlink(std::filesystem::path(TOLVO_SOURCE_DIR) / "assets/town",
                                                  root / "town");
        std::ofstream(root / "scenes.yaml") << "Salon: salon.scene.yaml\n";
        std::ofstream(root / "salon.scene.yaml") << salonScene;
        auto store = std::make_shared<SaveStore>(StoreFolders::FromRoot(root / "saves"));
        DataManager::Use(store, [this](const std::string& message) { problems.push_back(message); });
        // Info messages go to their own list, so the expected notes about mismatched records do
        // not count as problems.
        listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            (level == LogLevel::Info ? infos : problems).emplace_back(text);
        });
    }
    ~Customers() override {
        // The scene is torn down while the listener still works, and the listener is removed
        // before the lists it captured through this fixture go away.
        SceneManager::Get().Reset();
        Tweens::Clear();
        Log::RemoveListener(listener);
        Frame::animators.clear();
        std::filesystem::remove_all(root);
    }
    // A sound record has one type for each kind of petal, then twice as many places and as many
    // turns as places: the petals first, then their twins in the same order. Make passes the lists
    // on unchecked, so tests can also store records that break this.
    static void Make(CustomerLeafType customer, std::vector<PetalHairType> types,
                     std::vector<glm::vec2> places, std::vector<glm::quat> turns) {
        HairstyleData hairstyle;
        hairstyle.SetNewHairstyleType(customer, std::move(types), std::move(places), std::move(turns));
        DataManager::MakeNewHairstyle(hairstyle);
    }
    void Open() {
        // Nodes from an earlier Open are gone after this, so customers must be fetched again with
        // Made.
        SceneManager::Get().Reset();
        ASSERT_TRUE(SceneManager::Get().RegisterScenes(root.string(), "scenes.yaml"));
        ASSERT_TRUE(SceneManager::Get().LoadNow("Salon"));
        Frame::Run(frame, false, false);
    }
    // The index counts customers from 0 in the order their records were made, and at() throws when
    // there is none.
    Map::CustomerHairstyle& Made(size_t index) const {
        return *Map::HairdresserMap::Instance()->HairstylesMade().at(index);
    }
    // Petals are numbered from 1, and a missing number gives null. With k kinds, petal n has its
    // twin at n + k.
    static Node* Petal(Map::CustomerHairstyle& customer, int n) {
        return customer.GetNode().FindChild("Petals/Petal" + std::to_string(n));
    }

    std::filesystem::path root;
    std::vector<std::string> problems;
    std::vector<std::string> infos;
    int listener = 0;
};

TEST_F(Customers, ANewCustomerTakesTheNextSeatWearingEachPetalAndTwinAsTheyLay) {
    // Three kinds: three petals in placement order, then their three twins.
    Make(CustomerLeafType::Type5, {PetalHairType::Type3, PetalHairType::Type1, PetalHairType::Type8},
         {{-1.65f, 2.86f}, {-3.1f, 1.13f}, {-1.65f, -2.86f}, {1.65f, 2.86f}, {3.1f, 1.13f}, {1.65f, -2.86f}},
         {Turn(30), Turn(70), Turn(150), Turn(-30), Turn(-70), Turn(-150)});
    Open();
    ASSERT_EQ(Map::HairdresserMap::Instance()->HairstylesMade().size(), 1u);
    Map::CustomerHairstyle& customer = Made(0);
    EXPECT_EQ(customer.GetNode().GetComponent<SpriteRenderer>()->GetSprite().name, "town/customer-5")
        << "the template of the record's customer";
    EXPECT_EQ(glm::vec2(customer.GetNode().WorldPosition()), glm::vec2(1, 1)) << "the first seat, exactly";
    EXPECT_TRUE(customer.Record()->hasSpawned());
    // Seats are counted from 0, so 1 means the second of the four seats.
    EXPECT_EQ(DataManager::LoadHairdresserSeat(4), 1) << "the next seat is saved";

    const char* sprites[] = {"town/petal-3", "town/petal-1", "town/petal-8"};
    const glm::vec2 places[] = {{-1.65f, 2.86f}, {-3.1f, 1.13f}, {-1.65f, -2.86f},
                                {1.65f, 2.86f},  {3.1f, 1.13f},  {1.65f, -2.86f}};
    const float turns[] = {30, 70, 150, -30, -70, -150};
    for (int n = 1; n <= 6; ++n) {
        Node* petal = Petal(customer, n);
        ASSERT_NE(petal, nullptr) << n;
        // With three kinds, petals 2 and 5 both give index 1 and so the picture town/petal-1.
        EXPECT_EQ(petal->GetComponent<SpriteRenderer>()->GetSprite().name, sprites[(n - 1) % 3])
            << "petal i and its twin i + 3 share a picture";
        EXPECT_LT(glm::length(glm::vec2(petal->LocalPosition()) - places[n - 1]), 1e-5f);
        // The angle is compared with its sign, so a twin turned by -150 must not come back as 210.
        EXPECT_NEAR(petal->WorldAngle(), turns[n - 1], 1e-3f) << "turned in the world";
    }
    EXPECT_EQ(Petal(customer, 7), nullptr);
    EXPECT_FALSE(customer.GetNode().FindChild("Petals/Petal")->ActiveSelf()) << "the piece copied is hidden";

    // A second after it came out it steps in front of the others, a little lower.
    for (int i = 0; i < 40; ++i) {
        Frame::Run(frame, false, false);
    }
    EXPECT_NEAR(customer.GetNode().WorldPosition().y, 1 - 0.03f, 1e-4f);
    EXPECT_TRUE(problems.empty());
}

TEST_F(Customers, FiveHairstylesTakeTheFourSeatsInTurnAcrossRestarts) {
    // The fifth entry is 1 again, since the turn goes back to the first seat after the fourth.
    const float seatX[] = {1, 2, 3, 4, 1};
    for (int visit = 0; visit < 5; ++visit) {
        Make(CustomerLeafType::Type2, {PetalHairType::Type1}, {{0, 3.3f}, {0, 3.3f}}, {Turn(0), Turn(0)});
        // Each visit adds one record and reopens the whole salon, so the seat can only go on from
        // what was saved. The newest customer has the visit's number as its index, the older ones
        // being loaded before it.
        Open();
        Map::CustomerHairstyle& newest = Made(static_cast<size_t>(visit));
        EXPECT_FLOAT_EQ(newest.GetNode().WorldPosition().x, seatX[visit]) << "visit " << visit;
    }
    EXPECT_TRUE(problems.empty());
}

TEST_F(Customers, ARecordWhoseListsDoNotMatchShowsTheBareCustomer) {
    // Rotations that do not match the positions, positions that are not
    // twice the kinds, and then a sound record.
    Make(CustomerLeafType::Type2, {PetalHairType::Type1, PetalHairType::Type3},
         {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}, {Turn(10), Turn(20)});
    // Here places and turns agree at three each, but two kinds need four, so comparing those two
    // lists alone would not find the mismatch.
    Make(CustomerLeafType::Type2, {PetalHairType::Type1, PetalHairType::Type3}, {{0, 1}, {1, 0}, {0, -1}},
         {Turn(10), Turn(20), Turn(30)});
    Make(CustomerLeafType::Type5, {PetalHairType::Type8}, {{0, 1}, {0, -1}}, {Turn(0), Turn(180)});
    Open();
    ASSERT_EQ(Map::HairdresserMap::Instance()->HairstylesMade().size(), 3u);
    for (size_t mismatched : {0u, 1u}) {
        Map::CustomerHairstyle& customer = Made(mismatched);
        EXPECT_EQ(Petal(customer, 1), nullptr) << mismatched;
        EXPECT_FALSE(customer.GetNode().FindChild("Petals/Petal")->ActiveSelf());
    }
    // Petal 2 is the twin of this record's only kind, so finding it shows that the second half of
    // the lists was used too.
    EXPECT_NE(Petal(Made(2), 2), nullptr) << "the next customer is dressed as usual";
    // One message for each of the two bad records. They are logged as Info, which is why problems
    // can still be empty below.
    EXPECT_EQ(
        std::count(infos.begin(), infos.end(),
                   "Hairstyle parts data not saved correctly, mismatch between number of parts and their "
                   "positions"),
        2);
    EXPECT_TRUE(problems.empty());
}

TEST_F(Customers, AHairDryerStartsForEveryCharacterAndIsNeverTaken) {
    // Two customers are needed, as the dryer must start for the second one after it has already
    // served the first.
    Make(CustomerLeafType::Type2, {PetalHairType::Type1}, {{0, 3.3f}, {0, 3.3f}}, {Turn(0), Turn(0)});
    Make(CustomerLeafType::Type5, {PetalHairType::Type1}, {{0, 3.3f}, {0, 3.3f}}, {Turn(0), Turn(0)});
    Open();
    Node& node = *SceneManager::Get().Active()->Find("Dryer");
    auto& dryer = *node.GetComponent<Map::Hairdryer>();
    auto& animator = *node.GetComponentInChildren<StateMachine>();
    for (size_t n : {0u, 1u}) {
        // The piece is offered to the dryer directly, without a drag. It is accepted, yet the
        // dryer does not hold it, so the next character finds the spot free.
        EXPECT_TRUE(dryer.TryPlacingPiece(Made(n))) << "character " << n;
        EXPECT_FALSE(dryer.IsPiecePlaced()) << "the dryer never counts as taken";
        Frame::Run(frame, false, false);
        EXPECT_EQ(animator.CurrentStateName(), "Blowing") << "character " << n;
        // 60 frames are two seconds, by which time the blowing has ended by itself. Waiting for
        // "Still" matters for the second round: its "Blowing" can then only come from the second
        // character.
        for (int i = 0; i < 60; ++i) {
            Frame::Run(frame, false, false);
        }
        EXPECT_EQ(animator.CurrentStateName(), "Still");
    }
    EXPECT_TRUE(problems.empty());
}

}  // namespace
