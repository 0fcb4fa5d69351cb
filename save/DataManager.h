#pragma once

#include "engine/store/SaveStore.h"
#include "save/AnimalData.h"
#include "save/AnimalShopData.h"
#include "save/BoatData.h"
#include "save/BoatShopData.h"
#include "save/CarData.h"
#include "save/CarShopData.h"
#include "save/CreationRing.h"
#include "save/HairdresserData.h"
#include "save/HairstyleData.h"
#include "save/HouseBuilderData.h"
#include "save/HouseData.h"
#include "save/MapData.h"
#include "save/PizzaData.h"
#include "save/PizzariaData.h"
#include "save/PlantNurseryData.h"
#include "save/PostOfficeData.h"
#include "save/StoreCall.h"
#include "save/TheaterData.h"
#include "save/TreeData.h"

#include <glm/vec3.hpp>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Tolvo {

/// The game's one save service, through which every scene reads and writes what it keeps: the child's
/// creations (ten of each kind, the oldest replaced first), the parcels, and the town's small states and
/// positions. It initialises itself on first use, reading the seven ring counters. Every call goes to the
/// store at once; a failure of the store is handed to the error sink and the call returns normally.
class DataManager {
public:
    static constexpr std::string_view defaultPlantNurseryFileName = "PlantNursery";
    static constexpr std::string_view defaultTreeFileName = "PlantedTree";
    static constexpr int maxNumberOfTrees = RingCounter::ringSize;
    static constexpr std::string_view defaultAnimalShopFileName = "AnimalShop";
    static constexpr std::string_view defaultAnimalFileName = "Animal";
    static constexpr int maxNumberOfAnimals = RingCounter::ringSize;
    static constexpr std::string_view defaultCarShopFileName = "CarShop";
    static constexpr std::string_view defaultCarFileName = "Car";
    static constexpr int maxNumberOfCars = RingCounter::ringSize;
    static constexpr std::string_view defaultBoatShopFileName = "BoatShop";
    static constexpr std::string_view defaultBoatFileName = "Boat";
    static constexpr int maxNumberOfBoats = RingCounter::ringSize;
    static constexpr std::string_view defaultPizzariaFileName = "Pizzaria";
    static constexpr std::string_view defaultPizzaFileName = "Pizza";
    static constexpr int maxNumberOfPizzas = RingCounter::ringSize;
    static constexpr std::string_view defaultHairdresserFileName = "Hairdresser";
    static constexpr std::string_view defaultHairstyleFileName = "Hairstyle";
    static constexpr int maxNumberOfHairstyles = RingCounter::ringSize;
    static constexpr std::string_view defaultHouseBuilderFileName = "HouseBuilder";
    static constexpr std::string_view defaultHouseFileName = "House";
    static constexpr int maxNumberOfHouses = RingCounter::ringSize;
    static constexpr std::string_view defaultPostOfficeFileName = "PostOffice";
    static constexpr int maxPackagesPerPostbox = PostOfficeData::maxPackagesPerPostbox;
    static constexpr int numberOfPostBoxes = PostOfficeData::numberOfPostBoxes;
    static constexpr std::string_view defaultTheaterFileName = "Theater";
    static constexpr std::string_view defaultMapFileName = "Map";

    using Cars = CreationRing<CarData, &CarData::LoadCarData, &CarData::SaveCarData>;
    using Boats = CreationRing<BoatData, &BoatData::LoadBoatData, &BoatData::SaveBoatData>;
    using Animals = CreationRing<AnimalData, &AnimalData::LoadAnimalData, &AnimalData::SaveAnimalData>;
    using Trees = CreationRing<TreeData, &TreeData::LoadTreeData, &TreeData::SaveTreeData>;
    using Pizzas = CreationRing<PizzaData, &PizzaData::LoadPizzaData, &PizzaData::SavePizzaData>;
    using Hairstyles =
        CreationRing<HairstyleData, &HairstyleData::LoadHairstyleData, &HairstyleData::SaveHairstyleData>;
    using Houses = CreationRing<HouseData, &HouseData::LoadHouseData, &HouseData::SaveHouseData>;

