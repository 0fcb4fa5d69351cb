/*
 * Ties the names used in scene files to the engine's enumerations and component classes.
 * RegisterEngineTypes fills two registries, Enums for the values a setting can take and Types for
 * the components, and then calls the physics and navigation modules to add their own. It keeps no
 * state itself, so the registries hold the whole result.
 */
#include "engine/platform/EngineTypes.h"

#include "engine/motion/Ease.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/motion/StateMachine.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/SoundTrigger.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextLabel.h"
#include "engine/video/VideoPlayer.h"

namespace Tolvo::Engine {

void RegisterEngineTypes() {
    // The string is the name that data uses and the enumerator is what the code uses. They match
    // here, but renaming an enumerator leaves scene files readable, while changing a string breaks
    // the files that use it.
    Enums::Register<ImageType>({{"Simple", ImageType::Simple},
                                {"Sliced", ImageType::Sliced},
                                {"Filled", ImageType::Filled},
                                {"Tiled", ImageType::Tiled}});
    Enums::Register<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                                 {"Vertical", FillMethod::Vertical},
                                 {"Radial360", FillMethod::Radial360}});
    // Sprites get two draw modes by name; Filled and Tiled are registered for ImageType alone.
    Enums::Register<SpriteDrawMode>({{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}});
    Enums::Register<MovementType>({{"Unrestricted", MovementType::Unrestricted},
                                   {"Elastic", MovementType::Elastic},
                                   {"Clamped", MovementType::Clamped}});
    Enums::Register<HorizontalAlignment>({{"Left", HorizontalAlignment::Left},
                                          {"Center", HorizontalAlignment::Center},
                                          {"Right", HorizontalAlignment::Right}});
    Enums::Register<VerticalAlignment>({{"Top", VerticalAlignment::Top},
                                        {"Middle", VerticalAlignment::Middle},
                                        {"Bottom", VerticalAlignment::Bottom}});
    // The template argument picks the class and the string its name in scene files. The compiler
    // does not check one against the other, so a new line needs both to be right.
    Types::Register<TextLabel>("TextLabel");
    Types::Register<Camera>("Camera");
    Types::Register<SpriteRenderer>("SpriteRenderer");
    Types::Register<SortingGroup>("SortingGroup");
    Types::Register<Canvas>("Canvas");
    Types::Register<CanvasGroup>("CanvasGroup");
    Types::Register<RectMask>("RectMask");
    Types::Register<SpriteMask>("SpriteMask");
    Types::Register<Image>("Image");
    Types::Register<RawImage>("RawImage");
    Types::Register<Button>("Button");
    Types::Register<ScrollRect>("ScrollRect");
    Types::Register<VideoPlayer>("VideoPlayer");
    Types::Register<SoundTrigger>("SoundTrigger");
    Types::Register<SkeletonAnimation>("SkeletonAnimation");
    Types::Register<SkeletonGraphic>("SkeletonGraphic");
    Types::Register<StateMachine>("StateMachine");
    Types::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Types::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    // These two modules keep their own lists, so a new physics or navigation component is added
    // there, and one call to this function still covers them.
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
}

}  // namespace Tolvo::Engine
