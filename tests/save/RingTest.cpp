/*
 * Runs the same two tests over seven kinds of saved record and checks that each kind keeps its
 * creations in ten numbered files, reused in a circle. A specialization of Kind per record wraps
 * the differently named calls on the record and on DataManager, so the tests are written once
 * against one interface. A creation is recognised by the length of its first list: Filled(n)
 * writes n entries and Mark reads the length back from a loaded record. DataManager is reached
 * through static calls, so state passes between the steps through it and through the fixture's
 * store.
 */
#include "tests/save/SaveFixture.h"

namespace Tolvo {
namespace {

/// What the shared ring test needs of each kind: a record whose first list has n entries, so that
/// every creation can be told apart, and the kind's operations.
template <class Record>
struct Kind;

template <>
struct Kind<CarData> {
    static CarData Filled(int n) {
        CarData car;
        // The list length carries the identity, so the colour can be the same throughout:
        // Filled(3) gives three green parts, and Mark returns 3 for them.
        car.SetNewCarType(CarType::Type3, std::vector<CarPartColor>(n, CarPartColor::Green));
        return car;
    }
    static int Mark(const CarData& car) { return static_cast<int>(car.allPartsColors().size()); }
    static void Make(const CarData& car) { DataManager::MakeNewCar(car); }
    // The return type has to stay a reference, because the first test compares the addresses of
    // two loads and changes a record through its slot.
    static auto& LoadAll() { return DataManager::LoadAllCarData(); }
    // Puts a record into the state the first test looks for after a restart: spawned, and at a
    // place other than the origin.
    static void Show(CarData& car, glm::vec2 at) {
        car.BringCarOut();
        car.SaveCarPosition(at, true);
    }
    // This gives the index held in memory, while counterFile leads to the stored copy; the wipe
    // test depends on the two being separate.
    static RingCounter& Counter() { return DataManager::carShopData(); }
    static constexpr const char* counterFile = "CarShop";
};

template <>
struct Kind<BoatData> {
    static BoatData Filled(int n) {
        BoatData boat;
        boat.SetNewBoatType(BoatType::Type2,
                            std::vector<BoatPartVariation>(n, BoatPartVariation::Variation4));
        return boat;
    }
    static int Mark(const BoatData& boat) { return static_cast<int>(boat.allPartsVariations().size()); }
    static void Make(const BoatData& boat) { DataManager::MakeNewBoat(boat); }
    static auto& LoadAll() { return DataManager::LoadAllBoatData(); }
    static void Show(BoatData& boat, glm::vec2 at) {
        boat.BringBoatOut();
        boat.SaveBoatPosition(at);
    }
    static RingCounter& Counter() { return DataManager::boatShopData(); }
    static constexpr const char* counterFile = "BoatShop";
};

template <>
struct Kind<AnimalData> {
    static AnimalData Filled(int n) {
        AnimalData pet;
        // Each part has its own position, so both lists get n entries.
        pet.SetNewAnimalType(AnimalType::Shape8, std::vector<AnimalPartType>(n, AnimalPartType::Nut8),
                             std::vector<glm::vec2>(n, glm::vec2(0.5f, -1)));
        return pet;
    }
    static int Mark(const AnimalData& pet) { return static_cast<int>(pet.allPartsTypes().size()); }
    static void Make(const AnimalData& pet) { DataManager::MakeNewAnimal(pet); }
    static auto& LoadAll() { return DataManager::LoadAllAnimalData(); }
    static void Show(AnimalData& pet, glm::vec2 at) {
        pet.BringAnimalOut();
        pet.SaveAnimalPosition(at, false);
    }
    static RingCounter& Counter() { return DataManager::animalShopData(); }
    static constexpr const char* counterFile = "AnimalShop";
};

template <>
struct Kind<TreeData> {
    static TreeData Filled(int n) {
        TreeData tree;
        tree.SetNewTreeType(TreeType::Square4, std::vector<PastaType>(n, PastaType::Pasta6B));
        return tree;
    }
    static int Mark(const TreeData& tree) { return static_cast<int>(tree.allPastaTypes().size()); }
    static void Make(const TreeData& tree) { DataManager::MakeNewTree(tree); }
    static auto& LoadAll() { return DataManager::LoadAllTreesData(); }
    static void Show(TreeData& tree, glm::vec2 at) {
        tree.SpawnATree();
        tree.SaveTreePosition(at);
    }
    static RingCounter& Counter() { return DataManager::plantNurseryData(); }
    static constexpr const char* counterFile = "PlantNursery";
};

template <>
struct Kind<PizzaData> {
    static PizzaData Filled(int n) {
        PizzaData pizza;
        // Types, positions and rotations run in parallel, one of each per ingredient, so all three
        // lists have length n.
        pizza.SetNewPizzaType(std::vector<PizzaIngredientType>(n, PizzaIngredientType::Topping9),
                              std::vector<glm::vec2>(n, glm::vec2(1, 2)),
                              std::vector<glm::quat>(n, glm::quat(0.5f, 0.5f, 0.5f, 0.5f)));
        return pizza;
    }
    static int Mark(const PizzaData& pizza) { return static_cast<int>(pizza.allIngredientsTypes().size()); }
    static void Make(const PizzaData& pizza) { DataManager::MakeNewPizza(pizza); }
    static auto& LoadAll() { return DataManager::LoadAllPizzaData(); }
    static void Show(PizzaData& pizza, glm::vec2 at) {
        pizza.SpawnAPizza();
        pizza.SavePizzaPosition(at);
    }
    static RingCounter& Counter() { return DataManager::pizzariaData(); }
    static constexpr const char* counterFile = "Pizzaria";
};

template <>
struct Kind<HairstyleData> {
    static HairstyleData Filled(int n) {
        HairstyleData hairstyle;
        // A hairstyle gets two positions and two rotations for each petal type: Filled(3) passes 3
        // types, 6 positions and 6 rotations. Mark counts the types, so it still returns 3.
        hairstyle.SetNewHairstyleType(
            CustomerLeafType::Type8, std::vector<PetalHairType>(n, PetalHairType::Type2),
            std::vector<glm::vec2>(2 * static_cast<std::size_t>(n), glm::vec2(-1, 1)),
            std::vector<glm::quat>(2 * static_cast<std::size_t>(n), glm::quat(1, 0, 0, 0)));
        return hairstyle;
    }
    static int Mark(const HairstyleData& hairstyle) {
        return static_cast<int>(hairstyle.allPetalHairTypes().size());
    }
    static void Make(const HairstyleData& hairstyle) { DataManager::MakeNewHairstyle(hairstyle); }
    static auto& LoadAll() { return DataManager::LoadAllHairstyleData(); }
    static void Show(HairstyleData& hairstyle, glm::vec2 at) {
        hairstyle.SpawnAHairstyle();
        hairstyle.SaveHairstylePosition(at);
    }
    static RingCounter& Counter() { return DataManager::hairdresserData(); }
    static constexpr const char* counterFile = "Hairdresser";
};

template <>
struct Kind<HouseData> {
    static HouseData Filled(int n) {
        HouseData house;
        house.SetNewHouse(std::vector<HouseBlockType>(n, HouseBlockType::Type28),
                          std::vector<glm::vec2>(n, glm::vec2(3, 0)));
        return house;
    }
    static int Mark(const HouseData& house) { return static_cast<int>(house.allHomeBlocksTypes().size()); }
    static void Make(const HouseData& house) { DataManager::MakeNewHouse(house); }
    static auto& LoadAll() { return DataManager::LoadAllHouseData(); }
    static void Show(HouseData& house, glm::vec2 at) {
        house.SpawnAHouse();
        house.SaveHousePosition(at);
    }
    static RingCounter& Counter() { return DataManager::houseBuilderData(); }
    static constexpr const char* counterFile = "HouseBuilder";
};

template <class Record>
class RingTest : public SaveFixture {};

using AllKinds =
    ::testing::Types<CarData, BoatData, AnimalData, TreeData, PizzaData, HairstyleData, HouseData>;
// A kind joins both tests by being listed in AllKinds, and it needs its own Kind specialization:
// the primary template is only declared, so using it for an unlisted record does not compile.
TYPED_TEST_SUITE(RingTest, AllKinds);

TYPED_TEST(RingTest, TheEleventhCreationReplacesTheOldestAndTheTownFindsItWhereItLeftIt) {
    using K = Kind<TypeParam>;
    const std::string base = TypeParam().baseFileName;
    for (int n = 1; n <= 11; ++n) {
        K::Make(K::Filled(n));
        // The index runs from 1 to 10 and then wraps: after creation 1 it is 2, after 9 it is 10,
        // after 10 it is 1 and after 11 it is 2.
        int expectedNext = n % 10 + 1;
        // The fixture depends on the type parameter here, so its members need this->, and Load
        // needs the template keyword to be parsed as a member template.
        EXPECT_EQ(this->store->template Load<int>("oldestFileIndex", K::counterFile), expectedNext) << n;
    }
    // File numbers start at 1 and end at 10, so neither a file 0 nor a file 11 may appear.
    EXPECT_FALSE(this->Exists(base + "0"));
    EXPECT_FALSE(this->Exists(base + "11"));

    auto& slots = K::LoadAll();
    EXPECT_EQ(&slots, &K::LoadAll()) << "the town holds the same array on every load";
    ASSERT_TRUE(slots[0]);
    EXPECT_EQ(slots[0]->fileIndex(), 1);
    EXPECT_EQ(K::Mark(*slots[0]), 11) << "the newest creation is in file 1";
    // Slot i holds file i + 1. Creations 2 to 10 were not overwritten, so slot 1 still holds file
    // 2 with mark 2, and slot 9 holds file 10 with mark 10.
    for (int slot = 1; slot < 10; ++slot) {
        ASSERT_TRUE(slots[slot]);
        EXPECT_EQ(slots[slot]->fileIndex(), slot + 1);
        EXPECT_EQ(K::Mark(*slots[slot]), slot + 1);
        EXPECT_FALSE(slots[slot]->hasSpawned());
        EXPECT_EQ(slots[slot]->mapPosition(), glm::vec2(0, 0));
    }

    // Slot 3 is file 4. Its neighbour in slot 2 stays untouched, which shows below that the change
    // was saved to one record only.
    K::Show(*slots[3], glm::vec2(3.5f, -4));
    this->Restart();
    // The slots are fetched again after the restart, so the values checked are those the new run
    // finds and not ones read through the earlier reference.
    auto& again = K::LoadAll();
    EXPECT_TRUE(again[3]->hasSpawned());
    EXPECT_EQ(again[3]->mapPosition(), glm::vec2(3.5f, -4));
    EXPECT_FALSE(again[2]->hasSpawned());
    this->ExpectQuiet();
}

TYPED_TEST(RingTest, AfterTheWipeTheNextCreationGoesToFileOneAgain) {
    using K = Kind<TypeParam>;
    const std::string base = TypeParam().baseFileName;
    for (int n = 1; n <= 4; ++n) {
        K::Make(K::Filled(n));
    }
    // This value is saved under the Preferences settings, apart from the default ones, and must
    // outlive the deletion of the files that GetFiles lists.
    this->store->Save("isIntroVideoShown", true, "", Engine::StoreSettings::Preferences());
    for (const std::string& name : this->store->GetFiles()) {
        this->store->DeleteFile(name);
    }
    // Four creations moved the index from 1 to 5, and deleting the files does not change the
    // number in memory.
    EXPECT_EQ(K::Counter().oldestFileIndex(), 5) << "memory is not reset by the wipe";
    EXPECT_FALSE(K::LoadAll()[0]);
    // With 5 still in memory, the creation must nevertheless land in file 1. Mark 7 differs from
    // the earlier marks 1 to 4, so an old record cannot pass for the new one.
    K::Make(K::Filled(7));
    auto& slots = K::LoadAll();
    ASSERT_TRUE(slots[0]);
    EXPECT_EQ(slots[0]->fileIndex(), 1);
    EXPECT_EQ(K::Mark(*slots[0]), 7);
    EXPECT_FALSE(slots[1]);
    EXPECT_TRUE(
        this->store->template Load<bool>("isIntroVideoShown", "", Engine::StoreSettings::Preferences()));
    this->ExpectQuiet();
}

}  // namespace
}  // namespace Tolvo
