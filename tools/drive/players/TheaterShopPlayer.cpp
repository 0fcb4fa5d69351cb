#include "tools/drive/players/TheaterShopPlayer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "minigames/kit/MusicPlayer.h"
#include "minigames/theater/FruitBase.h"
#include "minigames/theater/FruitStagespot.h"
#include "minigames/theater/ReDorad.h"
#include "minigames/theater/TheaterManager.h"
#include "minigames/theater/TheaterRoundManager.h"
#include "save/DataManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/players/ShopFingers.h"
#include "town/CameraMove.h"
#include "town/characters/CharacterBase.h"
#include "town/objects/Dropspot.h"
#include "town/theater/TheaterParasol.h"
#include "town/theater/TheaterPlayer.h"
#include "town/theater/Ticket.h"
#include "town/theater/TicketHolderspot.h"
#include "town/theater/TicketOffice.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace Tolvo::Drive {

using namespace Engine;
using namespace Minigames::Theater;
using ShopFingers::CentreOf;
using ShopFingers::DragPieceTo;
using ShopFingers::WindowOf;

namespace {

constexpr const char* shop = "Theater";
constexpr int showCount = 4;
/// ReDorad's walk on, his bow and the curtain opening, in seconds.
constexpr double openingSeconds = 5.5;
/// The curtain closing on a step and opening on the next.
constexpr double betweenStepsSeconds = 4.6;
/// The town screen's show, with its closing curtain at nine seconds.
constexpr double showSeconds = 11;
/// How far above the boards an actor is let go to fall back onto them, above
/// every place of the scenery (canvas units).
constexpr float liftOverPlaces = 800;
const char* const clipOfShow[] = {"theater/videos/empty.ogv", "theater/videos/space.ogv",
                                  "theater/videos/castle.ogv", "theater/videos/ocean.ogv",
                                  "theater/videos/cars.ogv"};

bool Fail(const std::string& why) {
    std::cerr << "Theater: " << why << "\n";
    return false;
}

std::string Path(const std::string& rest) {
    return std::string(shop) + "/" + rest;
}

TheaterRoundsNames NextShow(TheaterRoundsNames show) {
    int next = static_cast<int>(show) % showCount + 1;
    return static_cast<TheaterRoundsNames>(next);
}

/// The actors of the step on the stage now: those that still move (the
/// actors of finished steps are locked).
std::vector<FruitBase*> FreeActors(Driver& driver) {
    std::vector<FruitBase*> actors;
    Node* stage = driver.Find(Path("Stage"));
    if (!stage) {
        return actors;
    }
    for (FruitBase* actor : stage->GetComponentsInChildren<FruitBase>(false)) {
        if (actor->IsInteractive()) {
            actors.push_back(actor);
        }
    }
    return actors;
}

std::vector<FruitStagespot*> OpenPlaces(Driver& driver) {
    std::vector<FruitStagespot*> places;
    for (FruitStagespot* place : driver.Find(Path("Stage"))->GetComponentsInChildren<FruitStagespot>(false)) {
        if (!place->IsCorrectPiecePlaced()) {
            places.push_back(place);
        }
    }
    return places;
}

FruitBase* ActorFor(const std::vector<FruitBase*>& actors, const FruitStagespot& place, bool isRight) {
    for (FruitBase* actor : actors) {
        if ((actor->TypeOf() == place.WantedType()) == isRight) {
            return actor;
        }
    }
    return nullptr;
}

/// Where a place wants the actor's probe: the middle of its silhouette.
glm::vec2 SpotOf(const FruitStagespot& place) {
    return CentreOf(place.GetNode());
}

/// A wrong actor put on a place: ReDorad is dismayed, the actor stands in
/// front with its puzzled look and no heart, and the step goes on; carried
/// back to the boards it frees the place.
bool MakeAMistake(Driver& driver) {
    std::vector<FruitStagespot*> places = OpenPlaces(driver);
    std::vector<FruitBase*> actors = FreeActors(driver);
    FruitStagespot* place = places.empty() ? nullptr : places.front();
    FruitBase* wrong = place ? ActorFor(actors, *place, false) : nullptr;
    if (!wrong) {
        return Fail("no wrong actor for a place of the first step");
    }
    std::size_t heard = driver.SoundsHeard().size();
    const int step = TheaterManager::Instance()->CurrentGameRound()->CurrentStepIndex();
    DragPieceTo(driver, *wrong, SpotOf(*place));
    driver.Wait(0.6);
    if (place->PlacedPiece() != wrong || !wrong->IsPlacedWrong() || place->IsHeartShown()) {
        return Fail("a wrong actor on a place did not stand there looking misplaced, without a heart");
    }
    if (!ShopFingers::HeardStartingWith(driver, heard, "ReDoradWrong")) {
        return Fail("ReDorad was not dismayed at a wrong actor");
    }
    driver.Stage("03-wrong-actor");
    if (TheaterManager::Instance()->CurrentGameRound()->CurrentStepIndex() != step) {
        return Fail("a wrong actor ended the step");
    }
    glm::vec2 boards = CentreOf(*driver.Find(Path("Stage/Boards")));
    // Let go high over the scenery, clear of every place, it falls to the boards.
    DragPieceTo(driver, *wrong, boards + glm::vec2(0, liftOverPlaces));
    driver.WaitUntil([&] { return wrong->IsStanding(); }, 4);
    if (place->IsPiecePlaced() || wrong->IsPlacedWrong() || !wrong->IsStanding()) {
        return Fail("the wrong actor taken off did not free the place and land on the boards");
    }
    return true;
}

/// Every place of the step gets its right actor; the last one ends the step.
bool StageStep(Driver& driver, int step, bool isPictured) {
    TheaterRoundManager& show = *TheaterManager::Instance()->CurrentGameRound();
    std::size_t heard = driver.SoundsHeard().size();
    int placed = 0;
    while (show.CurrentStepIndex() == step) {
        std::vector<FruitStagespot*> places = OpenPlaces(driver);
        FruitStagespot* place = places.empty() ? nullptr : places.front();
        FruitBase* actor = place ? ActorFor(FreeActors(driver), *place, true) : nullptr;
        if (!actor) {
            return Fail("step " + std::to_string(step + 1) + " has a place without its actor");
        }
        DragPieceTo(driver, *actor, SpotOf(*place));
        if (show.CurrentStepIndex() == step && (!place->IsCorrectPiecePlaced() || !place->IsHeartShown())) {
            return Fail("a right actor on " + place->GetNode().Path() +
                        " did not light its heart (it is on " +
                        (actor->GetNode().Parent() ? actor->GetNode().Parent()->Path() : "nothing") + ")");
        }
        if (++placed == 1 && isPictured) {
            driver.Wait(0.5);
            driver.Stage("0" + std::to_string(4 + step * 2) + "-step" + std::to_string(step + 1) +
                         "-first-actor");
        }
        if (placed > 6) {
            return Fail("a step did not end with every place filled");
        }
    }
    if (!ShopFingers::HeardStartingWith(driver, heard, "ReDoradCorrect")) {
        return Fail("ReDorad did not cheer the right actors");
    }
    if (isPictured) {
        driver.Wait(0.4);
        driver.Stage("0" + std::to_string(5 + step * 2) + "-step" + std::to_string(step + 1) + "-staged");
    }
    for (FruitBase* actor : driver.Find(Path("Stage"))->GetComponentsInChildren<FruitBase>(false)) {
        if (actor->IsInteractive()) {
            return Fail("an actor of a finished step still moves");
        }
    }
    return true;
}

/// One whole show from the town's door back to the town; `isWatched` makes
/// the mistake and pictures the stages.
bool StageShow(Driver& driver, bool isWatched, TheaterRoundsNames& staged) {
    const TheaterRoundsNames before = DataManager::LoadTheaterRound();
    std::size_t heard = driver.SoundsHeard().size();
    if (!ShopFingers::EnterByTheDoor(driver, shop, "theater",
                                     isWatched ? "00-town-theater" : "00-town-visit")) {
        return false;
    }
    TheaterManager* theater = TheaterManager::Instance();
    if (!theater || !theater->CurrentGameRound()) {
        return Fail("the theater has no show on its stage");
    }
    staged = NextShow(before);
    if (isWatched) {
        driver.Wait(1.2);
        driver.Stage("01-redorad-walks-on");
        // Behind the closed curtain the actors are out of a finger's reach.
        std::vector<FruitBase*> actors = FreeActors(driver);
        if (actors.empty()) {
            return Fail("no actors wait on the stage");
        }
        glm::vec3 waiting = actors.front()->GetNode().WorldPosition();
        glm::vec2 from = CentreOf(actors.front()->GetNode());
        driver.DragAt(WindowOf(from), WindowOf(from + glm::vec2(0, liftOverPlaces / 2)), 0.4f);
        if (actors.front()->GetNode().WorldPosition() != waiting || actors.front()->IsDragged()) {
            return Fail("an actor behind the closed curtain could be dragged");
        }
    }
    driver.Wait(openingSeconds);
    Node* hostNode = driver.Find(Path("ReDorad"));
    ReDorad* host = hostNode ? hostNode->GetComponent<ReDorad>() : nullptr;
    if (!host || host->IsWalking() || !ShopFingers::HeardStartingWith(driver, heard, "ReDoradBow") ||
        !ShopFingers::HeardStartingWith(driver, heard, "TheaterOpeningCurtain")) {
        return Fail("ReDorad did not walk on and bow, or the curtain did not open");
    }
    if (isWatched) {
        driver.Stage("02-curtain-open");
        std::size_t beforeTap = driver.SoundsHeard().size();
        driver.Tap(Path("ReDorad"));
        driver.Wait(0.4);
        if (!ShopFingers::HeardStartingWith(driver, beforeTap, "TappingReDorad")) {
            return Fail("a tap on ReDorad made no sound");
        }
        // The radio on, and off again.
        driver.Tap(Path("Radio/Button"));
        driver.Wait(0.5);
        Node* radioNode = driver.Find(Path("Radio"));
        auto* radio = radioNode ? radioNode->GetComponent<Minigames::MusicPlayer>() : nullptr;
        if (!radio || !radio->IsMusicPlaying()) {
            return Fail("the radio did not switch on");
        }
        driver.Tap(Path("Radio/Button"));
        driver.Wait(0.5);
        if (radio->IsMusicPlaying()) {
            return Fail("the radio did not switch off");
        }
        if (!MakeAMistake(driver)) {
            return false;
        }
    }
    TheaterRoundManager& show = *theater->CurrentGameRound();
    for (int step = 0; step < show.StepCount(); ++step) {
        if (!StageStep(driver, step, isWatched)) {
            return false;
        }
        if (step + 1 < show.StepCount()) {
            driver.Wait(betweenStepsSeconds);
        }
    }
    if (!ShopFingers::HeardStartingWith(driver, heard, "TheaterClosingCurtain")) {
        return Fail("the curtain did not close between the steps");
    }
    if (!driver.WaitForScene("Map", 8)) {
        return Fail("the finished show did not lead back to the town");
    }
    if (DataManager::LoadTheaterRound() != staged) {
        return Fail("the show stored is not the show staged");
    }
    return true;
}

Map::TheaterPlayer* Screen(Driver& driver) {
    Node* node = driver.Find("TheaterSquare/Screen");
    return node ? node->GetComponent<Map::TheaterPlayer>() : nullptr;
}

/// The camera over a place of the town (as near as the town's edge lets
/// it), as a child pans there.
void LookAt(Driver& driver, glm::vec2 at) {
    Map::CameraMove::Instance()->SetPositionManually({at.x, at.y + 1, -10});
    driver.Wait(0.2);
}

void LookAtScreen(Driver& driver) {
    LookAt(driver, glm::vec2(driver.Find("TheaterSquare/Screen")->WorldPosition()) + glm::vec2(0, 0.5f));
}

/// The screen holds the clip of the stored show.
bool ShowsStoredClip(Map::TheaterPlayer& screen, const std::string& when) {
    const auto stored = static_cast<std::size_t>(DataManager::LoadTheaterRound());
    if (screen.ClipShown() != clipOfShow[stored]) {
        return Fail("the town's screen holds " + screen.ClipShown() + " " + when);
    }
    return true;
}

/// The screen plays its show to the end, with the curtain's sound at its
/// start and again for the closing curtain.
bool WatchTheShow(Driver& driver, std::size_t heard, const std::string& stage) {
    Map::TheaterPlayer& screen = *Screen(driver);
    driver.Wait(3);
    driver.Stage(stage);
    if (!screen.IsShowPlaying()) {
        return Fail("the town's screen is not playing its show");
    }
    driver.Wait(showSeconds - 3);
    if (screen.IsShowPlaying()) {
        return Fail("the town's screen still plays after the show's length");
    }
    const std::vector<std::string>& sounds = driver.SoundsHeard();
    int curtains = 0;
    for (std::size_t i = heard; i < sounds.size(); ++i) {
        curtains += sounds[i].rfind("TownTheaterCurtain", 0) == 0 ? 1 : 0;
    }
    if (curtains != 2) {
        return Fail("the show's curtain was heard " + std::to_string(curtains) + " times, not twice");
    }
    return true;
}

/// Where a world point of the town shows on the window.
glm::vec2 Pixel(glm::vec2 world) {
    return WindowOf(Camera::Main()->WorldToScreenPoint(world));
}

/// Carries a town object held by its middle so that its drop probe, which a held object raises
/// `probeRise` above the finger, meets `to`. False when the town went, with the thing, on the way
/// (something carried aside, or the thing itself, went through a door).
bool CarryTo(Driver& driver, Node& thing, glm::vec2 to, float grip, float probeRise) {
    const Ref<Node> held(thing);
    glm::vec2 from = glm::vec2(thing.WorldPosition()) + glm::vec2(0, grip);
    // Whatever was left over the thing is carried aside first.
    ShopFingers::CarryAsideFrom(driver, thing, Camera::Main()->WorldToScreenPoint(from));
    if (!held) {
        return false;
    }
    from = glm::vec2(thing.WorldPosition()) + glm::vec2(0, grip);
    driver.DragAt(Pixel(from), Pixel(to - glm::vec2(0, probeRise)), 0.8f);
    driver.Wait(0.6);
    return static_cast<bool>(held);
}

/// The failure when the town went while the player carried something in it.
bool LeftTheTown(Driver& driver, const std::string& what) {
    return Fail("the town was left for " + driver.SceneName() + " while " + what + " was carried");
}

Map::TicketHolderspot& Holder(Driver& driver, int n) {
    return *driver.Find("TheaterSquare/TicketHolder" + std::to_string(n) + "/Hook")
                ->GetComponent<Map::TicketHolderspot>();
}

/// Brings a thing left far off near a place, a stretch at a time with the camera over it. False when
/// the town went on the way.
bool BringNear(Driver& driver, Node& thing, glm::vec2 place, float grip, float probeRise) {
    constexpr float near = 3;     // world units
    constexpr float stretch = 2;  // world units a carry
    constexpr int mostStretches = 20;
    for (int n = 0; n < mostStretches && glm::length(glm::vec2(thing.WorldPosition()) - place) > near; ++n) {
        glm::vec2 at = glm::vec2(thing.WorldPosition());
        glm::vec2 towards = ShopFingers::OffTheDoors(at + glm::normalize(place - at) * stretch);
        LookAt(driver, (at + towards) * 0.5f);
        if (!CarryTo(driver, thing, towards, grip, probeRise)) {
            return false;
        }
    }
    return true;
}

/// Brings the row of ticket holders to how the town first shows it, as a child would: every ticket
/// near the row and off its holder, then the square's two tickets on the second and fourth holders.
bool ReadyTheRow(Driver& driver, float ticketProbeRise) {
    constexpr int holders = 5;
    std::vector<Node*> tickets = {ShopFingers::Named<Map::Ticket>("Ticket1"),
                                  ShopFingers::Named<Map::Ticket>("Ticket2"),
                                  ShopFingers::Named<Map::Ticket>("Ticket")};
    if (std::find(tickets.begin(), tickets.end(), nullptr) != tickets.end()) {
        return Fail("the square's tickets are missing");
    }
    auto asFirstShown = [&] {
        for (int n = 1; n <= holders; ++n) {
            Map::Ticket* hung = Holder(driver, n).PlacedTicket();
            Map::Ticket* wanted = n == 2   ? tickets[0]->GetComponent<Map::Ticket>()
                                  : n == 4 ? tickets[1]->GetComponent<Map::Ticket>()
                                           : nullptr;
            if (hung != wanted) {
                return false;
            }
        }
        return true;
    };
    if (asFirstShown()) {
        return true;
    }
    const glm::vec2 row = glm::vec2(Holder(driver, 3).GetNode().WorldPosition());
    for (Node* ticket : tickets) {
        if (!BringNear(driver, *ticket, row, 0.15f, ticketProbeRise)) {
            return LeftTheTown(driver, "a ticket");
        }
    }
    LookAt(driver, {-7, 8.2f});
    int laidDown = 0;
    for (Node* ticket : tickets) {
        for (int n = 1; n <= holders; ++n) {
            if (Holder(driver, n).PlacedTicket() == ticket->GetComponent<Map::Ticket>()) {
                glm::vec2 ground = glm::vec2(Holder(driver, holders).GetNode().WorldPosition()) +
                                   glm::vec2(0.2f + 0.8f * static_cast<float>(laidDown++), -1.6f);
                if (!CarryTo(driver, *ticket, ground, 0.15f, ticketProbeRise)) {
                    return LeftTheTown(driver, "a ticket");
                }
            }
        }
    }
    if (!CarryTo(driver, *tickets[0], glm::vec2(Holder(driver, 2).GetNode().WorldPosition()), 0.15f,
                 ticketProbeRise) ||
        !CarryTo(driver, *tickets[1], glm::vec2(Holder(driver, 4).GetNode().WorldPosition()), 0.15f,
                 ticketProbeRise)) {
        return LeftTheTown(driver, "a ticket");
    }
    return asFirstShown() || Fail("the row of ticket holders could not be brought to its first look");
}

/// Around the screen: ReDorad stands at the ticket office, the stars sing,
/// a ticket brought to a taken holder hangs on the nearest free one, one let
/// go beside the row lies there, and the parasol closes and opens.
bool PlayTheSquare(Driver& driver) {
    // A held ticket stands 0.2 above the finger and probes 0.2 above itself.
    constexpr float ticketProbeRise = 0.4f;
    // A held character's drop probe is 0.2 above the finger.
    constexpr float characterProbeRise = 0.2f;
    // ReDorad, who waits by the first star, goes to the ticket office first.
    if (!ReadyTheRow(driver, ticketProbeRise)) {
        return false;
    }
    Node* host = ShopFingers::Named<Map::CharacterBase>("ReDorad");
    auto* office = driver.Find("TheaterSquare/TicketOffice/Window")->GetComponent<Map::Dropspot>();
    if (!host) {
        return Fail("ReDorad is not in the town");
    }
    // Left far off, he is brought back to his star a stretch at a time first (a stretch towards the
    // office could end on the theater's door, which would open the theater).
    const glm::vec2 officeAt = glm::vec2(office->GetNode().WorldPosition()) + glm::vec2(0, 1.0f);
    if (!BringNear(driver, *host, glm::vec2(driver.Find("TheaterSquare/Star1")->WorldPosition()), 0.5f,
                   characterProbeRise)) {
        return LeftTheTown(driver, "ReDorad");
    }
    LookAt(driver, {-9, 8.5f});
    if (!CarryTo(driver, *host, officeAt, 0.5f, characterProbeRise)) {
        return LeftTheTown(driver, "ReDorad");
    }
    auto* group = host->GetComponent<SortingGroup>();
    if (office->PlacedPiece() != host->GetComponent<Map::DropspotPiece>() || !group ||
        group->SortingLayerName() != Map::TicketOffice::windowSortingLayer ||
        group->SortingOrder() != Map::TicketOffice::windowSortingOrder) {
        return Fail("ReDorad brought to the ticket office did not stand inside it, behind its window");
    }
    driver.Stage("11-redorad-at-the-ticket-office");
    std::size_t heard = driver.SoundsHeard().size();
    for (int star : {1, 3}) {
        Node* node = driver.Find("TheaterSquare/Star" + std::to_string(star));
        LookAt(driver, glm::vec2(node->WorldPosition()));
        driver.TapAt(Pixel(glm::vec2(node->WorldPosition()) + glm::vec2(0, 1.2f)));
        driver.Wait(0.3);
    }
    if (!ShopFingers::HeardStartingWith(driver, heard, "TownTheaterStar/0") ||
        !ShopFingers::HeardStartingWith(driver, heard, "TownTheaterStar/2")) {
        return Fail("the theater's stars did not sing their notes");
    }
    auto& ticket = *ShopFingers::Named<Map::Ticket>("Ticket")->GetComponent<Map::Ticket>();
    // The row, the ticket and the ground in front of the row, on every screen shape.
    LookAt(driver, {-7, 8.2f});
    heard = driver.SoundsHeard().size();
    // Ticket 1 hangs on holder 2: brought there, this one goes to the nearer
    // free holder, the left one at equal distance.
    if (!CarryTo(driver, ticket.GetNode(), glm::vec2(Holder(driver, 2).GetNode().WorldPosition()), 0.15f,
                 ticketProbeRise)) {
        return LeftTheTown(driver, "a ticket");
    }
    if (ticket.HoveringDropspot() != &Holder(driver, 1) || Holder(driver, 1).PlacedTicket() != &ticket ||
        !ShopFingers::HeardStartingWith(driver, heard, "TownTicket")) {
        glm::vec3 at = ticket.GetNode().WorldPosition();
        return Fail("a ticket brought to a taken holder did not hang on the nearest free one (it is at " +
                    std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
    }
    driver.Stage("12-ticket-on-the-row");
    heard = driver.SoundsHeard().size();
    glm::vec2 beside = glm::vec2(Holder(driver, 5).GetNode().WorldPosition()) + glm::vec2(0.2f, -1.6f);
    if (!CarryTo(driver, ticket.GetNode(), beside, 0.15f, ticketProbeRise)) {
        return LeftTheTown(driver, "a ticket");
    }
    if (ticket.HoveringDropspot() || Holder(driver, 1).IsPiecePlaced() ||
        !ShopFingers::HeardStartingWith(driver, heard, "TownPutDown")) {
        return Fail("a ticket let go beside the row did not leave it");
    }
    // Hung on the free middle holder, where it is found again after a restart.
    if (!CarryTo(driver, ticket.GetNode(), glm::vec2(Holder(driver, 3).GetNode().WorldPosition()), 0.15f,
                 ticketProbeRise)) {
        return LeftTheTown(driver, "a ticket");
    }
    if (Holder(driver, 3).PlacedTicket() != &ticket) {
        return Fail("a ticket brought to a free holder did not hang on it");
    }
    auto* parasol = driver.Find("TheaterSquare/Parasol")->GetComponent<Map::TheaterParasol>();
    glm::vec2 parasolAt = glm::vec2(parasol->GetNode().WorldPosition());
    LookAt(driver, parasolAt + glm::vec2(3, 0));
    heard = driver.SoundsHeard().size();
    const bool wasOpen = parasol->IsParasolOpen();
    driver.TapAt(Pixel(parasolAt + glm::vec2(0, 1.2f)));
    driver.Wait(0.3);
    if (parasol->IsParasolOpen() == wasOpen ||
        !ShopFingers::HeardStartingWith(driver, heard, "TownParasol")) {
        return Fail("a tap on the theater's parasol did not turn it");
    }
    driver.Stage("13-parasol");
    driver.TapAt(Pixel(parasolAt + glm::vec2(0, 1.2f)));
    driver.Wait(0.3);
    return true;
}

bool Play(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1.5);
    // The seed's show: as many whole shows before it as it says.
    const int showsBefore = static_cast<int>(driver.Options().seed % showCount);
    TheaterRoundsNames staged = TheaterRoundsNames::Empty;
    for (int visit = 0; visit < showsBefore; ++visit) {
        if (!StageShow(driver, false, staged)) {
            return false;
        }
        driver.Wait(showSeconds + 1);
    }
    if (!StageShow(driver, true, staged)) {
        return false;
    }
    std::size_t heard = driver.SoundsHeard().size();
    driver.Wait(0.5);
    Map::TheaterPlayer* screen = Screen(driver);
    if (!screen || !ShowsStoredClip(*screen, "after the show") || !screen->IsShowPlaying()) {
        return Fail("the town's screen does not play the show just staged by itself");
    }
    LookAtScreen(driver);
    if (!WatchTheShow(driver, heard, "10-town-plays-the-show")) {
        return false;
    }
    if (DataManager::IsSceneShowingFirstTime()) {
        return Fail("the town did not clear the new show's flag");
    }
    if (!PlayTheSquare(driver)) {
        return false;
    }
    for (const char* group : {"TappingReDorad", "ReDoradWrong", "ReDoradCorrect", "ReDoradBow",
                              "TheaterOpeningCurtain", "TheaterClosingCurtain"}) {
        if (!ShopFingers::HeardStartingWith(driver, 0, group)) {
            return Fail(std::string("the visit went by without the sound ") + group);
        }
    }
    return true;
}

bool PlayAgain(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(2);
    Map::TheaterPlayer* screen = Screen(driver);
    if (!screen || !ShowsStoredClip(*screen, "after a restart")) {
        return false;
    }
    if (DataManager::LoadTheaterRound() == TheaterRoundsNames::Empty) {
        return Fail("after a restart no show is stored");
    }
    if (screen->IsShowPlaying()) {
        return Fail("after a restart the screen played the show by itself");
    }
    // The tickets hang themselves on the holders under them again (a hung
    // ticket is its holder's child, so it is known by its name).
    const std::pair<int, const char*> hung[] = {{2, "Ticket1"}, {3, "Ticket"}, {4, "Ticket2"}};
    for (const auto& [holder, name] : hung) {
        Map::Ticket* ticket = Holder(driver, holder).PlacedTicket();
        if (!ticket || ticket->GetNode().Name() != name) {
            return Fail("after a restart holder " + std::to_string(holder) + " does not hold " + name);
        }
    }
    LookAtScreen(driver);
    driver.Stage("01-screen-after-a-restart");
    std::size_t heard = driver.SoundsHeard().size();
    glm::vec2 window = glm::vec2(screen->GetNode().WorldPosition()) + glm::vec2(0, 1.95f);
    driver.TapAt(WindowOf(Camera::Main()->WorldToScreenPoint(window)));
    driver.Wait(0.2);
    if (!screen->IsShowPlaying()) {
        return Fail("a tap on the screen did not play the show");
    }
    return WatchTheShow(driver, heard, "02-show-on-a-tap");
}

}  // namespace

void RegisterTheaterShopPlayer() {
    Players::Register("Theater", Play);
    Players::Register("TheaterAgain", PlayAgain);
}

}  // namespace Tolvo::Drive
