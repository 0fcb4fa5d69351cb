#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Types.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/physics/ContactLog.h"
#include "tests/engine/physics/SceneRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tolvo::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PhysicsScenes : public SceneRun {
protected:
    PhysicsScenes() : SceneRun(TOLVO_SOURCE_DIR "/tests/engine/physics/data") {}
    void SetUp() override {
        SceneRun::SetUp();
        Types::Register<ContactLog>("ContactLog");
    }
    std::vector<std::string>& ContactsOf(const std::string& path) {
        return At(path).GetComponent<ContactLog>()->contacts;
    }
    /// The names of the nodes the event system finds at a screen point.
    std::vector<std::string> NamesAt(glm::vec2 screen) {
        PointerEventData data;
        data.position = screen;
        std::vector<RaycastResult> results;
        EventSystem::Get().RaycastAll(data, results);
        std::vector<std::string> names;
        names.reserve(results.size());
        for (const RaycastResult& result : results) {
            names.push_back(result.node ? result.node->Name() : "?");
        }
        return names;
    }
};

TEST_F(PhysicsScenes, AFallingBoxLandsOnTheFloorAndBothAreToldOnce) {
    // The scene before, with a gravity of its own, leaves nothing behind.
    Load("Pushes");
    Run(0.1f);
    Load("Falling");
    Node& box = At("Canvas/Box");
    Run(2.5f);
    // The floor's top is at 150 and the box is 100 high; the solver keeps
    // its polygons' skins, 1.5 cm (1.5 canvas units), between them.
    EXPECT_NEAR(box.WorldPosition().y, 201.5f, 0.5f);
    EXPECT_NEAR(box.WorldPosition().x, 1000, 0.01f);
    EXPECT_NEAR(box.WorldAngle(), 0, 0.01f);
    EXPECT_FALSE(box.GetComponent<Rigidbody2D>()->IsAwake()) << "a resting body falls asleep";
    EXPECT_THAT(ContactsOf("Canvas/Box"), ElementsAre("CollisionEnter Floor"));
    EXPECT_THAT(ContactsOf("Canvas/Floor"), ElementsAre("CollisionEnter Box"));

    // The floor widens under the box: the contact goes on untold.
    At("Canvas/Floor").SetLocalScale({1.05f, 1, 1});
    Run(0.2f);
    EXPECT_THAT(ContactsOf("Canvas/Box"), ElementsAre("CollisionEnter Floor"));

    // Code lifts the box; it falls again from there and lands once more.
    box.SetWorldPosition({1000, 600, 0});
    Run(1.5f);
    EXPECT_NEAR(box.WorldPosition().y, 201.5f, 0.5f);
    EXPECT_THAT(ContactsOf("Canvas/Box"),
                ElementsAre("CollisionEnter Floor", "CollisionExit Floor", "CollisionEnter Floor"));
}

TEST_F(PhysicsScenes, ATweenedPieceCrossesASpotAndEachIsToldOfTheEnterAndTheExitOnce) {
    Load("Trigger");
    Node& piece = At("Canvas/Piece");
    Tweens::Move(piece, {1800, 700, 0}, 2).SetEase(Ease::Linear);
    Run(2.5f);
    EXPECT_THAT(ContactsOf("Canvas/Spot"), ElementsAre("TriggerEnter Piece", "TriggerExit Piece"));
    EXPECT_THAT(ContactsOf("Canvas/Piece"), ElementsAre("TriggerEnter Spot", "TriggerExit Spot"));
    EXPECT_NEAR(piece.WorldPosition().x, 1800, 0.01f) << "a kinematic body goes where its tween puts it";
}

TEST_F(PhysicsScenes, ASpotSwitchedOffTellsAtOnceAndOnAgainTellsAfterTheNextStep) {
    Load("Trigger");
    Node& piece = At("Canvas/Piece");
    Node& spot = At("Canvas/Spot");
    piece.SetWorldPosition({1000, 700, 0});
    Run(0.1f);
    ASSERT_THAT(ContactsOf("Canvas/Piece"), ElementsAre("TriggerEnter Spot"));

    EXPECT_EQ(Physics2D::OverlapPoint({1100, 790}, LayerMask::GetMask("Dropspot")),
              spot.GetComponent<Collider>())
        << "a canvas's world point is its screen point";
    spot.GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_THAT(ContactsOf("Canvas/Piece"), ElementsAre("TriggerEnter Spot", "TriggerExit Spot"));
    EXPECT_THAT(ContactsOf("Canvas/Spot"), ElementsAre("TriggerEnter Piece", "TriggerExit Piece"))
        << "the spot's other components hear it too";
    spot.GetComponent<BoxCollider2D>()->SetEnabled(true);
    Run(0.1f);
    EXPECT_THAT(ContactsOf("Canvas/Piece"),
                ElementsAre("TriggerEnter Spot", "TriggerExit Spot", "TriggerEnter Spot"));

    // A piece destroyed inside the spot is its last exit; nothing is told twice.
    SceneManager::Get().Active()->Destroy(piece);
    Run(0.1f);
    EXPECT_THAT(ContactsOf("Canvas/Spot"), ElementsAre("TriggerEnter Piece", "TriggerExit Piece",
                                                       "TriggerEnter Piece", "TriggerExit Piece"));
}

