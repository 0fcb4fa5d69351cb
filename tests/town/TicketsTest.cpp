// The tickets of the town's theater on their row of holders: the nearest
// free holder takes a ticket brought to a taken one, a full row takes none,
// a ticket moved away by a story frees its holder, a character stands in the
// ticket office, the parasol keeps its state and the screen plays a new show
// once by itself.

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "tests/town/TownFixture.h"
#include "town/characters/CharacterBase.h"
#include "town/shops/TheaterMap.h"
#include "town/theater/TheaterPlayer.h"
#include "town/theater/Ticket.h"
#include "town/theater/TicketHolderspot.h"
#include "town/theater/TicketOffice.h"

#include <set>

namespace Tolvo {

using Map::Ticket;
using Map::TicketHolderspot;

// Every helper looks its object up anew, because the tests load the scene again midway and a
// reference kept from before would point into the old one.
class Tickets : public Town {
protected:
    void SetUp() override { Open("Theater"); }
    TicketHolderspot& Holder(int number) {
        return *At("Row/Holder" + std::to_string(number)).GetComponent<TicketHolderspot>();
    }
    // Searches by name and not by path, since a ticket becomes a child of its holder once it hangs
    // there and its path changes. The tests use the result at once, so the number must be one the
    // scene has.
    Ticket* FindTicket(int number) {
        for (Ticket* ticket : SceneManager::Get().Active()->FindObjectsOfType<Ticket>(true)) {
            if (ticket->GetNode().Name() == "Ticket" + std::to_string(number)) {
                return ticket;
            }
        }
        return nullptr;
    }
    /// Lets the ticket go with its point on the holder, as a finger does.
    bool DropOn(Ticket& ticket, int holder) {
        glm::vec2 at = Holder(holder).GetDropspotPosition();
        // The point that must meet the holder lies 0.2 above the ticket's own position, so the
        // node goes 0.2 below the dropspot.
        ticket.GetNode().SetWorldPosition({at.x, at.y - 0.2f, 0});
        return ticket.IsOverDropspot(false);
    }
    /// Takes holders with tickets 2, 3, ... (ticket 1 already hangs on holder 1).
    void Take(const std::set<int>& holders) {
        // The set runs in rising order, so {2, 3} puts ticket 2 on holder 2 and ticket 3 on holder
        // 3. Each listed holder must still be free, or its ticket would go to a neighbour.
        int next = 2;
        for (int holder : holders) {
            ASSERT_TRUE(DropOn(*FindTicket(next++), holder));
        }
    }
    // Gives the number of the holder, 1 to 5, that has this very ticket, or 0 when none has it.
    int HolderOf(Ticket& ticket) {
        for (int number = 1; number <= 5; ++number) {
            if (Holder(number).PlacedTicket() == &ticket) {
                return number;
            }
        }
        return 0;
    }
};

TEST_F(Tickets, OnStartATicketHangsItselfOnTheHolderUnderIt) {
    Ticket& first = *FindTicket(1);
    EXPECT_EQ(HolderOf(first), 1);
    EXPECT_EQ(first.GetNode().Parent(), &Holder(1).GetNode());
    EXPECT_EQ(HolderOf(*FindTicket(2)), 0);
}

TEST_F(Tickets, ATicketOnATakenHolderGoesToTheNearestFreeOneAndTheLeftOneOnATie) {
    // With 2 and 3 taken, a ticket brought to 3 finds 4 one place away and 1 two places away, so
    // it ends on 4. With 2, 3 and 4 taken, 1 and 5 are both two places away and the left one, 1,
    // wins.
    struct Case {
        std::set<int> taken;
        int dropOn;
        int endsOn;
    };
    // Ticket 1 first leaves holder 1 for below the row.
    for (const Case& c : {Case{{2, 3}, 3, 4}, Case{{2, 3, 4}, 3, 1}}) {
        // Opening wipes the saves as well, so the tickets hung in one case are not there in the
        // next.
        Open("Theater");
        Ticket& first = *FindTicket(1);
        first.GetNode().SetWorldPosition({3, -2, 0});
        Holder(1).RemovePiece(first);
        // Asked again at its new place, ticket 1 finds no holder under it. Holder 1 has to be free
        // here, as both cases count on it.
        first.IsOverDropspot(false);
        Take(c.taken);
        Ticket& brought = *FindTicket(5);
        EXPECT_TRUE(DropOn(brought, c.dropOn));
        EXPECT_EQ(HolderOf(brought), c.endsOn);
        // Measured from the holder it ends on, not the one it was dropped on: the ticket must
        // really have moved over.
        glm::vec2 hangsAt = Holder(c.endsOn).GetDropspotPosition() - glm::vec2(0, 0.2f);
        EXPECT_NEAR(brought.GetNode().WorldPosition().x, hangsAt.x, 1e-4);
        EXPECT_NEAR(brought.GetNode().WorldPosition().y, hangsAt.y, 1e-4);
        auto* sprite = brought.GetNode().GetComponent<SpriteRenderer>();
        EXPECT_EQ(sprite->SortingLayerName(), "Background");
        EXPECT_EQ(sprite->SortingOrder(), 17) << "over the town's ground";
    }
    // Ticket 1 on holder 1: one brought there goes right.
    Open("Theater");
    Ticket& brought = *FindTicket(2);
    // Holder 1 is the left end of the row, so the nearest free one can only be to its right.
    EXPECT_TRUE(DropOn(brought, 1));
    EXPECT_EQ(HolderOf(brought), 2);
}

TEST_F(Tickets, AFullRowTakesNoTicketAndTheOneBroughtCountsAsOutside) {
    // Ticket 1 already has holder 1, so these four fill the row and ticket 6 is left over.
    Take({2, 3, 4, 5});
    Ticket& extra = *FindTicket(6);
    EXPECT_FALSE(DropOn(extra, 3));
    EXPECT_EQ(extra.HoveringDropspot(), nullptr);
    EXPECT_EQ(HolderOf(extra), 0);
    EXPECT_EQ(HolderOf(*FindTicket(3)), 3) << "the row is as it was";
    EXPECT_EQ(extra.GetNode().GetComponent<SpriteRenderer>()->SortingLayerName(), "Default");
}

TEST_F(Tickets, ATicketThatAStoryMovesAwayFreesItsHolder) {
    Ticket& first = *FindTicket(1);
    // The move has to clear both sides of the link: the holder's piece and the ticket's own
    // dropspot.
    first.MoveToStoryPosition({0, -2.5f, 0});
    EXPECT_FALSE(Holder(1).IsPiecePlaced());
    EXPECT_EQ(first.HoveringDropspot(), nullptr);
    EXPECT_TRUE(DropOn(*FindTicket(2), 1));
    // DropOn would also return true if holder 1 still counted as taken, with the ticket passed on
    // to holder 2. Only the holder's number tells the two apart.
    EXPECT_EQ(HolderOf(*FindTicket(2)), 1) << "the freed holder takes the next ticket itself";
}

}  // namespace Tolvo

