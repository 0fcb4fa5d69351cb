#include "tools/drive/players/PostOfficePlayer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "minigames/postoffice/PackageBase.h"
#include "minigames/postoffice/PackageSpawnspot.h"
#include "minigames/postoffice/PackageStagespot.h"
#include "minigames/postoffice/PostOfficeManager.h"
#include "minigames/postoffice/Zezi.h"
#include "save/DataManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/players/ShopFingers.h"
#include "town/objects/MovableObject.h"
#include "town/objects/StandingObject.h"
#include "town/post/Package.h"
#include "town/post/PostBoxspot.h"
#include "town/post/PostCar.h"
#include "town/shops/PostOfficeMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <vector>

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

/// Carries a parcel over a slot's hole and holds it there, pictured as
/// `stage`, then lets go.
void HoldOverSlot(Driver& driver, PackageBase& parcel, PackageType slot, const std::string& stage) {
    const glm::vec2 from = CentreOf(parcel.GetNode());
    const glm::vec2 to = CentreOf(SlotOf(driver, slot)) - glm::vec2(0, 40);
    const glm::vec2 finger = to - glm::vec2(0, parcel.DragPositionYOffset() + parcel.RaycastMovementY());
    driver.Down(1, ShopFingers::WindowOf(from));
    for (int step = 1; step <= 10; ++step) {
        driver.Move(1, ShopFingers::WindowOf(from + (finger - from) * (static_cast<float>(step) / 10.0f)));
        driver.Wait(0.05);
    }
    driver.Wait(0.3);
    driver.Stage(stage);
    driver.Up(1);
    driver.Wait(0.15);
}

/// The mistake: a parcel offered to a slot of another shape is refused and
/// falls again from where it was let go; then one is held over its own
/// slot, which beams at it and swallows it.
bool OfferToTheWrongSlot(Driver& driver) {
    std::vector<PackageBase*> left = ParcelsLeft();
    if (left.empty()) {
        return Fail("no parcel lay on the floor in the first round");
    }
    PackageBase& parcel = *left.front();
    const auto wrong = static_cast<PackageType>((static_cast<int>(parcel.TypeOf()) + 1) % 3);
    size_t heard = driver.SoundsHeard().size();
    HoldOverSlot(driver, parcel, wrong, "06-slot-frets-at-a-wrong-parcel");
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
    PackageBase& right = *ParcelsLeft().front();
    HoldOverSlot(driver, right, right.TypeOf(), "08-slot-beams-at-its-shape");
    if (right.GetNode().ActiveInHierarchy() || Manager().PackageAcceptedCount() != 1) {
        return Fail("a parcel let go over the slot of its shape was not taken");
    }
    driver.Wait(0.3);
    driver.Stage("09-slot-gulps-it-down");
    return true;
}

/// Posts every parcel left in the round in the slot of its shape.
bool SortTheRound(Driver& driver, const std::string& halfway) {
    const int round = static_cast<int>(Manager().CurrentRound());
    const size_t count = ParcelsLeft().size();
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
    if (!OfferToTheWrongSlot(driver) || !SortTheRound(driver, "10-first-round-half")) {
        return false;
    }
    if (Manager().CurrentRound() != PostOfficeManager::RoundNames::Second ||
        Manager().CurrentSpawnspots().size() != 9) {
        return Fail("the first round's three parcels did not bring nine more");
    }
    driver.Wait(0.8);
    driver.Stage("11-second-round-falls");
    driver.Wait(landingSeconds);
    driver.Stage("12-second-round-landed");
    if (!SortTheRound(driver, "13-second-round-half")) {
        return false;
    }
    if (!Manager().IsSortingOver()) {
        return Fail("the last parcel did not end the sorting");
    }
    driver.Wait(1);
    driver.Stage("14-zezi-runs-to-the-car");
    Zezi& zezi = *Manager().ScriptZezi();
    if (!driver.WaitUntil([&] { return zezi.GetNode().Parent() == Manager().GetCarSeat(); }, 4)) {
        return Fail("Zezi did not get into the post car");
    }
    driver.Wait(0.3);
    driver.Stage("15-zezi-drives-off");
    driver.Wait(1.6);
    driver.Stage("16-end-panel");
    for (const char* group : {"ZeziWalks", "ZeziShocked", "TappingZezi", "ZeziHappy", "ZeziWrong",
                              "ZeziCelebration", "ZeziRuns", "PostParcelDrop", "PostSlotRight",
                              "PostSlotWrong", "PostAllPlaced", "PostCarDrive", "PostCarCheer"}) {
        if (!HeardStartingWith(driver, heard, group)) {
            return Fail(std::string("the visit went by without the sound ") + group);
        }
    }
    return true;
}

// The town's side: the parcel in the post car, the car, the post boxes.

