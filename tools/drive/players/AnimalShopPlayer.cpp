#include "tools/drive/players/AnimalShopPlayer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "minigames/animalshop/AnimalAnimator.h"
#include "minigames/animalshop/AnimalBase.h"
#include "minigames/animalshop/AnimalBody.h"
#include "minigames/animalshop/AnimalBodyBase.h"
#include "minigames/animalshop/AnimalBodyPart.h"
#include "minigames/animalshop/AnimalShopManager.h"
#include "minigames/animalshop/AnimalSleepspot.h"
#include "minigames/animalshop/AnimalToolManager.h"
#include "minigames/kit/CoinBase.h"
#include "save/DataManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/players/ShopFingers.h"
#include "town/creations/Animal.h"
#include "town/shops/AnimalShopMap.h"
#include "town/spots/AnimalHoopspot.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>

namespace Tolvo::Drive {

using namespace Engine;
using namespace Minigames::AnimalShop;

namespace {

/// The most pieces a seed asks for.
constexpr int mostPieces = 10;
/// How far the pieces lie apart on the body, in canvas units.
constexpr float pieceSpacing = 95;

Scene& ActiveScene() {
    return *SceneManager::Get().Active();
}

bool Fail(const std::string& why) {
    std::cerr << "AnimalShop: " << why << "\n";
    return false;
}

using ShopFingers::CentreOf;
using ShopFingers::WindowOf;

/// The screen's width in canvas units.
float ScreenWidth() {
    return Renderer::Get()->ScreenSize().x;
}

/// Carries an animal so that the probe held above the finger meets `target`.
void CarryAnimal(Driver& driver, AnimalBase& animal, glm::vec2 target) {
    glm::vec2 from = CentreOf(animal.GetNode());
    glm::vec2 finger = target - glm::vec2(0, animal.DragPositionYOffset() + animal.RaycastMovementY());
    driver.DragAt(WindowOf(from), WindowOf(finger), 0.7f);
    driver.Wait(0.4);
}

/// Presses a shelf piece, pulls it up off the shelf and carries it on.
void PullOffShelf(Driver& driver, glm::vec2 from, glm::vec2 to) {
    constexpr int finger = 1;
    constexpr int steps = 12;
    driver.Down(finger, WindowOf(from));
    driver.Wait(0.1);
    glm::vec2 lifted = from + glm::vec2(0, 260);
    for (int step = 1; step <= 4; ++step) {
        driver.Move(finger, WindowOf(from + (lifted - from) * (static_cast<float>(step) / 4.0f)));
        driver.Wait(0.03);
    }
    for (int step = 1; step <= steps; ++step) {
        driver.Move(finger, WindowOf(lifted + (to - lifted) * (static_cast<float>(step) / steps)));
        driver.Wait(0.03);
    }
    driver.Up(finger);
    driver.Wait(0.4);
}

AnimalSleepspot* BedOf(AnimalType type) {
    for (AnimalSleepspot* bed : ActiveScene().FindObjectsOfType<AnimalSleepspot>()) {
        if (bed->TypeOfAnimal() == type) {
            return bed;
        }
    }
    return nullptr;
}

glm::vec2 BedTarget(const AnimalSleepspot& bed) {
    const Collider* collider = bed.GetDropspotCollider2D();
    return collider ? collider->Bounds().Center() : bed.GetDropspotPosition();
}

/// The sleeping room: one animal first into another's bed, where it only
/// lies down, then every animal into its own, and Vuve into her basket.
bool PutEveryoneToBed(Driver& driver) {
    AnimalShopManager* room = nullptr;
    auto ready = [&] {
        room = AnimalShopManager::Instance();
        if (!room || room->AllAnimals().size() != 8) {
            return false;
        }
        for (const auto& animal : room->AllAnimals()) {
            if (!animal || !animal->IsInteractive()) {
                return false;
            }
        }
        return true;
    };
    if (!driver.WaitUntil(ready, 5)) {
        return Fail("the eight animals are not on the floor");
    }
    driver.Wait(1);
    driver.Stage("01-sleeping-room");
    // The radio on: the animals and Vuve dance; a tap on Vuve; the radio off.
    Node* radio = driver.Find("Shop/Radio/Button");
    Node* vuveAtStart = driver.Find("Shop/Room/Ground/Vuve");
    if (!radio || !vuveAtStart) {
        return Fail("the radio or Vuve is missing");
    }
    driver.TapAt(WindowOf(CentreOf(*radio)));
    driver.Wait(1.2);
    driver.Stage("01-dancing-to-the-radio");
    driver.TapAt(WindowOf(CentreOf(*vuveAtStart)));
    driver.Wait(1.5);
    driver.TapAt(WindowOf(CentreOf(*radio)));
    driver.Wait(0.5);
    // The mistake: the first animal into the next animal's bed.
    AnimalBase& first = *room->AllAnimals()[0];
    AnimalType next = static_cast<AnimalType>((static_cast<int>(first.TypeOf()) + 1) % 8);
    AnimalSleepspot* wrongBed = BedOf(next);
    if (!wrongBed) {
        return Fail("a bed is missing");
    }
    CarryAnimal(driver, first, BedTarget(*wrongBed));
    if (!first.Animator() || !first.Animator()->IsInBed() || first.Animator()->IsOnCorrectBed() ||
        room->SleepingAnimalsInBedCount() != 0) {
        return Fail("an animal in another's bed did not just lie down");
    }
    driver.Stage("02-in-the-wrong-bed");
    for (const auto& link : room->AllAnimals()) {
        AnimalBase& animal = *link;
        AnimalSleepspot* bed = BedOf(animal.TypeOf());
        if (!bed) {
            return Fail("an animal has no bed");
        }
        CarryAnimal(driver, animal, BedTarget(*bed));
        if (!animal.Animator() || !animal.Animator()->IsOnCorrectBed() || !bed->IsCurtainShown()) {
            return Fail(fmt::format("the {} did not fall asleep in its bed", Enums::Name(animal.TypeOf())));
        }
    }
    if (room->SleepingAnimalsInBedCount() != 8 || !room->IsBedDown()) {
        return Fail("every animal sleeps but Vuve's bed did not come down");
    }
    driver.Wait(2.5);
    driver.Stage("03-all-asleep");
    Node* vuve = driver.Find("Shop/Room/Ground/Vuve");
    Node* bed = driver.Find("Shop/Room/Hanger/VuveBed");
    if (!vuve || !bed) {
        return Fail("Vuve or her bed is missing");
    }
    driver.DragAt(WindowOf(CentreOf(*vuve)), WindowOf(glm::vec2(bed->WorldPosition())), 0.8f);
    driver.Wait(0.3);
    if (!driver.WaitUntil(
            [&] {
                Node* star = driver.Find("Shop/Room/StarDoor/Button");
                return star && star->ActiveInHierarchy() && star->GetComponent<Button>()->Interactable();
            },
            4)) {
        return Fail("Vuve in bed did not open the star door");
    }
    driver.Stage("04-vuve-asleep-and-the-star-door");
    Node* button = driver.Find("Shop/Room/StarDoor/Button");
    driver.TapAt(WindowOf(CentreOf(*button)));
    driver.TapAt(WindowOf(CentreOf(*button)));  // a second tap enters no second time
    if (!driver.WaitUntil([&] { return driver.IsShown("Shop/Builder"); }, 3)) {
        return Fail("the star door did not lead into the pet builder");
    }
    return true;
}

/// The pet builder: the seed's body on the stage, a piece let go beside it,
/// then the seed's number of pieces on the body; returns what was placed.
bool BuildThePet(Driver& driver, int body, int pieces) {
    AnimalToolManager& tools = *AnimalToolManager::Instance();
    auto basesThere = [&] {
        for (const auto& base : tools.AllBodyBases()) {
            if (!base || !base->IsInteractive() || !base->SpawnSpot()) {
                return false;
            }
        }
        return !tools.AllBodyBases().empty();
    };
    if (!driver.WaitUntil(basesThere, 4)) {
        return Fail("the body bases are not on their shelf");
    }
    driver.Wait(1.5);  // the shelf slides in
    driver.Stage("05-pet-builder");
    AnimalBodyBase* chosen = nullptr;
    for (const auto& base : tools.AllBodyBases()) {
        if (static_cast<int>(base->TypeOf()) == body) {
            chosen = base.Get();
        }
    }
    Node* stage = driver.Find("Shop/Builder/Stage/Spot");
    if (!chosen || !stage) {
        return Fail("no base of the chosen body");
    }
    PullOffShelf(driver, CentreOf(chosen->GetNode()), CentreOf(*stage));
    AnimalBody* shown = tools.SelectedBody();
    if (!shown || static_cast<int>(shown->TypeOf()) != body) {
        return Fail("the stage did not show the chosen body");
    }
    driver.Wait(1.5);  // the parts shelf slides in
    driver.Stage("06-body-on-the-stage");

    std::vector<AnimalBodyPartspot*> visible;
    for (AnimalBodyPartspot* spot : ActiveScene().FindObjectsOfType<AnimalBodyPartspot>()) {
        glm::vec2 at = CentreOf(spot->GetNode());
        if (at.x > 120 && at.x < ScreenWidth() - 120 && !spot->SpawnedParts().empty()) {
            visible.push_back(spot);
        }
    }
    if (visible.empty()) {
        return Fail("no pieces on the parts shelf");
    }
    // The mistake: a piece let go on the worktop beside the body goes back.
    AnimalBodyPartspot& firstSpot = *visible.front();
    std::size_t waiting = firstSpot.SpawnedParts().size();
    glm::vec2 bodyAt = CentreOf(shown->GetNode());
    float partOffset = 150;
    PullOffShelf(driver, CentreOf(firstSpot.GetNode()),
                 bodyAt + glm::vec2(-720, 160) - glm::vec2(0, partOffset));
    if (firstSpot.SpawnedParts().size() != waiting || !tools.SelectedBodyParts().empty()) {
        return Fail("a piece let go beside the body did not go back to its shelf");
    }
    for (int i = 0; i < pieces; ++i) {
        AnimalBodyPartspot& spot = *visible[static_cast<std::size_t>(i) % visible.size()];
        const int column = i % 4;
        const int row = i / 4;
        glm::vec2 onBody = bodyAt + glm::vec2(pieceSpacing * (static_cast<float>(column) - 1.5f),
                                              pieceSpacing * static_cast<float>(row - 1));
        PullOffShelf(driver, CentreOf(spot.GetNode()), onBody - glm::vec2(0, partOffset));
        if (static_cast<int>(tools.SelectedBodyParts().size()) != i + 1) {
            return Fail(fmt::format("piece {} did not stay on the body", i + 1));
        }
    }
    driver.Stage("07-pieces-on-the-pet");
    return true;
}

/// The cash machine's button, the splash, and the coins into the till.
bool PayForThePet(Driver& driver) {
    Node* button = driver.Find("Shop/Builder/Machine/Button");
    if (!button || !driver.WaitUntil([&] { return button->ActiveInHierarchy(); }, 2)) {
        return Fail("the cash machine did not come out");
    }
    driver.Wait(0.6);
    driver.TapAt(WindowOf(CentreOf(*button)));
    if (!driver.WaitUntil([&] { return driver.IsShown("Shop/TillPanel/Till/Purse"); }, 8)) {
        return Fail("the till did not open its purse after the splash");
    }
    driver.Wait(1.5);
    driver.Stage("08-the-till");
    // Each coin of the purse goes to the next free place of the drawer.
    int place = 1;
    for (int attempt = 0; attempt < 12 && driver.SceneName() == "AnimalShop"; ++attempt) {
        Minigames::CoinBase* next = nullptr;
        for (Minigames::CoinBase* coin : ActiveScene().FindObjectsOfType<Minigames::CoinBase>()) {
            if (coin->IsInteractive() && !coin->HoverOverDroparea()) {
                next = coin;
                break;
            }
        }
        Node* free = driver.Find(fmt::format("Shop/TillPanel/Till/Rail/Drawer/Place{}", place));
        if (!next || !free) {
            driver.Wait(0.5);
            continue;
        }
        glm::vec2 to = CentreOf(*free) - glm::vec2(0, next->DragPositionYOffset());
        driver.DragAt(WindowOf(CentreOf(next->GetNode())), WindowOf(to), 0.6f);
        driver.Wait(0.6);
        if (next->HoverOverDroparea()) {
            ++place;
        }
    }
    return driver.WaitForScene("Map", 15) || Fail("the town did not open after the payment");
}

Map::Animal* NewestPet() {
    Map::AnimalShopMap* area = Map::AnimalShopMap::Instance();
    if (!area || area->AnimalsMade().empty()) {
        return nullptr;
    }
    return ShopFingers::Newest(area->AnimalsMade(), DataManager::animalShopData());
}

/// Each piece of the town's pet lies where the record puts it, with its picture.
bool PiecesWhereTheyWerePut(Map::Animal& pet, const std::vector<AnimalPartType>& types,
                            const std::vector<glm::vec2>& positions) {
    const AnimalData* record = pet.Record();
    if (!record || record->allPartsTypes() != types || pet.Parts().size() != types.size()) {
        return Fail("the town's pet has not the pieces that were put on it");
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        const Node& part = *pet.Parts()[i];
        glm::vec2 at = glm::vec2(part.LocalPosition());
        if (glm::length(at - positions[i]) > 0.01f ||
            glm::length(record->allPartsPositions()[i] - positions[i]) > 0.01f) {
            return Fail(fmt::format("piece {} of the town's pet is not where it was put", i + 1));
        }
        auto* picture = part.GetComponent<SpriteRenderer>();
        if (!picture || !picture->GetSprite()) {
            return Fail(fmt::format("piece {} of the town's pet shows no picture", i + 1));
        }
    }
    return true;
}

/// How the town sorts what it draws: by layer, then order, then the lower
/// on the screen in front; a sprite in a sorting group sorts as its group.
struct DrawnAs {
    int layer = 0;
    int order = 0;
    float y = 0;
};

DrawnAs DrawnAsOf(const SpriteRenderer& sprite) {
    for (const Node* node = &sprite.GetNode(); node; node = node->Parent()) {
        if (auto* group = node->GetComponent<SortingGroup>(); group && group->Enabled()) {
            return {SortingLayers::Index(group->SortingLayerName()), group->SortingOrder(),
                    node->WorldPosition().y};
        }
    }
    return {sprite.SortingLayerIndex(), sprite.SortingOrder(), sprite.SortY()};
}

bool IsUnder(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

/// A new pet comes out where it is seen: nothing of the town is drawn over
/// the middle of its body.
bool SeenWhereItCameOut(Map::Animal& pet) {
    SpriteRenderer* body = pet.GetNode().GetComponentInChildren<SpriteRenderer>();
    if (!body) {
        return Fail("the town's pet has no picture");
    }
    auto [low, high] = body->WorldBounds();
    glm::vec2 middle = (low + high) / 2.0f;
    DrawnAs petDrawn = DrawnAsOf(*body);
    for (SpriteRenderer* sprite : ActiveScene().FindObjectsOfType<SpriteRenderer>()) {
        if (!sprite->GetSprite() || !sprite->GetNode().ActiveInHierarchy() ||
            IsUnder(sprite->GetNode(), pet.GetNode())) {
            continue;
        }
        auto [lo, hi] = sprite->WorldBounds();
        if (middle.x < lo.x || middle.x > hi.x || middle.y < lo.y || middle.y > hi.y) {
            continue;
        }
        DrawnAs other = DrawnAsOf(*sprite);
        bool inFront = other.layer != petDrawn.layer   ? other.layer > petDrawn.layer
                       : other.order != petDrawn.order ? other.order > petDrawn.order
                                                       : other.y < petDrawn.y;
        if (inFront) {
            return Fail("the new pet came out behind " + sprite->GetNode().Path());
        }
    }
    return true;
}

/// Where a world point of the town shows on the window.
glm::vec2 TownPixel(glm::vec2 world) {
    return Renderer::Get()->ScreenToWindow(Camera::Main()->WorldToScreenPoint(world));
}

/// The pet carried into the hoop of its shape (the round one for a pet of
/// free shape), where it stands and is saved standing.
bool IntoItsHoop(Driver& driver, Map::Animal& pet) {
    AnimalShape shape =
        pet.GetAnimalShape() == AnimalShape::free ? AnimalShape::circle : pet.GetAnimalShape();
    Map::AnimalHoopspot* hoop = nullptr;
    for (Map::AnimalHoopspot* spot : ActiveScene().FindObjectsOfType<Map::AnimalHoopspot>()) {
        if (spot->HoopShape() == shape) {
            hoop = spot;
        }
    }
    if (!hoop) {
        return Fail("the town has no hoop of the pet's shape");
    }
    glm::vec2 spotAt = glm::vec2(hoop->GetNode().WorldPosition());
    // The camera as the town keeps it, inside the town's edges, so that it
    // does not move under the finger once the pet is lifted.
    ShopFingers::TurnCameraTo(spotAt);
    driver.Wait(0.5);
    // A pet of an earlier visit standing in the hoop is led out of it first.
    if (Map::DropspotPiece* standing = hoop->PlacedPiece();
        standing && &standing->GetNode() != &pet.GetNode()) {
        glm::vec2 at = glm::vec2(standing->GetNode().WorldPosition()) + glm::vec2(0, 0.4f);
        driver.DragAt(TownPixel(at), TownPixel(spotAt + glm::vec2(2.5f, -1.5f)), 1.0f);
        driver.Wait(0.8);
        ShopFingers::TurnCameraTo(spotAt);
        driver.Wait(0.3);
    }
    glm::vec2 from = glm::vec2(pet.GetNode().WorldPosition()) + glm::vec2(0, 0.4f);
    // Pets of earlier visits may stand over the new one where it came out.
    if (!ShopFingers::CarryAsideFrom(driver, pet.GetNode(), Camera::Main()->WorldToScreenPoint(from))) {
        return Fail("the new pet cannot be reached under the others");
    }
    ShopFingers::TurnCameraTo(spotAt);
    driver.Wait(0.3);
    constexpr float heldAbove = 0.2f;  // the town holds a character this far above the finger
    driver.DragAt(TownPixel(from), TownPixel(spotAt - glm::vec2(0, heldAbove)), 1.0f);
    driver.Wait(0.8);
    if (!pet.IsOnHoop() || !pet.CurrentHoop() || !pet.Record() || !pet.Record()->isStandingOnHoop()) {
        return Fail("the pet did not stand in the hoop of its shape");
    }
    return true;
}

void LookAt(Driver& driver, Map::Animal& pet) {
    glm::vec2 at = glm::vec2(pet.GetNode().WorldPosition());
    ShopFingers::TurnCameraTo({at.x, at.y + 0.5f});
    driver.Wait(2.5);
}

/// Whether every sound the shop's flow names was heard on the way.
bool EverySoundHeard(Driver& driver, bool isGreetedAtItsHoop) {
    std::vector<std::string> named = {
        "AnimalShopTapAnimal",   "AnimalShopWrongBed",  "AnimalShopTakeFromBed",
        "AnimalShopSleeping",    "AnimalShopSnoring",   "AnimalShopBedGoingDown",
        "AnimalShopDoorOpening", "AnimalShopBodyShelf", "AnimalShopPartsShelf",
        "AnimalShopPlacing",     "AnimalShopFinished",  "PlacingAnimalRight",
        "PlacingAnimalWrong",    "VuveSleeping",        "TappingVuve"};
    if (isGreetedAtItsHoop) {
        named.emplace_back("TownPetPlace");  // a pet of free shape has no hoop of its own
    }
    const auto& heard = driver.SoundsHeard();
    for (const std::string& group : named) {
        bool isHeard = std::any_of(heard.begin(), heard.end(), [&](const std::string& sound) {
            return sound == group || sound.starts_with(group + "/");
        });
        if (!isHeard) {
            return Fail(fmt::format("the sound {} was never heard", group));
        }
    }
    return true;
}

/// The animal shop from the town and back. The seed chooses the body and
/// the number of pieces (one to ten).
bool Play(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start in the town with --scene Map");
    }
    driver.Wait(1);
    int body = static_cast<int>(driver.Options().seed % 8);
    int pieces = static_cast<int>(driver.Options().seed % mostPieces) + 1;
    if (!ShopFingers::EnterByTheDoor(driver, "AnimalShop", "animal shop", "00-the-animal-shop-door") ||
        !PutEveryoneToBed(driver) || !BuildThePet(driver, body, pieces)) {
        return false;
    }
    std::vector<AnimalPartType> types;
    std::vector<glm::vec2> positions;
    for (const auto& part : AnimalToolManager::Instance()->SelectedBodyParts()) {
        types.push_back(part->TypeOf());
        positions.push_back(part->GetNode().AnchoredPosition() / 100.0f);
    }
    if (!PayForThePet(driver)) {
        return false;
    }
    driver.Wait(1.5);
    Map::Animal* pet = NewestPet();
    if (!pet || !pet->Record() || static_cast<int>(pet->Record()->animalType()) != body) {
        return Fail("the town has no pet of the chosen body");
    }
    LookAt(driver, *pet);
    driver.Stage("09-pet-in-the-town");
    if (!SeenWhereItCameOut(*pet) || !PiecesWhereTheyWerePut(*pet, types, positions) ||
        !IntoItsHoop(driver, *pet)) {
        return false;
    }
    driver.Stage("10-pet-in-its-hoop");
    return EverySoundHeard(driver, pet->GetAnimalShape() != AnimalShape::free);
}

/// The town started again on the saves the animal shop left: the pet is
/// still there with its pieces.
bool PlayAgain(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1);
    auto& records = DataManager::LoadAllAnimalData();
    if (!records[0]) {
        return Fail("after a restart there is no pet saved");
    }
    Map::Animal* pet = NewestPet();
    if (!pet || !pet->Record()) {
        return Fail("after a restart the town shows no pet");
    }
    LookAt(driver, *pet);
    driver.Stage("01-pet-still-in-its-hoop");
    if (!pet->IsOnHoop() || !pet->CurrentHoop()) {
        return Fail("after a restart the pet is no longer in its hoop");
    }
    return PiecesWhereTheyWerePut(*pet, pet->Record()->allPartsTypes(), pet->Record()->allPartsPositions());
}

}  // namespace

void RegisterAnimalShopPlayer() {
    Players::Register("AnimalShop", Play);
    Players::Register("AnimalShopAgain", PlayAgain);
}

}  // namespace Tolvo::Drive
