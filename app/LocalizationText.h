#pragma once
// Fills the text field beside it with its key's text in the run's language,
// each time it is shown, turning the field right to left for Arabic.

#include "app/TextFieldNames.h"
#include "engine/scene/Types.h"
#include "engine/ui/TextLabel.h"

#include <string>

namespace Tolvo {

class LocalizationText : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalizationText>& type) {
        type.Setting("fieldName", &LocalizationText::fieldName)
            .Setting("prefix", &LocalizationText::prefix)
            .Setting("isChangingRTLAlignment", &LocalizationText::isChangingRTLAlignment)
            .Handler("OnLanguageChanged", &LocalizationText::OnLanguageChanged);
    }

    void Awake() override;
    void OnEnable() override;

    /// Fetches the key's text and shows it.
    void OnLanguageChanged();
    void ChangeText(TextFieldNames newTextField);
    const std::string& CurrentText() const { return currentText; }

private:
    Engine::Ref<Engine::TextLabel> textArea;
    TextFieldNames fieldName = TextFieldNames::ResetButton;
    std::string prefix;
    bool isChangingRTLAlignment = true;
    std::string currentText;
};

}  // namespace Tolvo
