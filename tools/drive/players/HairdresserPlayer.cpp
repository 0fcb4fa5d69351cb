#include "tools/drive/players/HairdresserPlayer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "minigames/hairdresser/HairArea.h"
#include "minigames/hairdresser/HairdresserManager.h"
#include "minigames/hairdresser/Hairstyle.h"
#include "minigames/hairdresser/PetalHair.h"
#include "minigames/hairdresser/PetalPlacesManager.h"
#include "minigames/hairdresser/PetalsSpawnspot.h"
#include "minigames/kit/MusicPlayer.h"
#include "save/DataManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/players/ShopFingers.h"
#include "town/creations/CustomerHairstyle.h"
#include "town/shops/HairdresserMap.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace Tolvo::Drive {

using namespace Engine;
using namespace Minigames::Hairdresser;

namespace {

constexpr const char* shop = "Salon";
/// Petals and coins ride this far above the finger, in window pixels.
constexpr float petalRide = 50;
constexpr float coinRide = 70;
/// Town units a petal may lie from where it lay on the salon's head.
constexpr float placeTolerance = 0.02f;
constexpr float angleTolerance = 0.5f;  // degrees
/// Town units a new customer may stand from its seat (it steps down a little).
constexpr float seatTolerance = 0.05f;
constexpr int seatCount = 4;

bool Fail(const std::string& why) {
    std::cerr << "Hairdresser: " << why << "\n";
    return false;
}

glm::vec2 At(const Node& node) {
    return glm::vec2(node.WorldPosition());
}

/// How a petal or twin lay on the salon's head, as the town shows it.
struct Laid {
    glm::vec2 place;  // town units on the head: canvas units / 100
    float angle;      // degrees
};

/// The salon canvas's scale: world units a canvas unit.
float CanvasScale(Driver& driver) {
    Node* salon = driver.Find(shop);
    return salon ? salon->LocalScale().x : 1;
}

/// Drags a card, first beside the holder (it goes home), then onto it.
bool ChooseCard(Driver& driver, HairstylePattern kind) {
    const std::string card =
        std::string(shop) + "/Stage/Cards/Home" + std::to_string(static_cast<int>(kind) + 1) + "/Card";
    Node* cardNode = driver.Find(card);
    Node* holder = driver.Find(std::string(shop) + "/Stage/Holder");
    if (!cardNode || !holder) {
        return Fail("no cards or no holder");
    }
    glm::vec2 home = At(*cardNode);
    const float scale = CanvasScale(driver);
    driver.DragAt(ShopFingers::WindowOf(home),
                  ShopFingers::WindowOf(At(*holder) + glm::vec2(900, 100) * scale), 0.6f);
    driver.Wait(1);
    if (glm::length(At(*cardNode) - home) > 1) {
        return Fail("a card let go beside the holder did not go home");
    }
    driver.DragAt(ShopFingers::WindowOf(home), ShopFingers::WindowOf(At(*holder)), 0.6f);
    driver.Wait(0.2);
    HairdresserManager* manager = HairdresserManager::Instance();
    if (!manager || manager->SelectedHairstyle() != cardNode->GetComponent<Hairstyle>()) {
        return Fail("the card laid on the holder was not chosen");
    }
    if (!ShopFingers::HeardStartingWith(driver, 0, "HairdresserCardPlaced")) {
        return Fail("the card landed on the holder without its sound");
    }
    driver.Stage("03-card-on-holder");
    driver.Wait(1.6);
    driver.Stage("04-stage-changing");
    driver.Wait(3.4);
    return true;
}

/// The stack that holds petals of a kind, if any.
PetalsSpawnspot* StackOf(PetalHairType kind) {
    HairdresserManager* manager = HairdresserManager::Instance();
    Node* shelf = manager ? manager->GetScene().Find(std::string(shop) + "/PetalShelf") : nullptr;
    auto* places = shelf ? shelf->GetComponent<PetalPlacesManager>() : nullptr;
    if (!places) {
        return nullptr;
    }
    for (const Ref<PetalsSpawnspot>& stack : places->AllSpawnspots()) {
        if (stack && !stack->SpawnedPetals().empty() && stack->SpawnedPetals().front()->typeOf == kind) {
            return stack.Get();
        }
    }
    return nullptr;
}

/// Carries the top petal of a stack so that it is let go at an angle of
/// the head (degrees from straight up, positive to the left).
void CarryPetal(Driver& driver, PetalsSpawnspot& stack, HairArea& area, float angle) {
    const float theta = glm::radians(angle + 90);
    glm::vec2 to = area.HeadCentre() + area.SnapRadius() * glm::vec2(std::cos(theta), std::sin(theta));
    driver.DragAt(ShopFingers::WindowOf(At(stack.GetNode())),
                  ShopFingers::WindowOf(to - glm::vec2(0, petalRide)), 0.5f);
    driver.Wait(0.4);
}

/// A pattern card refuses a petal of another kind than its angle wants, and
/// Duvev grumbles; the free card takes any kind, so there a petal let go on
/// the mirror of a filled angle is refused.
bool MakeAMistake(Driver& driver, HairArea& area, const std::vector<float>& angles) {
    size_t heard = driver.SoundsHeard().size();
    const int placed = area.NumberOfPetalsPlaced();
    PetalsSpawnspot* stack = nullptr;
    float at = 0;
    if (area.CurrentHairstylePattern() != HairstylePattern::Free) {
        // The second angle wants another kind than the first.
        const PetalHairType wanted = area.RequiredPattern().at(1);
        stack = StackOf(area.RequiredPattern().at(0) == wanted ? area.RequiredPattern().at(2)
                                                               : area.RequiredPattern().at(0));
        at = angles.at(1);
    } else {
        stack = StackOf(static_cast<PetalHairType>(1));
        at = -angles.at(0);  // the first angle, mirrored: its slot is filled
    }
    if (!stack) {
        return Fail("no stack for the mistake");
    }
    const int waiting = stack->WaitingCount();
    CarryPetal(driver, *stack, area, at);
    if (area.NumberOfPetalsPlaced() != placed || stack->WaitingCount() != waiting) {
        return Fail("a petal that does not belong there was not sent back to its stack");
    }
    if (!ShopFingers::HeardStartingWith(driver, heard, "DuvevWrong")) {
        return Fail("Duvev did not grumble at a refused petal");
    }
    driver.Wait(0.2);
    driver.Stage("06-petal-refused");
    return true;
}

/// The kind to lay at angle slot k: the pattern's, or for the free card the
/// kind of stack k.
PetalsSpawnspot* StackForSlot(HairArea& area, size_t slot) {
    if (area.CurrentHairstylePattern() != HairstylePattern::Free) {
        return StackOf(area.RequiredPattern().at(slot));
    }
    return StackOf(static_cast<PetalHairType>(slot));
}

Map::CustomerHairstyle* NewestCustomer() {
    Map::HairdresserMap* area = Map::HairdresserMap::Instance();
    if (!area || area->HairstylesMade().empty()) {
        return nullptr;
    }
    return ShopFingers::Newest(area->HairstylesMade(), DataManager::hairdresserData());
}

/// The town's customer wears each petal and twin where and how it lay.
bool ShowsAsLaid(Map::CustomerHairstyle& customer, const std::vector<Laid>& laid, const std::string& when) {
    Node* petals = customer.GetNode().FindChild("Petals");
    if (!petals) {
        return Fail("the town's customer has no petals " + when);
    }
    for (size_t i = 0; i < laid.size(); ++i) {
        Node* petal = petals->FindChild("Petal" + std::to_string(i + 1));
        if (!petal || !petal->ActiveSelf()) {
            return Fail("petal " + std::to_string(i + 1) + " is missing from the town's customer " + when);
        }
        glm::vec2 place = glm::vec2(petal->LocalPosition());
        if (glm::length(place - laid[i].place) > placeTolerance ||
            ShopFingers::AngleApart(petal->WorldAngle(), laid[i].angle) > angleTolerance) {
            return Fail("petal " + std::to_string(i + 1) + " does not lie as it lay on the head " + when);
        }
    }
    if (customer.Record()->allPetalsPositions().size() != laid.size()) {
        return Fail("the customer's record does not hold every petal and twin " + when);
    }
    return true;
}

void LookAt(Map::CustomerHairstyle& customer) {
    ShopFingers::TurnCameraTo({At(customer.GetNode()) + glm::vec2(0, 0.8f)});
}

bool Play(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1.5);
    const int seat = DataManager::LoadHairdresserSeat(seatCount);
    if (!ShopFingers::EnterByTheDoor(driver, "Hairdresser", "hairdresser", "01-town-hairdresser")) {
        return false;
    }
    driver.Wait(2.5);
    driver.Stage("02-cards");
    if (!ShopFingers::HeardStartingWith(driver, 0, "HairdresserCardsIn")) {
        return Fail("the cards slid in without their sound");
    }
    // The radio plays its tune, and switched off again the salon's own.
    driver.Tap(std::string(shop) + "/Radio/Button");
    driver.Wait(0.3);
    auto* radio = driver.Find(std::string(shop) + "/Radio")->GetComponent<Minigames::MusicPlayer>();
    if (!radio || !radio->IsMusicPlaying()) {
        return Fail("the radio did not switch on");
    }
    driver.Tap(std::string(shop) + "/Radio/Button");
    driver.Wait(0.3);
    if (radio->IsMusicPlaying()) {
        return Fail("the radio did not switch off");
    }
    size_t beforeTap = driver.SoundsHeard().size();
    driver.Tap(std::string(shop) + "/Duvev");
    driver.Wait(0.5);
    if (!ShopFingers::HeardStartingWith(driver, beforeTap, "DuvevTouch")) {
        return Fail("a tap on Duvev did not make him answer");
    }
    const auto kind = static_cast<HairstylePattern>(driver.Options().seed % hairstylePatternCount);
    if (!ChooseCard(driver, kind)) {
        return false;
    }
    driver.Stage("05-mirror");
    if (!ShopFingers::HeardStartingWith(driver, 0, "HairdresserStageChange")) {
        return Fail("the salon changed over to the mirror without its sound");
    }
    Node* glass = driver.Find(std::string(shop) + "/Mirror/Glass");
    HairArea* area = glass ? glass->GetComponent<HairArea>() : nullptr;
    if (!area || !driver.IsShown(std::string(shop) + "/Mirror")) {
        return Fail("the mirror did not open");
    }
    const std::vector<float>& angles = HairArea::PetalPositionAngles(kind);
    size_t heard = driver.SoundsHeard().size();

