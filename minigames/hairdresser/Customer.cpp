/*
 * Shows the customer whose turn it is on both images and saves the next index at once.
 */
#include "minigames/hairdresser/Customer.h"

#include "engine/scene/Node.h"
#include "save/DataManager.h"

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

void Customer::Awake() {
    customerImage = Ref<Image>(GetNode().GetComponent<Image>());
    const int count = static_cast<int>(customers.size());
    const int index = count > 0 ? DataManager::LoadHairdresserCustomer(count) : 0;
    for (Image* image : {customerImage.Get(), customerMirrorImage.Get()}) {
        if (image && index < count) {
            image->SetSprite(customers[static_cast<size_t>(index)]);
            image->SetNativeSize();
        }
    }
    customerType = static_cast<CustomerLeafType>(index);
    // With three sprites the saved index goes 0, 1, 2 and back to 0; an empty list saves 0 again.
    customerIndex = index + 1 >= count ? 0 : index + 1;
    DataManager::SaveHairdresserCustomer(customerIndex);
}

}  // namespace Tolvo::Minigames::Hairdresser
