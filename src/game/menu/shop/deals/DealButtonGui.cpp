/*
 * Switches a store button between its chosen and unchosen looks, either at once through Initialize
 * or over time through Animate. Both take their target values from LookOf, so they end in the same
 * look. Each stops the running tweens first, and the tweens that Animate starts are kept in a list
 * so that a later call or a disable can stop them.
 */
#include "game/menu/shop/deals/DealButtonGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

KELVO_REGISTER(DealButtonGui);

namespace {
void SetY(Engine::RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }
}  // namespace

void DealButtonGui::Describe(Engine::Type<DealButtonGui>& type) {
    using B = DealButtonGui;
    type.Name("Kelvo::DealButtonGui")
        .Base<Engine::Component>()
        .Field("m_Button", &B::m_Button)
        .Field("m_Background", &B::m_Background)
        .Field("m_Glow", &B::m_Glow)
        .Field("m_Icon", &B::m_Icon)
        .Field("m_CanvasGroup", &B::m_CanvasGroup)
        .Field("m_Text", &B::m_Text)
        .Field("m_Notification", &B::m_Notification)
        .Field("m_ImageCurve", &B::m_ImageCurve);
}

DealButtonGui::Look DealButtonGui::LookOf(bool isSelected) {
    // A store not shown keeps a dim plate, so that it still reads as a button beside the chosen one.
    if (isSelected) return {1, 1, 1, 24, 1.5f, -18, 1.12f};
    return {0, 0.45f, 0.75f, -10, 1, -32, 1};
}

void DealButtonGui::Initialize(bool isSelected) {
    // A tween left running would go on writing over the values set below.
    KillTweens();
    const Look look = LookOf(isSelected);
    if (m_Button) m_Button->SetInteractable(!isSelected);
    if (m_Background) m_Background->SetAlpha(look.backgroundAlpha);
    if (m_Glow) m_Glow->SetAlpha(look.alpha);
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(look.alpha);
    if (m_Icon) {
        m_Icon->SetAlpha(look.dimmedAlpha);
        SetY(m_Icon->rectTransform(), look.iconY);
        m_Icon->transform().SetLocalScale({look.iconScale, look.iconScale, 1});
    }
    if (m_Text) {
        m_Text->SetAlpha(look.dimmedAlpha);
        SetY(m_Text->rectTransform(), look.textY);
        m_Text->transform().SetLocalScale({look.textScale, look.textScale, 1});
    }
}

void DealButtonGui::Animate(bool isSelected) {
    KillTweens();
    const Look look = LookOf(isSelected);
    // The chosen button takes no taps, and this applies at once rather than when the animation
    // ends.
    if (m_Button) m_Button->SetInteractable(!isSelected);
    const auto keep = [this](Engine::Tween tween) { m_TweenList.push_back(std::move(tween.SetUpdate(true))); };
    if (m_Background) keep(Engine::UiTweens::Fade(*m_Background, look.backgroundAlpha, m_Duration));
    if (m_Glow) keep(Engine::UiTweens::Fade(*m_Glow, look.alpha, m_Duration));
    if (m_CanvasGroup) keep(Engine::UiTweens::Fade(*m_CanvasGroup, look.alpha, m_Duration));
    if (m_Icon) {
        // Only the chosen icon's move and growth take the longer 0.33325 s; its fade and the way
        // back take 0.25 s.
        const float raise = isSelected ? kRaiseDuration : m_Duration;
        keep(Engine::UiTweens::Fade(*m_Icon, look.dimmedAlpha, m_Duration));
        auto move = Engine::UiTweens::AnchoredY(m_Icon->rectTransform(), look.iconY, raise);
        auto grow = Engine::UiTweens::ScaleTo(m_Icon->transform(), {look.iconScale, look.iconScale, 1}, raise);
        if (isSelected) {
            // The curve has to be set before keep, which moves the tween into the list.
            move.SetEase(m_ImageCurve);
            grow.SetEase(m_ImageCurve);
        }
        keep(std::move(move));
        keep(std::move(grow));
    }
    if (m_Text) {
        keep(Engine::UiTweens::Fade(*m_Text, look.dimmedAlpha, m_Duration));
        keep(Engine::UiTweens::AnchoredY(m_Text->rectTransform(), look.textY, m_Duration));
        keep(Engine::UiTweens::ScaleTo(m_Text->transform(), {look.textScale, look.textScale, 1}, m_Duration));
    }
}

void DealButtonGui::SetNotification(bool hasNotification) {
    if (m_Notification) m_Notification->SetActive(hasNotification);
}

void DealButtonGui::KillTweens() {
    for (auto& tween : m_TweenList)
        if (tween.IsActive()) tween.Kill();
    m_TweenList.clear();
}

// Nothing here sets the final look after a stopped animation; Initialize is what writes every
// value outright.
void DealButtonGui::OnDisable() {
    KillTweens();
    Component::OnDisable();
}

}  // namespace Kelvo
