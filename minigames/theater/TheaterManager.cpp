/*
 * Runs a visit as a chain of callbacks. Awake stages the show after the stored one, Start sends
 * the host to his place, and his arrival brings the bow and the open curtain. Between steps the
 * curtain closes, the next step is set up behind it, and it opens again. After the last step the
 * progress is saved and the closed curtain leads to the map.
 */
#include "minigames/theater/TheaterManager.h"

#include "app/SceneNames.h"
#include "app/SessionManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/theater/ReDorad.h"
#include "minigames/theater/TheaterRoundManager.h"
#include "save/DataManager.h"

namespace Tolvo::Minigames::Theater {

using namespace Engine;

namespace {
constexpr TheaterRoundsNames lastRound = TheaterRoundsNames::Cars;

// An unset node counts as x 0, so a missing marker still gives the movement a target.
float AnchoredXOf(const Ref<Node>& node) {
    Node* found = node.Get();
    return found ? found->AnchoredPosition().x : 0;
}

float WorldXOf(const Ref<Node>& node) {
    Node* found = node.Get();
    return found ? found->WorldPosition().x : 0;
}
}  // namespace

void TheaterManager::Awake() {
    // A second manager goes without a word and stages nothing.
    if (!ClaimInstanceQuietly(*this)) {
        return;
    }
    scriptReDorad = Ref<ReDorad>(GetScene().FindObjectOfType<ReDorad>(true));
    if (!scriptReDorad) {
        Log::Info("Cant find ReDorad Animator Object");
    }
    // This is the stored show, not the one staged now. It keeps that value for the whole visit,
    // and GameRoundFinished counts on from it.
    currentGameRoundName = DataManager::LoadTheaterRound();
    const GameRounds* round = ChooseRound();
    Collider* floor = floorArea.Get();
    if (!round || !floor) {
        return;
    }
    Node* parent = floor->GetNode().Parent();
    if (Node* show = SceneBuilder::Instantiate(round->roundTemplate, parent, GetScene())) {
        // As first child beside the floor, the show is drawn behind its siblings.
        show->SetAsFirstSibling();
        currentGameRound = Ref<TheaterRoundManager>(show->GetComponent<TheaterRoundManager>());
    }
}

const TheaterManager::GameRounds* TheaterManager::ChooseRound() const {
    if (gameRoundTemplates.empty()) {
        return nullptr;
    }
    if (currentGameRoundName == TheaterRoundsNames::Empty || currentGameRoundName == lastRound) {
        return &gameRoundTemplates.front();
    }
    // The last entry is left out so that i + 1 stays valid. With entries A, B, C, a stored B gives
    // C, while a stored C matches nothing here and falls through to A.
    for (std::size_t i = 0; i + 1 < gameRoundTemplates.size(); ++i) {
        if (gameRoundTemplates[i].name == currentGameRoundName) {
            return &gameRoundTemplates[i + 1];
        }
    }
    return &gameRoundTemplates.front();
}

TheaterRoundManager* TheaterManager::CurrentGameRound() const {
    return currentGameRound.Get();
}

void TheaterManager::Start() {
    if (ReDorad* host = scriptReDorad.Get()) {
        host->GoToStagePlace(AnchoredXOf(reDoradStandPosition));
    }
}

void TheaterManager::OnDestroy() {
    ReleaseInstance(*this);
}

void TheaterManager::ReDoradArrivedOnStage() {
    if (ReDorad* host = scriptReDorad.Get()) {
        host->BowAnimation();
    }
    OpenCurtain();
}

void TheaterManager::OpenCurtain() {
    SoundSystem::Main().Play(OpeningCurtain);
    MoveCurtain(curtainLeftOpen, curtainRightOpen, {});
}

void TheaterManager::CloseCurtain(std::function<void()> callback) {
    SoundSystem::Main().Play(ClosingCurtain);
    MoveCurtain(curtainLeftClosed, curtainRightClosed, std::move(callback));
}

void TheaterManager::MoveCurtain(const Ref<Node>& left, const Ref<Node>& right,
                                 std::function<void()> callback) {
    if (Node* half = curtainLeft.Get()) {
        // A move still under way is stopped, so that opening and closing do not pull at the same
        // half.
        leftTween.Kill();
        leftTween = Tweens::AnchorPosX(*half, AnchoredXOf(left), curtainSeconds).SetEase(Ease::InOutSine);
    }
    if (Node* half = curtainRight.Get()) {
        rightTween.Kill();
        rightTween = Tweens::AnchorPosX(*half, AnchoredXOf(right), curtainSeconds).SetEase(Ease::InOutSine);
        // Both halves take the same time, so the right one alone carries the callback. Without a
        // right half the callback runs at once, and the visit goes on.
        if (callback) {
            rightTween.OnComplete(std::move(callback));
        }
    } else if (callback) {
        callback();
    }
}

void TheaterManager::GoToNextStage() {
    CloseCurtain([this] { PrepareNextStage(); });
}

void TheaterManager::PrepareNextStage() {
    if (ReDorad* host = scriptReDorad.Get()) {
        host->BowAnimation();
    }
    if (TheaterRoundManager* show = currentGameRound.Get()) {
        show->SetupNextRound();
    }
    OpenCurtain();
}

void TheaterManager::GameRoundFinished() {
    // Counts by enum value, whereas ChooseRound goes by list order: the saved show is the staged
    // one only if the templates follow the enum and begin with Space. A stored Cars passes
    // lastRound and wraps to Space.
    int next = static_cast<int>(currentGameRoundName) + 1;
    if (next > static_cast<int>(lastRound)) {
        next = static_cast<int>(TheaterRoundsNames::Space);
    }
    // Saved before the curtain starts to close, so the progress does not depend on the closing
    // callback.
    DataManager::SaveTheaterRound(static_cast<TheaterRoundsNames>(next));
    DataManager::ToggleShowingFirstTime(true);
    if (ReDorad* host = scriptReDorad.Get()) {
        host->BowAnimation();
    }
    CloseCurtain([this] { ExitToMap(); });
}

void TheaterManager::FruitPlacedOnSpot(bool isCorrectSpot) {
    ReDorad* host = scriptReDorad.Get();
    if (!host) {
        return;
    }
    if (isCorrectSpot) {
        host->CorrectPlacement();
    } else {
        host->WrongPlacement();
    }
}

// The walls are given in world x because FruitBase compares them with an actor's world position;
// the curtain and the host use anchored x instead.
float TheaterManager::GetFallWallLeft() const {
    return WorldXOf(fruitFallWallLeft);
}

float TheaterManager::GetFallWallRight() const {
    return WorldXOf(fruitFallWallRight);
}

void TheaterManager::ExitToMap() {
    if (SessionManager* session = SessionManager::Instance()) {
        session->LoadScene(SceneNames::Map);
    }
}

}  // namespace Tolvo::Minigames::Theater
