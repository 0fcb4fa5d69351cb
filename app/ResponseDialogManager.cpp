/*
 * Shows an error text and closes on either of two buttons. Awake finds the second button on the
 * failed sign, OnEnable hooks both to CloseDialog, and OnDisable unhooks them, so switching the
 * dialog on and off does not pile up listeners.
 */
#include "app/ResponseDialogManager.h"

#include "engine/scene/Node.h"

namespace Tolvo {

using namespace Engine;

void ResponseDialogManager::Awake() {
    if (Node* icon = failedIcon.Get()) {
        // This button is not a scene setting but is taken from the sign's node; the loops below
        // skip it when empty.
        failedButton = Ref<Button>(icon->GetComponent<Button>());
    }
}

void ResponseDialogManager::OnEnable() {
    for (Button* button : {exitButton.Get(), failedButton.Get()}) {
        if (button) {
            button->OnClick().AddListener(*this, [this] { CloseDialog(); });
        }
    }
}

void ResponseDialogManager::OnDisable() {
    for (Button* button : {exitButton.Get(), failedButton.Get()}) {
        if (button) {
            button->OnClick().RemoveListeners(*this);
        }
    }
}

void ResponseDialogManager::ShowIOErrorMessage(const std::string& errorMessage) {
    GetNode().SetActive(true);
    if (Node* loader = loaderAnimator.Get()) {
        loader->SetActive(false);
    }
    if (Button* exit = exitButton.Get()) {
        exit->SetInteractable(true);
    }
    if (Node* icon = failedIcon.Get()) {
        icon->SetActive(true);
    }
    if (TextLabel* text = textArea.Get()) {
        text->SetText(errorMessage);
    }
}

void ResponseDialogManager::CloseDialog() {
    GetNode().SetActive(false);
}

}  // namespace Tolvo
