#include "tools/drive/players/PizzariaPlayer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "minigames/pizzaria/IngredientPlacesManager.h"
#include "minigames/pizzaria/IngredientSpawnspot.h"
#include "minigames/pizzaria/PizzaArea.h"
#include "minigames/pizzaria/PizzaIngredient.h"
#include "minigames/pizzaria/PizzaSlicespot.h"
#include "minigames/pizzaria/PizzariaManager.h"
#include "minigames/pizzaria/RecipesManager.h"
#include "save/DataManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/players/ShopFingers.h"
#include "town/creations/Pizza.h"
#include "town/shops/PizzariaMap.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace Tolvo::Drive {

using namespace Engine;
using namespace Minigames::Pizzaria;

namespace {

constexpr const char* shop = "Pizzeria";
/// Toppings and coins ride this far above the finger, in canvas units.
constexpr float toppingRide = 70;
constexpr float coinRide = 70;
/// Town units a topping may lie from where it lay on the shop's pizza.
constexpr float placeTolerance = 0.02f;
constexpr float angleTolerance = 0.5f;  // degrees

bool Fail(const std::string& why) {
    std::cerr << "Pizzaria: " << why << "\n";
    return false;
}

glm::vec2 At(const Node& node) {
    return glm::vec2(node.WorldPosition());
}

/// How a topping lay on the shop's pizza, as the town shows it.
struct Laid {
    PizzaIngredientType type;
    glm::vec2 place;  // town units on the pizza: canvas units / 100
    float angle;      // degrees
};

/// Drags a card, first beside the holder (it goes home), then onto it.
bool ChooseCard(Driver& driver, RecipeOrder kind) {
    const std::string card =
        std::string(shop) + "/Recipes/Cards/Home" + std::to_string(static_cast<int>(kind) + 1) + "/Card";
    Node* cardNode = driver.Find(card);
    Node* holder = driver.Find(std::string(shop) + "/Recipes/Holder");
    if (!cardNode || !holder) {
        return Fail("no cards or no holder");
    }
    glm::vec2 home = At(*cardNode);
    driver.DragAt(ShopFingers::WindowOf(home), ShopFingers::WindowOf(At(*holder) + glm::vec2(700, 150)),
                  0.6f);
    driver.Wait(1);
    if (glm::length(At(*cardNode) - home) > 1) {
        return Fail("a card let go beside the holder did not go home");
    }
    driver.DragAt(ShopFingers::WindowOf(home), ShopFingers::WindowOf(At(*holder)), 0.6f);
    driver.Wait(0.2);
    auto& recipes = *driver.Find(std::string(shop) + "/Recipes")->GetComponent<RecipesManager>();
    if (recipes.SelectedRecipe() != cardNode->GetComponent<Recipe>()) {
        return Fail("the card laid on the holder was not chosen");
    }
    if (!ShopFingers::HeardStartingWith(driver, 0, "PizzariaChooseCard")) {
        return Fail("the card landed on the holder without its sound");
    }
    driver.Stage("03-card-on-holder");
    driver.Wait(4.5);
    return true;
}

PizzaSlicespot* Slice(Driver& driver, int n) {
    Node* node = driver.Find(std::string(shop) + "/PizzaContainer/Pizza/Slice" + std::to_string(n));
    return node ? node->GetComponent<PizzaSlicespot>() : nullptr;
}

IngredientSpawnspot* Stack(Driver& driver, PizzaIngredientType type) {
    Node* node =
        driver.Find(std::string(shop) + "/FoodContainer/Stack" + std::to_string(static_cast<int>(type) + 1));
    return node ? node->GetComponent<IngredientSpawnspot>() : nullptr;
}

/// Carries the top topping of a stack to a place on the canvas.
void CarryTopping(Driver& driver, PizzaIngredientType type, glm::vec2 to) {
    IngredientSpawnspot* stack = Stack(driver, type);
    driver.DragAt(ShopFingers::WindowOf(At(stack->GetNode())),
                  ShopFingers::WindowOf(to - glm::vec2(0, toppingRide)), 0.5f);
    driver.Wait(0.4);
}

/// A topping the order does not want: on an empty slice it is refused, goes
/// home and Radu is puzzled; the free card takes anything, so there a
/// topping let go on a full slice goes home without a word.
bool MakeAMistake(Driver& driver, RecipesManager& recipes) {
    size_t heard = driver.SoundsHeard().size();
    auto& manager = *PizzariaManager::Instance();
    std::vector<PizzaIngredientType> order = recipes.GetSelectedOrder();
    if (!manager.IsFreeOrder()) {
        PizzaIngredientType wrong = PizzaIngredientType::Topping1;
        while (std::find(order.begin(), order.end(), wrong) != order.end()) {
            wrong = static_cast<PizzaIngredientType>(static_cast<int>(wrong) + 1);
        }
        int waiting = Stack(driver, wrong)->WaitingCount();
        CarryTopping(driver, wrong, At(Slice(driver, 2)->GetNode()));
        if (Slice(driver, 2)->IsPiecePlaced() || Stack(driver, wrong)->WaitingCount() != waiting) {
            return Fail("a topping the order does not want was not sent home");
        }
        if (!ShopFingers::HeardStartingWith(driver, heard, "RaduWrong")) {
            return Fail("Radu was not puzzled by a wrong topping");
        }
        driver.Wait(0.2);
        driver.Stage("05-wrong-topping");
        return true;
    }
    PizzaIngredientType any = PizzaIngredientType::Topping5;
    int waiting = Stack(driver, any)->WaitingCount();
    CarryTopping(driver, any, At(Slice(driver, 1)->GetNode()));
    if (Stack(driver, any)->WaitingCount() != waiting || manager.CurrentIngredients().size() != 1) {
        return Fail("a topping let go on a full slice was not sent home");
    }
    driver.Stage("05-full-slice-refuses");
    return true;
}

/// The nine toppings of the order, or for the free card one of each kind.
std::vector<PizzaIngredientType> ToppingsToLay(RecipesManager& recipes) {
    std::vector<PizzaIngredientType> order = recipes.GetSelectedOrder();
    if (order.empty()) {
        for (int kind = 0; kind < PizzariaManager::numberOfTotalRecipeIngredients; ++kind) {
            order.push_back(static_cast<PizzaIngredientType>(kind));
        }
    }
    return order;
}

/// The newest pizza of the town: the pizzas come out in the order of their
/// files, and a first visit fills the first free one.
Map::Pizza* NewestPizza() {
    Map::PizzariaMap* area = Map::PizzariaMap::Instance();
    if (!area || area->PizzasMade().empty()) {
        return nullptr;
    }
    return ShopFingers::Newest(area->PizzasMade(), DataManager::pizzariaData());
}

/// The town's pizza shows each topping where and how it lay.
bool ShowsAsLaid(Map::Pizza& pizza, const std::vector<Laid>& laid, const std::string& when) {
    Node* toppings = pizza.GetNode().FindChild("Toppings");
    if (!toppings) {
        return Fail("the town's pizza has no toppings " + when);
    }
    for (size_t i = 0; i < laid.size(); ++i) {
        Node* topping = toppings->FindChild("Topping" + std::to_string(i + 1));
        if (!topping || !topping->ActiveSelf()) {
            return Fail("topping " + std::to_string(i + 1) + " is missing from the town's pizza " + when);
        }
        glm::vec2 place = glm::vec2(topping->LocalPosition());
        if (glm::length(place - laid[i].place) > placeTolerance ||
            ShopFingers::AngleApart(topping->LocalEulerAngles().z, laid[i].angle) > angleTolerance) {
            return Fail("topping " + std::to_string(i + 1) + " does not lie as it lay on the pizza " + when);
        }
    }
    if (pizza.Record()->allIngredientsTypes().size() != laid.size()) {
        return Fail("the pizza's record does not hold its nine toppings " + when);
    }
    for (size_t i = 0; i < laid.size(); ++i) {
        if (pizza.Record()->allIngredientsTypes()[i] != laid[i].type) {
            return Fail("the pizza's record has another topping " + when);
        }
    }
    return true;
}

bool Play(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1.5);
    size_t heard = driver.SoundsHeard().size();
    if (!ShopFingers::EnterByTheDoor(driver, "Pizzaria", "pizzeria", "01-town-pizzeria")) {
        return false;
    }
    driver.Wait(2.5);
    driver.Stage("02-cards");
    if (!ShopFingers::HeardStartingWith(driver, heard, "RaduWelcome")) {
        return Fail("Radu did not greet the child");
    }
    const auto kind = static_cast<RecipeOrder>(driver.Options().seed % recipeOrderCount);
    if (!ChooseCard(driver, kind)) {
        return false;
    }
    driver.Stage("04-order-list");
    auto& recipes = *driver.Find(std::string(shop) + "/Recipes")->GetComponent<RecipesManager>();
    auto& manager = *PizzariaManager::Instance();

