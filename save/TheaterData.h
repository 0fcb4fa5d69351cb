#pragma once

#include "save/SavedEnumerations.h"

#include <string>

namespace Tolvo {

/// The theater's saved state: the show last staged, whether the town theater still has to play it for
/// the first time (file "Theater"), and whether the town theater's parasol is open (the default file).
class TheaterData {
public:
    const std::string baseFileName;

    TheaterData();

    /// The show last staged; Empty before the first. After a read error, the show held in memory.
    TheaterRoundsNames LoadSceneRoundPlaying();
    void SaveSceneRoundPlaying(TheaterRoundsNames roundPlaying);
    void ToggleShowingFirstTime(bool isShowingFirstTime);
    bool IsSceneShowingFirstTime();
    /// Open when never saved.
    bool LoadParasolState();
    void SaveParasolState(bool isOpened);

    TheaterRoundsNames currentGameRound() const { return round; }

private:
    TheaterRoundsNames round = TheaterRoundsNames::Empty;
};

}  // namespace Tolvo
