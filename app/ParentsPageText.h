#pragma once
// The parents' page's one long text: what the game is, what each shop lets a
// child practise, how saving and reset work, composed from the table's keys
// with headings and bold lead-ins.

#include "engine/scene/Types.h"
#include "engine/ui/TextLabel.h"

#include <array>
#include <string>

namespace Tolvo {

class ParentsPageText : public Engine::Component {
public:
    static void Describe(Engine::Type<ParentsPageText>& type) {
        type.Handler("OnLanguageChanged", &ParentsPageText::OnLanguageChanged);
    }

    /// The page's keys in the order they are composed.
    static const std::array<const char*, 34>& TextFieldNames();
    /// The page's text from a source of texts by key, with its markup.
    template <class GetText>
    static std::string Compose(GetText&& getText) {
        std::string composed;
        for (const char* key : TextFieldNames()) {
            auto [opening, closing] = Markup(key);
            composed += opening;
            composed += getText(key);
            composed += closing;
        }
        return composed;
    }

    void Awake() override;
    /// Composes the page's text and shows it.
    void OnLanguageChanged();
    const std::string& CurrentText() const { return currentText; }

private:
    struct Marks {
        const char* opening;
        const char* closing;
    };
    static Marks Markup(std::string_view key);

    Engine::Ref<Engine::TextLabel> textArea;
    std::string fieldName;
    std::string currentText;
};

}  // namespace Tolvo
