#pragma once
// The age gate before the link out of the game: a grown-up types a birth
// year on a four-digit keypad and is let through only if it gives an age
// from 18 to 100. A wrong year greys the panel for a moment and clears it.

#include "engine/scene/Color.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <array>
#include <vector>

namespace Tolvo {

class ParentalControlManager : public Engine::Component {
public:
    static void Describe(Engine::Type<ParentalControlManager>& type) {
        type.Setting("activeColor", &ParentalControlManager::activeColor)
            .Setting("inactiveColor", &ParentalControlManager::inactiveColor)
            .Setting("allNumbers", &ParentalControlManager::allNumbers)
            .Setting("exitButton", &ParentalControlManager::exitButton)
            .Setting("falseResultDelay", &ParentalControlManager::falseResultDelay)
            .Handler("OnButtonPressed", &ParentalControlManager::OnButtonPressed)
            .Handler("OnDeletePressed", &ParentalControlManager::OnDeletePressed)
            .Handler("OnExitPressed", &ParentalControlManager::OnExitPressed);
    }

    /// The youngest and the oldest age let through, whole years, both included.
    static constexpr int lowestAge = 18;
    static constexpr int highestAge = 100;

    /// Whether a birth year gives an age the gate lets through in a given year.
    static bool IsAgeAllowed(int birthYear, int currentYear);
    /// The year of today's date on the device.
    static int CurrentYear();

    void Awake() override;
    void OnEnable() override;

    /// A digit key, 0 to 9.
    void OnButtonPressed(int value);
    void OnDeletePressed();
    void OnExitPressed();
    /// The main menu's link button opens the gate for the link.
    void SetCrossPromotionCheck(bool check) { isCrossPromotionCheck = check; }

    bool IsResultCheck() const { return isResultCheck; }
    int CurrentYearEntered() const { return currentYearEntered; }
    int YearNumberIndex() const { return yearNumberIndex; }

private:
    Engine::Routine ResultFalse();
    void ShowDigit(int place, const std::string& text);
    void ClearDigits();

    Engine::Color activeColor{1, 1, 1, 1};
    Engine::Color inactiveColor{0.75f, 0.75f, 0.75f, 1};
    Engine::Ref<Engine::Image> backgroundImage;
    std::vector<Engine::Ref<Engine::TextLabel>> allNumbers;
    Engine::Ref<Engine::Button> exitButton;
    int currentYearEntered = 0;
    int yearNumberIndex = 0;
    bool isResultCheck = false;
    float falseResultDelay = 1;  // seconds
    bool isCrossPromotionCheck = false;
    std::array<int, 4> multiplyValues = {1000, 100, 10, 1};
    std::vector<int> allValues;
};

}  // namespace Tolvo
