#include "tools/drive/players/BoatShopPlayer.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Clock.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "minigames/boatshop/BoatAssemblyManager.h"
#include "minigames/boatshop/BoatBlueprintsManager.h"
#include "minigames/boatshop/BoatPart.h"
#include "minigames/boatshop/BoatPartSpawnspot.h"
#include "minigames/boatshop/BoatShopManager.h"
#include "minigames/kit/CashMachine.h"
#include "minigames/kit/CoinBase.h"
#include "minigames/kit/DrawerCoinarea.h"
#include "minigames/kit/MusicPlayer.h"
#include "save/DataManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/players/ShopFingers.h"
#include "town/props/Lighthouse.h"
#include "town/shops/BoatShopMap.h"
#include "town/vehicles/Boat.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <iostream>

namespace Tolvo::Drive {

using namespace Engine;
using namespace Minigames::BoatShop;

using namespace ShopFingers;

namespace {

bool Fail(const std::string& why) {
    std::cerr << "BoatShop: " << why << "\n";
    return false;
}

/// The finger's point that brings a held piece's spot probe to `target`.
glm::vec2 FingerFor(const Minigames::DraggableObject& piece, glm::vec2 target) {
    return target - glm::vec2(0, piece.DragPositionYOffset() + piece.RaycastMovementY());
}

/// A finger moved in small steps, a frame or so apart.
void MoveFinger(Driver& driver, int finger, glm::vec2 from, glm::vec2 to, int steps) {
    for (int i = 1; i <= steps; ++i) {
        driver.Move(finger,
                    WindowOf(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
        driver.Wait(1.0 / 30);
    }
}

/// Pulls a part up out of its shelf and lets it go so that its probe meets `target`.
void PullPartTo(Driver& driver, BoatPart& part, glm::vec2 target) {
    constexpr int finger = 1;
    glm::vec2 from = CentreOf(part.GetNode());
    glm::vec2 above = from + glm::vec2(0, 420);
    driver.Down(finger, WindowOf(from));
    driver.Wait(0.1);
    MoveFinger(driver, finger, from, above, 10);
    MoveFinger(driver, finger, above, FingerFor(part, target), 16);
    driver.Wait(0.1);
    driver.Up(finger);
    driver.Wait(0.4);
}

/// Scrolls a shelf sideways by holding one of its parts and moving the finger
/// along the shelf, without lifting the part out.
void ScrollShelf(Driver& driver, BoatPart& handle, float by) {
    constexpr int finger = 2;
    glm::vec2 from = CentreOf(handle.GetNode());
    driver.Down(finger, WindowOf(from));
    driver.Wait(0.1);
    MoveFinger(driver, finger, from, from + glm::vec2(by, 0), 16);
    driver.Wait(0.1);
    driver.Up(finger);
    driver.Wait(0.4);
}

bool ChooseBlueprint(Driver& driver, int model) {
    BoatBlueprintsManager* blueprints = nullptr;
    auto allThere = [&] {
        blueprints = BoatBlueprintsManager::Instance();
        if (!blueprints || blueprints->AllPooledBlueprints().size() != 6) {
            return false;
        }
        for (const auto& card : blueprints->AllPooledBlueprints()) {
            if (!card || !card->IsInteractive()) {
                return false;
            }
        }
        return true;
    };
    if (!driver.WaitUntil(allThere, 5)) {
        return Fail("the six blueprints are not there to be taken");
    }
    driver.Wait(1);
    driver.Stage("01-blueprints");
    // A tap on Devo: she answers with one of her tap reactions.
    driver.Tap("Shop/Devo");
    driver.Wait(0.2);
    const std::string answer =
        driver.Find("Shop/Devo")->GetComponentInChildren<SkeletonPlayer>()->CurrentName();
    if (answer != "tap-happy" && answer != "tap-wave" && answer != "tap-jump") {
        return Fail("Devo did not answer a tap, she plays '" + answer + "'");
    }
    if (!blueprints->IsPulsing()) {
        return Fail("the blueprints do not pulse before one is taken");
    }
    // The mistake: a card let go beside the easel goes back to its place,
    // and the cards pulse no more.
    BoatBlueprintBase& other = *blueprints->AllPooledBlueprints()[static_cast<std::size_t>((model + 1) % 6)];
    glm::vec2 home = CentreOf(other.GetNode());
    DragPieceTo(driver, other,
                glm::vec2(driver.Find("Shop/Room/Holder")->WorldPosition()) + glm::vec2(-560, -60));
    driver.Wait(1.2);
    if (glm::length(CentreOf(other.GetNode()) - home) > 2) {
        return Fail("a card let go beside the easel did not go back");
    }
    if (blueprints->IsPulsing()) {
        return Fail("the cards pulse again after a card went back");
    }
    BoatBlueprintBase& chosen = *blueprints->AllPooledBlueprints()[static_cast<std::size_t>(model)];
    DragPieceTo(driver, chosen, CentreOf(*driver.Find("Shop/Room/Holder")));
    if (BoatShopManager::Instance()->SelectedBlueprint() != &chosen) {
        return Fail("the easel did not take the card");
    }
    driver.Wait(0.8);
    driver.Stage("02-the-crane-brings-the-plan");
    if (chosen.IsInteractive()) {
        return Fail("the chosen card can still be moved");
    }
    return true;
}

/// The part of the shelf that the holder wants, and another of its shape.
struct ShelfChoice {
    BoatPart* right = nullptr;
    BoatPart* wrong = nullptr;
};

ShelfChoice Choose(BoatPartsLoader& shelf, const BoatPartHolderspot& holder) {
    ShelfChoice choice;
    for (const auto& slot : shelf.AllSpawnspots()) {
        BoatPart* part = slot ? slot->GetNode().GetComponentInChildren<BoatPart>() : nullptr;
        if (!part || part->IsOnDropspot()) {
            continue;
        }
        (part->Variation() == holder.PartVariation() ? choice.right : choice.wrong) = part;
    }
    return choice;
}

/// Brings a part into the middle part of the screen by scrolling its shelf.
bool ScrollIntoView(Driver& driver, BoatPartsLoader& shelf, BoatPart& part) {
    const float screenWidth = Renderer::Get()->ScreenSize().x;
    for (int tries = 0; tries < 12; ++tries) {
        float x = CentreOf(part.GetNode()).x;
        // Wholly on the screen, or as far in as the shelf's end lets it come.
        const float half = part.GetNode().GetRect().width / 2;
        if (x - half > -1 && x + half < screenWidth + 1) {
            return true;
        }
        // Hold the part nearest the middle of the screen and move it towards
        // where the wanted one should come.
        BoatPart* handle = nullptr;
        float best = 1e9f;
        for (const auto& slot : shelf.AllSpawnspots()) {
            BoatPart* candidate = slot ? slot->GetNode().GetComponentInChildren<BoatPart>() : nullptr;
            if (!candidate || candidate->IsOnDropspot()) {
                continue;
            }
            float distance = std::abs(CentreOf(candidate->GetNode()).x - screenWidth / 2);
            if (distance < best) {
                best = distance;
                handle = candidate;
            }
        }
        if (!handle) {
            return false;
        }
        float by = std::clamp(screenWidth / 2 - x, -600.0f, 600.0f);
        ScrollShelf(driver, *handle, by);
    }
    return false;
}

/// The music has stepped back since the blueprint was chosen; the radio's
/// song brings it back to its full volume.
bool SwitchTheRadioOn(Driver& driver) {
    constexpr float quiet = 0.3f;
    SoundSystem& sound = SoundSystem::Main();
    if (sound.MusicVolume() > quiet) {
        return Fail(fmt::format("the music plays at {} while the boat is built", sound.MusicVolume()));
    }
    driver.Tap("Shop/Radio/Button");
    driver.Wait(3);
    auto* radio = driver.Find("Shop/Radio")->GetComponent<Minigames::MusicPlayer>();
    if (!radio->IsMusicPlaying() || sound.MusicVolume() < 2 * quiet) {
        return Fail(fmt::format("the radio's song did not bring the music back: {}", sound.MusicVolume()));
    }
    return true;
}

bool BuildTheBoat(Driver& driver, std::vector<BoatPartVariation>& looks, BoatType& type) {
    BoatShopManager& shop = *BoatShopManager::Instance();
    BoatAssemblyManager& assembly = *BoatAssemblyManager::Instance();
    if (!driver.WaitUntil([&] { return assembly.CurrentHolderspot() != nullptr; }, 12)) {
        return Fail("the crane did not bring the plan");
    }
    type = assembly.CurrentPlan()->BoatTypeOf();
    bool wrongMade = false;
    bool littleWrongMade = false;
    int step = 0;
    while (BoatPartHolderspot* holder = assembly.CurrentHolderspot()) {
        if (holder->IsPiecePlaced()) {
            break;  // the plan is full
        }
        BoatPartsLoader* shelf = assembly.Shelf(holder->ThisPartType());
        if (!shelf) {
            return Fail("no shelf for the shape the plan wants");
        }
        driver.Wait(4.2);  // the shelf slides in and runs through
        if (step == 0) {
            driver.Stage("03-the-first-place-and-its-shelf");
        }
        ShelfChoice choice = Choose(*shelf, *holder);
        if (!choice.right) {
            return Fail(fmt::format("the shelf of shape {} has no part of look {}",
                                    static_cast<int>(holder->ThisPartType()) + 1,
                                    static_cast<int>(holder->PartVariation()) + 1));
        }
        if (!wrongMade && choice.wrong && ScrollIntoView(driver, *shelf, *choice.wrong)) {
            // A mistake: the right shape in another look is refused and goes back.
            PullPartTo(driver, *choice.wrong, CentreOf(holder->GetNode()));
            driver.Stage("04-another-look-refused");
            if (holder->IsPiecePlaced() || choice.wrong->IsOnDropspot()) {
                return Fail("the place took a part of another look");
            }
            wrongMade = true;
        } else if (!littleWrongMade && step >= 1 && ScrollIntoView(driver, *shelf, *choice.right)) {
            // Another: a part let go over the wall goes back to its shelf.
            PullPartTo(driver, *choice.right, CentreOf(holder->GetNode()) + glm::vec2(-700, 250));
            if (choice.right->IsOnDropspot()) {
                return Fail("a part let go over nothing stayed there");
            }
            littleWrongMade = true;
        }
        if (!ScrollIntoView(driver, *shelf, *choice.right)) {
            return Fail("the wanted part could not be scrolled into view");
        }
        PullPartTo(driver, *choice.right, CentreOf(holder->GetNode()));
        if (!holder->IsPiecePlaced()) {
            return Fail(fmt::format("step {}: the place did not take the part it shows", step + 1));
        }
        ++step;
        if (step == 1 && !SwitchTheRadioOn(driver)) {
            return false;
        }
        if (step == 2) {
            driver.Stage("05-building");
        }
        if (assembly.CurrentHolderspot() == holder) {
            break;  // that was the last place
        }
    }
    if (!wrongMade || !littleWrongMade) {
        return Fail("no mistake could be made on the way");
    }
    looks = shop.AssemblyPartVariations();
    driver.Wait(0.6);
    driver.Stage("06-boat-finished");
    return true;
}

bool PayAtTheTill(Driver& driver) {
    if (!driver.WaitUntil(
            [&] {
                Node* node = driver.Find("Shop/TillButton");
                auto* button = node ? node->GetComponent<Button>() : nullptr;
                return node && node->ActiveInHierarchy() && button && button->Interactable();
            },
            12)) {
        return Fail("the till's button did not come after the celebration");
    }
    driver.Wait(1);
    driver.Stage("07-the-till-button");
    driver.Tap("Shop/TillButton");
    auto* till = driver.Find("Shop/TillPanel/Till");
    if (!till || !driver.WaitUntil([&] { return till->ActiveInHierarchy(); }, 3)) {
        return Fail("the till did not open");
    }
    driver.Wait(2.5);  // the drawer and the purse open
    driver.Stage("08-the-till");
    int price = till->GetComponent<Minigames::CashMachine>()->CurrentNumberPressed();
    for (int coin = 1; coin <= price; ++coin) {
        Node* slot = driver.Find(fmt::format("Shop/TillPanel/Till/Purse/Slot{}", coin));
        auto* piece = slot ? slot->GetComponentInChildren<Minigames::CoinBase>() : nullptr;
        Node* place = driver.Find(fmt::format("Shop/TillPanel/Till/Rail/Drawer/Place{}", coin));
        if (!piece || !place) {
            return Fail("the purse has no coin to pay with");
        }
        DragPieceTo(driver, *piece, CentreOf(*place));
    }
    return true;
}

Map::Boat* NewestBoat() {
    Map::BoatShopMap* area = Map::BoatShopMap::Instance();
    if (!area || area->BoatsMade().empty()) {
        return nullptr;
    }
    return ShopFingers::Newest(area->BoatsMade(), DataManager::boatShopData());
}

/// Each part of the town's boat shows its shape in the look its record keeps.
bool PartsWearTheirLooks(Map::Boat& boat) {
    const auto& looks = boat.Record()->allPartsVariations();
    const auto& parts = boat.PartsVariations();
    if (looks.size() != parts.size()) {
        return Fail(fmt::format("the boat keeps {} looks for its {} parts", looks.size(), parts.size()));
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SpriteRenderer* renderer = parts[i].variationSprite.Get();
        std::string wanted = fmt::format("boats/s{}-v{}", static_cast<int>(parts[i].typeOf) + 1,
                                         static_cast<int>(looks[i]) + 1);
        std::string shown = renderer && renderer->GetSprite() ? renderer->GetSprite().name : std::string();
        if (shown != wanted) {
            return Fail(fmt::format("part {} of the town's boat shows '{}', not {}", i + 1, shown, wanted));
        }
    }
    return true;
}

/// Leads a held boat over the water towards a point, the finger a little
/// ahead of it, until `arrived` holds or 40 s have passed; false then.
bool LeadBoat(Driver& driver, int finger, Map::Boat& boat, glm::vec2 target,
              const std::function<bool()>& arrived) {
    constexpr float lead = 1.2f;  // world units ahead of the boat
    Camera& camera = *Camera::Main();
    double until = Clock::Now() + 40;
    while (!arrived() && Clock::Now() < until) {
        glm::vec2 now = glm::vec2(boat.GetNode().WorldPosition());
        glm::vec2 way = target - now;
        float length = glm::length(way);
        glm::vec2 ahead = length > lead ? now + way / length * lead : target;
        driver.Move(finger, WindowOf(camera.WorldToScreenPoint(ahead - glm::vec2(0, boat.DragOffsetY()))));
        driver.Wait(0.1);
    }
    return arrived();
}

/// Holds the boat and sails it under the boat shop's building, out again,
/// and under the bridge, where it is let go.
bool SailUnderTheBridge(Driver& driver, Map::Boat& boat) {
    constexpr int finger = 3;
    Node* bridge = driver.Find("Ground/Bridge");
    Node* building = driver.Find("BoatShopUnderneath");
    if (!bridge || !building) {
        return Fail("the town has no bridge or no boat shop over the water");
    }
    glm::vec2 at = glm::vec2(boat.GetNode().WorldPosition());
    driver.Down(finger, WindowOf(Camera::Main()->WorldToScreenPoint(at + glm::vec2(0, 0.4f))));
    driver.Wait(0.1);
    glm::vec2 underBuilding = glm::vec2(building->WorldPosition()) + glm::vec2(0, -0.8f);
    if (!LeadBoat(driver, finger, boat, underBuilding, [&] { return boat.IsBoatUnder(); })) {
        driver.Up(finger);
        return Fail("the boat did not reach the boat shop's building");
    }
    driver.Wait(0.6);
    driver.Stage("10-under-the-boat-shop");
    if (boat.SortingLayerName() != "Background") {
        return Fail("a boat under the boat shop's building is not drawn behind it");
    }
    if (!LeadBoat(driver, finger, boat, at, [&] { return !boat.IsBoatUnder(); }) ||
        boat.SortingLayerName() != "Default") {
        driver.Up(finger);
        return Fail("a boat out from under the building is not drawn in front again");
    }
    if (!LeadBoat(driver, finger, boat, glm::vec2(bridge->WorldPosition()),
                  [&] { return boat.IsBoatUnder(); })) {
        driver.Up(finger);
        return Fail("the boat did not reach the bridge");
    }
    driver.Wait(0.5);
    driver.Stage("11-under-the-bridge");
    driver.Up(finger);
    driver.Wait(1.5);
    if (!boat.IsBoatUnder() || boat.SortingLayerName() != "Background") {
        return Fail("a boat let go under the bridge is not drawn behind it");
    }
    glm::vec2 saved = boat.Record()->mapPosition();
    if (glm::length(saved - glm::vec2(boat.GetNode().WorldPosition())) > 0.01f) {
        return Fail("the boat did not save where it stopped");
    }
    return true;
}

/// Two presses on the lighthouse switch its lamp on and off again, its
/// sound played each time.
bool SwitchTheLighthouse(Driver& driver) {
    Node* node = driver.Find("Lighthouse");
    auto* lighthouse = node ? node->GetComponent<Map::Lighthouse>() : nullptr;
    if (!lighthouse) {
        return Fail("the town has no lighthouse");
    }
    glm::vec2 at = glm::vec2(node->WorldPosition());
    ShopFingers::TurnCameraTo({at.x - 1, at.y + 2});
    driver.Wait(0.3);
    auto pixel = [&] {
        return Renderer::Get()->ScreenToWindow(Camera::Main()->WorldToScreenPoint(at + glm::vec2(0, 1.5f)));
    };
    driver.TapAt(pixel());
    driver.Wait(1);
    driver.Stage("12-the-lighthouse-shines");
    if (!lighthouse->IsTurnedOn()) {
        return Fail("a press did not switch the lighthouse on");
    }
    driver.TapAt(pixel());  // where it is now: the camera may have settled
    driver.Wait(1);
    if (lighthouse->IsTurnedOn()) {
        return Fail("a second press did not switch the lighthouse off");
    }
    return true;
}

/// Every sound the shop and the boat name was heard on the way.
bool EverySoundHeard(Driver& driver) {
    const char* named[] = {"BoatShopTakeBlueprint",
                           "BoatShopBack",
                           "BoatShopPlaceBlueprint",
                           "BoatShopCrane",
                           "BoatShopPartPlaced",
                           "BoatShopBoatFinished",
                           "DevoHappy",
                           "DevoWrong",
                           "TownBoatDrag",
                           "TownBoatDrop",
                           "TownLighthouse"};
    const auto& heard = driver.SoundsHeard();
    for (const char* sound : named) {
        const std::string group = sound;
        if (std::none_of(heard.begin(), heard.end(), [&](const std::string& name) {
                return name == group || name.starts_with(group + "/");
            })) {
            return Fail(fmt::format("the sound {} was never heard", sound));
        }
    }
    return true;
}

/// The boat shop from the town and back: a card let go beside the easel, a
/// part of another look and one let go over nothing, the boat built and
/// paid, found on the water under its star with its model and every part's
/// look, and sailed under the bridge. The seed chooses the model.
bool Play(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start in the town with --scene Map");
    }
    driver.Wait(1);
    if (!ShopFingers::EnterByTheDoor(driver, "BoatShop", "boat shop", "00-the-boat-shop-door")) {
        return false;
    }
    const int model = static_cast<int>(driver.Options().seed % 6);
    std::vector<BoatPartVariation> looks;
    BoatType type{};
    if (!ChooseBlueprint(driver, model) || !BuildTheBoat(driver, looks, type) || !PayAtTheTill(driver)) {
        return false;
    }
    if (static_cast<int>(type) != model) {
        return Fail("the plan is not the model of the chosen card");
    }
    if (!driver.WaitForScene("Map", 15)) {
        return Fail("the town did not open after the boat was paid for");
    }
    driver.Wait(1.5);
    Map::Boat* boat = NewestBoat();
    if (!boat || !boat->Record() || boat->Record()->boatType() != type ||
        boat->Record()->allPartsVariations() != looks) {
        return Fail("the town has no boat of that model and those looks");
    }
    glm::vec2 at = glm::vec2(boat->GetNode().WorldPosition());
    ShopFingers::TurnCameraTo({at.x, at.y + 0.5f});
    driver.Wait(2.5);
    driver.Stage("09-boat-on-the-water");
    return PartsWearTheirLooks(*boat) && SailUnderTheBridge(driver, *boat) && SwitchTheLighthouse(driver) &&
           EverySoundHeard(driver);
}

/// The town started again on the saves the boat shop left: the boat is
/// where it was left, under the bridge, in its looks.
bool PlayAgain(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1);
    auto& records = DataManager::LoadAllBoatData();
    if (records.empty() || !records[0]) {
        return Fail("after a restart there is no boat saved");
    }
    Map::Boat* boat = NewestBoat();
    if (!boat || !boat->Record()) {
        return Fail("after a restart the town shows no boat");
    }
    glm::vec2 at = glm::vec2(boat->GetNode().WorldPosition());
    if (glm::length(at - boat->Record()->mapPosition()) > 0.01f) {
        return Fail("after a restart the boat is not where it was left");
    }
    ShopFingers::TurnCameraTo({at.x, at.y + 0.5f});
    driver.Wait(1);
    driver.Stage("01-boat-still-where-it-was");
    if (!boat->IsBoatUnder()) {
        return Fail("after a restart the boat under the bridge is not drawn behind it");
    }
    return PartsWearTheirLooks(*boat);
}

}  // namespace

void RegisterBoatShopPlayer() {
    Players::Register("BoatShop", Play);
    Players::Register("BoatShopAgain", PlayAgain);
}

}  // namespace Tolvo::Drive
