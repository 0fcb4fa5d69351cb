/*
 * Leads the child through the slides of the story whose pin was pressed and, from the last slide,
 * stages it through that pin. The slide index, the play slide flag, the arrows and the frames have
 * to change together: opening resets them all, and the arrows move them one slide at a time.
 * Playing and exiting both end in the same closing step.
 */
#include "town/stories/StoryManager.h"

#include "engine/scene/Node.h"
#include "town/MapManager.h"
#include "town/stories/StoryPin.h"

namespace Tolvo::Map {

using namespace Engine;

void StoryManager::OnEnable() {
    auto wire = [this](Ref<Button>& button, void (StoryManager::*press)()) {
        if (Button* b = button.Get()) {
            // Each listener is registered under this component as owner, which is how OnDisable
            // takes them off again; enabling twice in a row without that would run a press twice.
            b->OnClick().AddListener(*this, [this, press] { (this->*press)(); });
        }
    };
    wire(rightArrowButton, &StoryManager::PressRightArrow);
    wire(leftArrowButton, &StoryManager::PressLeftArrow);
    wire(playStoryButton, &StoryManager::PressPlayStory);
    wire(exitStoryButton, &StoryManager::ExitStory);
}

void StoryManager::OnDisable() {
    for (Ref<Button>* button : {&rightArrowButton, &leftArrowButton, &playStoryButton, &exitStoryButton}) {
        if (Button* b = button->Get()) {
            b->OnClick().RemoveListeners(*this);
        }
    }
}

bool StoryManager::IsShown() const {
    const Node* panel = storiesPanel.Get();
    return panel && panel->ActiveSelf();
}

const std::vector<SpriteRef>* StoryManager::Slides() const {
    // The story's number is used directly as the position in the list, so the entries must follow
    // the order of the enum: Beach is 2 and reads the third entry. A number beyond the list gives
    // null, which callers have to check.
    auto index = static_cast<std::size_t>(currentStory);
    return index < allStoryIntros.size() ? &allStoryIntros[index].allImages : nullptr;
}

void StoryManager::SetInteractable(Ref<Button>& button, bool on) {
    if (Button* b = button.Get()) {
        b->SetInteractable(on);
    }
}

void StoryManager::Show(Ref<Button>& button, bool shown) {
    if (Button* b = button.Get()) {
        b->GetNode().SetActive(shown);
    }
}

void StoryManager::ShowSlide() {
    const std::vector<SpriteRef>* slides = Slides();
    Image* image = storyImage.Get();
    // With no slides, no image or an index out of range, the picture shown before simply stays.
    if (slides && image && currentImageIndex >= 0 && currentImageIndex < static_cast<int>(slides->size())) {
        image->SetSprite((*slides)[currentImageIndex]);
    }
}

void StoryManager::ShowStoriesPanel(StoryPin& pressedStoryPin) {
    currentStoryPin = Ref<StoryPin>(pressedStoryPin);
    currentStory = pressedStoryPin.GetStoryName();
    if (Node* panel = storiesPanel.Get()) {
        panel->SetActive(true);
    }
    currentImageIndex = 0;
    ShowSlide();
    SetInteractable(leftArrowButton, false);
    SetInteractable(rightArrowButton, true);
    // A story opened after another ended on its play slide starts afresh.
    LeavePlaySlide();
}

void StoryManager::PressRightArrow() {
    const std::vector<SpriteRef>* slides = Slides();
    // With four slides the last index is 3, and 3 + 1 >= 4 ends the press here, so the index
    // cannot run past the end.
    if (!slides || currentImageIndex + 1 >= static_cast<int>(slides->size())) {
        return;
    }
    ++currentImageIndex;
    ShowSlide();
    if (currentImageIndex == static_cast<int>(slides->size()) - 1) {
        SetInteractable(rightArrowButton, false);
        Show(playStoryButton, true);
        isPlaySlide = true;
        if (Image* frame = leftFrame.Get()) {
            frame->SetSprite(leftFrameLastSprite);
        }
        if (Image* frame = rightFrame.Get()) {
            frame->SetSprite(rightFrameLastSprite);
        }
    }
    // After a step forward there is always a slide to go back to.
    SetInteractable(leftArrowButton, true);
}

void StoryManager::LeavePlaySlide() {
    Show(playStoryButton, false);
    isPlaySlide = false;
    if (Image* frame = leftFrame.Get()) {
        frame->SetSprite(leftFrameSprite);
    }
    if (Image* frame = rightFrame.Get()) {
        frame->SetSprite(rightFrameSprite);
    }
}

void StoryManager::PressLeftArrow() {
    if (currentImageIndex == 0) {
        return;
    }
    // The play button and the last slide's frames belong to the last slide alone, so they are
    // taken back before the index drops.
    if (isPlaySlide) {
        LeavePlaySlide();
    }
    --currentImageIndex;
    ShowSlide();
    if (currentImageIndex == 0) {
        SetInteractable(leftArrowButton, false);
    }
    SetInteractable(rightArrowButton, true);
}

void StoryManager::PressPlayStory() {
    // The pin may have gone since the book was opened; the book then closes without staging
    // anything.
    if (StoryPin* pin = currentStoryPin.Get()) {
        pin->StorySetup();
    }
    ExitStory();
}

void StoryManager::ExitStory() {
    if (isPlaySlide) {
        LeavePlaySlide();
    }
    if (MapManager* map = MapManager::Instance()) {
        map->DelayExitButtonActivation();
    }
    if (Node* panel = storiesPanel.Get()) {
        panel->SetActive(false);
    }
}

}  // namespace Tolvo::Map