    // The first topping, then the mistake, then the rest.
    std::vector<PizzaIngredientType> toLay = ToppingsToLay(recipes);
    CarryTopping(driver, toLay[0], At(Slice(driver, 1)->GetNode()));
    if (!Slice(driver, 1)->IsPiecePlaced()) {
        return Fail("the first topping did not stay on its slice");
    }
    if (!MakeAMistake(driver, recipes)) {
        return false;
    }
    // A tap on Radu puzzles him too.
    size_t beforeTap = driver.SoundsHeard().size();
    driver.Tap(std::string(shop) + "/Radu");
    driver.Wait(0.5);
    if (!ShopFingers::HeardStartingWith(driver, beforeTap, "RaduWrong")) {
        return Fail("a tap on Radu did not puzzle him");
    }
    for (size_t i = 1; i < toLay.size(); ++i) {
        CarryTopping(driver, toLay[i], At(Slice(driver, static_cast<int>(i) + 1)->GetNode()));
        if (!Slice(driver, static_cast<int>(i) + 1)->IsPiecePlaced()) {
            return Fail("topping " + std::to_string(i + 1) + " did not stay on its slice");
        }
        if (i == 4) {
            driver.Stage("06-half-a-pizza");
        }
    }
    driver.Wait(0.1);
    driver.Stage("07-flour-puffs");
    if (!ShopFingers::HeardStartingWith(driver, heard, "PizzariaToppingPlaced") ||
        !ShopFingers::HeardStartingWith(driver, heard, "RaduHappy")) {
        return Fail("the toppings landed without their notes or Radu's cheer");
    }
    driver.Wait(1.2);
    driver.Stage("08-splash");
    if (!driver.WaitUntil([&] { return driver.IsShown(std::string(shop) + "/CashMachine"); }, 8)) {
        return Fail("the till's badge did not come after the finished pizza");
    }
    driver.Wait(0.3);
    driver.Stage("08b-celebration");
    if (!manager.IsFreeOrder() && !ShopFingers::HeardStartingWith(driver, heard, "PizzariaDone")) {
        return Fail("the finished order was not celebrated");
    }
    driver.Wait(3);

