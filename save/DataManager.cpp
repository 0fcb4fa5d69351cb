/*
 * Gives the game its saved data through one Service object, which is built on first access and
 * then shared by the functions below. Creations go through a ring of files paired with a counter:
 * a make stores one record, a load-all reads the files back. Post office, theater, nursery and map
 * state go straight to their data objects. Use changes the store and drops the service, so the
 * next access builds a new one that reads from the new store.
 */
#include "save/DataManager.h"

namespace Tolvo {
namespace {

/// Everything the service holds, made on first use in this order, which is the order in which the
/// counters read their files.
struct Service {
    PlantNurseryData plantNurseryData;
    // The ring keeps a reference to its counter, so a counter has to be declared above its ring:
    // members are built from top to bottom and destroyed in reverse, which lets the counter
    // outlive the ring. This counter also keeps the nursery's tiles, fountains and tree group.
    DataManager::Trees trees{plantNurseryData, DataManager::defaultTreeFileName};
    AnimalShopData animalShopData;
    DataManager::Animals animals{animalShopData, DataManager::defaultAnimalFileName};
    CarShopData carShopData;
    DataManager::Cars cars{carShopData, DataManager::defaultCarFileName};
    BoatShopData boatShopData;
    DataManager::Boats boats{boatShopData, DataManager::defaultBoatFileName};
    PizzariaData pizzariaData;
    DataManager::Pizzas pizzas{pizzariaData, DataManager::defaultPizzaFileName};
    HairdresserData hairdresserData;
    DataManager::Hairstyles hairstyles{hairdresserData, DataManager::defaultHairstyleFileName};
    HouseBuilderData houseBuilderData;
    DataManager::Houses houses{houseBuilderData, DataManager::defaultHouseFileName};
    // The last three have no ring beside them; the functions below call them directly.
    PostOfficeData postOfficeData;
    TheaterData theaterData;
    MapData mapData;
};

// Returns the owning pointer rather than the service, so that Get can fill it and Use can empty
// it.
std::unique_ptr<Service>& Held() {
    static std::unique_ptr<Service> service;
    return service;
}

Service& Get() {
    std::unique_ptr<Service>& service = Held();
    if (!service) {
        service = std::make_unique<Service>();
    }
    return *service;
}

// Drops z, as map positions are saved in two dimensions: (3, 4, 7) becomes (3, 4).
glm::vec2 Flat(glm::vec3 position) {
    return {position.x, position.y};
}

}  // namespace

void DataManager::Use(std::shared_ptr<Engine::SaveStore> store, StoreCall::ErrorSink sink) {
    StoreCall::Use(std::move(store), std::move(sink));
    // The counters took their values from the former store, so they must not live on. This also
    // ends the life of the slot arrays and data objects that were handed out by reference; fetch
    // them again after Use. Records that someone still shares stay alive.
    Held().reset();
}

// The ring chooses the file, so the index inside the passed record plays no part. If the oldest
// file is 4, the counter moves past 4 and the record is written to the base name plus 4. The new
// car is not in the slots until the next LoadAllCarData.
void DataManager::MakeNewCar(const CarData& newCarData) {
    Get().cars.MakeNew(newCarData);
}
void DataManager::MakeNewBoat(const BoatData& newBoatData) {
    Get().boats.MakeNew(newBoatData);
}
void DataManager::MakeNewAnimal(const AnimalData& newAnimalData) {
    Get().animals.MakeNew(newAnimalData);
}
void DataManager::MakeNewTree(const TreeData& newTreeData) {
    Get().trees.MakeNew(newTreeData);
}
void DataManager::MakeNewPizza(const PizzaData& newPizzaData) {
    Get().pizzas.MakeNew(newPizzaData);
}
void DataManager::MakeNewHairstyle(const HairstyleData& newHairstyleData) {
    Get().hairstyles.MakeNew(newHairstyleData);
}
void DataManager::MakeNewHouse(const HouseData& newHouseData) {
    Get().houses.MakeNew(newHouseData);
}

// Returns the ring's own array, which every call empties and refills with new record objects; a
// record kept from an earlier call is no longer the one in the slots. A slot number is not a file
// number: with only files 1, 2 and 4 present, slots 0 to 2 hold them and slot 2 has fileIndex 4.
DataManager::Cars::Slots& DataManager::LoadAllCarData() {
    return Get().cars.LoadAll();
}
DataManager::Boats::Slots& DataManager::LoadAllBoatData() {
    return Get().boats.LoadAll();
}
DataManager::Animals::Slots& DataManager::LoadAllAnimalData() {
    return Get().animals.LoadAll();
}
DataManager::Trees::Slots& DataManager::LoadAllTreesData() {
    return Get().trees.LoadAll();
}
DataManager::Pizzas::Slots& DataManager::LoadAllPizzaData() {
    return Get().pizzas.LoadAll();
}
DataManager::Hairstyles::Slots& DataManager::LoadAllHairstyleData() {
    return Get().hairstyles.LoadAll();
}
DataManager::Houses::Slots& DataManager::LoadAllHouseData() {
    return Get().houses.LoadAll();
}

void DataManager::MakeNewPackage(int postBoxIndex, std::pair<int, int> packageTypeAndVariationIndexes) {
    // Adds one to the caller's index, so index 0 is saved as box 1. LoadPostBoxPackage passes its
    // number on unchanged and therefore expects the raised one.
    Get().postOfficeData.SavePackageData(postBoxIndex + 1, packageTypeAndVariationIndexes);
}
PostBoxPackage DataManager::LoadPostBoxPackage(int postBoxNumber, int postBoxPackageNumber,
                                               std::span<const int> picturesPerShape) {
    return Get().postOfficeData.LoadPackageData(postBoxNumber, postBoxPackageNumber, picturesPerShape);
}
// Takes the state to set, so callers need not know the present one.
void DataManager::ToggleNewPackageArrived(bool hasArrived) {
    Get().postOfficeData.ToggleNewPackageArrived(hasArrived);
}
bool DataManager::IsThereNewPackage() {
    return Get().postOfficeData.IsThereNewPackage();
}
int DataManager::GetNextPostBoxIndex() {
    return Get().postOfficeData.GetNextPostBoxIndex();
}
// The package name is what links this call to IsPackageInCar, so both need exactly the same
// string.
void DataManager::ToogleSavePackageInCar(const std::string& packageName, bool isInCar) {
    Get().postOfficeData.ToogleSavePackageInCar(packageName, isInCar);
}
bool DataManager::IsPackageInCar(const std::string& packageName) {
    return Get().postOfficeData.IsPackageInCar(packageName);
}
void DataManager::OpenePackage(const std::string& packageName) {
    Get().postOfficeData.OpenPackage(packageName);
}
bool DataManager::IsPackageOpened(const std::string& packageName) {
    return Get().postOfficeData.IsPackageOpened(packageName);
}
void DataManager::SavePostCarOrientation(bool isHorizontalOrientation, const std::string& postCarName) {
    Get().postOfficeData.SaveHorizontalOrientation(isHorizontalOrientation, postCarName);
}

TheaterRoundsNames DataManager::LoadTheaterRound() {
    return Get().theaterData.LoadSceneRoundPlaying();
}
void DataManager::SaveTheaterRound(TheaterRoundsNames currentRound) {
    Get().theaterData.SaveSceneRoundPlaying(currentRound);
}
void DataManager::ToggleShowingFirstTime(bool isShowingFirstTime) {
    Get().theaterData.ToggleShowingFirstTime(isShowingFirstTime);
}
bool DataManager::IsSceneShowingFirstTime() {
    return Get().theaterData.IsSceneShowingFirstTime();
}
bool DataManager::LoadTheaterParasolState() {
    return Get().theaterData.LoadParasolState();
}
void DataManager::SaveTheaterParasolState(bool isOpened) {
    Get().theaterData.SaveParasolState(isOpened);
}

PlantTileType DataManager::LoadTileData(const std::string& tileName, PlantTileType currentType) {
    return Get().plantNurseryData.LoadPlantTile(tileName, currentType);
}
void DataManager::SaveTileData(const std::string& tileName, PlantTileType currentType) {
    Get().plantNurseryData.SaveTileType(tileName, currentType);
}
// Fountains, tiles and the tree group live in the same object that counts the tree files.
bool DataManager::LoadFountainState(FountainName fountainName) {
    return Get().plantNurseryData.LoadFountainState(fountainName);
}
void DataManager::SaveFountainState(FountainName fountainName, bool isActive) {
    Get().plantNurseryData.SaveFountainState(fountainName, isActive);
}
TreeGroup DataManager::LoadCurrentTreeGroup() {
    return Get().plantNurseryData.LoadCurrentTreeGroup();
}
void DataManager::SaveCurrentTreeGroup(TreeGroup currentTreeGroup) {
    Get().plantNurseryData.SaveCurrentTreeGroup(currentTreeGroup);
}

// This layer knows nothing of the scene, so the caller supplies how many seats there are.
int DataManager::LoadHairdresserSeat(int numberOfSeats) {
    return Get().mapData.LoadHairdresserSeat(numberOfSeats);
}
void DataManager::SaveHairdresserSeat(int seatIndex) {
    Get().mapData.SaveHairdresserSeat(seatIndex);
}
int DataManager::LoadHairdresserCustomer(int numberOfCustomers) {
    return Get().mapData.LoadHairdresserCustomer(numberOfCustomers);
}
void DataManager::SaveHairdresserCustomer(int customerIndex) {
    Get().mapData.SaveHairdresserCustomer(customerIndex);
}
void DataManager::SavePizzaFlagwire(int currentFlagwireIndex) {
    Get().mapData.SavePizzaFlagwire(currentFlagwireIndex);
}
int DataManager::LoadPizzaFlagwire(int numberOfFlagwires) {
    return Get().mapData.LoadPizzaFlagwire(numberOfFlagwires);
}
// The result has no z; the caller has to keep the object's own depth.
glm::vec2 DataManager::LoadMovableObjectPosition(const std::string& name, glm::vec3 position) {
    return Get().mapData.LoadMapObjectPosition(name, Flat(position));
}
void DataManager::SaveMovableObjectPosition(glm::vec3 position, const std::string& name) {
    Get().mapData.SaveMapObjectPosition(Flat(position), name);
}

// This and the accessors below hand out the live object, not a copy, and the reference holds only
// until the next Use.
PlantNurseryData& DataManager::plantNurseryData() {
    return Get().plantNurseryData;
}
AnimalShopData& DataManager::animalShopData() {
    return Get().animalShopData;
}
// MakeNewCar takes its file number from this same object, so advancing it here changes where the
// next car is stored.
CarShopData& DataManager::carShopData() {
    return Get().carShopData;
}
BoatShopData& DataManager::boatShopData() {
    return Get().boatShopData;
}
PizzariaData& DataManager::pizzariaData() {
    return Get().pizzariaData;
}
HairdresserData& DataManager::hairdresserData() {
    return Get().hairdresserData;
}
HouseBuilderData& DataManager::houseBuilderData() {
    return Get().houseBuilderData;
}
PostOfficeData& DataManager::postOfficeData() {
    return Get().postOfficeData;
}
TheaterData& DataManager::theaterData() {
    return Get().theaterData;
}
MapData& DataManager::mapData() {
    return Get().mapData;
}

}  // namespace Tolvo
