/*
 * Reads and writes three theater values through the StoreCall guards, so a store failure ends in a
 * message and a fallback value. Only the round is also held in memory; the two flags are read from
 * the store at each call.
 */
#include "save/TheaterData.h"

#include "save/DataManager.h"
#include "save/StoreCall.h"

namespace Tolvo {
namespace {
constexpr const char* roundKey = "currentGameRound";
constexpr const char* firstTimeKey = "isShowingFirstTime";
constexpr const char* parasolKey = "isParasolOpened";
/// The parasol's state lives in the store's default file.
constexpr const char* defaultFile = "";
}  // namespace

TheaterData::TheaterData() : baseFileName(DataManager::defaultTheaterFileName) {}

TheaterRoundsNames TheaterData::LoadSceneRoundPlaying() {
    // When Load throws, the assignment never happens, so round keeps its last value and that is
    // returned.
    StoreCall::Read([&](Engine::SaveStore& store) {
        round = store.Load(roundKey, baseFileName, TheaterRoundsNames::Empty);
    });
    return round;
}

void TheaterData::SaveSceneRoundPlaying(TheaterRoundsNames roundPlaying) {
    // Memory changes first, so currentGameRound() gives the new show even when the write fails.
    round = roundPlaying;
    StoreCall::Write([&](Engine::SaveStore& store) { store.Save(roundKey, roundPlaying, baseFileName); });
}

void TheaterData::ToggleShowingFirstTime(bool isShowingFirstTime) {
    StoreCall::Write(
        [&](Engine::SaveStore& store) { store.Save(firstTimeKey, isShowingFirstTime, baseFileName); });
}

bool TheaterData::IsSceneShowingFirstTime() {
    bool isFirstTime = false;
    StoreCall::Read(
        [&](Engine::SaveStore& store) { isFirstTime = store.Load(firstTimeKey, baseFileName, false); });
    return isFirstTime;
}

bool TheaterData::LoadParasolState() {
    bool isOpened = false;
    // Two different fallbacks meet here: a parasol never saved counts as open (true), while a
    // failed read leaves isOpened at false.
    StoreCall::Read([&](Engine::SaveStore& store) { isOpened = store.Load(parasolKey, defaultFile, true); });
    return isOpened;
}

void TheaterData::SaveParasolState(bool isOpened) {
    StoreCall::Write([&](Engine::SaveStore& store) { store.Save(parasolKey, isOpened, defaultFile); });
}

}  // namespace Tolvo
