// The boat shop's own rules, played in its real scene by fingers: which
// moves count as wrong, what the draws of the looks may be, that the paid
// boat is saved once; and the town's boat when its record does not fit it.

#include "app/EventManager.h"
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
#include "minigames/boatshop/BoatAssemblyManager.h"
#include "minigames/boatshop/BoatBlueprintsManager.h"
#include "minigames/boatshop/BoatPart.h"
#include "minigames/boatshop/BoatPartSpawnspot.h"
#include "minigames/boatshop/BoatPartsLoader.h"
#include "minigames/boatshop/BoatShopManager.h"
#include "save/DataManager.h"
#include "town/vehicles/Boat.h"

#include "tests/minigames/ShopSceneTest.h"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>

using namespace Tolvo;
using namespace Tolvo::Engine;
using namespace Tolvo::Minigames::BoatShop;
namespace fs = std::filesystem;

namespace {

glm::vec2 CentreOf(const Node& node) {
    auto corners = node.WorldCorners();
    return (corners[0] + corners[2]) / 2.0f;
}

class BoatShop : public Testing::ShopSceneTest {
protected:
    BoatShop() : ShopSceneTest("boatshop", {"boatshop/BoatShop.scene.yaml", "town/Map.scene.yaml"}) {}

    /// A finger through points, a few frames between each two.
    void Slide(int finger, std::vector<glm::vec2> points) {
        EventSystem::Get().FingerDown(finger, points.front());
        Run(frame);
        for (std::size_t i = 1; i < points.size(); ++i) {
            for (int step = 1; step <= 8; ++step) {
                glm::vec2 at = points[i - 1] + (points[i] - points[i - 1]) * (static_cast<float>(step) / 8);
                EventSystem::Get().FingerMove(finger, at);
                Run(frame);
            }
        }
        EventSystem::Get().FingerUp(finger, points.back());
        Run(0.3f);
    }
    /// Opens the shop with a seed, drops a card (the first unless told) on the easel and
    /// waits until the crane has brought the plan and the first shelf is in.
    void OpenWithThePlan(std::uint64_t seed, std::size_t cardIndex = 0) {
        Random::Seed(seed);
        ASSERT_TRUE(SceneManager::Get().LoadNow("BoatShop"));
        Run(1);
        BoatBlueprintBase& card = *BoatBlueprintsManager::Instance()->AllPooledBlueprints().at(cardIndex);
        glm::vec2 holder = CentreOf(At("Shop/Room/Holder"));
        Slide(1, {CentreOf(card.GetNode()), holder});
        ASSERT_EQ(BoatShopManager::Instance()->SelectedBlueprint(), &card);
        Run(8);
        ASSERT_NE(Assembly().CurrentHolderspot(), nullptr);
    }
    BoatAssemblyManager& Assembly() { return *BoatAssemblyManager::Instance(); }
    std::vector<BoatPart*> PartsOnShelf(BoatPartShape shape) {
        std::vector<BoatPart*> parts;
        for (const auto& slot : Assembly().Shelf(shape)->AllSpawnspots()) {
            parts.push_back(slot->GetNode().GetComponentInChildren<BoatPart>(/*includeInactive=*/true));
        }
        return parts;
    }
    std::string DevoDoes() { return At("Shop/Devo").GetComponentInChildren<SkeletonPlayer>()->CurrentName(); }
    /// Pulls a part up out of its shelf and lets it go so that it meets `target`.
    void PullTo(BoatPart& part, glm::vec2 target) {
        glm::vec2 from = CentreOf(part.GetNode());
        glm::vec2 finger = target - glm::vec2(0, part.DragPositionYOffset() + part.RaycastMovementY());
        Slide(1, {from, from + glm::vec2(0, 420), finger});
    }
};

// A part of the wanted shape in another look is refused as wrong (Devo is
// puzzled); one let go over no place at all is a little wrong (she wobbles);
// one only held to scroll the shelf, never lifted out, is no move at all.
TEST_F(BoatShop, AnotherLookIsWrongNothingIsLittleWrongAndAScrollIsNoMove) {
    OpenWithThePlan(3);
    BoatPartHolderspot& holder = *Assembly().CurrentHolderspot();
    BoatPart* wrongLook = nullptr;
    for (BoatPart* part : PartsOnShelf(holder.ThisPartType())) {
        glm::vec2 at = CentreOf(part->GetNode());
        if (part->Variation() != holder.PartVariation() && at.x > 200 && at.x < 1800) {
            wrongLook = part;
        }
    }
    ASSERT_NE(wrongLook, nullptr);
    glm::vec2 home = CentreOf(wrongLook->GetNode());
    PullTo(*wrongLook, CentreOf(holder.GetNode()));
    EXPECT_FALSE(holder.IsPiecePlaced());
    EXPECT_EQ(DevoDoes(), "puzzled");
    EXPECT_LT(glm::length(CentreOf(wrongLook->GetNode()) - home), 2.0f);

    Run(3);  // Devo settles back into her idle
    ASSERT_EQ(DevoDoes(), "idle");
    glm::vec2 at = CentreOf(wrongLook->GetNode());
    Slide(2, {at, at + glm::vec2(-150, 0)});
    EXPECT_EQ(DevoDoes(), "idle") << "scrolling the shelf made Devo react";
    EXPECT_FALSE(wrongLook->IsOnDropspot());

    at = CentreOf(wrongLook->GetNode());
    PullTo(*wrongLook, glm::vec2(300, 1200));
    EXPECT_EQ(DevoDoes(), "wobble");
    EXPECT_FALSE(holder.IsPiecePlaced());
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Each step's look is drawn among its shape's outlines, and its shelf holds
// exactly one part of that look, whatever the draw.
TEST_F(BoatShop, EveryDrawnLookHasItsPartOnTheShelf) {
    OpenWithThePlan(5);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        auto looks = Assembly().GetRandomAssemblyVariations();
        const auto& order = Assembly().AssemblyOrder();
        ASSERT_EQ(looks.size(), order.size());
        for (std::size_t k = 0; k < looks.size(); ++k) {
            auto parts = PartsOnShelf(order[k]);
            EXPECT_EQ(std::count_if(parts.begin(), parts.end(),
                                    [&](BoatPart* part) { return part->Variation() == looks[k]; }),
                      1);
        }
    }
}

// The sixth model wants a round window twice; the shelf holds one of each
// look, so the two steps must never want the same look.
TEST_F(BoatShop, TwoStepsOfOneShapeNeverWantTheSameLook) {
    constexpr std::size_t twoWindowsCard = 5;
    OpenWithThePlan(5, twoWindowsCard);
    const auto& order = Assembly().AssemblyOrder();
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        Random::Seed(seed);
        auto looks = Assembly().GetRandomAssemblyVariations();
        ASSERT_EQ(looks.size(), order.size());
        for (std::size_t k = 0; k < looks.size(); ++k) {
            for (std::size_t j = k + 1; j < looks.size(); ++j) {
                if (order[k] == order[j]) {
                    EXPECT_NE(looks[k], looks[j])
                        << "seed " << seed << ", steps " << k + 1 << " and " << j + 1;
                }
            }
        }
    }
}

