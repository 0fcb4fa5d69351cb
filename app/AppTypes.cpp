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
#include "save/SavedEnumerations.h"

namespace Tolvo {

namespace {

/// The saved enumerations that scenes name: the cars' types, colours and
/// parts, and the pizzas' toppings ("Topping1" to "Topping9").
void RegisterSavedEnumerations() {
    Engine::Enums::Register<CarType>({{"Type1", CarType::Type1},
                                      {"Type2", CarType::Type2},
                                      {"Type3", CarType::Type3},
                                      {"Type4", CarType::Type4},
                                      {"Type5", CarType::Type5},
                                      {"Type6", CarType::Type6}});
    Engine::Enums::Register<CarPartColor>({{"Base", CarPartColor::Base},
                                           {"Purple", CarPartColor::Purple},
                                           {"Blue", CarPartColor::Blue},
                                           {"Green", CarPartColor::Green},
                                           {"Yellow", CarPartColor::Yellow},
                                           {"Orange", CarPartColor::Orange},
                                           {"Red", CarPartColor::Red}});
    Engine::Enums::Register<CarPartType>({{"Stick1", CarPartType::Stick1},
                                          {"Stick2", CarPartType::Stick2},
                                          {"Stick3", CarPartType::Stick3},
                                          {"Stick4", CarPartType::Stick4},
                                          {"Stick5", CarPartType::Stick5},
                                          {"Stick6", CarPartType::Stick6},
                                          {"Wheel1", CarPartType::Wheel1},
                                          {"Wheel2", CarPartType::Wheel2},
                                          {"Wheel1Front", CarPartType::Wheel1Front},
                                          {"Wheel2Front", CarPartType::Wheel2Front}});
    std::vector<std::pair<std::string, PizzaIngredientType>> toppings;
    for (int i = 0; i < EnumCount(PizzaIngredientType{}); ++i) {
        toppings.emplace_back("Topping" + std::to_string(i + 1), static_cast<PizzaIngredientType>(i));
    }
    Engine::Enums::Register<PizzaIngredientType>(toppings);
    std::vector<std::pair<std::string, PetalHairType>> petals;
    for (int i = 0; i < EnumCount(PetalHairType{}); ++i) {
        petals.emplace_back("Type" + std::to_string(i + 1), static_cast<PetalHairType>(i));
    }
    Engine::Enums::Register<PetalHairType>(petals);
    std::vector<std::pair<std::string, CustomerLeafType>> customers;
    for (int i = 0; i < EnumCount(CustomerLeafType{}); ++i) {
        customers.emplace_back("Type" + std::to_string(i + 1), static_cast<CustomerLeafType>(i));
    }
    Engine::Enums::Register<CustomerLeafType>(customers);
}

}  // namespace

void RegisterAppTypes() {
    RegisterSavedEnumerations();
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