    /// Called by the app at start-up: the store to use (the user's data folder, or the folder the test
    /// driver names) and the sink for the player's messages (`SessionManager.SetIOErrorMessage`). The
    /// service starts afresh on its next use.
    static void Use(std::shared_ptr<Engine::SaveStore> store, StoreCall::ErrorSink sink);

    // Creations: the make stores a filled record in its kind's ring; the load-all reads the ten files.
    static void MakeNewCar(const CarData& newCarData);
    static void MakeNewBoat(const BoatData& newBoatData);
    static void MakeNewAnimal(const AnimalData& newAnimalData);
    static void MakeNewTree(const TreeData& newTreeData);
    static void MakeNewPizza(const PizzaData& newPizzaData);
    static void MakeNewHairstyle(const HairstyleData& newHairstyleData);
    static void MakeNewHouse(const HouseData& newHouseData);
    static Cars::Slots& LoadAllCarData();
    static Boats::Slots& LoadAllBoatData();
    static Animals::Slots& LoadAllAnimalData();
    static Trees::Slots& LoadAllTreesData();
    static Pizzas::Slots& LoadAllPizzaData();
    static Hairstyles::Slots& LoadAllHairstyleData();
    static Houses::Slots& LoadAllHouseData();

    // The post office's parcels.
    /// postBoxIndex 0 to 8; the pair is (shape, picture).
    static void MakeNewPackage(int postBoxIndex, std::pair<int, int> packageTypeAndVariationIndexes);
    /// postBoxNumber 1 to 9, postBoxPackageNumber 1 or 2; see PostOfficeData::LoadPackageData.
    static PostBoxPackage LoadPostBoxPackage(int postBoxNumber, int postBoxPackageNumber,
                                             std::span<const int> picturesPerShape);
    static void ToggleNewPackageArrived(bool hasArrived);
    static bool IsThereNewPackage();
    static int GetNextPostBoxIndex();
    static void ToogleSavePackageInCar(const std::string& packageName, bool isInCar);
    static bool IsPackageInCar(const std::string& packageName);
    static void OpenePackage(const std::string& packageName);
    static bool IsPackageOpened(const std::string& packageName);
    static void SavePostCarOrientation(bool isHorizontalOrientation, const std::string& postCarName);

    // The theater.
    static TheaterRoundsNames LoadTheaterRound();
    static void SaveTheaterRound(TheaterRoundsNames currentRound);
    static void ToggleShowingFirstTime(bool isShowingFirstTime);
    static bool IsSceneShowingFirstTime();
    static bool LoadTheaterParasolState();
    static void SaveTheaterParasolState(bool isOpened);

    // The plant nursery's corner of the town.
    static PlantTileType LoadTileData(const std::string& tileName, PlantTileType currentType);
    static void SaveTileData(const std::string& tileName, PlantTileType currentType);
    static bool LoadFountainState(FountainName fountainName);
    static void SaveFountainState(FountainName fountainName, bool isActive);
    static TreeGroup LoadCurrentTreeGroup();
    static void SaveCurrentTreeGroup(TreeGroup currentTreeGroup);

    // The town. Each index load takes the count the caller has and returns an index below it.
    static int LoadHairdresserSeat(int numberOfSeats);
    static void SaveHairdresserSeat(int seatIndex);
    static int LoadHairdresserCustomer(int numberOfCustomers);
    static void SaveHairdresserCustomer(int customerIndex);
    static void SavePizzaFlagwire(int currentFlagwireIndex);
    static int LoadPizzaFlagwire(int numberOfFlagwires);
    /// The object's saved x, y, else those of its current position.
    static glm::vec2 LoadMovableObjectPosition(const std::string& name, glm::vec3 position);
    static void SaveMovableObjectPosition(glm::vec3 position, const std::string& name);

    // The service's own records.
    static PlantNurseryData& plantNurseryData();
    static AnimalShopData& animalShopData();
    static CarShopData& carShopData();
    static BoatShopData& boatShopData();
    static PizzariaData& pizzariaData();
    static HairdresserData& hairdresserData();
    static HouseBuilderData& houseBuilderData();
    static PostOfficeData& postOfficeData();
    static TheaterData& theaterData();
    static MapData& mapData();
};

}  // namespace Tolvo