TEST_F(PhysicsScenes, ProbesByLayerSeeNodesWhereCodeJustPutThem) {
    Load("Probes");
    Run(FrameSeconds);
    LayerMask spots = LayerMask::GetMask("Dropspot");
    Collider* spotA = At("SpotA").GetComponent<Collider>();
    Collider* spotB = At("SpotB").GetComponent<Collider>();
    Collider* road = At("Road").GetComponent<Collider>();

    EXPECT_THAT(Physics2D::OverlapPointAll({2.1f, 0}, spots), ElementsAre(spotA, spotB));
    EXPECT_EQ(Physics2D::OverlapPoint({2.1f, 0}, spots), spotA) << "the first to take part comes first";
    EXPECT_THAT(Physics2D::OverlapPointAll({2.1f, 0}), ElementsAre(road, spotA, spotB));
    EXPECT_EQ(Physics2D::OverlapPoint({-5, 0}, spots), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -6}, LayerMask::GetMask("Water", "Road")),
              At("Water").GetComponent<Collider>());
    EXPECT_TRUE(road->CompareTag("Horizontal"));

    // Moved by code in this frame, with no step between.
    At("SpotB").SetWorldPosition({-5, 0.2f, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({-5, 0}, spots), spotB);
    EXPECT_THAT(Physics2D::OverlapPointAll({2.1f, 0}, spots), ElementsAre(spotA));
    RaycastHit2D hit = Physics2D::Raycast({-9, 0}, {1, 0}, INFINITY, spots);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), spotB);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, -5.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({-9, 0}, {1, 0}, 3, spots)) << "not that far";
    EXPECT_EQ(Physics2D::Raycast({2, 0}, {0, 0}, 0, spots).collider.Get(), spotA) << "a point probe";
    LayerMask fences = Layers::MaskOf(LayerMask::NameToLayer("Default"));
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {0, 1}, 10, fences).distance, 4, 1e-4f) << "an edge meets rays";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 4}, fences), nullptr) << "and no points";
    EXPECT_EQ(LayerMask::NameToLayer("Lava"), -1);

    // Overlaps leave out the collider's own body, and triggers unless asked.
    At("SpotB").SetWorldPosition({2.2f, 0, 0});
    EXPECT_THAT(Physics2D::OverlapCollider(*spotB, Layers::All, false), ElementsAre(road));
    EXPECT_THAT(Physics2D::OverlapCollider(*spotB, Layers::All, true), ElementsAre(road, spotA));
    EXPECT_TRUE(spotB->IsTouchingLayers(LayerMask::GetMask("Dropspot")));
    EXPECT_FALSE(spotB->IsTouchingLayers(LayerMask::GetMask("Water")));

    // Switched off or destroyed, a collider is found no more.
    At("SpotA").SetActive(false);
    EXPECT_THAT(Physics2D::OverlapPointAll({2.1f, 0}, spots), ElementsAre(spotB));
    EXPECT_FALSE(spotA->OverlapPoint({2, 0}));
    At("SpotA").SetActive(true);
    EXPECT_THAT(Physics2D::OverlapPointAll({2.1f, 0}, spots), ElementsAre(spotB, spotA));
    SceneManager::Get().Active()->Destroy(At("SpotB"));
    Run(FrameSeconds);
    EXPECT_THAT(Physics2D::OverlapPointAll({2.1f, 0}, spots), ElementsAre(spotA));
}