constexpr float hop = 3;             // world units a parcel is carried at a time
constexpr float leastHop = 0.5f;     // world units nearer a carried parcel comes at least each hop
constexpr float stepForward = 0.4f;  // world units a hop's end moves towards the viewer, off a building
constexpr int mostSteps = 6;
constexpr float driveDistance = 1.6f;  // world units the car is driven along the road
constexpr float driveStretch = 1.5f;   // world units the finger leads the car at a time
constexpr glm::vec2 roadUp{6, -3.4f};  // on the road up beside the post office
constexpr float arrivedWithin = 0.6f;  // world units from where the car was led

/// Where a world point shows on the window.
glm::vec2 Pixel(glm::vec2 world) {
    Camera* camera = Camera::Main();
    glm::vec2 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return Renderer::Get()->ScreenToWindow(screen);
}

/// Turns the town's camera towards a point, as far as a finger could pan it.
void LookAt(Driver& driver, glm::vec2 world) {
    ShopFingers::TurnCameraTo(world + glm::vec2(0, 0.8f));
    driver.Wait(0.2);
}

Map::PostBoxspot* BoxSpot(int number) {
    for (Map::PostBoxspot* spot : SceneManager::Get().Active()->FindObjectsOfType<Map::PostBoxspot>(true)) {
        if (static_cast<int>(spot->Box()) + 1 == number) {
            return spot;
        }
    }
    return nullptr;
}

/// The middle of a box's drop place, where a parcel's foot is let go.
glm::vec2 SlotOf(Map::PostBoxspot& spot) {
    return spot.GetDropspotCollider2D()->Bounds().Center();
}

glm::vec2 FootOf(Map::Package& parcel) {
    return glm::vec2(parcel.GetNode().WorldPosition());
}

/// Whether a press at a world point reaches the parcel (the town's fixed things, such as a building
/// it lies behind, can stand over it).
bool Reaches(Map::Package& parcel, glm::vec2 world) {
    const glm::vec2 screen = Camera::Main()->WorldToScreenPoint(world);
    PointerEventData probe;
    probe.position = screen;
    std::vector<RaycastResult> results;
    EventSystem::Get().RaycastAll(probe, results);
    // The town hands a press on from a thing that stands in it to the lowest movable thing there; a
    // press whose topmost thing is of another kind (a building) stays with that.
    const Node* top = results.empty() ? nullptr : results.front().node.Get();
    if (!top || !top->GetComponentInParent<Map::StandingObject>()) {
        return false;
    }
    const Node* reached = ShopFingers::ReachedAt(screen);
    return reached && (reached == &parcel.GetNode() || parcel.GetNode().IsAncestorOf(reached));
}

/// Where a press takes the parcel: by its middle, else by any part of it that shows. A held parcel
/// follows the finger the same way wherever it was taken.
std::optional<glm::vec2> GripOf(Map::Package& parcel) {
    const glm::vec2 middle = glm::vec2(parcel.GetNode().WorldPosition()) + glm::vec2(0, 0.15f);
    if (Reaches(parcel, middle)) {
        return middle;
    }
    auto* picture = parcel.GetNode().GetComponent<SpriteRenderer>();
    if (!picture) {
        return std::nullopt;
    }
    auto [lo, hi] = picture->WorldBounds();
    for (float x : {0.15f, 0.5f, 0.85f}) {
        for (float y : {0.2f, 0.5f, 0.8f}) {
            const glm::vec2 at = lo + (hi - lo) * glm::vec2(x, y);
            if (Reaches(parcel, at)) {
                return at;
            }
        }
    }
    return std::nullopt;
}

/// Carries a parcel in hops that stay on the screen, and lets it go with its foot at `target`;
/// whatever the monkey or an earlier visit left over the parcel is carried aside before each hop. A
/// hop does not end behind one of the town's fixed things (a building), where no finger could take
/// the parcel again, but a little in front of it. False when the parcel cannot be taken or comes no
/// nearer.
bool CarryParcel(Driver& driver, Map::Package& parcel, glm::vec2 target) {
    while (true) {
        const glm::vec2 foot = FootOf(parcel);
        const glm::vec2 way = target - foot;
        const float length = glm::length(way);
        glm::vec2 next = length > hop ? foot + way / length * hop : target;
        LookAt(driver, (foot + next) / 2.0f);
        if (next != target) {
            for (int step = 0; step < mostSteps; ++step) {
                const Node* there =
                    ShopFingers::ReachedAt(Camera::Main()->WorldToScreenPoint(next + glm::vec2(0, 0.15f)));
                if (!there || there->GetComponent<Map::MovableObject>()) {
                    break;
                }
                next.y -= stepForward;
            }
        }
        const glm::vec2 middle = glm::vec2(parcel.GetNode().WorldPosition()) + glm::vec2(0, 0.15f);
        if (!ShopFingers::CarryAsideFrom(driver, parcel.GetNode(),
                                         Camera::Main()->WorldToScreenPoint(middle))) {
            return false;
        }
        LookAt(driver, (foot + next) / 2.0f);
        const std::optional<glm::vec2> grip = GripOf(parcel);
        if (!grip) {
            std::cerr << fmt::format("{} at {:.2f}, {:.2f} cannot be taken\n", parcel.GetNode().Path(),
                                     foot.x, foot.y);
            return false;
        }
        const glm::vec2 finger = next - glm::vec2(0, parcel.DragOffsetY());
        driver.DragAt(Pixel(*grip), Pixel(finger), 0.8f);
        driver.Wait(0.4);
        if (next == target || !parcel.GetNode().ActiveInHierarchy()) {
            return true;
        }
        if (glm::distance(FootOf(parcel), target) > length - leastHop) {
            std::cerr << fmt::format("{} came no nearer than {:.2f}, {:.2f} on its way to {:.2f}, {:.2f}\n",
                                     parcel.GetNode().Path(), FootOf(parcel).x, FootOf(parcel).y, target.x,
                                     target.y);
            return false;
        }
    }
}

