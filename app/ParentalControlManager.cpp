/*
 * Collects one digit for each key press and judges the year as soon as the last place is filled.
 * OnEnable gives each opening a fresh state, yearNumberIndex points at the next free place, and
 * isResultCheck locks the keys from the last digit on. A year that passes opens the link if one
 * was asked for and hides the panel; any other runs ResultFalse, which unlocks the keys after a
 * pause.
 */
#include "app/ParentalControlManager.h"

#include "app/MainMenuManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

#include <ctime>

namespace Tolvo {

using namespace Engine;

namespace {

constexpr float colorFadeSeconds = 0.5f;
const char* const emptyPlace = "-";

}  // namespace

int ParentalControlManager::CurrentYear() {
    // The year of today's date where the device is, not at Greenwich.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 124 stands for 2024.
    return local.tm_year + 1900;
}

bool ParentalControlManager::IsAgeAllowed(int birthYear, int currentYear) {
    // Only the years count, not the birthday: in 2024 the birth years 1924 to 2006 pass, while
    // 2007 gives 17 and a year still to come gives a negative age.
    int age = currentYear - birthYear;
    return age >= lowestAge && age <= highestAge;
}

void ParentalControlManager::Awake() {
    backgroundImage = Ref<Image>(GetNode().GetComponent<Image>());
    allValues.assign(allNumbers.size(), 0);
    if (Button* exit = exitButton.Get()) {
        exit->OnClick().AddListener(*this, [this] { OnExitPressed(); });
    }
}

void ParentalControlManager::OnEnable() {
    std::fill(allValues.begin(), allValues.end(), 0);
    ClearDigits();
    currentYearEntered = 0;
    yearNumberIndex = 0;
    if (Button* exit = exitButton.Get()) {
        exit->SetInteractable(true);
    }
    isResultCheck = false;
    // Whoever opens the gate for the link must set this after activating the panel.
    isCrossPromotionCheck = false;
    if (Image* background = backgroundImage.Get()) {
        background->SetColor(activeColor);
    }
}

void ParentalControlManager::ShowDigit(int place, const std::string& text) {
    if (place >= 0 && place < static_cast<int>(allNumbers.size())) {
        if (TextLabel* label = allNumbers[place].Get()) {
            label->SetText(text);
        }
    }
}

void ParentalControlManager::ClearDigits() {
    for (int place = 0; place < static_cast<int>(allNumbers.size()); ++place) {
        ShowDigit(place, emptyPlace);
    }
}

void ParentalControlManager::OnButtonPressed(int value) {
    int places = static_cast<int>(std::min(allValues.size(), multiplyValues.size()));
    if (isResultCheck || yearNumberIndex >= places) {
        return;
    }
    ShowDigit(yearNumberIndex, std::to_string(value));
    allValues[yearNumberIndex] = value;
    ++yearNumberIndex;
    if (yearNumberIndex < places) {
        return;
    }
    // The exit button stays off during the check; ResultFalse or the next OnEnable turns it back
    // on.
    if (Button* exit = exitButton.Get()) {
        exit->SetInteractable(false);
    }
    isResultCheck = true;
    currentYearEntered = 0;
    for (int place = 0; place < places; ++place) {
        // Typing 1, 9, 8, 5 gives 1000 + 900 + 80 + 5 = 1985.
        currentYearEntered += allValues[place] * multiplyValues[place];
    }
    yearNumberIndex = 0;
    if (!IsAgeAllowed(currentYearEntered, CurrentYear())) {
        Routines::Start(*this, "ResultFalse", ResultFalse());
        return;
    }
    if (isCrossPromotionCheck) {
        if (MainMenuManager* menu = MainMenuManager::Instance()) {
            menu->GoToCrossPromotion();
        }
    }
    ClearDigits();
    OnExitPressed();
}

Routine ParentalControlManager::ResultFalse() {
    if (Image* background = backgroundImage.Get()) {
        Tweens::ColorTo(GetNode(), *background, inactiveColor, colorFadeSeconds);
    }
    WaitSeconds pause(falseResultDelay);
    co_await pause;
    ClearDigits();
    if (Image* background = backgroundImage.Get()) {
        Tweens::ColorTo(GetNode(), *background, activeColor, colorFadeSeconds);
    }
    if (Button* exit = exitButton.Get()) {
        exit->SetInteractable(true);
    }
    isResultCheck = false;
}

void ParentalControlManager::OnDeletePressed() {
    if (isResultCheck || yearNumberIndex == 0) {
        return;
    }
    // The index points past the last digit, so it steps back before the label is cleared. The old
    // number stays in allValues until the next key overwrites it.
    --yearNumberIndex;
    ShowDigit(yearNumberIndex, emptyPlace);
}

void ParentalControlManager::OnExitPressed() {
    GetNode().SetActive(false);
}

}  // namespace Tolvo
