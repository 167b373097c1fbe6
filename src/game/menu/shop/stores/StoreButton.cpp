/*
 * Gives the stores-tab buttons their place in a two-column grid, their normal or locked look, and
 * the removal of their click handlers on destruction.
 */
#include "game/menu/shop/stores/StoreButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/liveops/store/IStoreData.h"

namespace Kelvo {

KELVO_REGISTER(StoreButton);

namespace {
// The first row starts just under the tabs: the tab has no banner of its own above the buttons.
constexpr float kFirstRow = 225, kInset = 15;
}  // namespace

void StoreButton::Describe(Engine::Type<StoreButton>& type) {
    type.Name("Kelvo::StoreButton")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &StoreButton::m_RectTransform)
        .Field("m_Button", &StoreButton::m_Button)
        .Field("m_NormalLook", &StoreButton::m_NormalLook)
        .Field("m_LockedLook", &StoreButton::m_LockedLook);
}

void StoreButton::SetPosition(int32_t index) {
    if (!m_RectTransform) return;
    const float left = index % 2 == 0 ? 0.f : 0.5f;
    m_RectTransform->SetAnchorMin({left, m_RectTransform->anchorMin().y});
    m_RectTransform->SetAnchorMax({left + 0.5f, m_RectTransform->anchorMax().y});
    m_RectTransform->SetOffsetMin({kInset, m_RectTransform->offsetMin().y});
    m_RectTransform->SetOffsetMax({-kInset, m_RectTransform->offsetMax().y});
    m_RectTransform->SetAnchoredPosition(
        {m_RectTransform->anchoredPosition().x, -(static_cast<float>(index / 2) * kRowHeight + kFirstRow)});
}

// The state is stored even when a look object is missing, because derived classes decide by
// m_IsLocked what a tap does.
void StoreButton::SetLocked(bool locked) {
    m_IsLocked = locked;
    if (m_NormalLook) m_NormalLook->SetActive(!locked);
    if (m_LockedLook) m_LockedLook->SetActive(locked);
}

void StoreButton::OnDestroy() {
    // Drops every click handler this object added, including those from derived classes, so they
    // need no removal of their own.
    if (m_Button) m_Button->onClick.RemoveAll(this);
    Component::OnDestroy();
}

}  // namespace Kelvo
