/*
 * Builds the plans and part shelves once at Start, then leads the chosen boat through its steps.
 * EnableAssemblyPlan must come first, because it sets the current plan and the step order that the
 * drawing of looks, the outlines and the stepping all read. Each placed part closes its holder and
 * calls ShowNextHolderspot, which swaps shelves and opens the next holder, or reports the finished
 * boat to the shop manager. Shapes serve as indices into the shelves and the sprite table
 * throughout.
 */
#include "minigames/boatshop/BoatAssemblyManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/boatshop/BoatAssemblyPlan.h"
#include "minigames/boatshop/BoatPartHolderspot.h"
#include "minigames/boatshop/BoatPartsLoader.h"
#include "minigames/boatshop/BoatShopManager.h"

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

void BoatAssemblyManager::Awake() {
    ClaimInstance(*this, "BoatAssemblyManager");
}

void BoatAssemblyManager::OnDestroy() {
    ReleaseInstance(*this);
}

void BoatAssemblyManager::Start() {
    Scene& scene = GetScene();
    // Slots are made up front, so a template that fails leaves an empty one, which
    // EnableAssemblyPlan passes over.
    pooledAssemblyPlans.assign(boatAssemblyTemplates.size(), {});
    for (std::size_t i = 0; i < boatAssemblyTemplates.size(); ++i) {
        Node* copy = SceneBuilder::Instantiate(boatAssemblyTemplates[i], assemblyPlace.Get(), scene);
        BoatAssemblyPlan* plan = copy ? copy->GetComponent<BoatAssemblyPlan>() : nullptr;
        if (!plan) {
            Log::Info("Cant get BoatAssembly plan from instantiated object, or object is null");
            continue;
        }
        pooledAssemblyPlans[i] = Ref<BoatAssemblyPlan>(*plan);
        copy->SetAsFirstSibling();
    }
    // The slot number is the shape's value. A failed clone leaves its slot empty instead of
    // shifting the later shelves to wrong shapes.
    boatPartsLoaders.assign(shelfCount, {});
    Node* shelfTemplate = scrollViewPartsTemplate.Get();
    for (int s = 0; s < shelfCount; ++s) {
        Node* copy =
            shelfTemplate ? SceneBuilder::Clone(*shelfTemplate, shelfTemplate->Parent(), scene) : nullptr;
        if (!copy) {
            Log::Info("Cant get Scroll View Parts instantiated object");
            continue;
        }
        copy->SetName(shelfTemplate->Name() + std::to_string(s + 1));
        BoatPartsLoader* loader = copy->GetComponentInChildren<BoatPartsLoader>(true);
        if (!loader) {
            Log::Info("Cant get BoatPartsLoader form children of " + GetNode().Name());
            continue;
        }
        boatPartsLoaders[static_cast<std::size_t>(s)] = Ref<BoatPartsLoader>(*loader);
        // Templates are matched by position and shapeType isn't consulted, so the table must
        // follow the order of BoatPartShape. A shelf beyond its end gets no parts from here.
        if (static_cast<std::size_t>(s) < allPartsTemplates.size()) {
            PartsTypeTemplates& parts = allPartsTemplates[static_cast<std::size_t>(s)];
            loader->InitializeParts(parts.variationTemplates, parts.variationHorizontalSpacing);
        }
    }
}

// Gives null for a shape outside the table as well as for a shelf that could not be made, so
// callers test the result.
BoatPartsLoader* BoatAssemblyManager::Shelf(BoatPartShape shape) const {
    const auto index = static_cast<std::size_t>(shape);
    return index < boatPartsLoaders.size() ? boatPartsLoaders[index].Get() : nullptr;
}

void BoatAssemblyManager::EnableAssemblyPlan(BoatType typeOfBoat) {
    for (auto& pooled : pooledAssemblyPlans) {
        BoatAssemblyPlan* plan = pooled.Get();
        if (!plan || plan->BoatTypeOf() != typeOfBoat) {
            continue;
        }
        // Plan and order are set before ShowNextHolderspot, which dereferences currentPlan. A boat
        // type with no plan changes nothing.
        currentPlan = Ref<BoatAssemblyPlan>(*plan);
        assemblyOrder = plan->BoatAssemblyOrder();
        plan->GetNode().SetActive(true);
        ShowNextHolderspot();
    }
}