/// Drives a car by its body towards a point on the roads, a short stretch at
/// a time, as a child's finger leads it; true when it got there.
bool DriveCar(Driver& driver, Map::PostCar& car, glm::vec2 target) {
    for (int stretch = 0; stretch < 12; ++stretch) {
        const glm::vec2 at = glm::vec2(car.GetNode().WorldPosition());
        const glm::vec2 way = target - at;
        if (glm::length(way) < arrivedWithin) {
            return true;
        }
        const glm::vec2 next =
            glm::length(way) > driveStretch ? at + way / glm::length(way) * driveStretch : target;
        LookAt(driver, at);
        // Whatever was left lying on the car is taken off first.
        ShopFingers::CarryAsideFrom(driver, car.GetNode(),
                                    Camera::Main()->WorldToScreenPoint(at + glm::vec2(0, 0.4f)));
        LookAt(driver, at);
        driver.DragAt(Pixel(at + glm::vec2(0, 0.4f)), Pixel(next - glm::vec2(0, 0.2f)), 1);
        driver.Wait(0.8);
    }
    return false;
}

Map::Package* NewestParcel(int box) {
    Map::PostOfficeMap* area = Map::PostOfficeMap::Instance();
    if (!area) {
        return nullptr;
    }
    for (const Ref<Map::Package>& parcel : area->PackagesMade()) {
        if (parcel && parcel->PostBox() == box) {
            return parcel.Get();
        }
    }
    return nullptr;
}

/// The toy of a box's parcel stands at the box's drop place.
bool ToyStandsAt(int box, int place, Map::PostBoxspot& spot, const std::string& when) {
    const auto& items = Map::PostOfficeMap::Instance()->ItemsOf(box);
    Node* toy = static_cast<std::size_t>(place - 1) < items.size() ? items[place - 1].Get() : nullptr;
    if (!toy || !toy->ActiveInHierarchy()) {
        return Fail("the toy of the opened parcel is not shown " + when);
    }
    if (glm::distance(glm::vec2(toy->WorldPosition()), spot.GetDropspotPosition()) > 0.05f) {
        return Fail("the toy of the opened parcel does not stand at its post box " + when);
    }
    return true;
}

