// The pizzas of the pizzeria in the town, from their records and the real
// template: a new one comes out at its shop with every topping where and
// how it lay, a shown one stands where it was left, and a record that does
// not hold a place and a turn for each topping shows the bare pizza.

#include "app/AppTypes.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "save/DataManager.h"
#include "town/TownTypes.h"
#include "town/creations/Pizza.h"
#include "town/shops/PizzariaMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Tolvo;
using namespace Tolvo::Engine;

namespace {

// Only the three topping types that the tests use have a sprite here, so a test with another type
// needs a row of its own. The shop node has no position, so the spawn spot's (3, 1) is also its
// place in the world, which the first test counts on.
const char* pizzeriaScene = R"(nodes:
  - name: Main Camera
    Camera: {orthographicSize: 3}
  - name: Draggables
  - name: Pizzaria
    PizzariaMap:
      draggablesParent: Draggables
      spawnSpots: [./SpawnSpot]
      pizzaTemplate: town/pizza
      allIngredeintsSpriteTypes:
        - {ingredientType: Topping1, ingredientSprite: town/topping-1}
        - {ingredientType: Topping4, ingredientSprite: town/topping-4}
        - {ingredientType: Topping9, ingredientSprite: town/topping-9}
    children:
      - {name: SpawnSpot, at: [3, 1]}
)";

// The turn is about the z axis, out of the picture, so the test can read the same angle back from
// the z of a node's Euler angles.
glm::quat Turn(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

class Pizzas : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 30;

    Pizzas() {
        // The fixture is built anew for each test, but a static is set up once per process, so the
        // types are registered a single time.
        static const bool registered =
            (RegisterEngineTypes(), RegisterAppTypes(), Map::RegisterTownTypes(), true);
        (void)registered;
        Sprites::LoadAtlas(std::string(TOLVO_BINARY_DIR) + "/assets", "town");
        // The process id in the name keeps test runs at the same time out of each other's folders.
        // An earlier folder of that name is cleared first, so no old saves come back.
        root = std::filesystem::temp_directory_path() / ("tolvo-pizzas-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        // The link lets `town/pizza` lead to the real template while everything written stays in
        // the temporary folder. Removing the folder later removes the link, not the assets behind
        // it.
        std::filesystem::create_directory_symlink(std::filesystem::path(TOLVO_SOURCE_DIR) / "assets/town",
                                                  root / "town");
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before a scene is read.
        std::ofstream(root / "scenes.yaml") << "Pizzeria: pizzeria.scene.yaml\n";
        std::ofstream(root / "pizzeria.scene.yaml") << pizzeriaScene;
        auto store = std::make_shared<SaveStore>(StoreFolders::FromRoot(root / "saves"));
        DataManager::Use(store, [this](const std::string& message) { problems.push_back(message); });
        // Lines at Info level go to their own list, because the second test expects two of them
        // while `problems` must stay empty.
        listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            (level == LogLevel::Info ? infos : problems).emplace_back(text);
        });
    }
    // The scene is taken down while the listener and the folder still exist. The listener holds
    // `this`, so it has to be removed before the lists it fills are gone.
    ~Pizzas() override {
        SceneManager::Get().Reset();
        Tweens::Clear();
        Log::RemoveListener(listener);
        std::filesystem::remove_all(root);
    }
    // The three lists are passed on with whatever lengths they have, which is how the second test
    // gets its mismatched records. Call it before Open, which loads the scene that shows the
    // records.
    static void Make(std::vector<PizzaIngredientType> types, std::vector<glm::vec2> places,
                     std::vector<glm::quat> turns) {
        PizzaData pizza;
        pizza.SetNewPizzaType(std::move(types), std::move(places), std::move(turns));
        DataManager::MakeNewPizza(pizza);
    }
    /// Opens the town's pizzeria, as the town does when it starts.
    void Open() {
        // The reset drops the scene that is open, so a second call in one test builds the pizzas
        // again from their records. References to earlier pizzas must not be used after it.
        SceneManager::Get().Reset();
        ASSERT_TRUE(SceneManager::Get().RegisterScenes(root.string(), "scenes.yaml"));
        ASSERT_TRUE(SceneManager::Get().LoadNow("Pizzeria"));
        Frame::Run(frame, false, false);
    }
    Map::Pizza& PizzaMade(size_t index) const {
        return *Map::PizzariaMap::Instance()->PizzasMade().at(index);
    }
    // Copies are numbered from 1, and the result is null when the pizza has no such copy. The
    // piece they are copied from is called `Topping`, without a number.
    static Node* Topping(Map::Pizza& pizza, int n) {
        return pizza.GetNode().FindChild("Toppings/Topping" + std::to_string(n));
    }

    std::filesystem::path root;
    std::vector<std::string> problems;
    std::vector<std::string> infos;
    int listener = 0;
};

