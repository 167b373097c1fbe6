#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

KELVO_REGISTER(Selectable);

void Describe(EnumType<Transition>& type) {
    type.Value("None", Transition::None)
        .Value("ColorTint", Transition::ColorTint)
        .Value("SpriteSwap", Transition::SpriteSwap);
}

void Selectable::Awake() {
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
    if (auto* image = dynamic_cast<Image*>(m_TargetGraphic.get())) m_NormalSprite = image->sprite();
}

void Selectable::OnDisable() {
    m_Hovered = m_Pressed = false;
    ShowState();
}

void Selectable::SetInteractable(bool on) {
    m_Interactable = on;
    ShowState();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    m_TargetGraphic = std::move(graphic);
    if (auto* image = dynamic_cast<Image*>(m_TargetGraphic.get())) m_NormalSprite = image->sprite();
    ShowState();
}

RectTransform& Selectable::rectTransform() const { return *RectTransform::Of(gameObject()); }

bool Selectable::IsInteractable() const {
    return m_Interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*this);
}

SelectionState Selectable::state() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_Pressed) return SelectionState::Pressed;
    if (m_Selected) return SelectionState::Selected;
    if (m_Hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Update() {
    // A group above may have changed its mind; the look follows.
    if (IsInteractable() != m_ShownInteractable) ShowState();
}

void Selectable::ShowState() {
    m_ShownInteractable = IsInteractable();
    if (!m_TargetGraphic || !m_TargetGraphic.get()->IsAlive()) return;
    const SelectionState now = state();
    if (m_Transition == Transition::ColorTint) {
        const Color colors[] = {m_NormalColor, m_HighlightedColor, m_PressedColor, m_SelectedColor, m_DisabledColor};
        m_TargetGraphic->SetColor(colors[static_cast<int>(now)]);
    } else if (m_Transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(m_TargetGraphic.get())) {
            const std::string* sprites[] = {&m_NormalSprite, &m_HighlightedSprite, &m_PressedSprite,
                                            &m_HighlightedSprite, &m_DisabledSprite};
            const std::string& wanted = *sprites[static_cast<int>(now)];
            image->SetSprite(wanted.empty() ? m_NormalSprite : wanted);
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    m_Pressed = IsInteractable();
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    m_Pressed = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    m_Hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    m_Hovered = false;
    ShowState();
}

void Selectable::OnSelect() {
    m_Selected = true;
    ShowState();
}

void Selectable::OnDeselect() {
    m_Selected = false;
    ShowState();
}

}  // namespace Engine
