#pragma once
// The post office's building in the town: its door leads into the post
// office; the parcels sent from there wait in the post car, the newest on
// top under the star, and each one opened at its post box leaves its toy
// standing beside the box.

#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "save/SavedEnumerations.h"
#include "town/shops/HouseMap.h"

#include <vector>

namespace Tolvo::Map {

class Package;
class PostCar;

class PostOfficeMap : public ShopArea<PostOfficeMap, SceneNames::PostOffice> {
public:
    /// A parcel's pictures of one shape, one for each wrapping.
    struct PackageSprites {
        PackageType typeOf = PackageType::Triangle;
        std::vector<Engine::SpriteRef> packageSprites;
        static void Describe(Engine::Fields<PackageSprites>& fields) {
            fields("typeOf", &PackageSprites::typeOf)("packageSprites", &PackageSprites::packageSprites);
        }
    };
    /// The toys that the two parcels of one post box hold, the first parcel's first.
    struct PackageItems {
        PostBoxes number = PostBoxes::PostBox1;
        std::vector<Engine::TemplateRef> packageObjects;
        static void Describe(Engine::Fields<PackageItems>& fields) {
            fields("number", &PackageItems::number)("packageObjects", &PackageItems::packageObjects);
        }
    };

    static void Describe(Engine::Type<PostOfficeMap>& type) {
        DescribeBase(type);
        type.Setting("packageTemplate", &PostOfficeMap::packageTemplate)
            .Setting("allPackagesSprites", &PostOfficeMap::allPackagesSprites)
            .Setting("allLabelSprites", &PostOfficeMap::allLabelSprites)
            .Setting("allPostboxSprites", &PostOfficeMap::allPostboxSprites)
            .Setting("allPackagesItems", &PostOfficeMap::allPackagesItems);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Every object of the town exists now: the parcels and the toys come out of the saves.
    void Start() override;

    /// Where the parcels waiting in the car hang: the area's first spawn spot, on the car.
    Engine::Node* GetParentSpawnPoint() const;
    Engine::SpriteRef GetPackageSprite(int typeIndex, int variationIndex) const;
    /// Post box 0 to 8.
    Engine::SpriteRef GetLabelSprite(int postBox) const;
    Engine::SpriteRef GetPostboxSprite(int postBox) const;
    /// Shows the toy of parcel 1 or 2 of box 1 to 9 at a point and keeps it there.
    void ActivatePackage(int postboxNumber, int postboxPlaceIndex, float x, float y);
    void OnStarAnimationFinished();

    PostCar* ScriptPostCar() const;
    const std::vector<Engine::Ref<Package>>& PackagesMade() const { return packagesMade; }
    /// The toys made for a box 1 to 9, the first parcel's first.
    const std::vector<Engine::Ref<Engine::Node>>& ItemsOf(int postboxNumber) const;

private:
    void MakePackages(int postboxNumber, int place);

    Engine::TemplateRef packageTemplate;
    std::vector<PackageSprites> allPackagesSprites;
    std::vector<Engine::SpriteRef> allLabelSprites;
    std::vector<Engine::SpriteRef> allPostboxSprites;
    std::vector<PackageItems> allPackagesItems;
    std::vector<std::vector<Engine::Ref<Engine::Node>>> packedObjectsPool;
    std::vector<Engine::Ref<Package>> packagesMade;
    Engine::Ref<PostCar> scriptPostCar;
    bool shouldShowPostBubble = false;
    int postBoxIndex = 0;
};

}  // namespace Tolvo::Map