namespace Tolvo {

TEST_F(Tickets, ACharacterAtTheTicketOfficeStandsInsideDrawnOverTheGroundBehindTheBooth) {
    Node& guest = At("Guest");
    Slide(1, ScreenOf({-1, -2.7f}), ScreenOf({0, -0.8f}), 12);
    Run(0.5f);
    auto& office = *At("Office").GetComponent<Map::TicketOffice>();
    ASSERT_TRUE(office.IsPiecePlaced());
    EXPECT_EQ(office.PlacedPiece(), guest.GetComponent<Map::DropspotPiece>());
    auto* group = guest.GetComponent<SortingGroup>();
    EXPECT_EQ(group->SortingLayerName(), "Background");
    EXPECT_EQ(group->SortingOrder(), 17) << "over the town's ground, whose highest order is 16";
}

TEST_F(Tickets, ACharacterThatLeavesTheTicketOfficeIsDrawnAmongTheTownAgain) {
    // Dragged away by a finger, or taken away by a story.
    for (bool byStory : {false, true}) {
        Open("Theater");
        Node& guest = At("Guest");
        Slide(1, ScreenOf({-1, -2.7f}), ScreenOf({0, -0.8f}), 12);
        Run(0.5f);
        auto& office = *At("Office").GetComponent<Map::TicketOffice>();
        ASSERT_TRUE(office.IsPiecePlaced());
        if (byStory) {
            // No frame runs between this call and the checks, so the office must be free and the
            // drawing order restored by the time it returns.
            guest.GetComponent<Map::CharacterBase>()->MoveToStoryPosition({2, -2.5f, 0});
        } else {
            // The finger takes hold of the guest where the office now keeps it, not where it stood
            // when the scene opened.
            Slide(1, ScreenOf({0, -0.6f}), ScreenOf({2, -2.5f}), 12);
            Run(0.5f);
        }
        EXPECT_FALSE(office.IsPiecePlaced()) << (byStory ? "story" : "finger");
        auto* group = guest.GetComponent<SortingGroup>();
        EXPECT_EQ(group->SortingLayerName(), "Default") << (byStory ? "story" : "finger");
        EXPECT_EQ(group->SortingOrder(), 0) << (byStory ? "story" : "finger") << ": not over every building";
    }
}

TEST_F(Tickets, ACharacterLetGoAtTheTheaterDoorTriesTheDoorThatOpenedForIt) {
    int tries = 0;
    int listener = Log::AddListener([&tries](LogLevel level, std::string_view text) {
        tries += level == LogLevel::Info && text == "TRY ENTER DOOR";
    });
    auto& theater = *At("Theater").GetComponent<Map::TheaterMap>();
    // The finger stays down at the end of the slide, so the door can be seen open before the
    // character is let go.
    Slide(1, ScreenOf({-1, -2.7f}), ScreenOf({-2.5f, -1.7f}), 12, false);
    EXPECT_TRUE(theater.IsDoorOpen()) << "open for the character over its spot";
    EventSystem::Get().FingerUp(1, ScreenOf({-2.5f, -1.7f}));
    Run(frame);
    // The listener holds a reference to the local count, so it has to go before the test ends.
    Log::RemoveListener(listener);
    EXPECT_EQ(tries, 1);
    EXPECT_FALSE(theater.IsDoorOpen()) << "the character has gone in";
}

TEST_F(Tickets, TheParasolClosesOnATapAndStaysClosedAfterARestart) {
    // Finds the parasol at each call, as the restart replaces the node.
    auto shown = [this] { return At("Parasol").GetComponent<SpriteRenderer>()->GetSprite().name; };
    EXPECT_EQ(shown(), "logo/glow") << "open when never saved";
    glm::vec2 parasol = ScreenOf({-2, -0.5f});
    // No steps and the same point twice make a tap: the finger goes down and comes up with no move
    // between.
    Slide(0, parasol, parasol, 0);
    EXPECT_EQ(shown(), "logo/sky");
    // Restart keeps the save store, where Open would empty it and the parasol would be open again.
    Restart("Theater");
    EXPECT_EQ(shown(), "logo/sky");
    Slide(0, parasol, parasol, 0);
    EXPECT_EQ(shown(), "logo/glow");
}

}  // namespace Tolvo

