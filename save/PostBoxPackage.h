#pragma once

#include <string>

namespace Tolvo {

/// What one parcel place of a post box holds, as the town reads it.
struct PostBoxPackage {
    /// The parcel's shape (a PackageType value), -1 for an empty place.
    int typeIndex = -1;
    /// The parcel's picture in its shape's list, -1 for an empty place.
    int variationIndex = -1;
    /// The parcel's file, which is also the name of the town's parcel object.
    std::string newFileName;
    /// The newest parcel of all boxes.
    bool isLastPackage = false;

    bool IsEmpty() const { return typeIndex < 0; }
};

}  // namespace Tolvo
