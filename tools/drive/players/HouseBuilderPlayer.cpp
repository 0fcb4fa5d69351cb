#include "tools/drive/players/HouseBuilderPlayer.h"

#include "engine/audio/SoundSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "minigames/housebuilder/BlockGridArea.h"
#include "minigames/housebuilder/Building.h"
#include "minigames/housebuilder/BuildingFree.h"
#include "minigames/housebuilder/BuildingHolderspot.h"
#include "minigames/housebuilder/BuildingManager.h"
#include "minigames/housebuilder/BuildingSilhouette.h"
#include "minigames/housebuilder/BuildingSpawnspot.h"
#include "minigames/housebuilder/HouseBlock.h"
#include "minigames/housebuilder/HouseBlockGridspot.h"
#include "minigames/housebuilder/HouseBlockSpawnspot.h"
#include "minigames/housebuilder/HouseBlocksManager.h"
#include "minigames/housebuilder/HouseBuilderManager.h"
#include "minigames/kit/CashMachine.h"
#include "minigames/kit/CoinBase.h"
#include "minigames/kit/MusicPlayer.h"
#include "minigames/kit/Wallet.h"
#include "save/DataManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/players/ShopFingers.h"
#include "town/MapManager.h"
#include "town/creations/BrickHouse.h"
#include "town/shops/HouseBuilderMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>

