/*
 * Keeps a label filled with the localised text of its key. Enabling the component, ChangeText and
 * the OnLanguageChanged handler all end in OnLanguageChanged, which asks LocalizationManager for
 * the text and then sets alignment, direction and content. TextFieldName supplies both the name
 * used in scenes and the key looked up in the table, so renaming one of its strings affects both.
 */
#include "app/LocalizationText.h"

#include "app/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Node.h"

namespace Tolvo {

using namespace Engine;

std::string TextFieldName(TextFieldNames field) {
    switch (field) {
        case TextFieldNames::ResetButton:
            return "ResetButton";
        case TextFieldNames::ParentPageButton:
            return "ParentPageButton";
        case TextFieldNames::IntroVideoButton:
            return "IntroVideoButton";
        case TextFieldNames::LanguageButton:
            return "LanguageButton";
        case TextFieldNames::AgeCheck_Headline:
            return "AgeCheck_Headline";
        case TextFieldNames::AgeCheck_EnterDate:
            return "AgeCheck_EnterDate";
        case TextFieldNames::AgeCheck_Privacy:
            return "AgeCheck_Privacy";
        case TextFieldNames::CrosspromotionButton:
            return "CrosspromotionButton";
    }
    // Reached only by a value that is no listed member, for example one cast from a number.
    return "";
}

void RegisterTextFieldNames() {
    std::vector<std::pair<std::string, TextFieldNames>> members;
    // A new member needs an entry here as well as a case in TextFieldName; the loop does not find
    // it by itself.
    for (auto field : {TextFieldNames::ResetButton, TextFieldNames::ParentPageButton,
                       TextFieldNames::IntroVideoButton, TextFieldNames::LanguageButton,
                       TextFieldNames::AgeCheck_Headline, TextFieldNames::AgeCheck_EnterDate,
                       TextFieldNames::AgeCheck_Privacy, TextFieldNames::CrosspromotionButton}) {
        members.emplace_back(TextFieldName(field), field);
    }
    Enums::Register<TextFieldNames>(members);
}

void LocalizationText::Awake() {
    textArea = Ref<TextLabel>(GetNode().GetComponent<TextLabel>());
    if (!textArea) {
        Log::Error("{}: a localised text needs a text field beside it", GetNode().Path());
    }
    if (!LocalizationManager::Instance()) {
        Log::Info("Localization manager is null");
    }
}

void LocalizationText::OnEnable() {
    OnLanguageChanged();
}

void LocalizationText::ChangeText(TextFieldNames newTextField) {
    fieldName = newTextField;
    OnLanguageChanged();
}

void LocalizationText::OnLanguageChanged() {
    LocalizationManager* manager = LocalizationManager::Instance();
    TextLabel* label = textArea.Get();
    // Awake only logs when the label or the manager is missing, so this check is what keeps the
    // later calls from using a null pointer.
    if (!manager || !label) {
        return;
    }
    currentText = manager->GetText(TextFieldName(fieldName));
    bool arabic = manager->DisplayLanguage() == Languages::ar_SA;
    // Centred labels stay centred in either direction. Others are forced to one side, so a
    // right-aligned label moves to the left in German.
    if (isChangingRTLAlignment && label->Alignment() != HorizontalAlignment::Center) {
        label->SetAlignment(arabic ? HorizontalAlignment::Right : HorizontalAlignment::Left);
    }
    label->SetRightToLeft(arabic);
    // The prefix is added as it stands, without translation or Arabic shaping, and CurrentText
    // returns the text without it.
    label->SetText(prefix + currentText);
}

}  // namespace Tolvo