TEST_F(PhysicsScenes, CollidersTakeTheirNodesScaleAndTheirOwnChanges) {
    Load("Probes");
    Node& toy = At("Toy");
    auto* box = toy.GetComponent<BoxCollider2D>();
    auto* handle = At("Toy/Handle").GetComponent<CircleCollider2D>();
    WorldBounds bounds = box->Bounds();
    EXPECT_NEAR(bounds.min.x, 7, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 9, 1e-4f);
    EXPECT_NEAR(bounds.min.y, 8, 1e-4f);
    EXPECT_NEAR(bounds.max.y, 9, 1e-4f);
    EXPECT_TRUE(handle->OverlapPoint({10.45f, 8}));

    // The toy grows while it is held, and its collider with it.
    toy.SetLocalScale({2.2f, 2.2f, 1});
    EXPECT_NEAR(box->Bounds().max.x, 9.1f, 1e-4f);
    EXPECT_TRUE(handle->OverlapPoint({10.65f, 8}));
    // Popping in from nothing, it takes no part until it has a size, quietly.
    toy.SetLocalScale({0, 0, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({8, 8}, LayerMask::GetMask("Movable")), nullptr);
    toy.SetLocalScale({0.001f, 0.001f, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({8, 8.0001f}, LayerMask::GetMask("Movable")), nullptr);
    toy.SetLocalScale({2.2f, 2.2f, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({8, 8.5f}, LayerMask::GetMask("Movable")), box);
    handle->SetRadius(0.1f);
    EXPECT_FLOAT_EQ(handle->Radius(), 0.1f);
    EXPECT_FALSE(handle->OverlapPoint({10.65f, 8}));
    EXPECT_TRUE(handle->OverlapPoint({10.4f, 8}));

    // A collider made at run time fits its node's picture, and the picture's
    // changes: a sprite 256 canvas units wide is one world unit.
    Sprite parcel;
    parcel.size = {512, 256};
    parcel.pivot = {256, 256};  // the middle of the bottom edge
    SpriteRef picture;
    picture.sprite = &parcel;
    Node& parcelNode = SceneManager::Get().Active()->CreateNode("Parcel");
    parcelNode.SetLocalPosition({-8, 8, 0});
    parcelNode.AddComponent<SpriteRenderer>().SetSprite(picture);
    auto& fitted = parcelNode.AddComponent<BoxCollider2D>();
    fitted.SetAutoSize(true);
    EXPECT_EQ(fitted.Size(), glm::vec2(2, 1));
    EXPECT_TRUE(fitted.OverlapPoint({-8.9f, 8.9f}));
    EXPECT_FALSE(fitted.OverlapPoint({-8, 7.9f}));
    parcel.size = {256, 256};
    parcel.pivot = {128, 256};
    EXPECT_FALSE(fitted.OverlapPoint({-8.9f, 8.9f}));
    EXPECT_TRUE(fitted.OverlapPoint({-8.4f, 8.9f}));

    // A Rigidbody2D on the toy takes both colliders onto its body.
    auto& body = toy.AddComponent<Rigidbody2D>();
    body.SetBodyType(BodyType::Kinematic);
    EXPECT_EQ(handle->AttachedRigidbody(), &body);
    EXPECT_THAT(Physics2D::OverlapCollider(*box, LayerMask::GetMask("Movable"), true), IsEmpty())
        << "one body: the handle is the toy's own";
    toy.SetWorldPosition({0, -6, 0});
    EXPECT_TRUE(box->IsTouchingLayers(LayerMask::GetMask("Water")));
    EXPECT_TRUE(handle->OverlapPoint({2.2f, -6}));
}

// Probes fit again only what changed since they last looked: each change, of the node, of an
// ancestor, of the parent or of the collider's own settings, is seen by the next probe.
TEST_F(PhysicsScenes, ProbesSeeEveryChangeSinceTheLastProbe) {
    Load("Probes");
    Run(FrameSeconds);
    LayerMask movable = LayerMask::GetMask("Movable");
    auto* box = At("Toy").GetComponent<BoxCollider2D>();
    auto* handle = At("Toy/Handle").GetComponent<CircleCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({10, 8}, movable), handle);

    At("Toy").SetLocalPosition({0, 8, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 8}, movable), nullptr) << "the parent moved";
    EXPECT_EQ(Physics2D::OverlapPoint({2, 8}, movable), handle);
    At("Toy/Handle").SetParent(&At("Road"));
    EXPECT_EQ(Physics2D::OverlapPoint({2, 8}, movable), handle) << "under another parent, where it was";
    At("Road").SetLocalPosition({0, -1, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({2, 7}, movable), handle) << "and with that parent";
    handle->SetOffset({1, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({2, 7}, movable), nullptr) << "its own offset";
    EXPECT_EQ(Physics2D::OverlapPoint({4, 7}, movable), handle);

    Collider* spotA = At("SpotA").GetComponent<Collider>();
    Collider* spotB = At("SpotB").GetComponent<Collider>();
    LayerMask spots = LayerMask::GetMask("Dropspot");
    EXPECT_THAT(Physics2D::OverlapCollider(*spotA, spots, false), ElementsAre(spotB));
    spotB->SetTrigger(true);
    EXPECT_THAT(Physics2D::OverlapCollider(*spotA, spots, false), IsEmpty()) << "a trigger now";

    // A body taken away leaves its collider on a static body of its own, where it is.
    auto& body = At("Toy").AddComponent<Rigidbody2D>();
    body.SetBodyType(BodyType::Kinematic);
    EXPECT_EQ(box->AttachedRigidbody(), &body);
    SceneManager::Get().Active()->Destroy(body);
    Run(FrameSeconds);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 8.5f}, movable), box);
}

