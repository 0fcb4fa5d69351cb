#pragma once
// The customer's head in the mirror: petals let go near it snap onto a circle
// around it at the nearest of the card's angles, each with its mirrored twin
// on the other side. A pattern card wants one kind at each angle and shows
// its guides on the mirrored side; the free card takes any kind anywhere.

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "engine/ui/Image.h"
#include "minigames/hairdresser/HairdresserEnums.h"
#include "minigames/kit/Droparea.h"
#include "save/SavedEnumerations.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <vector>

namespace Tolvo::Minigames::Hairdresser {

class PetalHair;

class HairArea : public Droparea {
public:
    /// The background and the guide petals of one card kind.
    struct MirrorImages {
        Engine::SpriteRef backgroundSprite;
        std::vector<Engine::Ref<Engine::Image>> opositePetals;
        static void Describe(Engine::Fields<MirrorImages>& fields) {
            fields("backgroundSprite", &MirrorImages::backgroundSprite)("opositePetals",
                                                                        &MirrorImages::opositePetals);
        }
    };

    /// Petals to place, by card kind.
    static constexpr std::array<int, hairstylePatternCount> maxNumberOfPetals = {4, 8, 8};
    static constexpr int angleSlotCount = 8;

    static void Describe(Engine::Type<HairArea>& type) {
        DescribeBase(type);
        type.Setting("customer", &HairArea::customer)
            .Setting("petalSnapCollider", &HairArea::petalSnapCollider)
            .Setting("freeCollider", &HairArea::freeCollider)
            .Setting("styledCollider", &HairArea::styledCollider)
            .Setting("allMirorImages", &HairArea::allMirorImages);
    }

    /// The angles in degrees from straight up, by card kind.
    static const std::vector<float>& PetalPositionAngles(HairstylePattern pattern);

    void OnEnable() override;
    void Start() override;

    bool IsAbleToPlacePiece(DropareaPiece& piece) override;
    /// The petal's kind is the one the pattern wants at its angle.
    bool IsCorrectPetal(const PetalHair& newPetal) const;
    /// The index of an angle in the chosen kind's table, -1 if absent.
    int GetAngleIndex(float angle) const;
    bool IsCurrentPlaceRejecting(float angle) const;
    void MarkPlaceAsTaken(float angle, bool isTaken, PetalHairType petalType);
    void ToggleIPetalsActive(bool isActive);
    /// Switches the card's drop zone on or off: off while the till's drawer,
    /// itself a drop area, lies over the mirror, so that a coin finds only it.
    void ToggleDropZone(bool isActive);
    /// Per placed petal in placement order, then per twin in the same order:
    /// its place on the head, canvas units / 100.
    std::vector<glm::vec2> GetPetalsPositions();
    /// The same layout with each one's turn.
    std::vector<glm::quat> GetPetalsRotations();
    const std::vector<PetalHairType>& GetPetalsTypes() const { return allPetalsTypes; }

    Engine::CircleCollider2D* GetPetalCollider() const { return petalSnapCollider.Get(); }
    Engine::Node* GetCustomerTransform() const { return customer.Get(); }
    /// The centre of the head, in world units.
    glm::vec2 HeadCentre() const;
    /// The snap circle's radius, in world units.
    float SnapRadius() const;
    HairstylePattern CurrentHairstylePattern() const { return currentHairstylePattern; }
    const std::vector<Engine::Ref<PetalHair>>& PlacedPetals() const { return placedPetals; }
    int NumberOfPetalsPlaced() const { return numberOfPetalsPlaced; }
    /// The kind the chosen pattern wants at each angle slot; none for the free card.
    const std::vector<PetalHairType>& RequiredPattern() const { return hairstyle; }

protected:
    void PlacingPiece(DropareaPiece& piece) override;
    void RemovePiece(DropareaPiece& piece) override;

private:
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Node> customer;
    Engine::Ref<Engine::CircleCollider2D> petalSnapCollider;
    Engine::Ref<Engine::PolygonCollider2D> freeCollider;
    Engine::Ref<Engine::PolygonCollider2D> styledCollider;
    std::vector<MirrorImages> allMirorImages;
    int numberOfPetalsPlaced = 0;
    HairstylePattern currentHairstylePattern = HairstylePattern::First;
    std::array<bool, angleSlotCount> placedPetalPositions{};
    std::vector<Engine::Ref<PetalHair>> placedPetals;
    std::vector<glm::vec2> allPetalsPositions;
    std::vector<PetalHairType> allPetalsTypes;
    std::vector<glm::quat> allPetalsRotations;
    std::vector<PetalHairType> hairstyle;
    float snapRadius = 0;  // world units, read when the mirror opens
    bool isInteractable = false;
};

}  // namespace Tolvo::Minigames::Hairdresser
