/*
 * Declares the picture book's panel, its controls and the small state behind them: the pin that
 * opened it, the story, the slide index and whether the play slide is showing. ShowStoriesPanel
 * has to come first, as it sets that state, and the press handlers then work on it.
 */
#pragma once
// The stories' picture book: a panel that shows a story's slides one by one
// with arrows, and on the last slide a play button that stages the story in
// the town.

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "town/stories/Stories.h"

#include <vector>

namespace Tolvo::Map {

class StoryPin;

class StoryManager : public Engine::Component {
public:
    /// The slides of one story, in the order they are shown.
    struct StoriesIntro {
        // Not consulted when the slides are looked up; the entry's position in the list decides
        // which story it serves.
        Stories storyName = Stories::Theater;
        std::vector<Engine::SpriteRef> allImages;

        static void Describe(Engine::Fields<StoriesIntro>& fields) {
            fields("storyName", &StoriesIntro::storyName)("allImages", &StoriesIntro::allImages);
        }
    };

    static void Describe(Engine::Type<StoryManager>& type) {
        type.Setting("storiesPanel", &StoryManager::storiesPanel)
            .Setting("storyImage", &StoryManager::storyImage)
            .Setting("leftFrame", &StoryManager::leftFrame)
            .Setting("rightFrame", &StoryManager::rightFrame)
            .Setting("leftFrameSprite", &StoryManager::leftFrameSprite)
            .Setting("leftFrameLastSprite", &StoryManager::leftFrameLastSprite)
            .Setting("rightFrameSprite", &StoryManager::rightFrameSprite)
            .Setting("rightFrameLastSprite", &StoryManager::rightFrameLastSprite)
            .Setting("allStoryIntros", &StoryManager::allStoryIntros)
            .Setting("rightArrowButton", &StoryManager::rightArrowButton)
            .Setting("leftArrowButton", &StoryManager::leftArrowButton)
            .Setting("playStoryButton", &StoryManager::playStoryButton)
            .Setting("exitStoryButton", &StoryManager::exitStoryButton);
    }

    void OnEnable() override;
    void OnDisable() override;

    // Always starts at the first slide, whatever slide the book was closed on.
    void ShowStoriesPanel(StoryPin& pressedStoryPin);
    void PressRightArrow();
    void PressLeftArrow();
    void PressPlayStory();
    // Closes the panel but keeps the pin, the story and the slide index until the next opening
    // overwrites them.
    void ExitStory();

    bool IsShown() const;
    bool IsPlaySlide() const { return isPlaySlide; }
    int CurrentImageIndex() const { return currentImageIndex; }
    Stories CurrentStory() const { return currentStory; }

private:
    // Points into allStoryIntros, so the result holds only while that list is unchanged; null if
    // the current story has no entry.
    const std::vector<Engine::SpriteRef>* Slides() const;
    void ShowSlide();
    void LeavePlaySlide();
    static void SetInteractable(Engine::Ref<Engine::Button>& button, bool on);
    static void Show(Engine::Ref<Engine::Button>& button, bool shown);

    Engine::Ref<Engine::Node> storiesPanel;
    Engine::Ref<Engine::Image> storyImage;
    Engine::Ref<Engine::Image> leftFrame;
    Engine::Ref<Engine::Image> rightFrame;
    Engine::SpriteRef leftFrameSprite;
    // The two last sprites replace the ordinary frames while the play slide is showing, and
    // LeavePlaySlide puts the ordinary ones back.
    Engine::SpriteRef leftFrameLastSprite;
    Engine::SpriteRef rightFrameSprite;
    Engine::SpriteRef rightFrameLastSprite;
    std::vector<StoriesIntro> allStoryIntros;
    Engine::Ref<Engine::Button> rightArrowButton;
    Engine::Ref<Engine::Button> leftArrowButton;
    Engine::Ref<Engine::Button> playStoryButton;
    Engine::Ref<Engine::Button> exitStoryButton;
    // Remembered from opening, so that the play button can call the setup of the very pin that was
    // pressed.
    Engine::Ref<StoryPin> currentStoryPin;
    Stories currentStory = Stories::Theater;
    // Counts from 0 and stays below the number of slides when moved by the arrows.
    int currentImageIndex = 0;
    // Set on reaching the last slide with the right arrow, and cleared on stepping back, closing
    // or opening a story.
    bool isPlaySlide = false;
};

}  // namespace Tolvo::Map
