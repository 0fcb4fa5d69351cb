#pragma once
// A place on the theater's stage that wants one kind of actor. It lets any
// actor stand there, but only the right one lights its heart and counts for
// the step; a wrong one stands in front, looking misplaced.

#include "minigames/kit/Dropspot.h"
#include "minigames/theater/TheaterTypes.h"

namespace Tolvo::Minigames::Theater {

class TheaterRoundManager;

class FruitStagespot : public Dropspot {
public:
    static void Describe(Engine::Type<FruitStagespot>& type) {
        DescribeBase(type);
        type.Setting("fruitType", &FruitStagespot::fruitType)
            .Setting("heartAnimator", &FruitStagespot::heartAnimator);
    }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void RemovePiece(DropspotPiece* piece) override;

    void SetManager(TheaterRoundManager& manager);
    bool IsCorrectPiecePlaced() const { return isCorrectPiecePlaced; }
    FruitType WantedType() const { return fruitType; }
    bool IsHeartShown() const;

protected:
    void PlacingPiece(DropspotPiece& piece) override;

private:
    void ShowHeart(bool isShown);

    FruitType fruitType = FruitType::FruitSmall;
    Engine::Ref<Engine::Node> heartAnimator;
    Engine::Ref<TheaterRoundManager> scriptTheaterRoundManager;
    bool isCorrectPiecePlaced = false;
};

}  // namespace Tolvo::Minigames::Theater
