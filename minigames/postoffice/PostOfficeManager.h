#pragma once
// The post office's conductor: two rounds of parcels fall, three and then
// nine, and each is posted in the slot of its shape; then Zezi runs to the
// post car, a parcel is chosen for one of the town's nine post boxes, the car
// drives off, the parcel is stored, and the town opens.

#include "app/SceneInstance.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Codec.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "engine/ui/Image.h"
#include "save/SavedEnumerations.h"

#include <array>
#include <vector>

namespace Tolvo::Minigames::PostOffice {

class PackageBase;
class PackageSpawnspot;
class Zezi;

class PostOfficeManager : public Engine::Component, public SceneInstance<PostOfficeManager> {
public:
    struct PackageTypes {
        PackageType typeOf = PackageType::Triangle;
        std::vector<Engine::TemplateRef> packageTemplates;
        static void Describe(Engine::Fields<PackageTypes>& fields) {
            fields("typeOf", &PackageTypes::typeOf)("packageTemplates", &PackageTypes::packageTemplates);
        }
    };
    struct PackageSprites {
        PackageType typeOf = PackageType::Triangle;
        std::vector<Engine::SpriteRef> packageSprites;
        static void Describe(Engine::Fields<PackageSprites>& fields) {
            fields("typeOf", &PackageSprites::typeOf)("packageSprites", &PackageSprites::packageSprites);
        }
    };
    enum class RoundNames { First = 0, Second = 1 };
    static constexpr int roundCount = 2;
    static constexpr int postBoxCount = 9;

    static void Describe(Engine::Type<PostOfficeManager>& type) {
        type.Setting("spawnspotTop", &PostOfficeManager::spawnspotTop)
            .Setting("postCar", &PostOfficeManager::postCar)
            .Setting("carSeat", &PostOfficeManager::carSeat)
            .Setting("carOutSpot", &PostOfficeManager::carOutSpot)
            .Setting("carPackageImage", &PostOfficeManager::carPackageImage)
            .Setting("carPackageNumberImage", &PostOfficeManager::carPackageNumberImage)
            .Setting("postsPackageImage", &PostOfficeManager::postsPackageImage)
            .Setting("postPackageNumberImage", &PostOfficeManager::postPackageNumberImage)
            .Setting("postBoxImage", &PostOfficeManager::postBoxImage)
            .Setting("allPackageTypes", &PostOfficeManager::allPackageTypes)
            .Setting("allPackagesSprites", &PostOfficeManager::allPackagesSprites)
            .Setting("celebrationAnimations", &PostOfficeManager::celebrationAnimations)
            .Setting("allPostNubmersSprites", &PostOfficeManager::allPostNubmersSprites)
            .Setting("allPostBoxesSprites", &PostOfficeManager::allPostBoxesSprites)
            .Setting("carDriveOutTime", &PostOfficeManager::carDriveOutTime)
            .Setting("ParcelDrop", &PostOfficeManager::ParcelDrop)
            .Setting("CarDrive", &PostOfficeManager::CarDrive)
            .Setting("AllPackagesPlaced", &PostOfficeManager::AllPackagesPlaced)
            .Setting("CarExitingCelebration", &PostOfficeManager::CarExitingCelebration)
            .Handler("ToggleActivatePackages", &PostOfficeManager::ToggleActivatePackages)
            .Handler("PlacingPackageAnimation", &PostOfficeManager::PlacingPackageAnimation)
            .Handler("OnCelebrationEnd", &PostOfficeManager::OnCelebrationEnd)
            .Handler("DropPackages", &PostOfficeManager::DropPackages)
            .Handler("ExitToMap", &PostOfficeManager::ExitToMap);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The parcels of the round start to fall.
    void DropPackages();
    /// A parcel was posted in its slot.
    void PackageAccepted();
    /// Zezi sits in the car: it drives off and the parcel is stored.
    void CarEntering();
    void ExitToMap();
    void ToggleActivatePackages(bool isActive);
    void PlacingPackageAnimation(bool isCorrect);
    void OnCelebrationEnd();
    Engine::Node* GetCarSeat() const { return carSeat.Get(); }

    Zezi* ScriptZezi() const;
    RoundNames CurrentRound() const { return currentRound; }
    int PackageAcceptedCount() const { return packageAcceptedCount; }
    const std::vector<Engine::Ref<PackageSpawnspot>>& CurrentSpawnspots() const { return currentSpawnspots; }
    /// The parcels not yet handed out, per shape list.
    const std::vector<std::vector<Engine::Ref<PackageBase>>>& AllPackages() const { return allPackages; }
    int RandomPackageTypeIndex() const { return randomPackageTypeIndex; }
    int RandomPackageSpriteIndex() const { return randomPackageSpriteIndex; }
    /// The number (1 to 9) of the box this visit's parcel goes to.
    int PostBoxNumber() const;
    bool IsSortingOver() const { return isSortingOver; }

private:
    void SpawnNextPackages();
    /// The shape list for the k-th spot of a round, or -1 when none has a parcel left.
    int ChooseShapeList(int k) const;
    void ChooseFinishingPackage();
    static void ShowPicture(Engine::Image* image, const Engine::SpriteRef& picture, bool isNativeSize);

    Engine::Ref<Engine::Node> spawnspotTop;
    Engine::Ref<Engine::Node> postCar;
    Engine::Ref<Engine::Node> carSeat;
    Engine::Ref<Engine::Node> carOutSpot;
    Engine::Ref<Engine::Image> carPackageImage;
    Engine::Ref<Engine::Image> carPackageNumberImage;
    Engine::Ref<Engine::Image> postsPackageImage;
    Engine::Ref<Engine::Image> postPackageNumberImage;
    Engine::Ref<Engine::Image> postBoxImage;
    std::vector<PackageTypes> allPackageTypes;
    std::vector<PackageSprites> allPackagesSprites;
    std::vector<Engine::Ref<Engine::Node>> celebrationAnimations;
    std::vector<Engine::SpriteRef> allPostNubmersSprites;
    std::vector<Engine::SpriteRef> allPostBoxesSprites;
    Engine::Ref<Zezi> scriptZezi;
    std::vector<std::vector<Engine::Ref<PackageBase>>> allPackages;
    std::vector<Engine::Ref<PackageSpawnspot>> allSpawnspots;
    std::vector<Engine::Ref<PackageSpawnspot>> currentSpawnspots;
    std::array<int, roundCount> packagesInEachRoundCount{3, 9};
    RoundNames currentRound = RoundNames::First;
    int packageAcceptedCount = 0;
    int randomPackageTypeIndex = 0;
    int randomPackageSpriteIndex = 0;
    std::array<int, postBoxCount> postBoxSpawnOrder{2, 5, 8, 4, 7, 3, 9, 6, 1};
    int nextPostBoxNumberIndex = 0;
    float carDriveOutTime = 5;  // seconds
    Engine::SoundName ParcelDrop = "[None]";
    Engine::SoundName CarDrive = "[None]";
    Engine::SoundName AllPackagesPlaced = "[None]";
    Engine::SoundName CarExitingCelebration = "[None]";
    bool isSortingOver = false;
    bool isPackageStored = false;
};

}  // namespace Tolvo::Minigames::PostOffice
