#include "tools/drive/players/AllPlayer.h"

#include "app/SessionManager.h"
#include "tools/drive/Driver.h"

#include <iostream>
#include <string>
#include <vector>

namespace Tolvo::Drive {

namespace {

/// In the order they run: each starts in the town and ends there. The car comes first, because the
/// town's own player drives the newest car.
const std::vector<std::string> playersInTurn = {
    "FrontScreens", "CarShop",      "BoatShop",   "Pizzaria", "AnimalShop", "HouseBuilder",
    "Hairdresser",  "PlantNursery", "PostOffice", "Theater",  "Town",       "TownLife",
};

bool Play(Driver& driver) {
    for (const std::string& name : playersInTurn) {
        const Player* player = Players::Find(name);
        if (!player) {
            std::cerr << "all: there is no player " << name << "\n";
            return false;
        }
        // Each player starts once the last one's scene change, if any, is over.
        constexpr double settleSeconds = 10;
        driver.WaitUntil(
            [] {
                SessionManager* session = SessionManager::Instance();
                return session && !session->IsLoadingScene() && !session->IsShowingLoadingScreen();
            },
            settleSeconds);
        driver.SetStagePrefix(name + "-");
        int problemsBefore = driver.Warnings() + driver.Errors();
        bool reached = (*player)(driver);
        if (!reached) {
            driver.Stage("where-it-stopped");
        }
        driver.SetStagePrefix("");
        if (!reached) {
            std::cerr << "all: " << name << " did not reach its goal (in " << driver.SceneName() << ")\n";
            return false;
        }
        if (driver.Warnings() + driver.Errors() > problemsBefore) {
            std::cerr << "all: " << name << " logged a warning or an error\n";
            return false;
        }
    }
    return true;
}

}  // namespace

void RegisterAllPlayer() {
    Players::Register("all", Play);
}

}  // namespace Tolvo::Drive
