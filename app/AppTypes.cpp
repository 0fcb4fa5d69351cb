/*
 * Ties the strings written in scene files to the enumeration members and component classes they
 * stand for. RegisterAppTypes is the single entry point: it registers the saved enumerations
 * through the local helper, then the scene names, then the components, and calls functions defined
 * elsewhere for the text field names, the languages and the animation types. Nothing is stored
 * here, since the registrations go to Engine::Enums and Engine::Types. The strings are a contract
 * with the scene files: changing one here means changing it in the scenes that use it. The calls
 * have to be made before a scene that relies on these names is read.
 */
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

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

namespace Tolvo {

namespace {

/// The saved enumerations that scenes name: the cars' types, colours and
/// parts, the boats' models, shapes and looks, the pizzas' toppings
/// ("Topping1" to "Topping9"), and the pets' bodies, parts and outlines.
/// parts, the pizzas' toppings ("Topping1" to "Topping9"), and the trees, their
/// pasta and their groups.
void RegisterSavedEnumerations() {
    // The pairs are written by hand, and the compiler does not notice a member that has none. A
    // member added to CarType therefore needs its own pair here before a scene can name it. The
    // same holds for the other lists spelled out below.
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
    // One enumeration covers two kinds of part, six sticks and two wheels. Each wheel has a second
    // member for its Front form, so "Wheel1" and "Wheel1Front" are separate values and a scene
    // must name the exact one.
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
    // These strings are the same six as for CarType. Only the template argument tells the two
    // registrations apart, so a wrong argument beside a copied list is the slip to watch for.
    Engine::Enums::Register<BoatType>({{"Type1", BoatType::Type1},
                                       {"Type2", BoatType::Type2},
                                       {"Type3", BoatType::Type3},
                                       {"Type4", BoatType::Type4},
                                       {"Type5", BoatType::Type5},
                                       {"Type6", BoatType::Type6}});
    Engine::Enums::Register<BoatPartShape>({{"Shape1", BoatPartShape::Shape1},
                                            {"Shape2", BoatPartShape::Shape2},
                                            {"Shape3", BoatPartShape::Shape3},
                                            {"Shape4", BoatPartShape::Shape4},
                                            {"Shape5", BoatPartShape::Shape5},
                                            {"Shape6", BoatPartShape::Shape6},
                                            {"Shape7", BoatPartShape::Shape7},
                                            {"Shape8", BoatPartShape::Shape8},
                                            {"Shape9", BoatPartShape::Shape9}});
    Engine::Enums::Register<BoatPartVariation>({{"Variation1", BoatPartVariation::Variation1},
                                                {"Variation2", BoatPartVariation::Variation2},
                                                {"Variation3", BoatPartVariation::Variation3},
                                                {"Variation4", BoatPartVariation::Variation4},
                                                {"Variation5", BoatPartVariation::Variation5},
                                                {"Variation6", BoatPartVariation::Variation6},
                                                {"Variation7", BoatPartVariation::Variation7},
                                                {"Variation8", BoatPartVariation::Variation8},
                                                {"Variation9", BoatPartVariation::Variation9}});
    // Numbered builds the pairs from a prefix and a count, so this list grows with EnumCount
    // instead of by hand. Its type argument is spelled out because a string and a number cannot
    // reveal the enumeration; Register can then deduce it from the result. PizzaIngredientType{}
    // serves to pick EnumCount by type.
    Engine::Enums::Register(
        Engine::Enums::Numbered<PizzaIngredientType>("Topping", EnumCount(PizzaIngredientType{})));
    // "Shape1" to "Shape8" are also names of BoatPartShape, which goes on to "Shape9". For
    // AnimalType there is no ninth member, so that name has no pair here.
    Engine::Enums::Register<AnimalType>({{"Shape1", AnimalType::Shape1},
                                         {"Shape2", AnimalType::Shape2},
                                         {"Shape3", AnimalType::Shape3},
                                         {"Shape4", AnimalType::Shape4},
                                         {"Shape5", AnimalType::Shape5},
                                         {"Shape6", AnimalType::Shape6},
                                         {"Shape7", AnimalType::Shape7},
                                         {"Shape8", AnimalType::Shape8}});
    // Five families share this enumeration, each numbered from 1: 5 eyes, 5 Bisquit, 4 cereals, 11
    // fruits and 8 nuts, 33 pairs in all. The numbers restart with each family, so one prefix with
    // a running count could not produce the list.
    Engine::Enums::Register<AnimalPartType>(
        {{"Eye1", AnimalPartType::Eye1},         {"Eye2", AnimalPartType::Eye2},
         {"Eye3", AnimalPartType::Eye3},         {"Eye4", AnimalPartType::Eye4},
         {"Eye5", AnimalPartType::Eye5},         {"Bisquit1", AnimalPartType::Bisquit1},
         {"Bisquit2", AnimalPartType::Bisquit2}, {"Bisquit3", AnimalPartType::Bisquit3},
         {"Bisquit4", AnimalPartType::Bisquit4}, {"Bisquit5", AnimalPartType::Bisquit5},
         {"Cereal1", AnimalPartType::Cereal1},   {"Cereal2", AnimalPartType::Cereal2},
         {"Cereal3", AnimalPartType::Cereal3},   {"Cereal4", AnimalPartType::Cereal4},
         {"Fruit1", AnimalPartType::Fruit1},     {"Fruit2", AnimalPartType::Fruit2},
         {"Fruit3", AnimalPartType::Fruit3},     {"Fruit4", AnimalPartType::Fruit4},
         {"Fruit5", AnimalPartType::Fruit5},     {"Fruit6", AnimalPartType::Fruit6},
         {"Fruit7", AnimalPartType::Fruit7},     {"Fruit8", AnimalPartType::Fruit8},
         {"Fruit9", AnimalPartType::Fruit9},     {"Fruit10", AnimalPartType::Fruit10},
         {"Fruit11", AnimalPartType::Fruit11},   {"Nut1", AnimalPartType::Nut1},
         {"Nut2", AnimalPartType::Nut2},         {"Nut3", AnimalPartType::Nut3},
         {"Nut4", AnimalPartType::Nut4},         {"Nut5", AnimalPartType::Nut5},
         {"Nut6", AnimalPartType::Nut6},         {"Nut7", AnimalPartType::Nut7},
         {"Nut8", AnimalPartType::Nut8}});
    // The strings follow the lower-case spelling of the members, unlike the other lists here, and
    // scenes have to write them the same way.
    Engine::Enums::Register<AnimalShape>({{"free", AnimalShape::free},
                                          {"square", AnimalShape::square},
                                          {"circle", AnimalShape::circle},
                                          {"rectangle", AnimalShape::rectangle},
                                          {"triangle", AnimalShape::triangle}});
    // This enumeration and the two after it share the prefix "Type", so a name such as "Type1" has
    // a meaning only together with the enumeration it is read for.
    Engine::Enums::Register(Engine::Enums::Numbered<HouseBlockType>("Type", EnumCount(HouseBlockType{})));
    Engine::Enums::Register(Engine::Enums::Numbered<PetalHairType>("Type", EnumCount(PetalHairType{})));
    Engine::Enums::Register(Engine::Enums::Numbered<CustomerLeafType>("Type", EnumCount(CustomerLeafType{})));
    // Three shapes with four members each: the number restarts at 1 for every shape, which is why
    // the pairs are listed in full.
    Engine::Enums::Register<TreeType>({{"Circle1", TreeType::Circle1},
                                       {"Circle2", TreeType::Circle2},
                                       {"Circle3", TreeType::Circle3},
                                       {"Circle4", TreeType::Circle4},
                                       {"Triangle1", TreeType::Triangle1},
                                       {"Triangle2", TreeType::Triangle2},
                                       {"Triangle3", TreeType::Triangle3},
                                       {"Triangle4", TreeType::Triangle4},
                                       {"Square1", TreeType::Square1},
                                       {"Square2", TreeType::Square2},
                                       {"Square3", TreeType::Square3},
                                       {"Square4", TreeType::Square4}});
    // Pasta names carry a number and a letter, two members to each number, which a plain prefix
    // and count cannot give. The list is therefore built in a loop.
    std::vector<std::pair<std::string, PastaType>> pastas;
    pastas.reserve(static_cast<std::size_t>(EnumCount(PastaType{})));
    for (int i = 0; i < EnumCount(PastaType{}); ++i) {
        // Integer division gives the number and the remainder gives the letter: i = 0 is
        // "Pasta1A", i = 1 is "Pasta1B", i = 4 is 4 / 2 + 1 = 3 and so "Pasta3A", i = 5 is
        // "Pasta3B". The cast takes i as the member's value, so PastaType must run from 0 without
        // gaps, with each A directly before its B. Reordering the members would silently attach
        // names to the wrong ones.
        pastas.emplace_back(fmt::format("Pasta{}{}", i / 2 + 1, i % 2 == 0 ? 'A' : 'B'),
                            static_cast<PastaType>(i));
    }
    Engine::Enums::Register<PastaType>(pastas);
    // "Trinagle" is spelled as the member is, and scene files must match it letter for letter. It
    // differs from the "Triangle" prefix in the TreeType names, so the two cannot be swapped.
    Engine::Enums::Register<TreeGroup>(
        {{"Square", TreeGroup::Square}, {"Circle", TreeGroup::Circle}, {"Trinagle", TreeGroup::Trinagle}});
    Engine::Enums::Register(Engine::Enums::Numbered<PlantTileType>("Tile", EnumCount(PlantTileType{})));
}

}  // namespace

// Registration is explicit: a component class added to the app stays unknown to scenes until a
// line for it is added here or in one of the functions called from here.
void RegisterAppTypes() {
    RegisterSavedEnumerations();
    RegisterSceneNames();
    // The string, not the C++ class name, is what a scene refers to. A class can be renamed in
    // code without touching the scenes as long as its string stays the same.
    Engine::Types::Register<SessionManager>("SessionManager");
    Engine::Types::Register<LogoPlayer>("LogoPlayer");
    Engine::Types::Register<ObjectPooler>("ObjectPooler");
    // The text field names and the languages are registered just ahead of the two components whose
    // settings use them: LocalizationManager has a Languages setting, testingLanguage, and
    // LocalizationText has a TextFieldNames setting, fieldName. Keep both calls when rearranging
    // this list, or those settings lose the names they are written with.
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
