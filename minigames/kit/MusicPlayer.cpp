/*
 * Switches between the radio tune and the shop's own one, with isMusicPlaying as the state that
 * decides. A switch, by the button or through FadeOutMusic, changes the flag, the scene event, the
 * sprite and the song together. isButtonActive gates only the toggle and follows the
 * ObjectInteraction event while the component is enabled.
 */
#include "minigames/kit/MusicPlayer.h"

#include "app/EventManager.h"
#include "engine/audio/SoundSystem.h"
#include "engine/scene/Node.h"

namespace Tolvo::Minigames {

using namespace Engine;

namespace {
constexpr const char* radioOnSong = "RadioOn";
}  // namespace

void MusicPlayer::Awake() {
    Button* button = GetNode().GetComponentInChildren<Button>(true);
    playMusicButton = Ref<Button>(button);
    if (!button) {
        return;
    }
    playMusicImage = Ref<Image>(button->GetNode().GetComponent<Image>());
    button->OnClick().AddListener(*this, [this] { ToggleMusicPlaying(); });
}

void MusicPlayer::OnEnable() {
    EventManager::ObjectInteraction.Add(*this, &MusicPlayer::SetObjectInteraction);
}

void MusicPlayer::OnDisable() {
    EventManager::ObjectInteraction.Remove(*this, &MusicPlayer::SetObjectInteraction);
}

void MusicPlayer::SetObjectInteraction(bool isActive) {
    if (!dontAllowInteractionChange) {
        isButtonActive = isActive;
    }
}

void MusicPlayer::ToggleMusicPlaying() {
    if (!isButtonActive) {
        return;
    }
    isMusicPlaying = !isMusicPlaying;
    EventManager::SetMusicPlaying(isMusicPlaying);
    if (Image* image = playMusicImage.Get()) {
        image->SetSprite(isMusicPlaying ? stopButtonSprite : playButtonSprite);
    }
    SoundSystem::Main().PlaySong(isMusicPlaying ? radioOnSong : ownSong);
}

void MusicPlayer::FadeOutMusic() {
    // Returning here keeps the own tune from being requested again when the radio is already off.
    if (!isMusicPlaying) {
        return;
    }
    // Switched off from outside, the radio looks and tells as it does when
    // its own button switches it off: a play button, and no more dancing.
    isMusicPlaying = false;
    EventManager::SetMusicPlaying(false);
    if (Image* image = playMusicImage.Get()) {
        image->SetSprite(playButtonSprite);
    }
    SoundSystem::Main().PlaySong(ownSong);
}

void MusicPlayer::SetAlwaysActive() {
    isButtonActive = true;
    // From here on SetObjectInteraction changes nothing; no method of this class takes the lock
    // off again.
    dontAllowInteractionChange = true;
}

void MusicPlayer::SetOwnSong(std::string song) {
    ownSong = std::move(song);
    // While the radio plays the name is only stored; the next switch-off plays it.
    if (!isMusicPlaying) {
        SoundSystem::Main().PlaySong(ownSong);
    }
}

}  // namespace Tolvo::Minigames