    // How each topping lies on the pizza, as the town will show it.
    std::vector<Laid> laid;
    Node& pizzaNode = *driver.Find(std::string(shop) + "/PizzaContainer/Pizza");
    for (const Ref<PizzaIngredient>& topping : pizzaNode.GetComponent<PizzaArea>()->PlacedIngredients()) {
        glm::vec2 local = pizzaNode.InverseTransformPoint(At(topping->GetNode()));
        laid.push_back({topping->typeOf, local / 100.0f, topping->GetNode().WorldAngle()});
    }
    if (laid.size() != 9) {
        return Fail("the pizza does not hold nine toppings");
    }
    if (!ShopFingers::PayAtTheTill(driver, "Pizzaria", shop, "09-till", "10-paid", coinRide)) {
        return false;
    }
    if (!driver.WaitForScene("Map", 8)) {
        return Fail("the payment did not open the town");
    }
    driver.Wait(2.5);
    Map::Pizza* pizza = NewestPizza();
    if (!pizza) {
        return Fail("no pizza in the town");
    }
    if (!ShowsAsLaid(*pizza, laid, "in the town")) {
        return false;
    }
    ShopFingers::TurnCameraTo({At(pizza->GetNode()) + glm::vec2(0, 0.5f)});
    driver.Wait(0.2);
    driver.Stage("11-pizza-in-the-town");

    // The pizza on the pizzeria's roof wobbles when tapped.
    size_t beforeSign = driver.SoundsHeard().size();
    Node* sign = driver.Find("PizzaSign");
    if (!sign) {
        return Fail("no pizza sign on the pizzeria");
    }
    ShopFingers::TurnCameraTo({At(*sign) + glm::vec2(1, -1)});
    driver.Wait(0.2);
    // Whatever was left lying over the sign is carried off it first.
    if (auto point = driver.WindowPointOf("PizzaSign")) {
        ShopFingers::CarryAsideFrom(driver, *sign, Renderer::Get()->WindowToScreen(*point));
        ShopFingers::TurnCameraTo({At(*sign) + glm::vec2(1, -1)});
        driver.Wait(0.2);
    }
    driver.Tap("PizzaSign");
    driver.Wait(0.3);
    if (!ShopFingers::HeardStartingWith(driver, beforeSign, "TownNumberShake")) {
        return Fail("the pizza sign did not wobble with its sound");
    }
    driver.Stage("12-pizza-sign-wobbles");

    // Opened again, the town shows the pizza as before.
    SceneManager::Get().LoadNow("Map");
    driver.Wait(1);
    pizza = NewestPizza();
    if (!pizza || !ShowsAsLaid(*pizza, laid, "after the town opened again")) {
        return Fail("the pizza was not there again");
    }
    return true;
}

/// The town started again in a new process on the saves a run of the
/// Pizzaria player left: the pizza stands with its nine toppings, each as
/// its record says.
bool PlayAgain(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1);
    Map::Pizza* pizza = NewestPizza();
    if (!pizza) {
        return Fail("after a restart there is no pizza in the town");
    }
    const PizzaData& record = *pizza->Record();
    std::vector<Laid> laid;
    for (size_t i = 0; i < record.allIngredientsTypes().size(); ++i) {
        glm::vec3 euler = glm::degrees(glm::eulerAngles(record.allIngredientsRotations()[i]));
        laid.push_back({record.allIngredientsTypes()[i], record.allIngredientsPositions()[i], euler.z});
    }
    if (laid.size() != 9 || !ShowsAsLaid(*pizza, laid, "after a restart")) {
        return Fail("after a restart the pizza does not show its nine toppings");
    }
    ShopFingers::TurnCameraTo({At(pizza->GetNode()) + glm::vec2(0, 0.5f)});
    driver.Wait(0.2);
    driver.Stage("01-pizza-after-a-restart");
    return true;
}

}  // namespace

void RegisterPizzariaPlayer() {
    Players::Register("Pizzaria", Play);
    Players::Register("PizzariaAgain", PlayAgain);
}

}  // namespace Tolvo::Drive