namespace Tolvo::Drive {

using namespace Engine;
using namespace Minigames::HouseBuilder;

namespace {

bool Fail(const std::string& why) {
    std::cerr << "HouseBuilder: " << why << "\n";
    return false;
}

glm::vec2 WorldOf(const Node& node) {
    return glm::vec2(node.WorldPosition());
}

/// What the player built: each block's kind with its place on the grid.
struct Built {
    std::vector<HouseBlockType> types;
    std::vector<glm::vec2> positions;
};

/// The card the seed chooses: the easy, the hard or the free one.
bool ChooseCard(Driver& driver, BuildingDifficulty choice) {
    BuildingManager* cards = nullptr;
    auto dealt = [&] {
        HouseBuilderManager* shop = HouseBuilderManager::Instance();
        cards = shop ? shop->Buildings() : nullptr;
        if (!cards) {
            return false;
        }
        for (const auto& card : cards->Buildings()) {
            if (!card || !card->IsInteractive()) {
                return false;
            }
        }
        return true;
    };
    if (!driver.WaitUntil(dealt, 6)) {
        return Fail("the three cards did not become touchable");
    }
    driver.Wait(0.5);
    driver.Stage("01-cards");
    Building& chosen = *cards->Buildings()[static_cast<std::size_t>(choice)];
    // A mistake: the card let go beside the holder goes back to its place,
    // at rest, and the cards pulse no more.
    glm::vec2 home = ShopFingers::CentreOf(chosen.GetNode());
    driver.DragAt(ShopFingers::WindowOf(home), ShopFingers::WindowOf(home + glm::vec2(0, 260)), 0.6f);
    driver.Wait(1.2);
    if (glm::length(ShopFingers::CentreOf(chosen.GetNode()) - home) > 2 || cards->IsPulsing() ||
        std::abs(chosen.GetNode().LocalScale().x - 0.5f) > 0.01f) {
        return Fail("a card let go beside the holder did not go back to rest");
    }
    BuildingHolderspot* holder = cards->Holder();
    // The radio is on when the card is laid: it plays on, and the building
    // song waits until it is switched off.
    driver.Tap("Shop/Radio/Button");
    driver.Wait(0.5);
    auto* radio = driver.Find("Shop/Radio")->GetComponent<Minigames::MusicPlayer>();
    if (!radio || !radio->IsMusicPlaying()) {
        return Fail("the radio did not switch on");
    }
    std::vector<std::string> songs;
    int listener =
        SoundSystem::Main().AddSongListener([&](std::string_view song) { songs.emplace_back(song); });
    driver.DragAt(ShopFingers::WindowOf(ShopFingers::CentreOf(chosen.GetNode())),
                  ShopFingers::WindowOf(ShopFingers::CentreOf(holder->GetNode())), 0.7f);
    driver.Wait(0.4);
    SoundSystem::Main().RemoveSongListener(listener);
    if (!songs.empty()) {
        return Fail("the card on the holder changed the radio's song to " + songs.front());
    }
    driver.Stage("02-card-on-the-holder");
    if (HouseBuilderManager::Instance()->SelectedBuilding() != &chosen) {
        return Fail("the holder did not take the card");
    }
    return true;
}

/// The block on top of a wagon, when one of that group waits shown.
HouseBlock* TopBlock(HouseBlockSpawnspot& wagon, BuildingBlockGroup group) {
    const auto& waiting = wagon.SpawnedBlocks();
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
        HouseBlock* block = it->Get();
        if (block && block->GetNode().ActiveInHierarchy() && block->GroupOf() == group) {
            return block;
        }
    }
    return nullptr;
}

float ScreenWidth() {
    return Renderer::Get()->ScreenSize().x;
}

/// How far from the screen's middle, across.
float FromMiddle(glm::vec2 at) {
    return at.x - ScreenWidth() / 2;
}

bool IsOnScreen(glm::vec2 at) {
    return std::abs(FromMiddle(at)) < ScreenWidth() / 2 - 160;
}

/// Slides the train sideways by pressing a block and moving the finger along.
void ScrollTrain(Driver& driver, float by) {
    auto* train = HouseBuilderManager::Instance() ? driver.Find("Shop/Train/Rolling/Window/Wagons") : nullptr;
    auto* blocks = train ? train->GetComponent<HouseBlocksManager>() : nullptr;
    if (!blocks) {
        return;
    }
    for (const auto& link : blocks->AllSpawnspots()) {
        for (const auto& block : link->SpawnedBlocks()) {
            if (!block || !block->GetNode().ActiveInHierarchy()) {
                continue;
            }
            glm::vec2 at = ShopFingers::CentreOf(block->GetNode());
            if (std::abs(FromMiddle(at)) < ScreenWidth() / 4) {
                driver.DragAt(ShopFingers::WindowOf(at), ShopFingers::WindowOf(at + glm::vec2(by, 0)), 0.8f);
                driver.Wait(0.4);
                return;
            }
        }
    }
}

/// A block of the group that waits on the train in reach, sliding the train
/// until one is.
HouseBlock* FindBlock(Driver& driver, BuildingBlockGroup group) {
    auto* blocks = driver.Find("Shop/Train/Rolling/Window/Wagons")->GetComponent<HouseBlocksManager>();
    for (int tries = 0; tries < 12; ++tries) {
        HouseBlock* nearest = nullptr;
        for (const auto& link : blocks->AllSpawnspots()) {
            if (HouseBlock* block = TopBlock(*link, group)) {
                glm::vec2 at = ShopFingers::CentreOf(block->GetNode());
                if (IsOnScreen(at)) {
                    return block;
                }
                if (!nearest || std::abs(FromMiddle(at)) <
                                    std::abs(FromMiddle(ShopFingers::CentreOf(nearest->GetNode())))) {
                    nearest = block;
                }
            }
        }
        if (!nearest) {
            return nullptr;
        }
        float x = FromMiddle(ShopFingers::CentreOf(nearest->GetNode()));
        ScrollTrain(driver, std::clamp(-x, -700.0f, 700.0f));
    }
    return nullptr;
}

/// Pulls a block up off its wagon and lets it go with its hover probe (its
/// pivot, under the finger) at `target`.
void DropBlock(Driver& driver, HouseBlock& block, glm::vec2 target) {
    // Pressed near its top, so that the finger leaves it upwards at once.
    auto corners = block.GetNode().WorldCorners();
    glm::vec2 from{(corners[0].x + corners[2].x) / 2, std::max(corners[0].y, corners[2].y) - 40};
    driver.DragAt(ShopFingers::WindowOf(from), ShopFingers::WindowOf(target), 0.8f);
    driver.Wait(0.3);
}

/// Where the blocks of the free card go: a little house in the grid's middle.
struct FreeBlock {
    BuildingBlockGroup group;
    int column;
    int row;
};
constexpr FreeBlock freeHouse[] = {
    {BuildingBlockGroup::Square, 3, 0}, {BuildingBlockGroup::RectangleVertical, 5, 0},
    {BuildingBlockGroup::Square, 7, 0}, {BuildingBlockGroup::Square, 3, 2},
    {BuildingBlockGroup::Square, 7, 2}, {BuildingBlockGroup::TriangleLeft, 3, 4},
    {BuildingBlockGroup::Dome, 5, 4}};

bool WaitForTheTrain(Driver& driver) {
    auto arrived = [&] {
        Node* wagons = driver.Find("Shop/Train/Rolling/Window/Wagons");
        auto* blocks = wagons ? wagons->GetComponent<HouseBlocksManager>() : nullptr;
        return blocks && blocks->HasArrived();
    };
    if (!driver.WaitUntil(arrived, 12)) {
        return Fail("the train of blocks did not arrive");
    }
    driver.Wait(2);
    driver.Stage("03-the-train");
    driver.Wait(3.5);
    return true;
}

bool Build(Driver& driver, Built& built) {
    HouseBuilderManager& shop = *HouseBuilderManager::Instance();
    BlockGridArea& grid = *shop.Grid();
    std::vector<std::pair<BuildingBlockGroup, glm::vec2>> plan;
    if (auto* silhouette = dynamic_cast<BuildingSilhouette*>(shop.SelectedBuilding())) {
        for (const auto& entry : silhouette->AllBlocksPositions()) {
            plan.emplace_back(entry.group, WorldOf(*entry.raycast));
        }
    } else {
        for (const FreeBlock& entry : freeHouse) {
            plan.emplace_back(entry.group, WorldOf(grid.Cell(entry.column, entry.row)->GetNode()));
        }
    }
    // A mistake first: for a silhouette a block of another shape on the
    // first outline, for the free card a block let go beside the grid.
    {
        auto [group, target] = plan.front();
        bool isFree = shop.IsFreeBuilding();
        BuildingBlockGroup other =
            group == BuildingBlockGroup::Dome ? BuildingBlockGroup::Square : BuildingBlockGroup::Dome;
        HouseBlock* wrong = FindBlock(driver, isFree ? group : other);
        if (!wrong) {
            return Fail("no block for the mistake on the train");
        }
        glm::vec2 beside = WorldOf(grid.GetNode()) + glm::vec2(-grid.SquareSize() * 2 * 7.5f, 0);
        DropBlock(driver, *wrong, isFree ? beside : target);
        driver.Wait(0.2);
        driver.Stage("04-wrong-block");
        driver.Wait(0.8);
        if (wrong->IsOnDropspot() || grid.GetBlocksCount() != 0) {
            return Fail("the wrong block was not sent back to the train");
        }
    }
    int placed = 0;
    for (auto [group, target] : plan) {
        HouseBlock* block = FindBlock(driver, group);
        if (!block) {
            return Fail("no block of the outline's shape on the train");
        }
        DropBlock(driver, *block, target);
        if (!block->IsOnDropspot() || grid.GetBlocksCount() != placed + 1) {
            driver.Stage("xx-not-taken");
            return Fail(fmt::format("block {} was not taken by its cell", placed + 1));
        }
        ++placed;
        if (placed == 2) {
            driver.Tap("Shop/Vazoz");
            // The radio switched off gives the building song.
            std::vector<std::string> songs;
            int listener =
                SoundSystem::Main().AddSongListener([&](std::string_view song) { songs.emplace_back(song); });
            driver.Tap("Shop/Radio/Button");
            driver.Wait(0.5);
            SoundSystem::Main().RemoveSongListener(listener);
            auto* radio = driver.Find("Shop/Radio")->GetComponent<Minigames::MusicPlayer>();
            if (!radio || radio->IsMusicPlaying() || songs != std::vector<std::string>{"Building"}) {
                return Fail("the radio switched off did not give the building song");
            }
        }
        if (placed == 3) {
            driver.Stage("05-building");
        }
        driver.Wait(0.6);
    }
    driver.Wait(0.4);
    driver.Stage("06-splash");
    // The house is saved with each block's place on the grid, from its middle,
    // in hundreds of the grid's units.
    built.types = grid.GetBlocksTypes();
    for (const auto& block : grid.PlacedBlocks()) {
        built.positions.push_back(grid.GetNode().InverseTransformPoint(WorldOf(block->GetNode())) / 100.0f);
    }
    return true;
}

bool Pay(Driver& driver) {
    HouseBuilderManager& shop = *HouseBuilderManager::Instance();
    if (!driver.WaitUntil(
            [&] {
                Button* button = shop.CashMachineButton();
                return button && button->GetNode().ActiveInHierarchy() && button->Interactable();
            },
            12)) {
        return Fail("the till's button did not come after the splash");
    }
    driver.Wait(1.5);
    driver.Stage("07-till-button");
    driver.Tap("Shop/TillButton/Button");
    driver.Wait(3);
    Node* till = driver.Find("Shop/TillPanel/Till");
    if (!till || !till->ActiveInHierarchy()) {
        return Fail("the till did not open");
    }
    auto* machine = till->GetComponent<Minigames::CashMachine>();
    auto* purse = driver.Find("Shop/TillPanel/Till/Purse")->GetComponent<Minigames::Wallet>();
    driver.Stage("08-till");
    int price = machine->CurrentNumberPressed();
    for (int coin = 1; coin <= price; ++coin) {
        Node* slot = driver.Find(fmt::format("Shop/TillPanel/Till/Purse/Slot{}", coin));
        auto* piece = slot ? slot->GetComponentInChildren<Minigames::CoinBase>() : nullptr;
        Node* place = driver.Find(fmt::format("Shop/TillPanel/Till/Rail/Drawer/Place{}", coin));
        if (!piece || !place || !purse) {
            return Fail("the till has no coin to pay with");
        }
        glm::vec2 to = ShopFingers::CentreOf(*place) -
                       glm::vec2(0, piece->DragPositionYOffset() + piece->RaycastMovementY());
        driver.DragAt(ShopFingers::WindowOf(ShopFingers::CentreOf(piece->GetNode())),
                      ShopFingers::WindowOf(to), 0.6f);
        driver.Wait(0.4);
    }
    driver.Stage("09-paid");
    return true;
}

Map::BrickHouse* NewestHouse() {
    Map::HouseBuilderMap* area = Map::HouseBuilderMap::Instance();
    if (!area || area->HousesMade().empty()) {
        return nullptr;
    }
    return ShopFingers::Newest(area->HousesMade(), DataManager::houseBuilderData());
}

bool SamePlaces(const std::vector<glm::vec2>& saved, const std::vector<glm::vec2>& expected) {
    if (saved.size() != expected.size()) {
        return false;
    }
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (glm::length(saved[i] - expected[i]) > 1e-3f) {
            return false;
        }
    }
    return true;
}

