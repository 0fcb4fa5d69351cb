/*
 * Walks from the logo through the main menu to the town, tapping as a player would and checking
 * the screen after each step. Play runs the intro, the parents' page, the age gate and the reset
 * in that order, and the first failure ends the run with its reason on stderr. The order matters:
 * the intro opens by itself only on a first start, and the reset leaves the menu for good. Links
 * that the game opens are collected in a list that Play owns and AgeGate reads.
 */
#include "tools/drive/players/FrontScreensPlayer.h"

#include "app/AppServices.h"
#include "app/MainMenuManager.h"
#include "app/ParentalControlManager.h"
#include "app/ResetButton.h"
#include "app/SessionManager.h"
#include "engine/platform/ExternalLink.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "save/DataManager.h"
#include "tools/drive/Driver.h"

#include <iostream>

namespace Tolvo::Drive {

using namespace Engine;

namespace {

// Used both to find the gate itself and as the start of the paths to its keys, digits and exit.
const char* const gate = "MenuCanvas/AgeGate";
const char* const resetButton = "MenuCanvas/GrownUps/Reset/Button";

// Returning false lets a check end with "condition || Fail(...)": the message is printed only when
// the condition does not hold.
bool Fail(const std::string& why) {
    std::cerr << "FrontScreens: " << why << "\n";
    return false;
}

/// Types a year on the gate's keypad, a key at a time.
bool TypeYear(Driver& driver, int year) {
    // The year 1990 becomes taps on Key1, Key9, Key9 and Key0. The result is false as soon as one
    // key cannot be tapped, which leaves the year half typed.
    std::string digits = std::to_string(year);
    for (char digit : digits) {
        if (!driver.Tap(std::string(gate) + "/Panel/Keypad/Key" + digit)) {
            return false;
        }
        driver.Wait(0.15);
    }
    return true;
}

// Joins the four places into one string, so the gate can be compared at two moments. A place
// without a label reads "?", which can never pass for the "----" of a cleared gate.
std::string DigitsShown(Driver& driver) {
    std::string shown;
    for (int place = 1; place <= 4; ++place) {
        Node* node = driver.Find(std::string(gate) + "/Panel/Digits/Digit" + std::to_string(place) + "/Text");
        auto* label = node ? node->GetComponent<TextLabel>() : nullptr;
        shown += label ? label->Text() : "?";
    }
    return shown;
}

bool Intro(Driver& driver) {
    // On the first start the intro plays by itself and its panel closes
    // when it has ended.
    if (!driver.WaitUntil([&] { return driver.IsShown("MenuCanvas/VideoPanel"); }, 2)) {
        return Fail("the intro did not open on the first start");
    }
    // Waits well into the video before the picture. The panel then has a further 20 to close
    // without a touch.
    driver.Wait(8);
    driver.Stage("03-intro-plays");
    if (!driver.WaitUntil([&] { return !driver.IsShown("MenuCanvas/VideoPanel"); }, 20)) {
        return Fail("the intro panel of the first start did not close after its video");
    }
    // The default is false, so a record that was never written fails just like one that says no.
    if (!AppServices::Store().Load<bool>("isIntroVideoShown", "", false, StoreSettings::Preferences())) {
        return Fail("the first start was not recorded");
    }
    // Asked for again, it plays until its way out is tapped.
    if (!driver.Tap("MenuCanvas/GrownUps/Intro/Button")) {
        return Fail("the intro button cannot be tapped");
    }
    if (!driver.WaitUntil([&] { return driver.IsShown("MenuCanvas/VideoPanel"); }, 2)) {
        return Fail("the intro button did not open the intro");
    }
    driver.Wait(2.5);
    if (!driver.Tap("MenuCanvas/VideoPanel/Exit")) {
        return Fail("the intro's way out cannot be tapped");
    }
    if (!driver.WaitUntil([&] { return !driver.IsShown("MenuCanvas/VideoPanel"); }, 2)) {
        return Fail("the intro's way out did not close it");
    }
    // A tap may leave the button enlarged for a moment; by the time the intro is closed it must be
    // back to its normal size, with 0.01 allowed for rounding.
    Node* button = driver.Find("MenuCanvas/GrownUps/Intro/Button");
    if (!button || button->LocalScale().x > 1.01f) {
        return Fail("the intro button did not settle back");
    }
    return true;
}

bool ParentsPage(Driver& driver) {
    if (!driver.Tap("MenuCanvas/GrownUps/Parents/Button")) {
        return Fail("the parents' button cannot be tapped");
    }
    if (!driver.WaitUntil([&] { return driver.IsShown("MenuCanvas/ParentsPanel"); }, 1)) {
        return Fail("the parents' page did not open");
    }
    driver.Wait(0.3);
    driver.Stage("04-parents-page");
    Node* text = driver.Find("MenuCanvas/ParentsPanel/Scroll/Text");
    auto* label = text ? text->GetComponent<TextLabel>() : nullptr;
    // In every language the page is a long letter to the parents.
    if (!label || label->Text().size() < 2000) {
        return Fail("the parents' page has no text");
    }
    // Noted before the drag, because the scroll is judged by how far the text itself moves: at
    // least 300 up from here.
    float before = text->AnchoredPosition().y;
    // Up from low in the page's window to high in it, whatever the screen.
    std::optional<glm::vec2> middle = driver.WindowPointOf("MenuCanvas/ParentsPanel/Scroll");
    if (!middle) {
        return Fail("the parents' page has no window");
    }
    // The points are fractions of the middle's height: with the middle at 400, the finger goes
    // from 640 to 200. Fixed points could fall outside the page on another screen.
    driver.DragAt({middle->x, middle->y * 1.6f}, {middle->x, middle->y * 0.5f}, 0.5f);
    driver.Wait(0.8);
    if (text->AnchoredPosition().y < before + 300) {
        return Fail("the parents' page did not scroll");
    }
    driver.Stage("05-parents-page-scrolled");
    if (!driver.Tap("MenuCanvas/ParentsPanel/Close")) {
        return Fail("the parents' page cannot be closed");
    }
    driver.Wait(0.3);
    return !driver.IsShown("MenuCanvas/ParentsPanel") || Fail("the parents' page stayed open");
}

// Needs opened to be empty on entry, since it counts the links. A child's year must add none and a
// grown-up's exactly one.
bool AgeGate(Driver& driver, std::vector<std::string>& opened) {
    if (!driver.Tap("MenuCanvas/GrownUps/Link/Button")) {
        return Fail("the link button cannot be tapped");
    }
    driver.Wait(0.3);
    if (!driver.IsShown(gate)) {
        return Fail("the age gate did not open");
    }
    driver.Stage("06-age-gate");

    // A child's year: the gate greys, clears and lets nothing through.
    if (!TypeYear(driver, ParentalControlManager::CurrentYear() - 5)) {
        return Fail("the keypad cannot be tapped");
    }
    // While the wrong year is shown, keys, delete and the way out do nothing.
    std::string wrong = DigitsShown(driver);
    driver.Tap(std::string(gate) + "/Panel/Keypad/Key1");
    driver.Tap(std::string(gate) + "/Panel/Keypad/Delete");
    driver.Tap(std::string(gate) + "/Exit");
    if (DigitsShown(driver) != wrong || !driver.IsShown(gate)) {
        return Fail("the gate took a key while it judged a year");
    }
    driver.Wait(0.3);
    auto* background = driver.Find(gate)->GetComponent<Image>();
    if (!background || background->GetColor().r > 0.9f) {
        return Fail("a wrong year did not grey the gate");
    }
    driver.Stage("07-age-gate-wrong-year");
    if (!opened.empty()) {
        return Fail("a wrong year opened the link");
    }
    auto* control = driver.Find(gate)->GetComponent<ParentalControlManager>();
    // Waits for the judging to end before reading the digits, as they are still the wrong year
    // until then. If the control is missing, the wait runs out and is reported as a failure.
    if (!driver.WaitUntil([&] { return control && !control->IsResultCheck(); }, 3) ||
        DigitsShown(driver) != "----") {
        return Fail("the gate did not clear after a wrong year");
    }

    // A grown-up's year, with one slip mended by delete.
    int year = ParentalControlManager::CurrentYear() - 34;
    // If delete did nothing, the 9 would stay in the first place, the year would be wrong and the
    // link check below would fail.
    if (!driver.Tap(std::string(gate) + "/Panel/Keypad/Key9") ||
        !driver.Tap(std::string(gate) + "/Panel/Keypad/Delete")) {
        return Fail("the keypad cannot be tapped");
    }
    if (!TypeYear(driver, year)) {
        return Fail("the keypad cannot be tapped");
    }
    driver.Wait(0.3);
    if (opened.size() != 1 || opened[0] != "https://example.org/") {
        return Fail("the right year did not open the link");
    }
    return !driver.IsShown(gate) || Fail("the gate stayed open after the right year");
}

// Tries a short hold, which must change nothing, and then a full one. The saved camera position is
// the witness: it must outlive the first and be gone after the second.
bool Reset(Driver& driver) {
    // Something saved in the town, which the reset must take away.
    DataManager::SaveMovableObjectPosition({4, 2, 0}, "Main Camera");
    auto point = driver.WindowPointOf(resetButton);
    auto* reset = driver.Find(resetButton)->GetComponent<ResetButton>();
    if (!point || !reset) {
        return Fail("there is no reset button");
    }
    // Let go early: the ring runs back and nothing happens.
    driver.Down(1, *point);
    driver.Wait(0.3);
    // While reset is held, the other buttons do nothing.
    auto parents = driver.WindowPointOf("MenuCanvas/GrownUps/Parents/Button");
    driver.Down(2, *parents);
    driver.Wait(0.08);
    driver.Up(2);
    driver.Wait(0.5);
    driver.Stage("08-reset-held");
    if (driver.IsShown("MenuCanvas/ParentsPanel")) {
        return Fail("the parents' page opened while reset was held");
    }
    driver.Up(1);
    // Gives the ring time to run back, so the second hold starts from nothing and a late reset
    // would still be noticed.
    driver.Wait(0.4);
    if (reset->IsExiting() || !AppServices::Store().FileExists("Main Camera")) {
        return Fail("a short hold reset the game");
    }
    driver.Down(1, *point);
    // Held until the reset reports that it is leaving, instead of for a fixed time. The finger is
    // lifted only after that.
    if (!driver.WaitUntil([&] { return reset->IsExiting(); }, 2.5)) {
        return Fail("holding the reset button did not reset");
    }
    driver.Up(1);
    if (AppServices::Store().FileExists("Main Camera")) {
        return Fail("the reset left a save behind");
    }
    SessionManager* session = SessionManager::Instance();
    if (!session || !session->IsLoadingScene()) {
        return Fail("the reset did not ask for the town");
    }
    driver.Wait(0.5);
    driver.Stage("09-reset-to-town");
    if (!driver.WaitForScene("Map", 4)) {
        return Fail("the reset did not open the town");
    }
    // The scene can be open while the loading screen still covers it, so both are waited for
    // before the picture.
    if (!driver.WaitUntil([&] { return !driver.IsShown("LoadingCanvas"); }, 4)) {
        return Fail("the loading screen stayed over the town");
    }
    driver.Stage("10-town");
    return true;
}

bool Play(Driver& driver) {
    std::vector<std::string> opened;
    // Each address is noted and reported as opened, so the game carries on as after a real link.
    // The list is captured by reference and must outlive the calls.
    ExternalLink::opener = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    if (!driver.WaitForScene("Logo", 1)) {
        return Fail("the game did not open on the logo");
    }
    driver.Wait(1.6);
    driver.Stage("01-logo");
    if (!driver.WaitForScene("MainMenu", 10)) {
        return Fail("the main menu did not open");
    }
    if (!driver.WaitUntil([&] { return !driver.IsShown("LoadingCanvas"); }, 3)) {
        return Fail("the loading screen stayed");
    }
    driver.Wait(0.5);
    driver.Stage("02-menu");
    // Each part relies on the menu the one before it leaves open, and nothing after a failed part
    // is run.
    bool reached = Intro(driver) && ParentsPage(driver) && AgeGate(driver, opened) && Reset(driver);
    ExternalLink::opener = nullptr;
    return reached;
}

}  // namespace

void RegisterFrontScreensPlayer() {
    Players::Register("FrontScreens", Play);
}

}  // namespace Tolvo::Drive
