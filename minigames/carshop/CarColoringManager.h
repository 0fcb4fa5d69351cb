#pragma once
// The colour machine of the car shop: the truck's long arm lays one piece
// after another on its belt; the child presses one of six paint buttons, a
// flash of that colour fills the booth, the piece takes the colour and
// travels out to the assembly while the arm brings the next.

#include "app/SceneInstance.h"
#include "engine/audio/SoundSystem.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/kit/PulseInTurn.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::CarShop {

class CarPartBase;

class CarColoringManager : public Engine::Component, public SceneInstance<CarColoringManager> {
public:
    /// The pictures of every kind of piece in one colour, by kind.
    struct MaterialImage {
        CarPartColor colorOf = CarPartColor::Base;
        std::vector<Engine::SpriteRef> imageSprite;
        static void Describe(Engine::Fields<MaterialImage>& fields) {
            fields("colorOf", &MaterialImage::colorOf)("imageSprite", &MaterialImage::imageSprite);
        }
    };
    /// A paint button and the colour it gives.
    struct ColorButton {
        CarPartColor name = CarPartColor::Purple;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Image> image;
        Engine::Ref<Engine::Node> uiRect;
        static void Describe(Engine::Fields<ColorButton>& fields) {
            fields("name", &ColorButton::name)("button", &ColorButton::button);
        }
    };
    /// The flash of one colour.
    struct PartColors {
        CarPartColor name = CarPartColor::Purple;
        Engine::Color color;
        static void Describe(Engine::Fields<PartColors>& fields) {
            fields("name", &PartColors::name)("color", &PartColors::color);
        }
    };

    static void Describe(Engine::Type<CarColoringManager>& type) {
        type.Setting("colorMachineBeltHolder", &CarColoringManager::colorMachineBeltHolder)
            .Setting("allImageSprites", &CarColoringManager::allImageSprites)
            .Setting("colorButtons", &CarColoringManager::colorButtons)
            .Setting("buttonUpSprite", &CarColoringManager::buttonUpSprite)
            .Setting("buttonDownSprite", &CarColoringManager::buttonDownSprite)
            .Setting("platformTop", &CarColoringManager::platformTop)
            .Setting("buttonStartPosition", &CarColoringManager::buttonStartPosition)
            .Setting("buttonPositionMiddle", &CarColoringManager::buttonPositionMiddle)
            .Setting("buttonPositionDown", &CarColoringManager::buttonPositionDown)
            .Setting("buttonTravelTime", &CarColoringManager::buttonTravelTime)
            .Setting("coloredPieceMoveOutTime", &CarColoringManager::coloredPieceMoveOutTime)
            .Setting("scaleTime", &CarColoringManager::scaleTime)
            .Setting("colorOverlay", &CarColoringManager::colorOverlay)
            .Setting("partColors", &CarColoringManager::partColors)
            .Setting("ColorPressed", &CarColoringManager::ColorPressed)
            .Setting("buttonsPulse", &CarColoringManager::buttonsPulse)
            .Handler("StartScalingButtons", &CarColoringManager::StartScalingButtons)
            .Handler("PutPartOnColorMachine", &CarColoringManager::PutPartOnColorMachine);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BringAllParts(const std::vector<Engine::Ref<CarPartBase>>& carParts);
    /// Starts the buttons' pulse, one after another.
    void StartScalingButtons();
    void PutPartOnColorMachine();
    void GetNextPart();

    bool IsButtonPressed() const { return isButtonPressed; }
    bool IsPartPlacedOnMachine() const { return isPartPlacedOnMachine; }
    CarPartBase* CurrentPart() const { return currentPart.Get(); }
    std::size_t PartsLeft() const { return allPartsForColoring.size(); }

private:
    void OnColorButtonPressed(CarPartColor color);
    Engine::Routine StartColoring(CarPartColor color);
    bool TryTakeNextPiece();
    void StopScalingButtons();

    Engine::Ref<Engine::Node> colorMachineBeltHolder;
    std::vector<MaterialImage> allImageSprites;
    std::vector<ColorButton> colorButtons;
    ColorButton* selectedButton = nullptr;
    bool isButtonPressed = false;
    Engine::SpriteRef buttonUpSprite;
    Engine::SpriteRef buttonDownSprite;
    Engine::Ref<Engine::Node> platformTop;
    float buttonStartPosition = 0;         // anchored y
    float buttonPositionMiddle = -21;      // anchored y
    float buttonPositionDown = -68;        // anchored y
    float buttonTravelTime = 0.7f;         // seconds
    float coloredPieceMoveOutTime = 1.5f;  // seconds
    bool isPartPlacedOnMachine = false;
    float scaleTime = 1;  // seconds, each half of a button's pulse
    Engine::Ref<Engine::Image> colorOverlay;
    std::vector<PartColors> partColors;
    Engine::SoundName ColorPressed = "[None]";
    std::vector<Engine::Ref<CarPartBase>> allPartsForColoring;
    Engine::Ref<CarPartBase> currentPart;
    /// The buttons' round of pulses (the routine "ScalingButtons").
    Engine::Ref<PulseInTurn> buttonsPulse;
    bool areButtonsBound = false;
};

}  // namespace Tolvo::Minigames::CarShop
