/*
 * Plays the whole car shop with simulated fingers and stops at the first thing that goes wrong,
 * with the reason on stderr. Play enters from the town and runs four stages in a fixed order:
 * choose a card, load the truck, paint the pieces, build the car. Each stage first waits for the
 * state the one before it leads to, so they cannot be reordered or run alone. The colours and
 * model read from the finished plan are then compared with the car in the town. PlayAgain runs in
 * a fresh start on the same saves and compares the town's car with its saved record.
 */
#include "tools/drive/players/CarShopPlayer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "minigames/carshop/CarAssembly.h"
#include "minigames/carshop/CarBlueprints.h"
#include "minigames/carshop/CarColoringManager.h"
#include "minigames/carshop/CarParts.h"
#include "minigames/carshop/CarShopManager.h"
#include "minigames/kit/MusicPlayer.h"
#include "save/DataManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/players/ShopFingers.h"
#include "town/MapManager.h"
#include "town/shops/CarShopMap.h"
#include "town/vehicles/Car.h"

#include <fmt/format.h>

#include <cctype>
#include <iostream>

namespace Tolvo::Drive {

using namespace Engine;
using namespace Minigames::CarShop;

using namespace ShopFingers;

namespace {

// Returns false in every case, so a check can report its reason and leave its stage in one return
// statement.
bool Fail(const std::string& why) {
    std::cerr << "CarShop: " << why << "\n";
    return false;
}

bool IsTouchable(CarBlueprintBase& blueprint) {
    return blueprint.IsInteractive();
}

// Expects model in 0 to 5, because it indexes the pool directly. Makes one deliberate mistake with
// a neighbouring card first, then puts the chosen card on the holder.
bool ChooseBlueprint(Driver& driver, int model) {
    CarBlueprintsManager* blueprints = nullptr;
    // Fetches the manager anew on each poll, since it may not exist yet just after the door. The
    // lambda also sets blueprints, which is therefore non-null once the wait succeeds. Empty
    // entries are refused here because the cards are dereferenced below without another check.
    auto allThere = [&] {
        blueprints = CarBlueprintsManager::Instance();
        if (!blueprints || blueprints->AllPooledBlueprints().size() != 6) {
            return false;
        }
        for (const auto& card : blueprints->AllPooledBlueprints()) {
            if (!card) {
                return false;
            }
        }
        return true;
    };
    if (!driver.WaitUntil(allThere, 3)) {
        return Fail("the six blueprints are not there");
    }
    CarBlueprintBase& chosen = *blueprints->AllPooledBlueprints()[static_cast<std::size_t>(model)];
    // Being in the pool is not enough: a card can be there before it accepts touches, and a drag
    // made then would prove nothing.
    if (!driver.WaitUntil([&] { return IsTouchable(chosen); }, 8)) {
        return Fail("the blueprints never became touchable");
    }
    driver.Wait(1);
    driver.Stage("01-blueprints");
    // A mistake: a card let go beside the holder goes back to its place.
    CarBlueprintBase& other = *blueprints->AllPooledBlueprints()[static_cast<std::size_t>((model + 1) % 6)];
    // The neighbour wraps round, so model 5 uses card 0, and it is never the chosen card. Its home
    // is measured before the drag, as that is the only place to compare with afterwards; 2 units
    // of drift are allowed.
    glm::vec2 home = CentreOf(other.GetNode());
    DragPieceTo(driver, other, home + glm::vec2(-200, -420));
    driver.Wait(0.5);
    if (glm::length(CentreOf(other.GetNode()) - home) > 2) {
        return Fail("a card let go beside the holder did not go back");
    }
    Node* spot = driver.Find("Shop/Hall/Stage1/Holder/Spot");
    DragPieceTo(driver, chosen, CentreOf(*spot));
    driver.Wait(0.4);
    driver.Stage("02-blueprint-on-the-holder");
    // Compares addresses, so it must be this very card that was taken and not merely one of the
    // same model.
    if (CarShopManager::Instance()->SelectedBlueprint() != &chosen) {
        return Fail("the holder did not take the card");
    }
    return true;
}

// Fills the holders on the truck one after another until the shop itself leaves Part2. The number
// of pieces is not assumed, so a model with more or fewer parts needs no change here. Along the
// way it tries one wrong piece, and the stage fails if no round gave the chance.
bool LoadTheTruck(Driver& driver) {
    CarShopManager& shop = *CarShopManager::Instance();
    CarPartsManager& parts = *CarPartsManager::Instance();
    if (!driver.WaitUntil([&] { return shop.CurrentShopPart() == PartOfShop::Part2; }, 12)) {
        return Fail("the truck did not drive to the wall");
    }
    bool mistakeMade = false;
    int loaded = 0;
    while (shop.CurrentShopPart() == PartOfShop::Part2) {
        // The wait ends in two ways: a free holder is shown and a loose piece can be touched, or
        // the shop has moved on. Without the second way, the round after the last piece would run
        // into the limit of 10 and count as a failure.
        if (!driver.WaitUntil(
                [&] {
                    CarPartHolderspot* holder = parts.CurrentPartHolderspot();
                    bool anyTouchable = false;
                    for (auto& link : parts.GetAllCarParts()) {
                        anyTouchable =
                            anyTouchable || (link && link->IsInteractive() && !link->IsOnDropspot());
                    }
                    return shop.CurrentShopPart() != PartOfShop::Part2 ||
                           (holder && holder->GetNode().ActiveInHierarchy() && !holder->IsPiecePlaced() &&
                            anyTouchable);
                },
                10)) {
            return Fail("no holder was shown on the truck");
        }
        // The loop condition was tested before the wait and may be out of date by now. Asking
        // again keeps the code below from using a holder after the stage has ended.
        if (shop.CurrentShopPart() != PartOfShop::Part2) {
            break;
        }
        CarPartHolderspot& holder = *parts.CurrentPartHolderspot();
        CarPartBase* right = nullptr;
        CarPartBase* wrong = nullptr;
        // Sorts the loose, touchable pieces by whether their kind matches the holder. Later pieces
        // overwrite earlier ones, so the last of each sort is used. Either pointer can stay null:
        // no right piece is a failure, no wrong piece just postpones the mistake.
        for (auto& link : parts.GetAllCarParts()) {
            CarPartBase* part = link.Get();
            if (!part || part->IsOnDropspot() || !part->IsInteractive()) {
                continue;
            }
            (part->GetPartType() == holder.GetPartType() ? right : wrong) = part;
        }
        if (!right) {
            return Fail("no piece on the wall fits the shown holder");
        }
        if (loaded == 0) {
            driver.Stage("03-the-wall");
        }
        if (loaded == 1) {
            // A tap on each mouse, and the radio on: it is switched off at the next stage.
            driver.Tap("Shop/Truck/Frame/Seats/Zaruz");
            driver.Tap("Shop/Truck/Frame/Seats/Zerez");
            driver.Tap("Shop/Radio/Button");
            driver.Wait(0.5);
            // The radio is left playing on purpose, since PaintEveryPiece checks that it has gone
            // silent. If it never played here, that later check would pass without showing
            // anything.
            auto* radio = driver.Find("Shop/Radio")
                              ? driver.Find("Shop/Radio")->GetComponent<Minigames::MusicPlayer>()
                              : nullptr;
            if (!radio || !radio->IsMusicPlaying()) {
                return Fail("the radio did not switch on");
            }
        }
        // Tried once, in the first round where a piece of another kind is loose. When all
        // remaining pieces fit the holder there is nothing to try, and a later round has to do it.
        if (!mistakeMade && wrong) {
            // The mistake: a piece of another kind is refused and goes back to its peg.
            glm::vec2 home = CentreOf(wrong->GetNode());
            DragPieceTo(driver, *wrong, CentreOf(holder.GetNode()));
            driver.Wait(0.2);
            driver.Stage("04-wrong-piece");
            driver.Wait(0.8);
            // Both halves matter: the piece must be back within 2 units of its peg, and the holder
            // must still be empty for the right piece that follows.
            if (glm::length(CentreOf(wrong->GetNode()) - home) > 2 || holder.IsPiecePlaced()) {
                return Fail("a piece of another kind was not sent back to the wall");
            }
            mistakeMade = true;
        }
        DragPieceTo(driver, *right, CentreOf(holder.GetNode()));
        if (!holder.IsPiecePlaced()) {
            return Fail("the holder did not take a piece of its kind");
        }
        ++loaded;
        if (loaded == 2) {
            driver.Stage("05-loading");
        }
    }
    if (!mistakeMade) {
        return Fail("no mistake could be made at the wall");
    }
    return true;
}

// Presses a button for each piece that comes onto the machine and appends the colour the piece
// then has to painted. As at the truck, the shop decides when the stage is over.
bool PaintEveryPiece(Driver& driver, std::vector<CarPartColor>& painted) {
    CarShopManager& shop = *CarShopManager::Instance();
    CarColoringManager& machine = *CarColoringManager::Instance();
    if (!driver.WaitUntil([&] { return shop.CurrentShopPart() == PartOfShop::Part3; }, 15)) {
        return Fail("the truck did not drive to the colour machine");
    }
    auto* radio = driver.Find("Shop/Radio")
                      ? driver.Find("Shop/Radio")->GetComponent<Minigames::MusicPlayer>()
                      : nullptr;
    if (!radio || radio->IsMusicPlaying()) {
        return Fail("the radio still played after the stage changed");
    }
    // The order is tied to the values of CarPartColor: the button at index i must give the colour
    // with value i + 1. So Purple at index 0 is checked against value 1, and Red at index 5
    // against value 6. Reordering either side breaks the check below.
    const char* buttons[] = {"Purple", "Blue", "Green", "Yellow", "Orange", "Red"};
    int coloured = 0;
    while (shop.CurrentShopPart() == PartOfShop::Part3) {
        if (!driver.WaitUntil(
                [&] {
                    return shop.CurrentShopPart() != PartOfShop::Part3 ||
                           (machine.IsPartPlacedOnMachine() && !machine.IsButtonPressed());
                },
                12)) {
            // Running out of time is not always a failure. When no pieces are left and the button
            // is still down, no further piece will come and the stage is done.
            if (machine.IsButtonPressed() && machine.PartsLeft() == 0) {
                break;  // the last piece is on its way out
            }
            return Fail("no piece came onto the colour machine");
        }
        if (shop.CurrentShopPart() != PartOfShop::Part3) {
            break;
        }
        // Steps by 5 modulo 6, which share no factor, so six pieces in a row get six different
        // buttons. With seed 2 the indices run 2, 1, 0, 5, 4, 3, starting at Green.
        int colour = (coloured * 5 + static_cast<int>(driver.Options().seed)) % 6;
        if (coloured == 0) {
            driver.Wait(0.6);
            driver.Stage("06-piece-on-the-belt");
        }
        // Taken before the tap, so that the colour is checked on the piece that was on the machine
        // when the button was pressed, even if the machine has moved on after the wait.
        CarPartBase* piece = machine.CurrentPart();
        driver.Tap(fmt::format("Shop/Hall/Stage3/Machine/Buttons/{}/Button", buttons[colour]));
        driver.Wait(0.75);
        if (coloured == 0) {
            driver.Stage("07-painting");
        }
        if (!piece || piece->GetPartColor() != static_cast<CarPartColor>(colour + 1)) {
            return Fail("the piece did not take the colour of its button");
        }
        painted.push_back(piece->GetPartColor());
        ++coloured;
        // After the last piece the loop can end here at once, instead of spending the limit of 12
        // waiting for another.
        if (machine.PartsLeft() == 0 && machine.IsButtonPressed()) {
            break;
        }
    }
    return true;
}

// Fills every step of the plan with pieces from the floor. On success, colours holds the finished
// car's colours in the plan's order and type its model; both mean nothing if the result is false.
bool BuildTheCar(Driver& driver, std::vector<CarPartColor>& colours, CarType& type) {
    CarShopManager& shop = *CarShopManager::Instance();
    CarAssemblyManager& assembly = *CarAssemblyManager::Instance();
    if (!driver.WaitUntil([&] { return shop.CurrentShopPart() == PartOfShop::Part4; }, 15)) {
        return Fail("the shop did not move on to the assembly");
    }
    if (!driver.WaitUntil(
            [&] {
                return assembly.CurrentPlan() && !assembly.CurrentHolderspots().empty() &&
                       assembly.CurrentHolderspots()[0]->GetNode().ActiveInHierarchy();
            },
            10)) {
        return Fail("the plan did not show its first places");
    }
    driver.Wait(3.5);  // the pan and the mice walking over
    driver.Stage("08-assembly");
    CarAssemblyPlan& plan = *assembly.CurrentPlan();
    type = plan.GetCarType();
    bool dropped = false;
    int placed = 0;
    while (plan.CurrentPartsIndex() < plan.StepCount()) {
        // Asked for again each round because the places on offer change as pieces go in. The first
        // one is always filled next.
        auto holders = assembly.CurrentHolderspots();
        if (holders.empty()) {
            return Fail("a step of the plan has no place left");
        }
        CarPartHolderspot& holder = *holders.front();
        CarPartBase* piece = nullptr;
        // Takes the first loose piece of the right kind, whatever its colour. Where pieces share a
        // kind, the order of painting therefore doesn't tell which colour ends up where, and the
        // colours are read from the finished plan instead.
        for (auto& link : CarPartsManager::Instance()->GetAllCarParts()) {
            CarPartBase* part = link.Get();
            if (part && !part->IsOnDropspot() && part->IsInteractive() &&
                part->GetPartType() == holder.GetPartType()) {
                piece = part;
                break;
            }
        }
        if (!piece) {
            return Fail("no piece on the floor fits the plan");
        }
        // Done once, with the first piece. The same piece is then picked up again and placed,
        // which also shows that one lying on the floor can still be used.
        if (!dropped) {
            // Let go over the floor, a piece falls and lies where it landed.
            glm::vec2 at = CentreOf(piece->GetNode());
            DragPieceTo(driver, *piece, at + glm::vec2(120, 260));
            driver.Wait(1);
            if (!piece->IsStanding()) {
                return Fail("a piece let go over the floor did not land");
            }
            dropped = true;
        }
        DragPieceTo(driver, *piece, CentreOf(holder.GetNode()));
        if (!holder.IsPiecePlaced()) {
            return Fail("a place of the plan did not take a piece of its kind");
        }
        ++placed;
        if (placed == 3) {
            driver.Stage("09-building");
        }
    }
    driver.Wait(0.3);
    // Read only after the last step, and tested before use because the plan may have no colours to
    // give.
    auto ordered = plan.GetOrderedPartsColors();
    if (!ordered) {
        return Fail("the finished plan has no colours");
    }
    colours = *ordered;
    // The saved order is the plan's, piece by piece: holder Hn got piece n of the model.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Places are numbered from 1 and the colours from 0, so colours[0] is compared with the
        // piece in H1. A missing place, an empty one and a different colour all end in the same
        // failure.
        Node* holder = plan.GetNode().FindChild(fmt::format("Holders/H{}", i + 1));
        auto* spot = holder ? holder->GetComponent<CarPartHolderspot>() : nullptr;
        if (!spot || !spot->CurrentPart() || spot->CurrentPart()->GetPartColor() != colours[i]) {
            return Fail(fmt::format(
                "the colour saved for piece {} is not the colour of the piece built there", i + 1));
        }
    }
    driver.Stage("10-car-finished");
    driver.Wait(2.2);
    driver.Stage("11-rolling-out");
    return true;
}

/// The newest car of the town, the one under the star.
Map::Car* NewestCar() {
    // Gives null both when the town has no car shop area and when no car has been made, so callers
    // must test the result. Newest is therefore never asked about an empty list.
    Map::CarShopMap* area = Map::CarShopMap::Instance();
    if (!area || area->CarsMade().empty()) {
        return nullptr;
    }
    return ShopFingers::Newest(area->CarsMade(), DataManager::carShopData());
}

/// The side view's pieces are painted in the colours of the record, piece by piece.
bool PiecesWearTheirColours(Map::Car& car, const std::vector<CarPartColor>& colours) {
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // The car's own piece: cars of a model share their names, so a path from the root would find
        // the first car's.
        Node* node = car.GetNode().FindChild(fmt::format("Side/P{}", i + 1));
        auto* renderer = node ? node->GetComponent<SpriteRenderer>() : nullptr;
        // Builds the ending the sprite's name must have: a colour named Red gives "-red". The dash
        // keeps a colour from matching the tail of a longer word.
        std::string look = Enums::Name(colours[i]);
        look[0] = static_cast<char>(std::tolower(look[0]));
        // One arm of the choice is a temporary, so the result is a copy that the reference keeps
        // alive. It stays valid for the message below, and is empty when there is no renderer.
        const std::string& shown = renderer ? renderer->GetSprite().name : std::string();
        if (!renderer || !renderer->GetSprite() || !shown.ends_with("-" + look)) {
            return Fail(fmt::format("piece {} of the town's car shows '{}', not {}", i + 1, shown, look));
        }
    }
    return true;
}

