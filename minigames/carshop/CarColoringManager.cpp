/*
 * Takes the pieces one at a time, in random order, paints each in the colour the child presses and
 * sends it to the assembly. GetNextPart brings a piece into the truck, PutPartOnColorMachine lays
 * it on the belt and opens the buttons, and a press runs StartColoring, which fetches the next
 * piece through TryTakeNextPiece. Two flags guard the buttons: isPartPlacedOnMachine says there is
 * a piece to paint, isButtonPressed that a press is already being served. BringAllParts must come
 * first, since the later steps use currentPart without a check.
 */
#include "minigames/carshop/CarColoringManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "minigames/carshop/CarBlueprints.h"
#include "minigames/carshop/CarParts.h"
#include "minigames/carshop/CarShopManager.h"

namespace Tolvo::Minigames::CarShop {

using namespace Engine;

namespace {
constexpr float restingScale = 1;
/// The buttons come back to rest this much faster when one is pressed.
constexpr float pressedSettleShare = 0.25f;

// Turns a colour into a place in the lists: the colour with value 3 sits at index 2.
// OnColorButtonPressed turns Base away beforehand. The colorButtons, partColors and
// allImageSprites lists must follow the order of the enumeration, as they are indexed here and not
// searched by name.
std::size_t ColorIndex(CarPartColor color) {
    return static_cast<std::size_t>(color) - 1;
}
}  // namespace

void CarColoringManager::Awake() {
    ClaimInstance(*this, "CarColoringManager");
}

void CarColoringManager::OnDestroy() {
    ReleaseInstance(*this);
}

void CarColoringManager::OnEnable() {
    for (auto& entry : colorButtons) {
        Button* button = entry.button.Get();
        if (!button) {
            continue;
        }
        // Listeners are added on the first enabling only; adding them again would run
        // OnColorButtonPressed more than once for one press.
        if (!areButtonsBound) {
            CarPartColor color = entry.name;
            button->OnClick().AddListener(*this, [this, color] { OnColorButtonPressed(color); });
        }
        Image* image = button->GetNode().GetComponent<Image>();
        if (!image) {
            Log::Info("Cant get image component from color button");
            continue;
        }
        entry.image = Ref<Image>(*image);
        entry.uiRect = Ref<Node>(button->GetNode());
    }
    areButtonsBound = true;
}

void CarColoringManager::OnDisable() {
    StopScalingButtons();
}

void CarColoringManager::BringAllParts(const std::vector<Ref<CarPartBase>>& carParts) {
    for (const auto& part : carParts) {
        allPartsForColoring.push_back(part);
    }
    GetNextPart();
}

void CarColoringManager::GetNextPart() {
    if (allPartsForColoring.empty()) {
        return;
    }
    auto i = static_cast<std::size_t>(Random::Range(0, static_cast<int>(allPartsForColoring.size())));
    currentPart = allPartsForColoring[i];
    // Leaving the list keeps the piece from being drawn twice; currentPart already holds its own
    // reference.
    allPartsForColoring.erase(allPartsForColoring.begin() + static_cast<std::ptrdiff_t>(i));
    CarPartBase& part = *currentPart;
    part.ChangeParent(CarShopManager::Instance()->GetPartsHolderInCar());
    Tweens::AnchorPosX(part.GetNode(), 0, part.PartMovingTime());
}

void CarColoringManager::StartScalingButtons() {
    if (PulseInTurn* pulse = buttonsPulse.Get()) {
        pulse->StartPulse();
    }
}

void CarColoringManager::StopScalingButtons() {
    if (PulseInTurn* pulse = buttonsPulse.Get()) {
        pulse->StopPulse();
    }
}

void CarColoringManager::PutPartOnColorMachine() {
    CarPartBase& part = *currentPart;
    part.ChangeParent(*colorMachineBeltHolder);
    Tweens::AnchorPosX(part.GetNode(), 0, part.PlacingOnColorMachineTime());
    isPartPlacedOnMachine = true;
    CarShopManager::Instance()->ToggleObjectInteraction(true);
    CarBlueprintsManager::Instance()->CurrentBlueprint()->BlinkNextPart(part.GetPartType());
}

void CarColoringManager::OnColorButtonPressed(CarPartColor color) {
    if (isButtonPressed || !isPartPlacedOnMachine || color == CarPartColor::Base) {
        return;
    }
    // The round of pulses stops before the buttons settle, so that the two do not pull at the same
    // scale. With scaleTime at 1 the settling takes 0.25 seconds.
    StopScalingButtons();
    for (auto& entry : colorButtons) {
        if (Node* rect = entry.uiRect.Get()) {
            Tweens::Scale(*rect, restingScale, scaleTime * pressedSettleShare);
        }
    }
    SoundSystem::Main().Play(ColorPressed);
    isButtonPressed = true;
    CarShopManager::Instance()->ToggleObjectInteraction(false);
    CarShopManager::Instance()->PieceColored();
    // Points into colorButtons and is used again by StartColoring after its waits, so the list
    // must not be resized meanwhile.
    selectedButton = &colorButtons.at(ColorIndex(color));
    selectedButton->image->SetSprite(buttonDownSprite);
    Tweens::AnchorPosY(*selectedButton->uiRect, buttonPositionDown, buttonTravelTime);
    Routines::Start(*this, "StartColoring", StartColoring(color));
}

// Runs in three steps of buttonTravelTime, down, middle and up: at 0.7 seconds each,
// isButtonPressed clears about 2.1 seconds after the press.
Routine CarColoringManager::StartColoring(CarPartColor color) {
    const float t = buttonTravelTime;
    const std::size_t c = ColorIndex(color);
    Image& overlay = *colorOverlay;
    Color flash = partColors.at(c).color;
    flash.a = 0;
    overlay.SetColor(flash);
    Tweens::Fade(overlay.GetNode(), overlay, 1, 2 * t);
    WaitSeconds down(t);
    co_await down;

    Tweens::Fade(overlay.GetNode(), overlay, 0, t);
    CarPartBase& part = *currentPart;
    part.SetColor(color);
    part.ChangeSprite(allImageSprites.at(c).imageSprite.at(static_cast<std::size_t>(part.GetPartType())));
    Tweens::AnchorPosY(*selectedButton->uiRect, buttonPositionMiddle, t);
    WaitSeconds middle(t);
    co_await middle;

    Tweens::AnchorPosY(*selectedButton->uiRect, buttonStartPosition, t);
    selectedButton->image->SetSprite(buttonUpSprite);
    // The painted piece is sent off before TryTakeNextPiece, which puts another one in
    // currentPart.
    part.MoveOutColoredPart(*platformTop, coloredPieceMoveOutTime);
    // After the last piece the routine ends with isButtonPressed still set, so later presses do
    // nothing.
    if (!TryTakeNextPiece()) {
        co_return;
    }
    WaitSeconds up(t);
    co_await up;
    CarShopManager::Instance()->ToggleObjectInteraction(true);
    isButtonPressed = false;
    StartScalingButtons();
}

bool CarColoringManager::TryTakeNextPiece() {
    isPartPlacedOnMachine = false;
    if (allPartsForColoring.empty()) {
        CarShopManager::Instance()->AllPartsColored(coloredPieceMoveOutTime);
        if (CarBlueprintBase* blueprint = CarBlueprintsManager::Instance()->CurrentBlueprint()) {
            blueprint->SetAllPartsShown();
        }
        return false;
    }
    GetNextPart();
    CarShopManager::Instance()->PlayPutPieceInColorMachineAnimation();
    return true;
}

}  // namespace Tolvo::Minigames::CarShop
