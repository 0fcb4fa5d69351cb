#pragma once
// The menu's dialog for a grown-up: shows a save error's message with a
// failed sign, and closes with its exit button or a tap on the sign.

#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include <string>

namespace Tolvo {

class ResponseDialogManager : public Engine::Component {
public:
    static void Describe(Engine::Type<ResponseDialogManager>& type) {
        type.Setting("exitButton", &ResponseDialogManager::exitButton)
            .Setting("loaderAnimator", &ResponseDialogManager::loaderAnimator)
            .Setting("textArea", &ResponseDialogManager::textArea)
            .Setting("failedIcon", &ResponseDialogManager::failedIcon)
            .Handler("CloseDialog", &ResponseDialogManager::CloseDialog);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Opens the dialog with the message as it stands (it is not localised).
    void ShowIOErrorMessage(const std::string& errorMessage);
    void CloseDialog();

private:
    Engine::Ref<Engine::Button> exitButton;
    Engine::Ref<Engine::Button> failedButton;
    Engine::Ref<Engine::Node> loaderAnimator;
    Engine::Ref<Engine::TextLabel> textArea;
    Engine::Ref<Engine::Node> failedIcon;
};

}  // namespace Tolvo
