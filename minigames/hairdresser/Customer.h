#pragma once
// The leaf customer in the chair: on every visit the next one in turn sits
// down, on the stage and in the mirror, whether or not the visit ends with a
// new hairstyle.

#include "engine/render/Sprite.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "engine/ui/Image.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::Hairdresser {

class Customer : public Engine::Component {
public:
    static void Describe(Engine::Type<Customer>& type) {
        type.Setting("customers", &Customer::customers)
            .Setting("customerMirrorImage", &Customer::customerMirrorImage);
    }

    void Awake() override;

    CustomerLeafType CustomerType() const { return customerType; }
    /// The customer of the next visit.
    int CustomerIndex() const { return customerIndex; }

private:
    Engine::Ref<Engine::Image> customerImage;
    std::vector<Engine::SpriteRef> customers;
    int customerIndex = 0;
    Engine::Ref<Engine::Image> customerMirrorImage;
    CustomerLeafType customerType = CustomerLeafType::Type1;
};

}  // namespace Tolvo::Minigames::Hairdresser