std::vector<BoatPartVariation> BoatAssemblyManager::GetRandomAssemblyVariations() const {
    std::vector<BoatPartVariation> looks;
    looks.reserve(assemblyOrder.size());
    for (std::size_t k = 0; k < assemblyOrder.size(); ++k) {
        const auto s = static_cast<std::size_t>(assemblyOrder[k]);
        // A shape without an entry in the sprite table counts as having no outlines.
        const int outlines =
            s < allShapeVarioationSprites.size()
                ? static_cast<int>(allShapeVarioationSprites[s].outlineVariationSprites.size())
                : 0;
        // The shelf holds one part of each look, so a shape wanted twice is drawn among the
        // looks its earlier steps left; a plan could not be finished with one look wanted twice.
        std::vector<int> left;
        // For the order A, B, A with three outlines each, if step 0 drew look 1, step 2 finds it
        // taken and draws from 0 and 2. B's look doesn't count, as its shape differs.
        for (int look = 0; look < outlines; ++look) {
            bool taken = false;
            for (std::size_t earlier = 0; earlier < k; ++earlier) {
                taken = taken || (assemblyOrder[earlier] == assemblyOrder[k] &&
                                  static_cast<int>(looks[earlier]) == look);
            }
            if (!taken) {
                left.push_back(look);
            }
        }
        // With no look left, because the shape has no outlines or more steps than looks, the step
        // gets look 0 and Range is not asked for an empty span.
        const int look =
            left.empty() ? 0
                         : left[static_cast<std::size_t>(Random::Range(0, static_cast<int>(left.size())))];
        looks.push_back(static_cast<BoatPartVariation>(look));
    }
    return looks;
}

void BoatAssemblyManager::SetPartVariationSprites(const std::vector<BoatPartVariation>& assemblyVariations) {
    std::vector<SpriteRef> sprites;
    // Looks and steps are paired by position, up to the shorter list. The at calls throw for a
    // shape or look outside the sprite table, so the looks should come from
    // GetRandomAssemblyVariations for this same order.
    for (std::size_t k = 0; k < assemblyVariations.size() && k < assemblyOrder.size(); ++k) {
        const auto s = static_cast<std::size_t>(assemblyOrder[k]);
        const auto look = static_cast<std::size_t>(assemblyVariations[k]);
        sprites.push_back(allShapeVarioationSprites.at(s).outlineVariationSprites.at(look));
    }
    if (BoatAssemblyPlan* plan = currentPlan.Get()) {
        plan->SetupHolderspotSprites(assemblyVariations, sprites);
    }
}

void BoatAssemblyManager::OnBoatPartPlaced() {
    if (BoatPartHolderspot* holder = currentHolderspot.Get()) {
        // Switched off before the step moves on, since currentHolderspot is about to point to the
        // next holder.
        holder->ToggleActivateCollider(false);
    }
    ShowNextHolderspot();
}

// Needs a current plan. On the very first step there is no previous holder and so no shelf to
// hide.
void BoatAssemblyManager::ShowNextHolderspot() {
    BoatAssemblyPlan& plan = *currentPlan;
    BoatPartHolderspot* previous = currentHolderspot.Get();
    const int step = plan.NextShapeIndex();
    if (step < plan.HolderCount()) {
        // The old shelf is hidden before the new one is shown. When two steps in a row want the
        // same shape they share a shelf, and the reverse order would hide it just after showing
        // it.
        if (previous) {
            if (BoatPartsLoader* shelf = Shelf(previous->ThisPartType())) {
                shelf->HideParts();
            }
        }
        BoatPartHolderspot* holder = plan.ActivateNextHolderspot();
        currentHolderspot = Ref<BoatPartHolderspot>(holder);
        if (BoatPartsLoader* shelf = holder ? Shelf(holder->ThisPartType()) : nullptr) {
            shelf->ShowParts();
        }
        return;
    }
    // Reached when the step index is no longer below the holder count: with three holders, 0 to 2
    // open a holder and 3 ends the building. The last shelf is still out and has to be put away
    // here.
    if (previous) {
        if (BoatPartsLoader* shelf = Shelf(previous->ThisPartType())) {
            shelf->HideParts();
        }
    }
    plan.RemoveSilhouetteImage();
    BoatShopManager::Instance()->OnBoatAssemblyFinished();
}

}  // namespace Tolvo::Minigames::BoatShop
