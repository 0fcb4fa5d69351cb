/*
 * Drives the story book of the "Stories" scene from the tap on its pin to the play slide, and then
 * checks what playing leaves in the town. Real fingers tap the pin and drag characters, while the
 * panel's buttons are clicked through their events. One test walks the three slides both ways and
 * reopens the book. The other lays a character on the towel before it plays, so that the story has
 * something to undo, and reads the outcome from both the nodes and the saves.
 */
#include "tests/town/TownFixture.h"
#include "town/characters/CharacterBase.h"
#include "town/spots/BeachTowel.h"
#include "town/stories/StoryManager.h"
#include "town/stories/StoryPin.h"

#include <gtest/gtest.h>

using namespace Tolvo;
using namespace Tolvo::Engine;

namespace {

class StoryBook : public Town {
protected:
    void SetUp() override { Open("Stories"); }
    Map::StoryManager& Book() { return *At("Book").GetComponent<Map::StoryManager>(); }
    Button& ButtonAt(const std::string& name) { return *At("Book/Panel/" + name).GetComponent<Button>(); }
    const std::string& Frame(const std::string& side) {
        return At("Book/Panel/" + side).GetComponent<Image>()->GetSprite().name;
    }
    const std::string& SlideShown() { return At("Book/Panel/Slide").GetComponent<Image>()->GetSprite().name; }
    // Invokes the click event itself, with no finger, so whether a button may be pressed has to be
    // checked apart through Interactable(). The frame that follows lets the book react.
    void Press(const std::string& name) {
        ButtonAt(name).OnClick().Invoke();
        Run(frame);
    }
    void TapPin() {
        EventSystem::Get().FingerDown(1, ScreenOf({-3, 1}));
        Run(frame);
        EventSystem::Get().FingerUp(1, ScreenOf({-3, 1}));
        Run(frame);
    }
};

TEST_F(StoryBook, APinOpensItsStoryAtTheFirstSlideAndTheArrowsLeadToThePlaySlideAndBack) {
    TapPin();
    ASSERT_TRUE(Book().IsShown());
    EXPECT_EQ(Book().CurrentStory(), Map::Stories::Beach);
    EXPECT_EQ(SlideShown(), "logo/sky");
    EXPECT_FALSE(ButtonAt("Back").Interactable());
    EXPECT_TRUE(ButtonAt("Next").Interactable());
    EXPECT_FALSE(At("Book/Panel/Play").ActiveSelf());

    Press("Next");
    EXPECT_EQ(SlideShown(), "logo/hills");
    EXPECT_TRUE(ButtonAt("Back").Interactable());
    EXPECT_FALSE(At("Book/Panel/Play").ActiveSelf()) << "not yet the last slide";
    Press("Next");
    EXPECT_EQ(SlideShown(), "logo/glow");
    EXPECT_FALSE(ButtonAt("Next").Interactable());
    EXPECT_TRUE(At("Book/Panel/Play").ActiveSelf());
    // The play slide has frames of its own: letter-o and letter-v, where the slides before it have
    // letter-t and letter-l.
    EXPECT_EQ(Frame("Left"), "logo/letter-o");
    EXPECT_EQ(Frame("Right"), "logo/letter-v");

    Press("Back");  // off the play slide: no play button, the frames as before
    EXPECT_EQ(SlideShown(), "logo/hills");
    EXPECT_FALSE(At("Book/Panel/Play").ActiveSelf());
    EXPECT_EQ(Frame("Left"), "logo/letter-t");
    EXPECT_EQ(Frame("Right"), "logo/letter-l");
    EXPECT_TRUE(ButtonAt("Next").Interactable());
    Press("Back");
    EXPECT_FALSE(ButtonAt("Back").Interactable());

    // Closed on the play slide, the book opens again at its start.
    Press("Next");
    Press("Next");
    Press("Close");
    EXPECT_FALSE(Book().IsShown());
    TapPin();
    EXPECT_EQ(Book().CurrentImageIndex(), 0);
    EXPECT_EQ(SlideShown(), "logo/sky");
    EXPECT_FALSE(At("Book/Panel/Play").ActiveSelf());
    // A book that went back to index 0 but kept the play slide's frames would still show letter-o
    // here.
    EXPECT_EQ(Frame("Left"), "logo/letter-t");
}

TEST_F(StoryBook, PlayingMovesEveryActorFreesTheTowelItsCharacterLayOnAndMovesTheCamera) {
    Node& sunny = At("People/Sunny");
    Node& shell = At("People/Shell");
    auto& towel = *At("Beach/Towel").GetComponent<Map::BeachTowel>();
    Slide(1, ScreenOf({-3, -1.5f}), ScreenOf({0, -1.7f}), 12);
    Run(0.5f);
    // Without a character on the towel first, the later check that the towel is free would pass
    // for nothing.
    ASSERT_TRUE(towel.IsPiecePlaced());

    TapPin();
    Press("Next");
    Press("Next");
    Press("Play");
    EXPECT_FALSE(Book().IsShown());
    // The parts stand about the pin at (-3, 1).
    EXPECT_NEAR(sunny.WorldPosition().x, 2, 1e-4);
    // Sunny ends at (2, 0), which is (5, -1) from the pin.
    EXPECT_NEAR(sunny.WorldPosition().y, 0, 1e-4);
    EXPECT_FLOAT_EQ(sunny.LocalEulerAngles().z, 0) << "upright again off the towel";
    EXPECT_EQ(sunny.Parent(), &At("People"));
    EXPECT_NEAR(shell.WorldPosition().x, 3, 1e-4) << "an inactive part's actor moves too";
    // The fallback is 0, so a position that was never saved fails here instead of passing as 2.
    EXPECT_NEAR(DataManager::LoadMovableObjectPosition("Sunny", {0, 0, 0}).x, 2, 1e-4);
    EXPECT_NEAR(DataManager::LoadMovableObjectPosition("Shell", {0, 0, 0}).x, 3, 1e-4);
    EXPECT_NEAR(MainCamera().GetNode().WorldPosition().x, 3, 1e-4);
    EXPECT_NEAR(DataManager::LoadMovableObjectPosition("Main Camera", {0, 0, 0}).y, 3, 1e-4);
    // The story took the camera away. It goes back to the origin so that the next drag's world
    // points are in view again.
    MainCamera().GetNode().SetWorldPosition({0, 0, -10});

    EXPECT_FALSE(towel.IsPiecePlaced()) << "the towel is free for the next sunbather";
    Node& breezy = At("People/Breezy");
    Slide(2, ScreenOf({-1.5f, -2.5f}), ScreenOf({0, -1.7f}), 12);
    Run(0.5f);
    EXPECT_EQ(towel.PlacedPiece(), breezy.GetComponent<Map::CharacterBase>());
}

}  // namespace
