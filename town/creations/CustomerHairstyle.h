#pragma once
// A leaf customer who got a hairstyle at the hairdresser, standing in the
// town with every petal and its twin where and how they lay around the head.
// The child drags it about like any character; it keeps its place in its
// record.

#include "save/HairstyleData.h"
#include "town/characters/CharacterBase.h"

#include <memory>

namespace Tolvo::Map {

class CustomerHairstyle : public CharacterBase {
public:
    static void Describe(Engine::Type<CustomerHairstyle>& type) {
        DescribeBase(type);
        type.Setting("petalTemplate", &CustomerHairstyle::petalTemplate)
            .Setting("pushDownValue", &CustomerHairstyle::pushDownValue)
            .Handler("ShowingFirst", &CustomerHairstyle::ShowingFirst);
    }

    /// Places the customer by its record and dresses its head with the petals.
    void MakeHairstyle(std::shared_ptr<HairstyleData> hairstyleData);
    /// Drawn in front of the others and a little lower: a new customer's first showing.
    void ShowingFirst();
    const HairstyleData* Record() const { return thisHairstyleData.get(); }

protected:
    void SavePosition() override;

private:
    void MakePetals();

    std::shared_ptr<HairstyleData> thisHairstyleData;
    Engine::Ref<Engine::Node> petalTemplate;
    float pushDownValue = 0.03f;  // town units
};

}  // namespace Tolvo::Map
