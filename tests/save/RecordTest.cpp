/*
 * Checks how creation records are written, loaded and changed, mostly by way of cars. A make
 * writes a file without a position; a later load returns a record tied to that file, and bringing
 * it out and saving its position write to the file again. The tests compare three views of a
 * record: the object in memory, the keys in the store and what loads after a Restart, which differ
 * on purpose in some cases. Others damage the ring counter, delete a file or make one disk
 * operation fail, and look at what is reported.
 */
#include "tests/save/SaveFixture.h"

#include <algorithm>
#include <functional>

namespace Tolvo {
namespace {

class RecordTest : public SaveFixture {
protected:
    /// The keys of a file in the order they stand in it.
    std::vector<std::string> KeysOf(const std::string& file) const {
        std::vector<std::string> keys;
        std::string text = Bytes(file);
        // Works on the text because the order of keys is what matters. A line break, two spaces
        // and a quote mark a key of the outermost level; deeper ones are indented further and
        // don't match. The match is four characters long, so a match at 1 has its key starting at
        // 5 and ending before the next quote.
        for (std::size_t at = text.find("\n  \""); at != std::string::npos;
             at = text.find("\n  \"", at + 1)) {
            std::size_t start = at + 4;
            keys.push_back(text.substr(start, text.find('"', start) - start));
        }
        return keys;
    }
    // A save writes a temporary file and renames it into place, so the renames count the completed
    // file writes.
    int Renames() const {
        return static_cast<int>(
            std::count_if(disk->operations.begin(), disk->operations.end(),
                          [](const std::string& op) { return op.starts_with("rename"); }));
    }
    static CarData RedCar() {
        CarData car;
        car.SetNewCarType(CarType::Type4, {CarPartColor::Red, CarPartColor::Base});
        return car;
    }
    std::shared_ptr<CarData> FirstCar() { return DataManager::LoadAllCarData()[0]; }
};

TEST_F(RecordTest, AMakeWritesEachKindsKeysInItsOrderWithTheCreationNotYetShown) {
    // Each make is paired with the exact keys its file must hold, so an extra key fails as well as
    // a wrong order. No list has mapPosition: a creation has no place until it is brought out. The
    // array of file names below follows the same order as the pairs.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> kinds = {
        {[] { DataManager::MakeNewCar(RedCar()); }, {"ofType", "hasSpawned", "allPartsColors"}},
        {[] { DataManager::MakeNewBoat(BoatData()); }, {"hasSpawned", "boatType", "allPartsVariations"}},
        {[] { DataManager::MakeNewAnimal(AnimalData()); },
         {"ofType", "hasSpawned", "allPartsTypes", "allPartsPositions", "isStandingOnHoop"}},
        {[] { DataManager::MakeNewTree(TreeData()); }, {"ofType", "hasSpawned", "allPastaTypes"}},
        {[] { DataManager::MakeNewPizza(PizzaData()); },
         {"hasSpawned", "allIngredientsTypes", "allIngredientsPositions", "allIngredientsRotations"}},
        {[] { DataManager::MakeNewHairstyle(HairstyleData()); },
         {"hasSpawned", "customerLeafType", "allPetalHairTypes", "allPetalsPositions", "allPetalsRotations"}},
        {[] { DataManager::MakeNewHouse(HouseData()); },
         {"hasSpawned", "allHomeBlocksTypes", "allBlocksPositions"}},
    };
    const char* files[] = {"Car1", "Boat1", "Animal1", "PlantedTree1", "Pizza1", "Hairstyle1", "House1"};
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        kinds[kind].first();
        EXPECT_EQ(KeysOf(files[kind]), kinds[kind].second) << files[kind];
        EXPECT_FALSE(store->Load<bool>("hasSpawned", files[kind]));
    }
    ExpectQuiet();
}

