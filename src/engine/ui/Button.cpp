/*
 * Sends pointer clicks through the same Press that code calls, so both obey the interactable
 * check.
 */
#include "engine/ui/Button.h"

namespace Engine {

KELVO_REGISTER(Button);

void Button::Press() {
    if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& /*data*/) { Press(); }

}  // namespace Engine