bool Deliver(Driver& driver, int box) {
    Map::PostOfficeMap* area = Map::PostOfficeMap::Instance();
    Map::PostCar* car = area ? area->ScriptPostCar() : nullptr;
    Map::Package* parcel = NewestParcel(box);
    if (!car || !parcel) {
        return Fail("the town has no post car or no parcel for box " + std::to_string(box));
    }
    // In the car, on top of the others, under the star.
    Node* star = parcel->GetNode().FindChild("Star");
    if (!DataManager::IsPackageInCar(parcel->GetNode().Name()) ||
        !car->GetNode().IsAncestorOf(&parcel->GetNode())) {
        return Fail("the new parcel does not lie in the post car");
    }
    if (!star) {
        return Fail("the star was not asked for over the new parcel");
    }
    if (glm::distance(glm::vec2(car->GetNode().WorldPosition()), glm::vec2(car->CarPostOfficePosition())) >
        0.01f) {
        return Fail("with a new parcel the post car does not stand at the post office");
    }
    driver.Wait(0.8);
    driver.Stage("17-parcel-in-the-car-under-the-star");
    if (!driver.WaitUntil([&] { return car->IsBubbleVisible(); }, 8)) {
        return Fail("after the star the car's bubble did not show the post box");
    }
    driver.Wait(0.5);
    driver.Stage("18-bubble-shows-the-box");
    // The child drives the car a little way along the road; the bubble goes.
    const glm::vec2 carAt = glm::vec2(car->GetNode().WorldPosition());
    LookAt(driver, carAt);
    ShopFingers::CarryAsideFrom(driver, car->GetNode(),
                                Camera::Main()->WorldToScreenPoint(carAt + glm::vec2(0, 0.4f)));
    LookAt(driver, carAt);
    driver.DragAt(Pixel(carAt + glm::vec2(0, 0.4f)), Pixel(carAt + glm::vec2(-driveDistance, 0.2f)), 1.2f);
    driver.Wait(1.5);
    if (car->IsBubbleVisible() || glm::distance(glm::vec2(car->GetNode().WorldPosition()), carAt) < 0.5f) {
        return Fail("the post car did not drive, or its bubble stayed");
    }
    driver.Stage("19-car-driven");
    // On along the road to the one that runs up beside the post office: the
    // car shows its front, and the parcels ride on its roof.
    if (!DriveCar(driver, *car, roadUp) || car->IsHorizontalOrientation()) {
        glm::vec3 at = car->GetNode().WorldPosition();
        LookAt(driver, glm::vec2(at));
        driver.Stage("19-car-not-on-the-road-up");
        return Fail(fmt::format("the post car did not turn onto the road up (it stands at {:.2f}, {:.2f}{})",
                                at.x, at.y, car->IsHorizontalOrientation() ? ", side on" : ""));
    }
    if (!driver.Find("Draggables/PostCar/Front/Roof")->IsAncestorOf(&parcel->GetNode())) {
        return Fail("the parcels did not move to the roof of the car's front view");
    }
    LookAt(driver, glm::vec2(car->GetNode().WorldPosition()));
    driver.Stage("19b-car-on-the-road-up");
    // The mistake: the parcel dropped on another box's place is not taken.
    const int wrongBox = box == 8 ? 1 : 8;
    Map::PostBoxspot* wrong = BoxSpot(wrongBox);
    Map::PostBoxspot* right = BoxSpot(box);
    if (!wrong || !right) {
        return Fail("the town lacks the post boxes' drop places");
    }
    size_t heard = driver.SoundsHeard().size();
    if (!CarryParcel(driver, *parcel, SlotOf(*wrong))) {
        return Fail(fmt::format("the parcel could not be carried to the post box {}", wrongBox));
    }
    if (!parcel->GetNode().ActiveInHierarchy() || DataManager::IsPackageOpened(parcel->GetNode().Name()) ||
        glm::distance(FootOf(*parcel), SlotOf(*wrong)) > 0.3f) {
        return Fail("a parcel let go at another post box was taken or did not stay where it was let go");
    }
    driver.Stage("20-wrong-box-refuses");
    if (!CarryParcel(driver, *parcel, SlotOf(*right))) {
        return Fail(fmt::format("the parcel could not be carried to its post box {}", box));
    }
    if (parcel->GetNode().ActiveInHierarchy() || !DataManager::IsPackageOpened(parcel->GetNode().Name())) {
        return Fail("the parcel let go at its own post box did not open");
    }
    if (!HeardStartingWith(driver, heard, "TownParcelOpen")) {
        return Fail("the parcel opened without its sound");
    }
    if (!ToyStandsAt(box, parcel->PackagePlace(), *right, "in the town")) {
        return false;
    }
    LookAt(driver, right->GetDropspotPosition());
    driver.Stage("21-toy-at-its-box");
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
    const int box = Manager().PostBoxNumber();
    if (!driver.WaitForScene("Map", 10)) {
        return Fail("the car's drive did not open the town");
    }
    driver.Wait(0.6);
    if (!Deliver(driver, box)) {
        return false;
    }
    SceneManager::Get().LoadNow("Map");
    driver.Wait(1);
    Map::PostBoxspot* spot = BoxSpot(box);
    if (!spot || !ToyStandsAt(box, 1, *spot, "after the town opened again")) {
        return false;
    }
    return true;
}

/// After a restart the toy of the opened parcel stands at its box, and no
/// parcel for that box is left in the town.
bool PlayAgain(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1);
    constexpr int firstBox = 2;  // the first visit's parcel goes to box 2
    Map::PostBoxspot* spot = BoxSpot(firstBox);
    if (!spot || !ToyStandsAt(firstBox, 1, *spot, "after a restart")) {
        return false;
    }
    if (NewestParcel(firstBox)) {
        return Fail("after a restart the opened parcel is there again");
    }
    LookAt(driver, spot->GetDropspotPosition());
    driver.Stage("01-toy-after-a-restart");
    return true;
}

}  // namespace

void RegisterPostOfficePlayer() {
    Players::Register("PostOffice", Play);
    Players::Register("PostOfficeAgain", PlayAgain);
}

}  // namespace Tolvo::Drive