TEST_F(RecordTest, ACarIsPlacedOnceAndThenStandsWhereAndHowItWasLeft) {
    DataManager::MakeNewCar(RedCar());
    // Planted in the file while hasSpawned is still false, so the load has something to ignore.
    store->Save("mapPosition", glm::vec2(7, 7), "Car1");
    store->Save("isHorizontalOrientation", false, "Car1");
    std::shared_ptr<CarData> car = FirstCar();
    EXPECT_FALSE(car->hasSpawned()) << "a car not yet shown ignores what else its file holds";
    EXPECT_EQ(car->mapPosition(), glm::vec2(0, 0));
    EXPECT_TRUE(car->isHorozontalOrientation());
    EXPECT_EQ(car->carType(), CarType::Type4);
    EXPECT_EQ(car->allPartsColors(), (std::vector<CarPartColor>{CarPartColor::Red, CarPartColor::Base}));

    car->BringCarOut();
    car->SaveCarPosition({1.5f, -2}, false);
    // SaveCarPosition writes the orientation to the file but leaves the object's own value, so the
    // turn shows only in the record loaded after the restart.
    EXPECT_TRUE(car->isHorozontalOrientation()) << "the orientation in memory stays";
    Restart();
    car = FirstCar();
    EXPECT_TRUE(car->hasSpawned());
    EXPECT_EQ(car->mapPosition(), glm::vec2(1.5f, -2));
    EXPECT_FALSE(car->isHorozontalOrientation());

    // The file held false for the orientation until now. Replacing it whole removes that key, so
    // true can only come from the default.
    store->ReplaceFile("Car1", Engine::StoreKeys()
                                   .Set("ofType", CarType::Type1)
                                   .Set("hasSpawned", true)
                                   .Set("mapPosition", glm::vec2(4, 4))
                                   .Set("allPartsColors", std::vector<CarPartColor>{}));
    EXPECT_TRUE(FirstCar()->isHorozontalOrientation()) << "a shown car without an orientation shows its side";

    // The ring goes on from file 2, so nine makes fill files 2 to 10 and the tenth comes round to
    // Car1.
    for (int n = 0; n < 10; ++n) {
        DataManager::MakeNewCar(RedCar());
    }
    EXPECT_FALSE(store->KeyExists("mapPosition", "Car1"))
        << "a replaced creation takes nothing of the old one";
    ExpectQuiet();
}

TEST_F(RecordTest, ACreationMarkedShownButNeverPlacedIsPlacedAgain) {
    DataManager::MakeNewCar(RedCar());
    FirstCar()->BringCarOut();  // and the game stops before the position is saved
    Restart();
    std::shared_ptr<CarData> car = FirstCar();
    // The flag alone does not make a car count as shown: with no saved position it loads as not
    // spawned, so that it gets placed again.
    EXPECT_FALSE(car->hasSpawned());
    car->BringCarOut();
    car->SaveCarPosition({3, 1}, true);
    Restart();
    EXPECT_TRUE(FirstCar()->hasSpawned());
    EXPECT_EQ(FirstCar()->mapPosition(), glm::vec2(3, 1));
    ExpectQuiet();
}

TEST_F(RecordTest, ADamagedCounterIsReplacedByTheOneInMemoryAndNeverSendsACreationToFileZero) {
    for (int n = 0; n < 14; ++n) {
        DataManager::MakeNewCar(CarData());  // the ring is full and the counter is on file 5
    }
    // Valid file numbers run from 1 to 10; these lie just below, just above and well below that
    // range.
    for (int unusable : {0, 11, -3}) {
        messages.clear();
        // Must be read before the bad value goes over it. The rounds see 5, 6 and 7, since each
        // make replaces the damaged counter with the next number. None of them reaches 10, so the
        // check below can add 1 without going round.
        const int heldIndex = store->Load<int>("oldestFileIndex", "CarShop");
        store->Save("oldestFileIndex", unusable, "CarShop");
        DataManager::MakeNewCar(RedCar());
        EXPECT_EQ(messages, std::vector<std::string>{SaveMessages::cantRead}) << unusable;
        // The earlier cars are default ones, so Type4 marks the file that the red car went into.
        EXPECT_EQ(store->Load<CarType>("ofType", "Car" + std::to_string(heldIndex)), CarType::Type4)
            << "the oldest creation is replaced, not a newer one (" << unusable << ")";
        EXPECT_FALSE(Exists("Car0"));
        EXPECT_EQ(store->Load<int>("oldestFileIndex", "CarShop"), heldIndex + 1) << unusable;
    }

    // With no good read since the start, the first free file is taken, else file 1.
    store->Save("oldestFileIndex", 0, "CarShop");
    // The restart drops the counter held in memory. All ten files are taken by now, so there is no
    // free one to find and the car goes to file 1.
    Restart();
    messages.clear();
    DataManager::MakeNewCar(RedCar());
    EXPECT_FALSE(Exists("Car0"));
    EXPECT_EQ(store->Load<CarType>("ofType", "Car1"), CarType::Type4);
    EXPECT_EQ(store->Load<int>("oldestFileIndex", "CarShop"), 2) << "the ring goes on after file 1";
}