    // The first petal on the left, then the mistake, then the rest, every
    // other one on the right so that both sides are filled by hand.
    for (size_t slot = 0; slot < angles.size(); ++slot) {
        PetalsSpawnspot* stack = StackForSlot(*area, slot);
        if (!stack) {
            return Fail("no stack with the petals for angle " + std::to_string(angles[slot]));
        }
        const float side = slot % 2 == 0 ? 1.0f : -1.0f;
        CarryPetal(driver, *stack, *area, side * angles[slot]);
        if (area->NumberOfPetalsPlaced() != static_cast<int>(slot) + 1) {
            return Fail("the petal for angle " + std::to_string(angles[slot]) + " did not stay on the head");
        }
        if (slot == 0 && !MakeAMistake(driver, *area, angles)) {
            return false;
        }
        if (slot == angles.size() / 2) {
            driver.Stage("07-half-a-hairstyle");
        }
    }
    driver.Wait(0.1);
    if (!ShopFingers::HeardStartingWith(driver, heard, "HairdresserPetal") ||
        !ShopFingers::HeardStartingWith(driver, heard, "DuvevHappy")) {
        return Fail("the petals landed without their sound or Duvev's cheer");
    }
    if (!ShopFingers::HeardStartingWith(driver, heard, "HairdresserDone")) {
        return Fail("the finished hairstyle made no sound");
    }
    driver.Wait(0.8);
    driver.Stage("08-splash");
    if (!driver.WaitUntil([&] { return driver.IsShown(std::string(shop) + "/CashMachine"); }, 8)) {
        return Fail("the till's badge did not come after the finished hairstyle");
    }
    driver.Wait(0.3);
    driver.Stage("09-celebration");
    driver.Wait(3);

