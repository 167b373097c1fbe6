/*
 * Paints a tab from an element and a selected flag, and hands taps to its owner through a stored
 * callback. Initialize can be repeated on the same object: the listener is added once and reads
 * the current category and callback at each tap.
 */
#include "game/modes/zones/gui/CategoryIndicatorGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(CategoryIndicatorGui);

void CategoryIndicatorGui::Describe(Engine::Type<CategoryIndicatorGui>& type) {
    type.Name("Kelvo::CategoryIndicatorGui")
        .Base<Engine::Component>()
        .Field("m_Button", &CategoryIndicatorGui::m_Button)
        .Field("m_Background", &CategoryIndicatorGui::m_Background)
        .Field("m_Icon", &CategoryIndicatorGui::m_Icon);
}

void CategoryIndicatorGui::Initialize(ElementType category, bool selected, SelectCategory selectCategory) {
    m_Category = category;
    m_SelectCategory = std::move(selectCategory);
    if (m_Background) {
        Engine::Color colour = ElementTypeGui::GetColor(category);
        colour.a = selected ? 1.0f : 0.5f;
        m_Background->SetColor(colour);
    }
    if (m_Icon) {
        m_Icon->SetSprite(ElementTypeGui::GetIconSpriteName(category));
        m_Icon->gameObject().SetActive(selected);
    }
    // Each Initialize makes the tab tappable again, undoing an earlier SetActive(false).
    SetActive(true);
    if (!m_Connected && m_Button) {
        m_Button->onClick.Add(this, &CategoryIndicatorGui::OnIndicatorClicked);
        m_Connected = true;
    }
}

// Switches only whether the button takes taps; the tab stays visible either way.
void CategoryIndicatorGui::SetActive(bool clickEnabled) {
    if (m_Button) m_Button->SetInteractable(clickEnabled);
}

void CategoryIndicatorGui::OnIndicatorClicked() {
    // An empty std::function would throw when called, so a tab without a callback ignores the tap.
    if (m_SelectCategory) m_SelectCategory(m_Category);
}

void CategoryIndicatorGui::OnDestroy() {
    if (m_Connected && m_Button) m_Button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