TEST_F(PhysicsScenes, ForcesActThroughTheNextStepImpulsesAtOnceAndMovesSweepInOneStep) {
    Load("Pushes");
    Run(1);
    // The scene's own gravity, read when its physics was made.
    EXPECT_NEAR(At("Ball").WorldPosition().y, 10 - 9.81f / 2, 0.15f);

    auto* cart = At("Cart").GetComponent<Rigidbody2D>();
    cart->AddForce({10, 0});
    EXPECT_EQ(cart->Velocity(), glm::vec2(0, 0)) << "a force waits for the step";
    Frame::Run(Frame::physicsStep, false, false);
    EXPECT_NEAR(cart->Velocity().x, 10 / cart->Mass() * Frame::physicsStep, 1e-4f);
    cart->AddForce({2, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(cart->Velocity().x, 0.1f + 1, 1e-4f);

    // A kinematic lift moved to a point is there after one step, and stands.
    auto* lift = At("Lift").GetComponent<Rigidbody2D>();
    lift->MovePosition({40, 3});
    EXPECT_EQ(glm::vec2(At("Lift").WorldPosition()), glm::vec2(40, 0));
    Frame::Run(Frame::physicsStep, false, false);
    EXPECT_NEAR(At("Lift").WorldPosition().y, 3, 1e-4f);
    EXPECT_EQ(lift->Velocity(), glm::vec2(0, 0));
    Run(0.5f);
    EXPECT_NEAR(At("Lift").WorldPosition().y, 3, 1e-4f);
}

TEST_F(PhysicsScenes, TheMotorTurnsTheWheelAboutItsHubUntilTheWheelIsHeldStill) {
    Load("Wheel");
    Node& wheel = At("Stand/Wheel");
    auto* joint = At("Stand").GetComponent<WheelJoint2D>();
    auto* body = wheel.GetComponent<Rigidbody2D>();
    Run(2);
    // The motor is at speed within a step or two: about 180 degrees in 2 s.
    EXPECT_NEAR(wheel.WorldAngle(), 180, 4);
    EXPECT_NEAR(body->AngularVelocity(), 90, 0.5f);
    EXPECT_NEAR(wheel.WorldPosition().x, 0, 1e-3f);
    EXPECT_NEAR(wheel.WorldPosition().y, 2, 1e-3f);

    joint->SetMotor({-180, 10000});
    EXPECT_FLOAT_EQ(joint->MotorSpeed(), -180);
    float before = wheel.WorldAngle();
    Run(1);
    EXPECT_NEAR(wheel.WorldAngle() - before, -180, 8);

    // Something placed in the ride: the wheel is held kinematic and stands.
    body->SetKinematic(true);
    before = wheel.WorldAngle();
    Run(0.5f);
    EXPECT_FLOAT_EQ(wheel.WorldAngle(), before);
    body->SetKinematic(false);
    Run(0.5f);
    EXPECT_LT(wheel.WorldAngle(), before - 45) << "simulated again, the motor turns it on";
}

TEST_F(PhysicsScenes, ListsTheTownsObjectsUnderAFingerFrontFirstAsTheTownDrawsThem) {
    Load("Raycaster");
    glm::vec2 middle = At("Main Camera").GetComponent<Camera>()->WorldToScreenPoint({0, 0});
    // Foreground first; then the stall's sorting group (order 5) over the
    // plain pictures, which go lower on the screen first, the twins in the
    // order they took part; the background last. The road is not on the
    // event mask and the canvas's button is left to the canvases.
    EXPECT_THAT(NamesAt(middle), ElementsAre("Sticker", "Counter", "LowCharacter", "TwinA", "TwinB",
                                             "HighCharacter", "House"));

    // Where the low character is now, not where it was.
    At("LowCharacter").SetWorldPosition({-5, 0, 0});
    EXPECT_THAT(NamesAt(middle),
                ElementsAre("Sticker", "Counter", "TwinA", "TwinB", "HighCharacter", "House"));

    At("Main Camera").GetComponent<Camera>()->SetEnabled(false);
    EXPECT_THAT(NamesAt(middle), IsEmpty()) << "no camera, no world under the finger";
    At("Main Camera").GetComponent<Camera>()->SetEnabled(true);
    At("Main Camera").GetComponent<PhysicsRaycaster>()->SetEnabled(false);
    EXPECT_THAT(NamesAt(middle), IsEmpty());
}

}  // namespace
}  // namespace Tolvo::Engine::Testing
