#pragma once

#include "save/PostBoxPackage.h"

#include <array>
#include <span>
#include <string>
#include <utility>

namespace Tolvo {

/// The parcels that the post office sends to the town's nine post boxes, two kept per box, and what the
/// town needs to know about them: which one is newest, whether it has been shown, which box is next.
/// The counters live in the file "PostOffice"; each parcel in "PostOffice" + "Package" + box + "." + place.
class PostOfficeData {
public:
    static constexpr int numberOfPostBoxes = 9;

    const std::string baseFileName;
    /// Parcels kept per post box.
    static constexpr int maxPackagesPerPostbox = 2;

    PostOfficeData();

    /// A new parcel (shape, picture) for box postBoxNumber (1 to 9), in the box's older place. The parcel
    /// file is written whole before the older parcel goes; when that fails, the older parcel and every
    /// counter stay as they were.
    void SavePackageData(int postBoxNumber, std::pair<int, int> packageTypeAndVariationIndexes);
    /// The parcel in place postBoxPackageIndex (1 or 2) of box postBoxNumber. picturesPerShape gives,
    /// for each shape, how many pictures it has; a stored shape or picture outside them, like any read
    /// error, gives an empty place.
    PostBoxPackage LoadPackageData(int postBoxNumber, int postBoxPackageIndex,
                                   std::span<const int> picturesPerShape);
    void ToggleNewPackageArrived(bool hasArrived);
    /// Whether a parcel has arrived that the town has not shown yet.
    bool IsThereNewPackage();
    /// The position (0 to 8) in the post office's box order of the box that gets the next parcel.
    int GetNextPostBoxIndex();
    void ToogleSavePackageInCar(const std::string& packageName, bool isInCar);
    /// Whether the parcel rides in the post car; a parcel never moved does.
    bool IsPackageInCar(const std::string& packageName);
    void OpenPackage(const std::string& packageName);
    bool IsPackageOpened(const std::string& packageName);
    /// The post car's view, under its own name.
    void SaveHorizontalOrientation(bool isHorizontalOrientation, const std::string& carName);

    /// The file of a parcel place.
    std::string PackageFileName(int postBoxNumber, int packageNumber) const;

    const std::array<int, numberOfPostBoxes>& oldestFileIndexPerBox() const { return nextPlacePerBox; }
    bool hasNewPackage() const { return newPackage; }
    int postBoxOrderIndex() const { return orderIndex; }

private:
    /// The place (1 or 2) that box postBoxNumber's next parcel goes to.
    int NextPlace(int postBoxNumber);
    bool HasFile(const std::string& fileName);

    std::array<int, numberOfPostBoxes> nextPlacePerBox{};
    bool newPackage = false;
    int orderIndex = 0;
};

}  // namespace Tolvo
