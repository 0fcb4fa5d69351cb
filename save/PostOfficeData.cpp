/*
 * Stores parcels in the numbered places of the post boxes, each parcel in a file of its own, and
 * reuses a box's places in turn. The boxes' counters, the box order, the new-parcel flag and the
 * newest parcel's name share the post office's file. SavePackageData moves the counters, writes
 * the parcel and then announces it; LoadPackageData reads one place back and checks it. The
 * members hold the last known values, which partly stand in when a read fails.
 */
#include "save/PostOfficeData.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "save/StoreCall.h"

namespace Tolvo {
namespace {
constexpr const char* placeKey = "oldestFileIndexPerBox";
constexpr const char* newPackageKey = "hasNewPackage";
constexpr const char* orderKey = "postBoxOrderIndex";
constexpr const char* lastPackageKey = "LastPackageName";
constexpr const char* shapeKey = "Item1";
constexpr const char* pictureKey = "Item2";
// Serves as the load default for a missing shape or picture, and matches the defaults of
// PostBoxPackage.
constexpr int noParcel = -1;

std::string PlaceKey(int postBoxNumber) {
    return placeKey + std::to_string(postBoxNumber);
}
}  // namespace

PostOfficeData::PostOfficeData() : baseFileName(DataManager::defaultPostOfficeFileName) {}

// Both numbers count from 1: box 3, place 2 gives "PostOfficePackage3.2".
std::string PostOfficeData::PackageFileName(int postBoxNumber, int packageNumber) const {
    return baseFileName + "Package" + std::to_string(postBoxNumber) + "." + std::to_string(packageNumber);
}

bool PostOfficeData::HasFile(const std::string& fileName) {
    bool exists = false;
    bool checked = StoreCall::Read([&](Engine::SaveStore& store) { exists = store.FileExists(fileName); });
    // A failed check counts as an existing file, so NextPlace does not take an unknown place for a
    // free one.
    return !checked || exists;
}

int PostOfficeData::NextPlace(int postBoxNumber) {
    // Every box's place is read, as the boxes' counters are kept together; a failing read stops there.
    bool isRead = false;
    StoreCall::Read([&](Engine::SaveStore& store) {
        for (int box = 1; box <= numberOfPostBoxes; ++box) {
            nextPlacePerBox[box - 1] = store.Load(PlaceKey(box), baseFileName, 1);
            // Stays true once the wanted box is read: for box 3, a failure at box 5 still leaves
            // its counter usable.
            isRead = isRead || box == postBoxNumber;
        }
    });
    int place = nextPlacePerBox[postBoxNumber - 1];
    if (isRead && place >= 1 && place <= maxPackagesPerPostbox) {
        return place;
    }
    // Only a counter that was read but is out of range is reported here; a failed read has already
    // been reported by StoreCall.
    if (isRead) {
        StoreCall::HandOver(SaveMessages::cantRead);
    }
    // Without a usable counter, the first place that has no file is taken, and place 1 when all
    // are full.
    for (int candidate = 1; candidate <= maxPackagesPerPostbox; ++candidate) {
        if (!HasFile(PackageFileName(postBoxNumber, candidate))) {
            return candidate;
        }
    }
    return 1;
}

void PostOfficeData::SavePackageData(int postBoxNumber, std::pair<int, int> packageTypeAndVariationIndexes) {
    if (postBoxNumber < 1 || postBoxNumber > numberOfPostBoxes) {
        Engine::Log::Error("There is no post box {}", postBoxNumber);
        return;
    }
    // Both values are fetched before any counter moves, because they are also what gets put back
    // if the parcel cannot be written.
    const int place = NextPlace(postBoxNumber);
    const int order = GetNextPostBoxIndex();
    const std::string fileName = PackageFileName(postBoxNumber, place);
    // The box's counter and the box order move on before the parcel is written, so that a game killed
    // between the writes never sends the next parcel over the one just stored; when the parcel cannot
    // be written they are put back.
    auto writeCounters = [&] {
        // Takes the members as they are at the time of the call, so the same lambda writes the
        // advanced counters and, later, the restored ones.
        return StoreCall::Write([&](Engine::SaveStore& store) {
            store.SaveKeys(baseFileName, Engine::StoreKeys()
                                             .Set(PlaceKey(postBoxNumber), nextPlacePerBox[postBoxNumber - 1])
                                             .Set(orderKey, orderIndex));
        });
    };
    // Both counters wrap, but places run from 1 and the order from 0. With 2 places and 9 boxes,
    // place 2 is followed by 1 and order 8 by 0.
    nextPlacePerBox[postBoxNumber - 1] = place < maxPackagesPerPostbox ? place + 1 : 1;
    orderIndex = order + 1 < numberOfPostBoxes ? order + 1 : 0;
    const bool isCounted = writeCounters();
    bool isWritten = StoreCall::Write([&](Engine::SaveStore& store) {
        store.ReplaceFile(fileName, Engine::StoreKeys()
                                        .Set("isOpened", false)
                                        .Set(shapeKey, packageTypeAndVariationIndexes.first)
                                        .Set(pictureKey, packageTypeAndVariationIndexes.second));
    });
    if (!isWritten) {
        nextPlacePerBox[postBoxNumber - 1] = place;
        orderIndex = order;
        // If the first counter write failed, the store was never moved on, and restoring the
        // members is enough.
        if (isCounted) {
            writeCounters();
        }
        return;
    }
    // Reached only after the parcel is written, so a failed one is never announced.
    newPackage = true;
    StoreCall::Write([&](Engine::SaveStore& store) {
        store.SaveKeys(baseFileName,
                       Engine::StoreKeys().Set(newPackageKey, true).Set(lastPackageKey, fileName));
    });
}

// Despite its name, postBoxPackageIndex counts from 1, like the places in SavePackageData.
PostBoxPackage PostOfficeData::LoadPackageData(int postBoxNumber, int postBoxPackageIndex,
                                               std::span<const int> picturesPerShape) {
    PostBoxPackage package;
    package.newFileName = PackageFileName(postBoxNumber, postBoxPackageIndex);
    // package stays empty apart from its file name and is the answer for every unusable parcel;
    // only read is filled from the store.
    PostBoxPackage read = package;
    // The newest parcel's name lives in the post office's own file; when that cannot be read, the
    // parcels themselves still can.
    StoreCall::Read([&](Engine::SaveStore& store) {
        read.isLastPackage = store.Load(lastPackageKey, baseFileName, std::string()) == read.newFileName;
    });
    bool isReadable = StoreCall::Read([&](Engine::SaveStore& store) {
        read.typeIndex = store.Load(shapeKey, read.newFileName, noParcel);
        read.variationIndex = store.Load(pictureKey, read.newFileName, noParcel);
    });
    if (!isReadable || read.typeIndex == noParcel) {
        return package;
    }
    // The shape is checked first because it indexes picturesPerShape below. With picture counts of
    // 3 and 2, shape 1 with picture 2 is reported and the place reads as empty.
    bool isKnownShape = read.typeIndex >= 0 && read.typeIndex < EnumCount(PackageType{}) &&
                        static_cast<std::size_t>(read.typeIndex) < picturesPerShape.size();
    if (!isKnownShape || read.variationIndex < 0 || read.variationIndex >= picturesPerShape[read.typeIndex]) {
        StoreCall::HandOver(SaveMessages::cantRead);
        return package;
    }
    return read;
}

void PostOfficeData::ToggleNewPackageArrived(bool hasArrived) {
    newPackage = hasArrived;
    StoreCall::Write([&](Engine::SaveStore& store) { store.Save(newPackageKey, hasArrived, baseFileName); });
}

bool PostOfficeData::IsThereNewPackage() {
    // A file without the flag gives false, but a failed read leaves newPackage at its last known
    // value.
    StoreCall::Read(
        [&](Engine::SaveStore& store) { newPackage = store.Load(newPackageKey, baseFileName, false); });
    return newPackage;
}

// Only looks the index up; SavePackageData is what moves it on. An unreadable or out-of-range
// value leaves orderIndex as it was and returns that.
int PostOfficeData::GetNextPostBoxIndex() {
    int index = orderIndex;
    if (!StoreCall::Read([&](Engine::SaveStore& store) { index = store.Load(orderKey, baseFileName, 0); })) {
        return orderIndex;
    }
    if (index < 0 || index >= numberOfPostBoxes) {
        StoreCall::HandOver(SaveMessages::cantRead);
        return orderIndex;
    }
    orderIndex = index;
    return orderIndex;
}

void PostOfficeData::ToogleSavePackageInCar(const std::string& packageName, bool isInCar) {
    StoreCall::Write([&](Engine::SaveStore& store) { store.Save("isInCar", isInCar, packageName); });
}

bool PostOfficeData::IsPackageInCar(const std::string& packageName) {
    bool isInCar = false;
    // SavePackageData writes no "isInCar", and a parcel without the key counts as being in the
    // car. A failed read gives false instead.
    StoreCall::Read([&](Engine::SaveStore& store) { isInCar = store.Load("isInCar", packageName, true); });
    return isInCar;
}

void PostOfficeData::OpenPackage(const std::string& packageName) {
    StoreCall::Write([&](Engine::SaveStore& store) { store.Save("isOpened", true, packageName); });
}

bool PostOfficeData::IsPackageOpened(const std::string& packageName) {
    bool isOpened = false;
    StoreCall::Read([&](Engine::SaveStore& store) { isOpened = store.Load("isOpened", packageName, false); });
    return isOpened;
}

// Goes to the file named after the car, not to the post office's own.
void PostOfficeData::SaveHorizontalOrientation(bool isHorizontalOrientation, const std::string& carName) {
    StoreCall::Write([&](Engine::SaveStore& store) {
        store.Save("isHorizontalOrientation", isHorizontalOrientation, carName);
    });
}

}  // namespace Tolvo