    // Where each petal and twin lies on the head, as the town will show it.
    std::vector<Laid> laid;
    Node* head = area->GetCustomerTransform();
    for (const Ref<PetalHair>& petal : area->PlacedPetals()) {
        laid.push_back(
            {head->InverseTransformPoint(At(petal->GetNode())) / 100.0f, petal->GetNode().WorldAngle()});
    }
    for (const Ref<PetalHair>& petal : area->PlacedPetals()) {
        Node* twin = petal->OppositePetal();
        laid.push_back({head->InverseTransformPoint(At(*twin)) / 100.0f, twin->WorldAngle()});
    }
    if (laid.size() != 2 * angles.size()) {
        return Fail("the head does not hold a petal and a twin at every angle");
    }
    if (!ShopFingers::PayAtTheTill(driver, "Hairdresser", shop, "10-till", "11-paid", coinRide)) {
        return false;
    }
    if (!driver.WaitForScene("Map", 8)) {
        return Fail("the payment did not open the town");
    }
    driver.Wait(2.5);
    Map::CustomerHairstyle* customer = NewestCustomer();
    if (!customer) {
        return Fail("no customer in the town");
    }
    Node* seatNode = driver.Find("SalonGarden/Seat" + std::to_string(seat + 1));
    if (!seatNode || glm::length(At(customer->GetNode()) - At(*seatNode)) > seatTolerance) {
        return Fail("the customer does not sit on the next seat");
    }
    if (!ShowsAsLaid(*customer, laid, "in the town")) {
        return false;
    }
    LookAt(*customer);
    driver.Wait(0.2);
    driver.Stage("12-customer-in-the-town");

