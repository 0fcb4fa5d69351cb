#pragma once
// The building ground of the house builder: a grid of 12 by 12 square cells
// made at start from one template cell. It counts the placed blocks, lights
// a dot for each with the free card, and at the end gives the blocks' kinds
// and places for the saved house.

#include "engine/scene/Types.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "minigames/housebuilder/HouseBuilderTypes.h"
#include "save/SavedEnumerations.h"

#include <glm/glm.hpp>
#include <map>
#include <vector>

namespace Tolvo::Minigames::HouseBuilder {

class HouseBlock;
class HouseBlockGridspot;

class BlockGridArea : public Engine::Component {
public:
    static void Describe(Engine::Type<BlockGridArea>& type) {
        type.Setting("width", &BlockGridArea::width)
            .Setting("height", &BlockGridArea::height)
            .Setting("template", &BlockGridArea::templateCell)
            .Setting("counterImage", &BlockGridArea::counterImage)
            .Setting("dots", &BlockGridArea::dots)
            .Setting("blueColor", &BlockGridArea::blueColor)
            .Setting("greenColor", &BlockGridArea::greenColor);
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void ActivateGrid(BuildingDifficulty difficulty);
    void ToggleBlocksActive(bool isActive);
    void AddBlock(HouseBlock& addedBlock, bool isCorrectBlock);
    void RemoveBlock(HouseBlock& removedBlock, bool wasCorrectBlock);
    void BuildingAccepted();
    int GetBlocksCount() const { return static_cast<int>(placedBlocks.size()); }
    void TurnOffCounter();
    std::vector<HouseBlockType> GetBlocksTypes();
    std::vector<glm::vec2> GetBlocksPositions();
    void ChangeParentToGrid();

    const std::vector<Engine::Ref<HouseBlock>>& PlacedBlocks() const { return placedBlocks; }
    /// The cell at a column and row, counted from the bottom left; none outside.
    HouseBlockGridspot* Cell(int column, int row) const;
    BuildingDifficulty Difficulty() const { return buildingDifficulty; }
    float SquareSize() const { return squareSize; }

private:
    void GenerateGrid();
    void ChangeCounter(int dotIndex, bool isActive);

    std::vector<Engine::Ref<HouseBlock>> placedBlocks;
    std::vector<glm::vec2> allBlocksPositions;
    std::vector<HouseBlockType> allBlocksTypes;
    std::map<std::pair<float, float>, Engine::Ref<HouseBlockGridspot>> gridTiles;
    int width = 12;
    int height = 12;
    float squareSize = 0;  // canvas units, a cell's side
    Engine::Ref<Engine::Node> templateCell;
    Engine::Ref<Engine::Canvas> canvas;
    std::vector<Engine::Ref<Engine::Image>> stageImages;
    BuildingDifficulty buildingDifficulty = BuildingDifficulty::Easy;
    Engine::Ref<Engine::Node> counterImage;
    std::vector<Engine::Ref<Engine::Image>> dots;
    Engine::Color blueColor{0.29f, 0.62f, 0.88f, 1};
    Engine::Color greenColor{0.34f, 0.71f, 0.45f, 1};
};

}  // namespace Tolvo::Minigames::HouseBuilder
