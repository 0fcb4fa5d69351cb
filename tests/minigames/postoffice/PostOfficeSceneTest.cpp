// The post office's real scene, played by fingers: a parcel let go at the
// screen's edges, the bottom corner included, falls back within reach
// between the walls, and the round then goes on as ever.

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/motion/StateMachine.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/Game.h"
#include "minigames/kit/MusicPlayer.h"
#include "minigames/postoffice/PackageBase.h"
#include "minigames/postoffice/PackageSpawnspot.h"
#include "minigames/postoffice/PostOfficeManager.h"
#include "save/DataManager.h"

#include "tests/minigames/ShopSceneTest.h"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>

using namespace Tolvo;
using namespace Tolvo::Engine;
using namespace Tolvo::Minigames::PostOffice;
namespace fs = std::filesystem;

namespace {

constexpr float landing = 3;  // seconds for a let-go parcel to come to rest

glm::vec2 CentreOf(const Node& node) {
    auto corners = node.WorldCorners();
    return (corners[0] + corners[2]) / 2.0f;
}

class PostOfficeScene : public Testing::ShopSceneTest {
protected:
    PostOfficeScene() : ShopSceneTest("postoffice", {"postoffice/PostOffice.scene.yaml"}) {}
    void TearDown() override {
        ShopSceneTest::TearDown();
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    }
    PostOfficeManager& Manager() { return *PostOfficeManager::Instance(); }
    /// A finger from one point to another in a few steps, and up.
    void Slide(glm::vec2 from, glm::vec2 to) {
        EventSystem::Get().FingerDown(1, from);
        Run(frame);
        for (int step = 1; step <= 10; ++step) {
            EventSystem::Get().FingerMove(1, from + (to - from) * (static_cast<float>(step) / 10));
            Run(frame);
        }
        EventSystem::Get().FingerUp(1, to);
        Run(frame);
    }
    std::vector<PackageBase*> Round() {
        std::vector<PackageBase*> parcels;
        for (const auto& spot : Manager().CurrentSpawnspots()) {
            parcels.push_back(spot->SpawnedPackage());
        }
        return parcels;
    }
};

TEST_F(PostOfficeScene, AParcelLetGoAtTheScreensEdgesFallsBackWithinReachAndIsPostedAfterwards) {
    Random::Seed(1);
    ASSERT_TRUE(SceneManager::Get().LoadNow("PostOffice"));
    Run(7);  // Zezi walks in, the first parcels fall and land
    const auto screen = At("Office").WorldCorners();
    const glm::vec2 low = screen[0];
    const glm::vec2 high = screen[2];
    const glm::vec2 middle = (low + high) / 2.0f;
    // The finger at the very left edge, at the bottom right corner, and at the bottom.
    const glm::vec2 edges[] = {{low.x, middle.y}, {high.x - 1, low.y + 1}, {middle.x, low.y}};
    std::vector<PackageBase*> parcels = Round();
    ASSERT_EQ(parcels.size(), 3u);
    for (std::size_t i = 0; i < parcels.size(); ++i) {
        PackageBase& parcel = *parcels[i];
        Slide(CentreOf(parcel.GetNode()), edges[i]);
        Run(landing);
        const glm::vec2 at = CentreOf(parcel.GetNode());
        EXPECT_TRUE(parcel.GetNode().ActiveInHierarchy());
        EXPECT_GT(at.x, low.x) << "parcel " << i;
        EXPECT_LT(at.x, high.x) << "parcel " << i;
        EXPECT_GT(at.y, low.y) << "parcel " << i;
        EXPECT_LT(at.y, middle.y) << "parcel " << i << " came to rest on the floor";
    }
    // Each is posted in its slot from where it came to rest; the second round follows.
    const char* slots[] = {"SlotTriangle", "SlotSquare", "SlotCircle"};
    for (PackageBase* parcel : parcels) {
        const glm::vec2 slot =
            CentreOf(At(std::string("Office/Slots/") + slots[static_cast<int>(parcel->TypeOf())]));
        const glm::vec2 finger =
            slot - glm::vec2(0, parcel->DragPositionYOffset() + parcel->RaycastMovementY());
        Slide(CentreOf(parcel->GetNode()), finger);
        Run(0.3f);
        EXPECT_FALSE(parcel->GetNode().ActiveInHierarchy());
    }
    EXPECT_EQ(Manager().CurrentRound(), PostOfficeManager::RoundNames::Second);
}

TEST_F(PostOfficeScene, TheRadioPlaysItsTuneAtATapAndStopsAtTheNext) {
    ASSERT_TRUE(SceneManager::Get().LoadNow("PostOffice"));
    Run(2);
    auto& radio = *At("Office/Radio").GetComponent<Minigames::MusicPlayer>();
    const glm::vec2 button = CentreOf(At("Office/Radio/Button"));
    for (bool playing : {true, false}) {
        EventSystem::Get().FingerDown(1, button);
        Run(frame);
        EventSystem::Get().FingerUp(1, button);
        Run(frame);
        EXPECT_EQ(radio.IsMusicPlaying(), playing);
    }
}

}  // namespace
