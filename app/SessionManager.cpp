/*
 * Carries each scene change through a chain: LoadScene sets isLoadingScene and starts the
 * LoadingScene routine, which covers the screen, waits and loads; OnSceneLoaded then uncovers it
 * and clears the flag. Save errors are held as one flag and one text until the menu asks for them.
 * The first-start flag goes through the store under separate preferences settings.
 */
#include "app/SessionManager.h"

#include "app/AppServices.h"
#include "app/MainMenuManager.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/StoreError.h"
#include "engine/store/StoreIOError.h"
#include "engine/store/StorePermissionError.h"
#include "save/SaveMessages.h"

namespace Tolvo {

using namespace Engine;

void SessionManager::Awake() {
    if (instance && instance.Get() != this) {
        Log::Error("Duplicate SessionManager class detected, destroying object: " + GetNode().Name());
        GetScene().Destroy(GetNode());
    } else {
        instance = Ref<SessionManager>(*this);
        // The routine, the loaded listener and the waiting error live on this component, so its
        // node has to outlast the scene it came from.
        SceneManager::Get().DontDestroyOnLoad(GetNode());
    }
    if (Canvas* canvas = loadingCanvas.Get()) {
        // The cover has to survive as well, or it would go with the old scene before it could fade
        // out.
        SceneManager::Get().DontDestroyOnLoad(canvas->GetNode());
    }
    SceneManager::SetTargetFrameRate(60);
    preferencesSetting = StoreSettings::Preferences();
}

void SessionManager::OnEnable() {
    loadedListener =
        SceneManager::Get().AddLoadedListener(*this, [this](Scene& scene) { OnSceneLoaded(scene); });
}

void SessionManager::OnDisable() {
    SceneManager::Get().RemoveLoadedListener(loadedListener);
    loadedListener = 0;
}

void SessionManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the first manager.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void SessionManager::LoadScene(SceneNames scene) {
    if (isLoadingScene) {
        return;
    }
    // Set before the fade begins, so a second request during the fade is dropped too.
    isLoadingScene = true;
    // The hide that an earlier change scheduled must not take the screen
    // away while this change runs.
    CancelInvoke("HideLoadingScreen");
    Routines::Start(*this, "LoadingScene", LoadingScene(scene));
}

Routine SessionManager::LoadingScene(SceneNames scene) {
    if (Canvas* canvas = loadingCanvas.Get()) {
        canvas->GetNode().SetActive(true);
    }
    if (Image* background = backgroundImage.Get()) {
        Tweens::Fade(background->GetNode(), *background, 1, fadeInOutTime);
    }
    if (Image* logo = logoImage.Get()) {
        Tweens::Fade(logo->GetNode(), *logo, 1, fadeInOutTime);
    }
    // The fades are not awaited themselves. This wait lasts as long as they do, so with a time of
    // 1 the load starts about a second after the request, behind a full cover.
    WaitSeconds wait(fadeInOutTime);
    co_await wait;
    std::string name = SceneName(scene);
    if (!SceneManager::Get().HasScene(name)) {
        // Not a change that can happen: say so and take the screen away
        // again, so that the game goes on where it was.
        Log::Error("no scene '" + name + "' to load");
        Scene* current = SceneManager::Get().Active();
        if (current) {
            // Goes through the normal end of a change, which also clears isLoadingScene; otherwise
            // every later LoadScene would be dropped.
            OnSceneLoaded(*current);
        }
        co_return;
    }
    SceneManager::Get().LoadScene(name);
}

void SessionManager::OnSceneLoaded(Scene&) {
    // The canvas goes off only when the fade-out is over, while isLoadingScene is cleared at once.
    // A new change may therefore start in between, which is why LoadScene cancels this call by the
    // same name.
    Invoke("HideLoadingScreen", fadeInOutTime);
    if (Image* background = backgroundImage.Get()) {
        Tweens::Fade(background->GetNode(), *background, 0, fadeInOutTime);
    }
    if (Image* logo = logoImage.Get()) {
        Tweens::Fade(logo->GetNode(), *logo, 0, fadeInOutTime);
    }
    isLoadingScene = false;
}

bool SessionManager::IsShowingLoadingScreen() const {
    // Stays true through the fade-out, so it outlasts IsLoadingScene by about fadeInOutTime.
    Canvas* canvas = loadingCanvas.Get();
    return canvas && canvas->GetNode().ActiveInHierarchy();
}

void SessionManager::HideLoadingScreen() {
    if (Canvas* canvas = loadingCanvas.Get()) {
        canvas->GetNode().SetActive(false);
    }
}

void SessionManager::SetIOErrorMessage(const std::string& message) {
    // Later messages are dropped while one waits, so a run of failing saves asks for the menu
    // once.
    if (shouldShowIOError) {
        return;
    }
    shouldShowIOError = true;
    ioErrorMessage = message;
    // An error that arises in the menu is shown there: reloading the menu
    // would only meet the same error again, a second later, for ever.
    if (MainMenuManager* menu = MainMenuManager::Instance()) {
        menu->ShowWaitingError();
        return;
    }
    // If a change is already under way this request is dropped, but the flag and text stay set for
    // whoever asks next.
    LoadScene(SceneNames::MainMenu);
}

bool SessionManager::IsShowingIOErrorMessage() {
    // Asking uses the flag up: the first call after an error answers true, the next false.
    // ShouldShowIOErrorMessage looks without clearing it.
    bool waiting = shouldShowIOError;
    shouldShowIOError = false;
    return waiting;
}

bool SessionManager::IsIntroVideoShown() {
    try {
        return AppServices::Store().Load<bool>(introVideoKeyName, "", false, preferencesSetting);
    } catch (const StoreError& error) {
        // Preferences that cannot be read are no first start: taking them
        // for one would wipe the town at every start.
        Log::Warning("The first-start flag cannot be read, so this is taken as a later start: {}",
                     error.what());
        return true;
    }
}

bool SessionManager::FirstSessionStarted() {
    try {
        AppServices::Store().Save(introVideoKeyName, true, "", preferencesSetting);
        return true;
    } catch (const StoreIOError&) {
        SetIOErrorMessage(SaveMessages::inputOutput);
    } catch (const StorePermissionError&) {
        SetIOErrorMessage(SaveMessages::permission);
    }
    return false;
}

void SessionManager::DeleteAllSaveFiles() {
    SaveStore& store = AppServices::Store();
    for (const std::string& name : store.GetFiles()) {
        store.DeleteFile(name);
    }
}

}  // namespace Tolvo
