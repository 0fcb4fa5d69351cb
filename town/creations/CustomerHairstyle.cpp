/*
 * Brings a saved hairstyle customer into the town: the record is stored first, CreationPlacement
 * puts the node in place, and the petals are then cloned from petalTemplate. These steps share the
 * record in thisHairstyleData with SavePosition, which writes the node's place back to it. Only a
 * record not shown before gets the delayed call to ShowingFirst.
 */
#include "town/creations/CustomerHairstyle.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routines.h"
#include "town/creations/CreationPlacement.h"
#include "town/shops/HairdresserMap.h"

#include <cmath>

namespace Tolvo::Map {

using namespace Engine;

namespace {
constexpr float showingFirstDelay = 1;  // seconds

/// The degrees of a turn about the screen's normal.
float TurnAboutScreenNormal(const glm::quat& rotation) {
    // For a turn of a purely about z, the quaternion has z = sin(a/2) and w = cos(a/2), so twice
    // their atan2 is the angle: z = w = 0.7071 gives 2 * 45 = 90 degrees.
    return glm::degrees(2 * std::atan2(rotation.z, rotation.w));
}
}  // namespace

// The data must not be null, as it is dereferenced at once.
void CustomerHairstyle::MakeHairstyle(std::shared_ptr<HairstyleData> hairstyleData) {
    thisHairstyleData = std::move(hairstyleData);
    HairstyleData& record = *thisHairstyleData;
    HairdresserMap* shop = HairdresserMap::Instance();
    // Read before Place, which marks a new record as shown; afterwards a new customer could not be
    // told from an old one.
    const bool isNew = !record.hasSpawned();
    if (shop) {
        ObjectTakenSound = shop->CustomerSound(record.fileIndex());
    }
    CreationPlacement::Place(
        GetNode(), record, shop, [&record] { record.SpawnAHairstyle(); }, [this] { SavePosition(); });
    if (isNew) {
        DelayedCalls::Add(*this, "ShowingFirst", showingFirstDelay);
    }
    MakePetals();
}

void CustomerHairstyle::MakePetals() {
    const HairstyleData& record = *thisHairstyleData;
    const auto& types = record.allPetalHairTypes();
    const auto& positions = record.allPetalsPositions();
    const auto& rotations = record.allPetalsRotations();
    Node* part = petalTemplate.Get();
    if (!part) {
        return;
    }
    // Each kind has two places and two turns, its petal's and its twin's: a
    // record whose lists do not match shows the bare customer rather than
    // petals read from beyond its lists.
    const std::size_t n = types.size();
    if (positions.size() != 2 * n || rotations.size() != positions.size()) {
        Log::Info(
            "Hairstyle parts data not saved correctly, mismatch between number of parts and their positions");
        part->SetActive(false);
        return;
    }
    HairdresserMap* shop = HairdresserMap::Instance();
    // The second half of the copies reuses the types of the first half but has places and turns of
    // its own: with n = 3, copy 4 takes types[1], positions[4] and rotations[4].
    CreationPlacement::BuildParts(*part, 2 * n, "Cant get sprite renderer from part object",
                                  [&](std::size_t i, Node& petal, SpriteRenderer& picture) {
                                      if (shop) {
                                          picture.SetSprite(shop->GetSpriteFromPetalType(types[i % n]));
                                      }
                                      petal.SetLocalPosition({positions[i], 0});
                                      petal.SetWorldAngle(TurnAboutScreenNormal(rotations[i]));
                                  });
}

void CustomerHairstyle::ShowingFirst() {
    GetNode().SetAsLastSibling();
    glm::vec3 at = GetNode().LocalPosition();
    GetNode().SetLocalPosition({at.x, at.y - pushDownValue, 0});
}

void CustomerHairstyle::SavePosition() {
    if (!thisHairstyleData) {
        Log::Warning("Mising hairstyle data");
        return;
    }
    if (thisHairstyleData->hasSpawned()) {
        thisHairstyleData->SaveHairstylePosition(glm::vec2(GetNode().WorldPosition()));
    }
}

}  // namespace Tolvo::Map