/// The town's house shows every block, in its picture, where it was put.
bool HouseShows(Map::BrickHouse& house, const Built& built) {
    HouseData* record = house.Record();
    if (!record || record->allHomeBlocksTypes() != built.types ||
        !SamePlaces(record->allBlocksPositions(), built.positions)) {
        return Fail("the town's house is not the house that was built");
    }
    for (std::size_t i = 0; i < built.types.size(); ++i) {
        // The house's own block: houses share their names, so a path from the root would find the
        // first house's.
        Node* node = house.GetNode().FindChild(fmt::format("Blocks/Block{}", i + 1));
        auto* renderer = node ? node->GetComponent<SpriteRenderer>() : nullptr;
        std::string look = fmt::format("houses/block-{}", static_cast<int>(built.types[i]) + 1);
        if (!renderer || renderer->GetSprite().name != look ||
            glm::length(glm::vec2(node->LocalPosition()) - built.positions[i]) > 1e-3f) {
            return Fail(fmt::format("block {} of the town's house is not {} at its place", i + 1, look));
        }
    }
    return true;
}

void LookAt(Driver& driver, Map::BrickHouse& house, const std::string& stage) {
    glm::vec2 at = WorldOf(house.GetNode());
    ShopFingers::TurnCameraTo({at.x, at.y + 1.5f});
    driver.Wait(2.5);
    driver.Stage(stage);
}