TEST_F(RecordTest, AFailedPositionSaveReportsAndKeepsThePositionInMemoryButWritesNothing) {
    DataManager::MakeNewCar(RedCar());
    std::shared_ptr<CarData> car = FirstCar();
    car->BringCarOut();
    const std::string before = Bytes("Car1");
    // Operations count from 1, so the fourth is operations[3]. The check of its name below guards
    // this number: if a save took other steps, the failure would hit something else and the test
    // would no longer cover the write.
    disk->FailAt(4, Engine::FailingFileSystem::Mode::Once, ENOSPC);  // the write of the temporary file
    car->SaveCarPosition({9, 9}, false);
    EXPECT_EQ(disk->operations[3], "write Car1.json.tmp");
    EXPECT_EQ(messages, std::vector<std::string>{SaveMessages::inputOutput});
    EXPECT_EQ(car->mapPosition(), glm::vec2(9, 9));
    // Position and orientation go out in one write, so a failure keeps both from the file, while
    // the object already holds the new position.
    EXPECT_EQ(Bytes("Car1"), before) << "neither the position nor the orientation is written";
}

TEST_F(RecordTest, ARecordWhoseFileIsGoneLogsOneErrorForEachCallAndChangesNothing) {
    DataManager::MakeNewCar(RedCar());
    std::shared_ptr<CarData> car = FirstCar();
    // The record was loaded before its file went, so it still has a file number but nothing to
    // write to. Both calls must leave the object as it was and must not create the file again.
    store->DeleteFile("Car1");
    car->SaveCarPosition({1, 1}, false);
    car->BringCarOut();
    EXPECT_EQ(logged, (std::vector<std::string>{"Trying to save car position in a file that doesn't exist",
                                                "Trying to spawn car in a file that doesn't exist"}));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(car->hasSpawned());
    EXPECT_EQ(car->mapPosition(), glm::vec2(0, 0));
    EXPECT_FALSE(Exists("Car1"));
    // A house that was not made has no file either, and takes the same way out.
    HouseData house;
    house.SpawnAHouse();
    EXPECT_EQ(logged.back(), "Trying to spawn a house in a file that doesn't exist");
}

