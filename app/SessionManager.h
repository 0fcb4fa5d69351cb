#pragma once
// The one manager of the whole run, through which every scene change goes.
// It covers each change with the loading screen (its background and logo fade
// in, the new scene replaces the old, and they fade out again), hands save
// errors on to the main menu, and keeps the first-start flag.

#include "app/SceneNames.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Types.h"
#include "engine/store/StoreSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <string>

namespace Tolvo {

class SessionManager : public Engine::Component {
public:
    static void Describe(Engine::Type<SessionManager>& type) {
        type.Setting("loadingCanvas", &SessionManager::loadingCanvas)
            .Setting("backgroundImage", &SessionManager::backgroundImage)
            .Setting("logoImage", &SessionManager::logoImage)
            .Setting("fadeInOutTime", &SessionManager::fadeInOutTime)
            .Setting("introVideoKeyName", &SessionManager::introVideoKeyName)
            .Handler("HideLoadingScreen", &SessionManager::HideLoadingScreen);
    }

    static SessionManager* Instance() { return instance.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Asks for a scene change; dropped while one is under way.
    void LoadScene(SceneNames scene);
    /// Hands a save-store error to the main menu; the first one waits.
    void SetIOErrorMessage(const std::string& message);
    /// Whether a message waits; clears the waiting flag (the text stays).
    bool IsShowingIOErrorMessage();
    /// Whether the first start is on record; unreadable preferences count as
    /// a later start.
    bool IsIntroVideoShown();
    /// Records the first start; false when the flag could not be written.
    bool FirstSessionStarted();
    void DeleteAllSaveFiles();
    void HideLoadingScreen();
    void OnSceneLoaded(Engine::Scene& scene);

    bool ShouldShowIOErrorMessage() const { return shouldShowIOError; }
    const std::string& IOErrorMessage() const { return ioErrorMessage; }
    bool IsLoadingScene() const { return isLoadingScene; }
    /// The loading screen covers the screen, or fades in or out.
    bool IsShowingLoadingScreen() const;
    float FadeInOutTime() const { return fadeInOutTime; }

private:
    Engine::Routine LoadingScene(SceneNames scene);

    static inline Engine::Ref<SessionManager> instance;
    Engine::Ref<Engine::Canvas> loadingCanvas;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> logoImage;
    Engine::StoreSettings preferencesSetting;
    float fadeInOutTime = 1;
    std::string introVideoKeyName = "isIntroVideoShown";
    bool shouldShowIOError = false;
    std::string ioErrorMessage;
    bool isLoadingScene = false;
    int loadedListener = 0;
};

}  // namespace Tolvo
