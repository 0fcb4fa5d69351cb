#pragma once
// The radio button of a shop: a press switches the radio tune on or off and
// tells the scene, so that the characters can dance to it. Switched off, it
// goes back to the shop's own tune.

#include "engine/render/Sprite.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>

namespace Tolvo::Minigames {

class MusicPlayer : public Engine::Component {
public:
    static void Describe(Engine::Type<MusicPlayer>& type) {
        type.Setting("playButtonSprite", &MusicPlayer::playButtonSprite)
            .Setting("stopButtonSprite", &MusicPlayer::stopButtonSprite)
            .Setting("isMusicPlaying", &MusicPlayer::isMusicPlaying)
            .Setting("isButtonActive", &MusicPlayer::isButtonActive)
            .Handler("ToggleMusicPlaying", &MusicPlayer::ToggleMusicPlaying)
            .Handler("FadeOutMusic", &MusicPlayer::FadeOutMusic)
            .Handler("SetAlwaysActive", &MusicPlayer::SetAlwaysActive);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ToggleMusicPlaying();
    void FadeOutMusic();
    void SetObjectInteraction(bool isActive);
    void SetAlwaysActive();
    /// Makes `song` the shop's own tune, the one the radio goes back to when
    /// it is switched off; heard at once unless the radio plays.
    void SetOwnSong(std::string song);
    bool IsMusicPlaying() const { return isMusicPlaying; }
    bool IsButtonActive() const { return isButtonActive; }

private:
    Engine::SpriteRef playButtonSprite;
    Engine::SpriteRef stopButtonSprite;
    Engine::Ref<Engine::Button> playMusicButton;
    Engine::Ref<Engine::Image> playMusicImage;
    bool isMusicPlaying = false;
    bool isButtonActive = false;
    bool dontAllowInteractionChange = false;
    std::string ownSong = "RadioOff";
};

}  // namespace Tolvo::Minigames
