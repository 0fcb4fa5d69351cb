/*
 * Plays with the town's props through touches, as a player would, and checks what each shows and
 * what it remembers. The tests tap fountains, flags and plant tiles, drag characters to a towel
 * and a dryer, and then read the components' state, the shown sprite or the saved data. Where a
 * state should last, the scene is restarted and the component looked up anew.
 */
#include "app/AppTypes.h"
#include "engine/motion/StateMachine.h"
#include "tests/town/TownFixture.h"
#include "town/characters/CharacterBase.h"
#include "town/props/Flagwire.h"
#include "town/props/Fountain.h"
#include "town/props/PlantTile.h"
#include "town/spots/BeachTowel.h"
#include "town/spots/Hairdryer.h"

#include <gtest/gtest.h>

using namespace Tolvo;
using namespace Tolvo::Engine;

namespace {

class Props : public AnimatedTown {
protected:
    void SetUp() override {
        RegisterAppTypes();  // the saved enumerations that the beds' looks name
        OpenAnimated("Props");
    }
    // A frame runs after the press and another after the release, so each is handled on its own.
    // The point is in world units and is turned into a screen point at the time of the tap, so the
    // camera must show the prop then.
    void Tap(glm::vec2 world) {
        EventSystem::Get().FingerDown(1, ScreenOf(world));
        Run(frame);
        EventSystem::Get().FingerUp(1, ScreenOf(world));
        Run(frame);
    }
    // The component must exist, as the pointer is followed without a check. The reference belongs
    // to the loaded scene, so fetch it again after a Restart.
    template <class T>
    T& Get(const std::string& path) {
        return *At(path).GetComponent<T>();
    }
};

TEST_F(Props, ATappedFountainRunsTenSecondsThenStopsAndStaysStoppedAfterARestart) {
    auto& fountain = Get<Map::Fountain>("Props/Fountain");
    ASSERT_TRUE(fountain.IsVisible());
    ASSERT_FALSE(fountain.IsTurnedOn());
    Tap({-3, 1.5f});
    EXPECT_TRUE(fountain.IsTurnedOn());
    EXPECT_TRUE(Get<StateMachine>("Props/Fountain").GetBool("IsTurnedOn"));
    EXPECT_TRUE(DataManager::LoadFountainState(FountainName::Fountain1));
    EXPECT_FALSE(DataManager::LoadFountainState(FountainName::Fountain2))
        << "each fountain saves under its own name";

    Restart("Props");  // a fountain left running runs again and stops by itself
    auto& again = Get<Map::Fountain>("Props/Fountain");
    EXPECT_TRUE(again.IsTurnedOn());
    EXPECT_EQ(Get<StateMachine>("Props/Fountain").CurrentStateName(), "On");
    // 9.5 seconds after the restart the fountain must still run; the next 0.6 bring the total to
    // 10.1, just past its ten seconds.
    Run(9.5f);
    EXPECT_TRUE(again.IsTurnedOn());
    Run(0.6f);
    EXPECT_FALSE(again.IsTurnedOn());
    EXPECT_FLOAT_EQ(again.CurrentWorkingTime(), 0);
    EXPECT_FALSE(DataManager::LoadFountainState(FountainName::Fountain1));
    // This second restart shows that the stop was saved as well, and not only the start.
    Restart("Props");
    EXPECT_FALSE(Get<Map::Fountain>("Props/Fountain").IsTurnedOn());
}

TEST_F(Props, AFountainKnowsWhenItLeavesTheScreenAndASecondTapStopsIt) {
    auto& fountain = Get<Map::Fountain>("Props/Fountain");
    auto& far = Get<Map::Fountain>("Props/FarFountain");
    EXPECT_FALSE(far.IsVisible());
    Tap({-3, 1.5f});
    // Only the camera moves: at x = 40 the fountain near x = -3 is out of view. It is brought back
    // before the next tap, which has to land on the fountain.
    MainCamera().GetNode().SetWorldPosition({40, 0, -10});
    Run(frame);
    EXPECT_FALSE(fountain.IsVisible());
    MainCamera().GetNode().SetWorldPosition({0, 0, -10});
    Run(frame);
    EXPECT_TRUE(fountain.IsVisible());
    // Two seconds of running give the working time something to lose, so the zero below shows a
    // real reset.
    Run(2);
    Tap({-3, 1.5f});
    EXPECT_FALSE(fountain.IsTurnedOn());
    EXPECT_FLOAT_EQ(fountain.CurrentWorkingTime(), 0)
        << "a fountain switched off starts its ten seconds afresh";
}

TEST_F(Props, TheFlagWireShowsItsLooksInTurnAndKeepsTheLastAfterARestart) {
    // The wire starts on look 0, so the first tap shows look 1, the letter o. The fourth tap comes
    // round to look 0, the letter t, and the fifth to look 1 again, which is the index expected
    // after the restart.
    const char* looks[] = {"logo/letter-o", "logo/letter-l", "logo/letter-v", "logo/letter-t",
                           "logo/letter-o"};
    for (const char* look : looks) {
        Tap({0, 1.5f});
        EXPECT_EQ(Get<SpriteRenderer>("Props/Flags").GetSprite().name, look);
    }
    Restart("Props");
    EXPECT_EQ(Get<Map::Flagwire>("Props/Flags").CurrentFlagwireIndex(), 1);
    EXPECT_EQ(Get<SpriteRenderer>("Props/Flags").GetSprite().name, "logo/letter-o");
}

TEST_F(Props, SixTapsBringATileBackToItsFirstLookWhichSurvivesARestart) {
    auto& tile = Get<Map::PlantTile>("Props/Bed/Tile");
    EXPECT_EQ(tile.TileKey(), "BedTile");
    // The nursery's building holds the looks' pictures.
    const char* looks[] = {"logo/sky",       "logo/hills",       "logo/glow",
                           "logo/cloud-big", "logo/cloud-small", "logo/fox-head"};
    // The remainder is the look's index: tap 1 gives 1, the hills, and tap 6 gives 0, the sky the
    // tile began with.
    for (int tap = 1; tap <= 6; ++tap) {
        Tap({3, 1.5f});
        EXPECT_EQ(static_cast<int>(tile.GetPlantType()), tap % 6);
        EXPECT_EQ(Get<SpriteRenderer>("Props/Bed/Tile").GetSprite().name, looks[tap % 6]);
    }
    // Two more taps from look 0 lead to index 2, which is Tile3 and the glow picture.
    Tap({3, 1.5f});
    Tap({3, 1.5f});
    Restart("Props");
    EXPECT_EQ(Get<Map::PlantTile>("Props/Bed/Tile").GetPlantType(), PlantTileType::Tile3);
    EXPECT_EQ(Get<SpriteRenderer>("Props/Bed/Tile").GetSprite().name, "logo/glow");
}

TEST_F(Props, ACharacterLiesOnAFreeTowelAndASecondIsRefusedAndStandsUpAgain) {
    auto& towel = Get<Map::BeachTowel>("Beach/Towel");
    Node& sunny = At("People/Sunny");
    Node& breezy = At("People/Breezy");
    // The last argument keeps the finger down at the end of the slide, so the lean can be checked
    // while the character is still held; the release follows by hand.
    Slide(1, ScreenOf({-3, -1.5f}), ScreenOf({0, -1.7f}), 12, false);
    EXPECT_FLOAT_EQ(sunny.LocalEulerAngles().z, 45) << "it leans back over the towel";
    EventSystem::Get().FingerUp(1, ScreenOf({0, -1.7f}));
    Run(0.5f);
    ASSERT_TRUE(towel.IsPiecePlaced());
    EXPECT_EQ(sunny.Parent(), &At("Beach")) << "beside the towel, not on it";
    EXPECT_FLOAT_EQ(sunny.WorldAngle(), 45)
        << "the lean it showed over the towel, whatever the towel's own turn";

    // Breezy is let go over the same towel while Sunny lies on it. The towel must keep its first
    // occupant, and the refused character must lose the lean.
    Slide(2, ScreenOf({-1.5f, -2.5f}), ScreenOf({0.3f, -1.7f}), 12);
    Run(0.5f);
    EXPECT_FLOAT_EQ(breezy.LocalEulerAngles().z, 0) << "refused, and upright again";
    EXPECT_EQ(towel.PlacedPiece(), sunny.GetComponent<Map::CharacterBase>());

    // Kicking out undoes both effects of lying down: the character goes back under its old parent
    // and stands upright.
    towel.KickOutOccupant();
    EXPECT_FALSE(towel.IsPiecePlaced());
    EXPECT_EQ(sunny.Parent(), &At("People"));
    EXPECT_FLOAT_EQ(sunny.LocalEulerAngles().z, 0);
}

TEST_F(Props, EveryCharacterLetGoUnderTheDryerStartsItAndItNeverCountsAsTaken) {
    auto& hood = Get<StateMachine>("Beach/Dryer/Hood");
    Slide(1, ScreenOf({-3, -1.5f}), ScreenOf({3, -1.7f}), 12);
    Run(frame);
    EXPECT_EQ(hood.CurrentStateName(), "Blowing");
    // The hood is set back by hand without waiting for the blowing to end, so that the next
    // "Blowing" can only come from the second character.
    hood.Play("Still");
    Slide(2, ScreenOf({-1.5f, -2.5f}), ScreenOf({3.1f, -1.7f}), 12);
    Run(frame);
    EXPECT_EQ(hood.CurrentStateName(), "Blowing");
    EXPECT_FALSE(Get<Map::Hairdryer>("Beach/Dryer").IsPiecePlaced());
}

}  // namespace