    // The scissors on the salon garden's sign snip when tapped.
    size_t beforeSign = driver.SoundsHeard().size();
    driver.Tap("SalonGarden/Sign/Scissors");
    driver.Wait(0.3);
    if (!ShopFingers::HeardStartingWith(driver, beforeSign, "TownScissors")) {
        return Fail("the scissors did not snip with their sound");
    }
    // Lifted, the customer chirps its own voice; under a hair dryer the dryer starts.
    Node* dryer = driver.Find("SalonGarden/HairDryer1");
    if (!dryer) {
        return Fail("no hair dryer in the salon garden");
    }
    auto toWindow = [](glm::vec2 world) {
        return Renderer::Get()->ScreenToWindow(Camera::Main()->WorldToScreenPoint(world));
    };
    // Whatever the monkey or an earlier visit left over the customer is carried off first.
    glm::vec2 lifted = At(customer->GetNode()) + glm::vec2(0, 0.5f);
    if (!ShopFingers::CarryAsideFrom(driver, customer->GetNode(),
                                     Camera::Main()->WorldToScreenPoint(lifted))) {
        return Fail("something stays over the customer in the town");
    }
    size_t beforeDrag = driver.SoundsHeard().size();
    driver.DragAt(toWindow(lifted), toWindow(At(*dryer) + glm::vec2(0, 0.5f)), 0.8f);
    driver.Wait(0.5);
    if (!ShopFingers::HeardStartingWith(driver, beforeDrag, "TownCustomer") ||
        !ShopFingers::HeardStartingWith(driver, beforeDrag, "TownHairDryer")) {
        return Fail("the customer under the hair dryer did not chirp or start it");
    }
    driver.Stage("13-under-the-dryer");
    if (!ShowsAsLaid(*customer, laid, "under the hair dryer")) {
        return false;
    }

    // Opened again, the town shows the customer as before.
    SceneManager::Get().LoadNow("Map");
    driver.Wait(1);
    customer = NewestCustomer();
    if (!customer || !ShowsAsLaid(*customer, laid, "after the town opened again")) {
        return Fail("the customer was not there again");
    }
    return true;
}

/// The town started again in a new process on the saves a run of the
/// Hairdresser player left: the customer stands wearing every petal and twin.
bool PlayAgain(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1);
    Map::CustomerHairstyle* customer = NewestCustomer();
    if (!customer) {
        return Fail("after a restart there is no customer in the town");
    }
    const HairstyleData& record = *customer->Record();
    std::vector<Laid> laid;
    for (size_t i = 0; i < record.allPetalsPositions().size(); ++i) {
        const glm::quat& turn = record.allPetalsRotations()[i];
        laid.push_back({record.allPetalsPositions()[i], glm::degrees(2 * std::atan2(turn.z, turn.w))});
    }
    if (laid.empty() || laid.size() != 2 * record.allPetalHairTypes().size() ||
        !ShowsAsLaid(*customer, laid, "after a restart")) {
        return Fail("after a restart the customer does not wear its petals");
    }
    LookAt(*customer);
    driver.Wait(0.2);
    driver.Stage("01-customer-after-a-restart");
    return true;
}

}  // namespace

void RegisterHairdresserPlayer() {
    Players::Register("Hairdresser", Play);
    Players::Register("HairdresserAgain", PlayAgain);
}

}  // namespace Tolvo::Drive
