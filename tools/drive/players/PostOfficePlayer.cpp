#include "tools/drive/players/PostOfficePlayer.h"

#include "engine/scene/Node.h"
#include "minigames/postoffice/PackageBase.h"
#include "minigames/postoffice/PackageSpawnspot.h"
#include "minigames/postoffice/PackageStagespot.h"
#include "minigames/postoffice/PostOfficeManager.h"
#include "minigames/postoffice/Zezi.h"
#include "tools/drive/Driver.h"
#include "tools/drive/players/ShopFingers.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>

namespace Tolvo::Drive {

using namespace Engine;
using namespace Minigames::PostOffice;
using ShopFingers::CentreOf;
using ShopFingers::DragPieceTo;
using ShopFingers::HeardStartingWith;

namespace {

constexpr const char* shop = "Office";
constexpr double landingSeconds = 3;  // a dropped round has come to rest
const char* const slotNames[] = {"SlotTriangle", "SlotSquare", "SlotCircle"};

bool Fail(const std::string& why) {
    std::cerr << "PostOffice: " << why << "\n";
    return false;
}

std::string Path(const std::string& rest) {
    return std::string(shop) + "/" + rest;
}

PostOfficeManager& Manager() {
    return *PostOfficeManager::Instance();
}

Node& SlotOf(Driver& driver, PackageType shape) {
    return *driver.Find(Path("Slots/") + slotNames[static_cast<int>(shape)]);
}

/// The round's parcels still lying about, the one drawn on top first, so
/// that the finger always finds the parcel it aims at.
std::vector<PackageBase*> ParcelsLeft() {
    std::vector<PackageBase*> left;
    for (const Ref<PackageSpawnspot>& spot : Manager().CurrentSpawnspots()) {
        PackageBase* parcel = spot ? spot->SpawnedPackage() : nullptr;
        if (parcel && parcel->GetNode().ActiveInHierarchy()) {
            left.push_back(parcel);
        }
    }
    std::sort(left.begin(), left.end(), [](PackageBase* a, PackageBase* b) {
        return a->GetNode().Parent()->SiblingIndex() > b->GetNode().Parent()->SiblingIndex();
    });
    return left;
}

/// Taps Zezi and a slot once she stands at her place.
bool Greet(Driver& driver) {
    Zezi* zezi = Manager().ScriptZezi();
    if (!zezi || !driver.WaitUntil([&] { return zezi->HasArrived(); }, 12)) {
        return Fail("Zezi did not arrive at her place");
    }
    driver.Stage("03-zezi-arrived");
    size_t heard = driver.SoundsHeard().size();
    // Her head, above any parcel that landed at her feet.
    auto corners = zezi->GetNode().WorldCorners();
    driver.TapAt(ShopFingers::WindowOf(glm::mix(corners[0], corners[2], glm::vec2(0.5f, 0.8f))));
    driver.Wait(0.4);
    if (!HeardStartingWith(driver, heard, "TappingZezi")) {
        return Fail("a tap on Zezi made no sound");
    }
    driver.Stage("04-zezi-tapped");
    driver.Tap(Path("Slots/SlotSquare"));
    driver.Wait(0.2);
    driver.Stage("05-slot-giggles");
    driver.Wait(1);
    return true;
}

/// The mistake: a parcel offered to a slot of another shape is refused and
/// falls again from where it was let go.
bool OfferToTheWrongSlot(Driver& driver) {
    std::vector<PackageBase*> left = ParcelsLeft();
    if (left.empty()) {
        return Fail("no parcel lay on the floor in the first round");
    }
    PackageBase& parcel = *left.front();
    const auto wrong = static_cast<PackageType>((static_cast<int>(parcel.TypeOf()) + 1) % 3);
    size_t heard = driver.SoundsHeard().size();
    const glm::vec2 from = CentreOf(parcel.GetNode());
    const glm::vec2 to = CentreOf(SlotOf(driver, wrong));
    const glm::vec2 finger = to - glm::vec2(0, parcel.DragPositionYOffset() + parcel.RaycastMovementY());
    driver.Down(1, ShopFingers::WindowOf(from));
    for (int step = 1; step <= 10; ++step) {
        driver.Move(1, ShopFingers::WindowOf(from + (finger - from) * (step / 10.0f)));
        driver.Wait(0.05);
    }
    driver.Wait(0.2);
    driver.Stage("06-slot-frets-at-a-wrong-parcel");
    driver.Up(1);
    driver.Wait(0.15);
    if (!parcel.GetNode().ActiveInHierarchy() || Manager().PackageAcceptedCount() != 0 ||
        !parcel.IsFalling()) {
        return Fail("a parcel let go on a slot of another shape was taken or did not fall again");
    }
    if (!HeardStartingWith(driver, heard, "PostSlotWrong") ||
        !HeardStartingWith(driver, heard, "ZeziWrong")) {
        return Fail("a refused parcel was not answered by the slot and Zezi");
    }
    driver.Stage("07-wrong-parcel-falls");
    driver.Wait(landingSeconds);
    return true;
}

/// Posts every parcel of the round in the slot of its shape.
bool SortTheRound(Driver& driver, const std::string& halfway) {
    const int round = static_cast<int>(Manager().CurrentRound());
    const size_t count = Manager().CurrentSpawnspots().size();
    size_t posted = 0;
    size_t heard = driver.SoundsHeard().size();
    while (posted < count) {
        std::vector<PackageBase*> left = ParcelsLeft();
        if (left.empty()) {
            return Fail("a parcel of the round went missing");
        }
        PackageBase& parcel = *left.front();
        DragPieceTo(driver, parcel, CentreOf(SlotOf(driver, parcel.TypeOf())));
        if (parcel.GetNode().ActiveInHierarchy()) {
            return Fail(
                fmt::format("a parcel let go on the slot of its shape was not taken (round {})", round + 1));
        }
        ++posted;
        if (posted == count / 2) {
            driver.Stage(halfway);
        }
        if (posted < count && static_cast<int>(Manager().CurrentRound()) != round) {
            return Fail("the round ended before all its parcels were posted");
        }
    }
    if (!HeardStartingWith(driver, heard, "PostSlotRight") ||
        !HeardStartingWith(driver, heard, "ZeziHappy")) {
        return Fail("posted parcels were not cheered by the slot and Zezi");
    }
    return true;
}

bool Sort(Driver& driver) {
    size_t heard = driver.SoundsHeard().size();
    if (!Greet(driver)) {
        return false;
    }
    if (!OfferToTheWrongSlot(driver) || !SortTheRound(driver, "08-first-round-half")) {
        return false;
    }
    if (Manager().CurrentRound() != PostOfficeManager::RoundNames::Second ||
        Manager().CurrentSpawnspots().size() != 9) {
        return Fail("the first round's three parcels did not bring nine more");
    }
    driver.Wait(0.8);
    driver.Stage("09-second-round-falls");
    driver.Wait(landingSeconds);
    driver.Stage("10-second-round-landed");
    if (!SortTheRound(driver, "11-second-round-half")) {
        return false;
    }
    if (!Manager().IsSortingOver()) {
        return Fail("the last parcel did not end the sorting");
    }
    driver.Wait(1.2);
    driver.Stage("12-zezi-runs-to-the-car");
    driver.Wait(1.6);
    driver.Stage("13-end-panel");
    driver.Wait(1.5);
    driver.Stage("14-car-drives-off");
    for (const char* group : {"ZeziWalks", "ZeziShocked", "TappingZezi", "ZeziHappy", "ZeziWrong",
                              "ZeziCelebration", "ZeziRuns", "PostParcelDrop", "PostSlotRight",
                              "PostSlotWrong", "PostAllPlaced", "PostCarDrive", "PostCarCheer"}) {
        if (!HeardStartingWith(driver, heard, group)) {
            return Fail(std::string("the visit went by without the sound ") + group);
        }
    }
    return true;
}

bool Play(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1.5);
    if (!ShopFingers::EnterByTheDoor(driver, "PostOffice", "post office", "01-town-post-office")) {
        return false;
    }
    driver.Wait(1.5);
    driver.Stage("02-zezi-walks-in");
    if (!Sort(driver)) {
        return false;
    }
    if (!driver.WaitUntil([&] { return driver.SceneName() == "Map"; }, 10)) {
        return Fail("the car's drive did not open the town");
    }
    driver.Wait(2.5);
    return true;
}

bool PlayAgain(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1);
    return true;
}

}  // namespace

void RegisterPostOfficePlayer() {
    Players::Register("PostOffice", Play);
    Players::Register("PostOfficeAgain", PlayAgain);
}

}  // namespace Tolvo::Drive
