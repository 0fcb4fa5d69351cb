#pragma once
// The hairdresser's building in the town: it opens the salon, the customers
// who got a hairstyle there sit in turn on the seats beside it wearing their
// petals, and the scissors on its sign turn when tapped.

#include "engine/motion/StateMachine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "save/HairstyleData.h"
#include "town/shops/HouseMap.h"

#include <memory>
#include <vector>

namespace Tolvo::Map {

class CustomerHairstyle;

class HairdresserMap : public ShopArea<HairdresserMap, SceneNames::Hairdresser> {
public:
    /// The town's template of one customer.
    struct CustomerTemplate {
        CustomerLeafType ofType = CustomerLeafType::Type1;
        Engine::TemplateRef customerTemplate;
        static void Describe(Engine::Fields<CustomerTemplate>& fields) {
            fields("ofType", &CustomerTemplate::ofType)("customerTemplate",
                                                        &CustomerTemplate::customerTemplate);
        }
    };
    /// The town's picture of one petal kind.
    struct PetalHair {
        PetalHairType petalType = PetalHairType::Type1;
        Engine::SpriteRef petalSprite;
        static void Describe(Engine::Fields<PetalHair>& fields) {
            fields("petalType", &PetalHair::petalType)("petalSprite", &PetalHair::petalSprite);
        }
    };

    static void Describe(Engine::Type<HairdresserMap>& type) {
        DescribeBase(type);
        type.Setting("ScissorsRotate", &HairdresserMap::ScissorsRotate)
            .Setting("customerSounds", &HairdresserMap::customerSounds)
            .Setting("customerTemplates", &HairdresserMap::customerTemplates)
            .Setting("allPetalHairSpriteTypes", &HairdresserMap::allPetalHairSpriteTypes)
            .Setting("scissorAnimator", &HairdresserMap::scissorAnimator)
            .Handler("OnScissorMove", &HairdresserMap::OnScissorMove);
    }

    void Start() override;
    /// The next seat in turn, exactly; the turn is saved, so that it goes on
    /// after a restart.
    glm::vec2 GetSpawnPosition() override;
    /// The picture of a petal kind; none (and an error) when missing.
    Engine::SpriteRef GetSpriteFromPetalType(PetalHairType type) const;
    /// The pick-up voice of the customer in a hairstyle file (1 to 10).
    Engine::SoundName CustomerSound(int fileIndex) const;
    /// The scissors on the sign turn with their sound.
    void OnScissorMove();
    const std::vector<Engine::Ref<CustomerHairstyle>>& HairstylesMade() const { return hairstylesMade; }
    int SeatCount() const { return static_cast<int>(spawnSpots.size()); }

private:
    Engine::SoundName ScissorsRotate = "[None]";
    std::vector<Engine::SoundName> customerSounds;
    std::vector<CustomerTemplate> customerTemplates;
    std::vector<Engine::Ref<CustomerHairstyle>> hairstylesMade;
    std::vector<PetalHair> allPetalHairSpriteTypes;
    std::vector<std::shared_ptr<HairstyleData>> allCustomerHairData;
    Engine::Ref<Engine::StateMachine> scissorAnimator;
    glm::vec2 nextSpawnPosition{0};
};

}  // namespace Tolvo::Map
