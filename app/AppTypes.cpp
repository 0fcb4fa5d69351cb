#include "app/AppTypes.h"

#include "app/IntroVideoPlayer.h"
#include "app/LocalizationManager.h"
#include "app/LocalizationText.h"
#include "app/LogoPlayer.h"
#include "app/MainMenuManager.h"
#include "app/ObjectPooler.h"
#include "app/ParentalControlManager.h"
#include "app/ParentsPageText.h"
#include "app/ResetButton.h"
#include "app/ResponseDialogManager.h"
#include "app/SceneNames.h"
#include "app/SessionManager.h"
#include "app/animation/CharacterAnimator.h"
#include "engine/scene/Types.h"

namespace Tolvo {

void RegisterAppTypes() {
    RegisterSceneNames();
    Engine::Types::Register<SessionManager>("SessionManager");
    Engine::Types::Register<LogoPlayer>("LogoPlayer");
    Engine::Types::Register<ObjectPooler>("ObjectPooler");
    RegisterTextFieldNames();
    RegisterLanguages();
    Engine::Types::Register<LocalizationManager>("LocalizationManager");
    Engine::Types::Register<LocalizationText>("LocalizationText");
    Engine::Types::Register<MainMenuManager>("MainMenuManager");
    Engine::Types::Register<IntroVideoPlayer>("IntroVideoPlayer");
    Engine::Types::Register<ResetButton>("ResetButton");
    Engine::Types::Register<ResponseDialogManager>("ResponseDialogManager");
    Engine::Types::Register<ParentsPageText>("ParentsPageText");
    Engine::Types::Register<ParentalControlManager>("ParentalControlManager");
    RegisterAnimationTypes();
}

}  // namespace Tolvo