// A shelf narrower than the screen stands centred and still, on every
// showing; a wider one slides in and then runs through to its last part.
TEST_F(BoatShop, ANarrowShelfStandsCentredEachTimeAWideOneRunsToItsEnd) {
    ASSERT_TRUE(SceneManager::Get().LoadNow("BoatShop"));
    Run(1);
    auto partsSpan = [&](BoatPartShape shape) {
        const auto& slots = Assembly().Shelf(shape)->AllSpawnspots();
        return glm::vec2(slots.front()->GetNode().WorldCorners()[0].x,
                         slots.back()->GetNode().WorldCorners()[2].x);
    };
    auto frameSpan = [&](BoatPartShape shape) {
        auto corners = Assembly().Shelf(shape)->GetNode().Parent()->WorldCorners();
        return glm::vec2(corners[0].x, corners[2].x);
    };
    BoatPartsLoader& flags = *Assembly().Shelf(BoatPartShape::Shape4);
    for (int showing = 1; showing <= 2; ++showing) {
        flags.ShowParts();
        Run(4);  // the wait, the slide-in and a scroll's time
        glm::vec2 parts = partsSpan(BoatPartShape::Shape4);
        glm::vec2 frame = frameSpan(BoatPartShape::Shape4);
        ASSERT_LT(parts.y - parts.x, frame.y - frame.x) << "the flags' shelf is meant to be narrow";
        EXPECT_LT(flags.ContentWidthSize(), 0);
        EXPECT_NEAR((parts.x + parts.y) / 2, (frame.x + frame.y) / 2, 1.0f) << "showing " << showing;
        EXPECT_NEAR(flags.GetNode().AnchoredPosition().x, 0, 1e-3) << "a narrow shelf does not scroll";
        flags.HideParts();
    }

    BoatPartsLoader& hulls = *Assembly().Shelf(BoatPartShape::Shape1);
    hulls.ShowParts();
    Run(4);
    glm::vec2 parts = partsSpan(BoatPartShape::Shape1);
    glm::vec2 frame = frameSpan(BoatPartShape::Shape1);
    EXPECT_GT(hulls.ContentWidthSize(), 0);
    EXPECT_LT(parts.x, frame.x) << "the first hulls have run out at the left";
    EXPECT_LE(parts.y, frame.y + 1.0f) << "the last hull is on the screen";
    EXPECT_GT(parts.y, frame.y - 200) << "the row ran through to its last part";
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The boat is saved once, however often the till tells of the payment.
TEST_F(BoatShop, APaidBoatIsSavedOnce) {
    OpenWithThePlan(2);
    EventManager::TogglePaymentSuccess(true);
    EventManager::TogglePaymentSuccess(true);
    Run(frame);
    const auto& records = DataManager::LoadAllBoatData();
    ASSERT_TRUE(records[0]);
    EXPECT_FALSE(records[1]) << "the boat was saved twice";
    EXPECT_EQ(records[0]->boatType(), BoatType::Type1);
}

// A record naming more looks than its boat has parts (say, from a boat of
// another version) is told in the log; the boat still comes out dressed in
// the looks of the parts it has.
TEST_F(BoatShop, ARecordWithMoreLooksThanTheBoatHasPartsIsLoggedNotACrash) {
    BoatData record;
    record.SetNewBoatType(BoatType::Type5, std::vector<BoatPartVariation>(9, BoatPartVariation::Variation3));
    DataManager::MakeNewBoat(record);
    ASSERT_TRUE(SceneManager::Get().LoadNow("Map"));
    Run(2);
    auto boats = SceneManager::Get().Active()->FindObjectsOfType<Map::Boat>();
    ASSERT_EQ(boats.size(), 1u);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("9 part looks, its boat only 4 parts"), std::string::npos) << problems[0];
    for (const auto& part : boats[0]->PartsVariations()) {
        EXPECT_TRUE(part.variationSprite->GetSprite().name.ends_with("-v3"));
    }
}

}  // namespace
