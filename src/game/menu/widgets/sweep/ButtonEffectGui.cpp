/*
 * Passes the button's rectangle to its sweep each frame, looked up on the same object when none is
 * assigned.
 */
#include "game/menu/widgets/sweep/ButtonEffectGui.h"

#include "engine/ui/RectTransform.h"

namespace Kelvo {

KELVO_REGISTER(ButtonEffectGui);

void ButtonEffectGui::Update() {
    if (!m_RectTransform) m_RectTransform = GetComponent<Engine::RectTransform>();
    if (m_RectTransform) m_Sweep.Update(*m_RectTransform, m_Left, m_Right, m_Offset);
}

}  // namespace Kelvo
