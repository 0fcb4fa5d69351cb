#include "app/AppTypes.h"

#include "app/LogoPlayer.h"
#include "app/ObjectPooler.h"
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
    RegisterAnimationTypes();
}

}  // namespace Tolvo