TEST_F(Pizzas, ANewPizzaComesOutAtItsShopWithEachToppingAsItLayAndStaysWhereItIsLeft) {
    // The types are out of numerical order, so a sprite picked by place in the list instead of by
    // type would show up.
    Make({PizzaIngredientType::Topping4, PizzaIngredientType::Topping1, PizzaIngredientType::Topping9},
         {{0, 2.35f}, {1.51f, 1.8f}, {-2.04f, -1.17f}}, {Turn(60), Turn(-40), Turn(-175)});
    Open();
    ASSERT_EQ(Map::PizzariaMap::Instance()->PizzasMade().size(), 1u);
    Map::Pizza& pizza = PizzaMade(0);
    glm::vec2 at = glm::vec2(pizza.GetNode().WorldPosition());
    // A new pizza may come out up to 0.2 to either side of the spot; the small extra allows for
    // float rounding.
    EXPECT_NEAR(at.x, 3, 0.2f + 1e-4f);
    EXPECT_FLOAT_EQ(at.y, 1);
    ASSERT_TRUE(pizza.Record()->hasSpawned());
    EXPECT_EQ(pizza.Record()->mapPosition(), at);

    const char* sprites[] = {"town/topping-4", "town/topping-1", "town/topping-9"};
    const glm::vec2 places[] = {{0, 2.35f}, {1.51f, 1.8f}, {-2.04f, -1.17f}};
    const float turns[] = {60, -40, -175};
    for (int n = 1; n <= 3; ++n) {
        Node* topping = Topping(pizza, n);
        ASSERT_NE(topping, nullptr) << n;
        EXPECT_TRUE(topping->ActiveSelf());
        EXPECT_EQ(topping->GetComponent<SpriteRenderer>()->GetSprite().name, sprites[n - 1]);
        EXPECT_LT(glm::length(glm::vec2(topping->LocalPosition()) - places[n - 1]), 1e-5f);
        // Plain numbers are compared, so -175 has to come back as -175 and not as the equal turn
        // 185.
        EXPECT_NEAR(topping->LocalEulerAngles().z, turns[n - 1], 1e-3f);
    }
    EXPECT_EQ(Topping(pizza, 4), nullptr);
    EXPECT_FALSE(pizza.GetNode().FindChild("Toppings/Topping")->ActiveSelf()) << "the piece copied is hidden";

    // This place is far from the spawn spot, so a pizza put out at its shop again would fail the
    // check below.
    pizza.SetAndSavePosition({-2, 0.5f});
    Open();
    Map::Pizza& again = PizzaMade(0);
    EXPECT_EQ(glm::vec2(again.GetNode().WorldPosition()), glm::vec2(-2, 0.5f));
    EXPECT_NE(Topping(again, 3), nullptr);
    EXPECT_TRUE(problems.empty());
}

TEST_F(Pizzas, ARecordWithoutAPlaceAndATurnForEachToppingShowsTheBarePizza) {
    // Fewer turns than toppings, and fewer places: neither reads past its list.
    Make({PizzaIngredientType::Topping1, PizzaIngredientType::Topping4, PizzaIngredientType::Topping9},
         {{0, 1}, {1, 0}, {0, -1}}, {Turn(10)});
    Make({PizzaIngredientType::Topping1, PizzaIngredientType::Topping4}, {{0, 1}}, {Turn(10), Turn(20)});
    Make({PizzaIngredientType::Topping9}, {{0, 1}}, {Turn(30)});
    Open();
    ASSERT_EQ(Map::PizzariaMap::Instance()->PizzasMade().size(), 3u);
    // The pizzas keep the order of their records, so 0 and 1 are the mismatched ones and 2 is the
    // sound one.
    for (size_t mismatched : {0u, 1u}) {
        Map::Pizza& pizza = PizzaMade(mismatched);
        EXPECT_EQ(Topping(pizza, 1), nullptr) << mismatched;
        EXPECT_FALSE(pizza.GetNode().FindChild("Toppings/Topping")->ActiveSelf());
    }
    EXPECT_NE(Topping(PizzaMade(2), 1), nullptr) << "the next pizza is made as usual";
    // One line for each mismatched record, compared word for word: a change to the message has to
    // be made here too.
    EXPECT_EQ(
        std::count(
            infos.begin(), infos.end(),
            "pizza parts data not saved correctly, mismatch between number of parts and their positions"),
        2);
    EXPECT_TRUE(problems.empty());
}

}  // namespace