TEST_F(RecordTest, APetWritesItsHoopFlagOnlyWhenItChanges) {
    AnimalData made;
    made.SetNewAnimalType(AnimalType::Shape3, {AnimalPartType::Eye2, AnimalPartType::Fruit11},
                          {{0.1f, 0.2f}, {-0.3f, 0.4f}});
    DataManager::MakeNewAnimal(made);
    std::shared_ptr<AnimalData> pet = DataManager::LoadAllAnimalData()[0];
    EXPECT_EQ(pet->allPartsTypes(), made.allPartsTypes());
    EXPECT_EQ(pet->allPartsPositions(), made.allPartsPositions());
    pet->BringAnimalOut();

    // Expected renames for each move. The position costs one, and the hoop flag a second only if
    // it differs from the last: the pet starts off the hoop, so false gives 1, true 2, true again
    // 1 and false 2.
    const std::pair<bool, int> moves[] = {{false, 1}, {true, 2}, {true, 1}, {false, 2}};
    for (auto [onHoop, writes] : moves) {
        // Steps count from 1, so 0 fails none. The call is here to start the list of operations
        // afresh; otherwise the renames of earlier moves would add up.
        disk->FailAt(0, Engine::FailingFileSystem::Mode::Once);
        pet->SaveAnimalPosition({2, onHoop ? 1.0f : 0.0f}, onHoop);
        EXPECT_EQ(Renames(), writes) << onHoop;
        EXPECT_EQ(store->Load<bool>("isStandingOnHoop", "Animal1"), onHoop);
    }

    // The position's write fails, the hoop's still goes.
    disk->FailAt(4, Engine::FailingFileSystem::Mode::Once);
    // The last move left (2, 0) and a false flag in the file, so this one has to write both.
    // Afterwards the object is at (5, 5) and the file still at (2, 0), but the flag is true
    // because it has a write of its own.
    pet->SaveAnimalPosition({5, 5}, true);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(pet->mapPosition(), glm::vec2(5, 5));
    EXPECT_TRUE(store->Load<bool>("isStandingOnHoop", "Animal1"));
    EXPECT_EQ(store->Load<glm::vec2>("mapPosition", "Animal1"), glm::vec2(2, 0));

    store->ReplaceFile("Animal1", Engine::StoreKeys()
                                      .Set("ofType", AnimalType::Shape1)
                                      .Set("hasSpawned", false)
                                      .Set("allPartsTypes", std::vector<AnimalPartType>{})
                                      .Set("allPartsPositions", std::vector<glm::vec2>{}));
    // The replaced file held true, so false here is the default for a file that lacks the key.
    EXPECT_FALSE(DataManager::LoadAllAnimalData()[0]->isStandingOnHoop()) << "a file without the flag";
}

TEST_F(RecordTest, PizzasAndHairstylesComeBackWithTheirPiecesInOrder) {
    // The first number is w, so this turns about z. Its squared length is 0.81 + 0.1849 = 0.9949,
    // not quite 1, and it must come back equal, so saving and loading may not normalise it.
    const glm::quat turn(0.9f, 0, 0, 0.43f);
    HairstyleData made;
    // Three hair types go with six positions and six rotations, so a load must not cut the lists
    // to one length.
    made.SetNewHairstyleType(CustomerLeafType::Type5,
                             {PetalHairType::Type1, PetalHairType::Type8, PetalHairType::Type3},
                             {{1, 1}, {2, 2}, {3, 3}, {-1, 1}, {-2, 2}, {-3, 3}},
                             {turn, glm::quat(1, 0, 0, 0), turn, glm::quat(1, 0, 0, 0), turn, turn});
    DataManager::MakeNewHairstyle(made);
    std::shared_ptr<HairstyleData> hairstyle = DataManager::LoadAllHairstyleData()[0];
    EXPECT_EQ(hairstyle->customerLeafType(), CustomerLeafType::Type5);
    EXPECT_EQ(hairstyle->allPetalHairTypes(), made.allPetalHairTypes());
    EXPECT_EQ(hairstyle->allPetalsPositions(), made.allPetalsPositions());
    EXPECT_EQ(hairstyle->allPetalsRotations(), made.allPetalsRotations());

    store->ReplaceFile("Pizza1", Engine::StoreKeys()
                                     .Set("hasSpawned", false)
                                     .Set("allIngredientsTypes", std::vector<PizzaIngredientType>(3))
                                     .Set("allIngredientsPositions", std::vector<glm::vec2>(3)));
    // The file has three toppings but no rotations; the load fills in one identity turn for each,
    // without a message.
    std::shared_ptr<PizzaData> pizza = DataManager::LoadAllPizzaData()[0];
    EXPECT_EQ(pizza->allIngredientsRotations(), std::vector<glm::quat>(3, glm::quat(1, 0, 0, 0)))
        << "a pizza saved without turns has every topping unturned";
    ExpectQuiet();
}

}  // namespace
}  // namespace Tolvo