namespace Tolvo {

class TheaterScreen : public Tickets {
protected:
    void SetUp() override {
        // Set before the scene opens, because opening already runs a frame and the videos should
        // move on from that first one.
        Frame::animators = {[] { VideoPlayer::UpdateAll(); }};
        Tickets::SetUp();
    }
    // The base still runs a frame while it closes the scene, so the animators go last. They are
    // shared by the whole program and would otherwise run on into the next test.
    void TearDown() override {
        Tickets::TearDown();
        Frame::animators.clear();
    }
    Map::TheaterPlayer& Screen() { return *At("Screen").GetComponent<Map::TheaterPlayer>(); }
    void TapScreen() {
        glm::vec2 screen = ScreenOf({2, -0.5f});
        Slide(0, screen, screen, 0);
    }
};

TEST_F(TheaterScreen, ANewShowPlaysOnceByItselfAndAfterARestartOnlyOnATap) {
    EXPECT_FALSE(Screen().IsShowPlaying()) << "nothing staged yet";
    // The round and the first-time flag go into the saves before the restart, since the screen has
    // to find them there when the scene loads.
    DataManager::SaveTheaterRound(TheaterRoundsNames::Space);
    DataManager::ToggleShowingFirstTime(true);
    Restart("Theater");
    EXPECT_TRUE(Screen().IsShowPlaying());
    EXPECT_TRUE(At("Screen").GetComponent<SpriteRenderer>()->Enabled());
    EXPECT_FALSE(DataManager::IsSceneShowingFirstTime());
    // Twelve seconds of frames, enough for the show to reach its end.
    Run(12);
    EXPECT_FALSE(Screen().IsShowPlaying());

    Restart("Theater");
    // Half a second gives a show that started by itself a little late the time to be noticed.
    Run(0.5);
    EXPECT_FALSE(Screen().IsShowPlaying());
    TapScreen();
    // The round is still staged after the flag is spent, so a tap can play it again.
    EXPECT_TRUE(Screen().IsShowPlaying());
}

}  // namespace Tolvo