/// The house builder from the town and back: a card let go beside the
/// holder, a block refused (or let go beside the grid), seven blocks, the
/// splash and the till, and the house in the town with every block where it
/// was put. The seed chooses the card: easy, hard or free, and the game's
/// draw chooses the silhouette.
bool Play(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start in the town with --scene Map");
    }
    driver.Wait(1);
    if (!ShopFingers::EnterByTheDoor(driver, "HouseBuilder", "house builder", "00-the-house-builder-door")) {
        return false;
    }
    auto choice = static_cast<BuildingDifficulty>(driver.Options().seed % buildingDifficultyCount);
    Built built;
    if (!ChooseCard(driver, choice) || !WaitForTheTrain(driver) || !Build(driver, built) || !Pay(driver)) {
        return false;
    }
    std::vector<std::string> sounds;
    if (auto* card = HouseBuilderManager::Instance()->SelectedBuilding()) {
        std::cerr << "HouseBuilder: built " << card->GetNode().Name() << "\n";
        if (card->GetBuildingDifficulty() != BuildingDifficulty::Free) {
            sounds.push_back("HouseBuilderFinished");
        }
    }
    for (const char* sound :
         {"HouseBuilderCardsIn", "HouseBuilderCardPlaced", "HouseBuilderTrain", "HouseBuilderBlockPlaced",
          "VazozHappy", "VazozWrong", "VazozTouch", "TillBell", "CoinClink"}) {
        sounds.emplace_back(sound);
    }
    if (auto unheard = ShopFingers::UnheardSound(driver, sounds)) {
        return Fail("the sound " + *unheard + " was never heard");
    }
    if (!driver.WaitForScene("Map", 15)) {
        return Fail("the town did not open after the house was paid for");
    }
    driver.Wait(1.5);
    Map::BrickHouse* house = NewestHouse();
    if (!house) {
        return Fail("the town shows no house");
    }
    LookAt(driver, *house, "10-house-in-the-town");
    return HouseShows(*house, built);
}

/// The town started again on the saves the house builder left.
bool PlayAgain(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1);
    auto& records = DataManager::LoadAllHouseData();
    if (records.empty() || !records[0]) {
        return Fail("after a restart there is no house saved");
    }
    Map::BrickHouse* house = NewestHouse();
    if (!house || !house->Record()) {
        return Fail("after a restart the town shows no house");
    }
    Built built{house->Record()->allHomeBlocksTypes(), house->Record()->allBlocksPositions()};
    if (built.types.size() != 7) {
        return Fail("the saved house has not seven blocks");
    }
    LookAt(driver, *house, "01-house-still-in-the-town");
    return HouseShows(*house, built);
}

}  // namespace

void RegisterHouseBuilderPlayer() {
    Players::Register("HouseBuilder", Play);
    Players::Register("HouseBuilderAgain", PlayAgain);
}

}  // namespace Tolvo::Drive
