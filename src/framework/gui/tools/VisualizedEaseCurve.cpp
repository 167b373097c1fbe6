/*
 * Passes one ease and colour to the caption and the plot; either may be unassigned and is then
 * skipped.
 */
#include "framework/gui/tools/VisualizedEaseCurve.h"

namespace Tarnwick::Core {

KELVO_REGISTER(VisualizedEaseCurve);

void VisualizedEaseCurve::Initialize(Engine::Ease easing, Engine::Color color) {
    if (m_Text) {
        m_Text->SetColor(color);
        m_Text->SetText(Engine::EaseName(easing));
    }
    if (m_Curve) m_Curve->Simulate(easing, color);
}

}  // namespace Tarnwick::Core
