/*
 * Builds the parents' page as a single rich-text string and puts it in the label on the same node.
 * Awake finds the label and fills it for the first time; after that OnLanguageChanged rebuilds the
 * whole text. Compose walks the keys in order, and Markup picks the tags and line breaks for each
 * key from its name alone.
 */
#include "app/ParentsPageText.h"

#include "app/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace Tolvo {

using namespace Engine;

const std::array<const char*, ParentsPageText::fieldCount>& ParentsPageText::Keys() {
    // The order must match TextFieldNames, since KeyOf uses the enum value as the index: Subtitle1
    // is 3. A name left out would leave a null pointer at the end, which Markup cannot take.
    static const std::array<const char*, fieldCount> keys = {
        "Headline",     "Introtext1",   "Introtext2",   "Subtitle1",    "Subtitle1_1a", "Subtitle1_1b",
        "Subtitle1_2a", "Subtitle1_2b", "Subtitle1_3a", "Subtitle1_3b", "Subtitle1_4a", "Subtitle1_4b",
        "Subtitle2",    "Subtitle2_1a", "Subtitle2_1b", "Subtitle2_2a", "Subtitle2_2b", "Subtitle2_3a",
        "Subtitle2_3b", "Subtitle3",    "Subtitle3_1a", "Subtitle3_1b", "Subtitle3_2a", "Subtitle3_2b",
        "Subtitle4",    "Subtitle4_1a", "Subtitle4_1b", "Subtitle4_2a", "Subtitle4_2b", "Subtitle5",
        "Subtitle5_1a", "Subtitle5_1b", "Subtitle5_2a", "Subtitle5_2b"};
    return keys;
}

const char* ParentsPageText::KeyOf(TextFieldNames field) {
    return Keys()[static_cast<std::size_t>(field)];
}

ParentsPageText::Marks ParentsPageText::Markup(std::string_view key) {
    if (key == "Headline") {
        return {"<b><size=170%>", "</size></b>\n\n"};
    }
    if (key == "Introtext1") {
        return {"<size=100%>", "\n\n</size>"};
    }
    if (key == "Introtext2") {
        return {"<size=100%>", "\n\n\n</size>"};
    }
    if (key.size() == 9) {  // Subtitle1 to Subtitle5
        return {"<size=110%>", "\n\n</size>"};
    }
    // Keys ending in a are bold lead-ins; their single line break lets the b paragraph follow
    // directly below.
    if (key.back() == 'a') {
        return {"<size=100%><b>", "\n</b></size>"};
    }
    // The last paragraph of sections 1 to 4 leaves more room before the next heading.
    if (key == "Subtitle1_4b" || key == "Subtitle2_3b" || key == "Subtitle3_2b" || key == "Subtitle4_2b") {
        return {"<size=100%>", "\n\n\n</size>"};
    }
    return {"<size=100%>", "\n\n</size>"};
}

void ParentsPageText::Awake() {
    textArea = Ref<TextLabel>(GetNode().GetComponent<TextLabel>());
    if (!textArea) {
        Log::Error("{}: the parents' page needs a text field beside it", GetNode().Path());
        return;
    }
    if (!LocalizationManager::Instance()) {
        Log::Info("Localization manager is null");
        return;
    }
    OnLanguageChanged();
}

void ParentsPageText::OnLanguageChanged() {
    LocalizationManager* manager = LocalizationManager::Instance();
    TextLabel* label = textArea.Get();
    if (!manager || !label) {
        return;
    }
    bool arabic = manager->DisplayLanguage() == Languages::ar_SA;
    // Both settings are written for each language, so a change away from Arabic turns them back.
    label->SetAlignment(arabic ? HorizontalAlignment::Right : HorizontalAlignment::Left);
    label->SetRightToLeft(arabic);
    int field = 0;
    currentText = Compose([&](const char* key) {
        // Compose asks for each key once and in enum order, so counting the calls gives the
        // matching field.
        fieldName = static_cast<TextFieldNames>(field++);
        return manager->GetText(key);
    });
    label->SetRichText(true);
    label->SetText(currentText);
}

}  // namespace Tolvo
