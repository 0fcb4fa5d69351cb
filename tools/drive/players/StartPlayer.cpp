/*
 * Follows the game's start screen by screen and gives up at the first one that does not come
 * within its time limit, printing why. Pictures are staged along the way, numbered in the order of
 * the run. In the menu it taps Tolvo three times, checking his animation and his sound after each
 * tap.
 */
#include "tools/drive/players/StartPlayer.h"

#include "app/animation/CharacterAnimator.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/ui/Image.h"
#include "tools/drive/Driver.h"

#include <algorithm>
#include <iostream>

namespace Tolvo::Drive {

using namespace Engine;

namespace {

bool Fail(const std::string& why) {
    std::cerr << "Start: " << why << "\n";
    return false;
}

bool Play(Driver& driver) {
    if (!driver.WaitForScene("Logo", 1)) {
        return Fail("the game did not open on the logo");
    }
    driver.Wait(1.6);
    driver.Stage("01-logo");

    // The logo video ends and the loading screen covers the change.
    bool covered = driver.WaitUntil(
        [&] {
            Node* background = driver.Find("LoadingCanvas/Background");
            auto* image = background ? background->GetComponent<Image>() : nullptr;
            // The screen counts as covering only when almost opaque, so the picture is not taken
            // in the middle of a fade.
            return image && background->ActiveInHierarchy() && image->GetColor().a > 0.99f;
        },
        8);
    if (!covered) {
        return Fail("the loading screen did not come");
    }
    driver.Stage("02-loading");
    if (!driver.WaitForScene("MainMenu", 3)) {
        return Fail("the main menu did not open");
    }
    // The menu's scene can be open while the loading screen still lies over it, so the taps wait
    // until that is gone.
    if (!driver.WaitUntil([&] { return !driver.IsShown("LoadingCanvas"); }, 3)) {
        return Fail("the loading screen stayed");
    }
    // A first start opens the intro: a grown-up's tap on its way out closes it.
    if (driver.WaitUntil([&] { return driver.IsShown("MenuCanvas/VideoPanel"); }, 1)) {
        driver.Wait(1.2);
        driver.Tap("MenuCanvas/VideoPanel/Exit");
        if (!driver.WaitUntil([&] { return !driver.IsShown("MenuCanvas/VideoPanel"); }, 2)) {
            return Fail("the intro did not close");
        }
    }
    driver.Wait(0.5);
    driver.Stage("03-menu");

    Node* tolvo = driver.Find("MenuCanvas/Tolvo");
    auto* player = tolvo ? tolvo->GetComponent<SkeletonPlayer>() : nullptr;
    if (!player || player->CurrentName() != "idle") {
        return Fail("Tolvo does not idle in the menu");
    }
    const std::vector<std::string> reactions = {"tap-happy", "tap-jump", "tap-wave"};
    for (int tap = 0; tap < 3; ++tap) {
        // Only sounds from this index on belong to this tap; an earlier chirp cannot pass for a
        // new one.
        size_t heard = driver.SoundsHeard().size();
        if (!driver.Tap("MenuCanvas/Tolvo")) {
            return Fail("Tolvo cannot be tapped");
        }
        // The animation is read straight after the tap, with no wait between. Any of the three
        // reactions will do, in any order, repeats included.
        if (std::find(reactions.begin(), reactions.end(), player->CurrentName()) == reactions.end()) {
            return Fail("Tolvo did not react to a tap (he plays " + player->CurrentName() + ")");
        }
        bool chirped = false;
        for (size_t i = heard; i < driver.SoundsHeard().size(); ++i) {
            chirped = chirped || driver.SoundsHeard()[i].rfind("TolvoHappy", 0) == 0;
        }
        if (!chirped) {
            return Fail("Tolvo made no sound when tapped");
        }
        driver.Wait(0.35);
        driver.Stage("04-tolvo-reacts-" + std::to_string(tap + 1));
        // Tolvo must idle again before the next tap, or the reaction still playing would be taken
        // for the answer to it.
        if (!driver.WaitUntil([&] { return player->CurrentName() == "idle"; }, 4)) {
            return Fail("Tolvo did not go back to his idle");
        }
    }
    driver.Stage("05-menu-again");
    return true;
}

}  // namespace

void RegisterStartPlayer() {
    Players::Register("Start", Play);
}

}  // namespace Tolvo::Drive