// The colours are compared in order, so a car with the same colours on different pieces does not
// match. A car without a record matches nothing.
bool CarIs(Map::Car& car, CarType type, const std::vector<CarPartColor>& colours) {
    CarData* record = car.Record();
    return record && record->carType() == type && record->allPartsColors() == colours;
}

/// The car shop from the town and back: a mistake at the card, one at the
/// wall, the car built and found in the town under its star with its model
/// and every piece's colour. The seed chooses the model.
bool Play(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start in the town with --scene Map");
    }
    driver.Wait(1);
    if (!ShopFingers::EnterByTheDoor(driver, "CarShop", "car shop", "00-the-car-shop-door")) {
        return false;
    }
    // Seed 8 gives model 2, for example. The same number is the index of the card and, further
    // down, the expected value of CarType.
    int model = static_cast<int>(driver.Options().seed % 6);
    std::vector<CarPartColor> painted;
    std::vector<CarPartColor> colours;
    CarType type{};
    // Stops at the first stage that fails; that stage has already printed its reason, so nothing
    // is added here.
    if (!ChooseBlueprint(driver, model) || !LoadTheTruck(driver) || !PaintEveryPiece(driver, painted) ||
        !BuildTheCar(driver, colours, type)) {
        return false;
    }
    if (static_cast<int>(type) != model) {
        return Fail("the plan is not the model of the chosen card");
    }
    // Every sound the shop names was heard on the way.
    for (const char* sound :
         {"CarShopTakeBlueprint", "CarShopBlueprintBack", "CarShopPlaceBlueprint", "CarShopTruckStart",
          "CarShopTakePart", "CarShopPartBack", "CarShopPartIn", "CarShopColorPress", "CarShopPartPlaced",
          "CarShopCarFinished", "CarShopArm", "CarShopPlatform", "ZaruzTap", "ZaruzClapping",
          "ZaruzCelebrate", "ZaruzWrong", "ZaruzCorrect", "ZerezTap"}) {
        bool heard = false;
        for (const std::string& played : driver.SoundsHeard()) {
            // Accepts the bare name or the name followed by a slash and more. "ZaruzTap/1" would
            // count for ZaruzTap, while a longer name that merely starts the same way would not.
            heard = heard || played.rfind(std::string(sound) + "/", 0) == 0 || played == sound;
        }
        if (!heard) {
            return Fail(std::string("the sound ") + sound + " was never heard");
        }
    }
    // Nothing is tapped to leave: the finished car must bring the town back by itself.
    if (!driver.WaitForScene("Map", 15)) {
        return Fail("the town did not open after the car was built");
    }
    driver.Wait(1.5);
    Map::Car* car = NewestCar();
    if (!car || !CarIs(*car, type, colours)) {
        return Fail("the town has no car of that model and those colours");
    }
    // Aims half a unit above the car's own position, and the wait lets the view settle before the
    // picture is taken.
    glm::vec2 at = glm::vec2(car->GetNode().WorldPosition());
    ShopFingers::TurnCameraTo({at.x, at.y + 0.5f});
    driver.Wait(2.5);
    driver.Stage("12-car-in-the-town");
    // Each piece of the town's car wears its colour from the shop.
    if (!PiecesWearTheirColours(*car, colours)) {
        return false;
    }
    return true;
}

/// The town started again on the saves the car shop left: the car is still there.
bool PlayAgain(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1);
    auto& records = DataManager::LoadAllCarData();
    if (records.empty() || !records[0]) {
        return Fail("after a restart there is no car saved");
    }
    // The colours of the first run are not known in this one, so the saved record is the only
    // measure. An empty list of colours is refused, because the piece check would loop over
    // nothing and pass.
    Map::Car* car = NewestCar();
    if (!car || !car->Record() || car->Record()->allPartsColors().empty()) {
        return Fail("after a restart the town shows no car");
    }
    glm::vec2 at = glm::vec2(car->GetNode().WorldPosition());
    ShopFingers::TurnCameraTo({at.x, at.y + 0.5f});
    driver.Wait(0.4);
    driver.Stage("01-car-still-in-the-town");
    if (!PiecesWearTheirColours(*car, car->Record()->allPartsColors())) {
        return false;
    }
    return true;
}

}  // namespace

// Two separate names, because the town has to be started again between them: CarShopAgain depends
// on the saves a CarShop run leaves.
void RegisterCarShopPlayer() {
    Players::Register("CarShop", Play);
    Players::Register("CarShopAgain", PlayAgain);
}

}  // namespace Tolvo::Drive
