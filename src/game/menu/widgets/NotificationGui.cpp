/*
 * Copies the scale of a controller above it to its own transform on each update. The controller is
 * looked up once, in Start.
 */
#include "game/menu/widgets/NotificationGui.h"

#include "engine/ui/RectTransform.h"
#include "game/menu/widgets/NotificationScaleController.h"

namespace Kelvo {

KELVO_REGISTER(NotificationGui);

void NotificationGui::Start() {
    m_RectTransform = GetComponent<Engine::RectTransform>();
    m_Controller = GetComponentInParent<NotificationScaleController>();
}

void NotificationGui::Update() {
    // While the controller is disabled, the dot keeps the last scale it was given.
    if (!m_Controller || !m_RectTransform || !m_Controller->enabled()) return;
    const float scale = m_Controller->scale();
    m_RectTransform->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace Kelvo
