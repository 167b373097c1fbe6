/*
 * Draws a page dot and passes a tap on as its page index. Initialize connects the button and
 * BeforeHide disconnects it, so a reused dot can be initialised again.
 */
#include "game/menu/hub/FeatureIndicatorGui.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Kelvo {

KELVO_REGISTER(FeatureIndicatorGui);

void FeatureIndicatorGui::Describe(Engine::Type<FeatureIndicatorGui>& type) {
    type.Name("Kelvo::FeatureIndicatorGui")
        .Base<Engine::Component>()
        .Field("m_Border", &FeatureIndicatorGui::m_Border)
        .Field("m_Inside", &FeatureIndicatorGui::m_Inside)
        .Field("m_Button", &FeatureIndicatorGui::m_Button);
}

void FeatureIndicatorGui::Initialize(int index, IndicatorClick indicatorClick) {
    SetHighlight(false);
    m_Index = index;
    m_IndicatorClick = std::move(indicatorClick);
    // A repeat Initialize replaces the index and callback above but adds no second handler, so one
    // tap still makes one call.
    if (m_Button && !m_ConnectedEvents) {
        m_Button->onClick.Add(this, &FeatureIndicatorGui::OnPressed);
        m_ConnectedEvents = true;
    }
}

void FeatureIndicatorGui::SetHighlight(bool highlighted) {
    // Without the highlight the border stays at half strength and the inside disappears.
    if (m_Border) m_Border->SetAlpha(highlighted ? 1.0f : 0.5f);
    if (m_Inside) m_Inside->SetAlpha(highlighted ? 1.0f : 0.0f);
}

void FeatureIndicatorGui::BeforeHide() {
    if (m_Button && std::exchange(m_ConnectedEvents, false))
        m_Button->onClick.Remove(this, &FeatureIndicatorGui::OnPressed);
}

void FeatureIndicatorGui::OnPressed() {
    if (m_IndicatorClick) m_IndicatorClick(m_Index);
}

}  // namespace Kelvo
