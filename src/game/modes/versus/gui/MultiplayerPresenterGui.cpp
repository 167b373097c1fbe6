/*
 * Turns versus alerts into a short banner animation. Start hides the banner and subscribes to the
 * alerts' event, and OnDestroy takes the subscription back. Each event goes through OnAlert, which
 * kills the running tweens, resets the banner through Hide and hands the alert to Play. The tweens
 * Play starts are kept in one shared list, so that the next alert or the destruction can cut them
 * short.
 */
#include "game/modes/versus/gui/MultiplayerPresenterGui.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/modes/versus/alerts/IInGameAlert.h"
#include "game/modes/versus/alerts/PlayerVsPlayerInGameAlerts.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerPresenterGui);

namespace {
constexpr float kFadeSeconds = 0.2f;
constexpr float kPopSeconds = 0.4f;
constexpr float kRise = 12;
}  // namespace

void MultiplayerPresenterGui::Describe(Engine::Type<MultiplayerPresenterGui>& type) {
    using S = MultiplayerPresenterGui;
    type.Name("Kelvo::MultiplayerPresenterGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &S::m_CanvasGroup)
        .Field("m_RectTransform", &S::m_RectTransform)
        .Field("m_Background", &S::m_Background)
        .Field("m_Text", &S::m_Text);
}

void MultiplayerPresenterGui::Construct(
    Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerInGameAlerts>> alerts,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Alerts = std::move(alerts.value);
    m_Localization = std::move(localization.value);
}

void MultiplayerPresenterGui::Start() {
    Hide();
    if (m_Alerts) m_Alerts->Alert.Add(this, &MultiplayerPresenterGui::OnAlert);
}

void MultiplayerPresenterGui::OnDestroy() {
    if (m_Alerts) m_Alerts->Alert.Remove(this, &MultiplayerPresenterGui::OnAlert);
    StopTweens();
    Component::OnDestroy();
}

// The tweens have to die before Hide resets the banner; a fade or rise still running would write
// over the reset values. A null alert just clears the banner.
void MultiplayerPresenterGui::OnAlert(const Engine::Ref<PVP::IInGameAlert>& alert) {
    StopTweens();
    Hide();
    if (alert) Play(*alert);
}

// Besides the alpha, this undoes the pop's scale and the exit's rise, so that the next alert
// starts from the resting pose. The x position is kept.
void MultiplayerPresenterGui::Hide() {
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    if (!m_RectTransform) return;
    m_RectTransform->transform().SetLocalScale({1, 1, 1});
    m_RectTransform->SetAnchoredPosition({m_RectTransform->anchoredPosition().x, 0});
}

void MultiplayerPresenterGui::Play(const PVP::IInGameAlert& alert) {
    m_ShownText = m_Localization ? alert.GetLocalisation(*m_Localization) : std::string();
    if (m_Background) {
        const Engine::Color color = alert.bgColor();
        // The alert sets the hue, while the background keeps its own transparency.
        m_Background->SetColor(color.WithAlpha(m_Background->color().a));
    }
    if (m_Text) m_Text->SetText(m_ShownText);
    if (!m_CanvasGroup || !m_RectTransform) return;
    m_TweenList.push_back(Engine::UiTweens::Fade(*m_CanvasGroup, 1, kFadeSeconds).SetUpdate(true));
    m_RectTransform->transform().SetLocalScale({0.001f, 0.001f, 1});
    m_TweenList.push_back(
        Engine::UiTweens::ScaleTo(m_RectTransform->transform(), {1, 1, 1}, kPopSeconds).SetUpdate(true));
    m_TweenList.push_back(Engine::UiTweens::Fade(*m_CanvasGroup, 0, kFadeSeconds)
                              .SetDelay(kShownSeconds)
                              .SetUpdate(true)
                              .OnComplete([this] { Hide(); }));
    m_TweenList.push_back(
        Engine::UiTweens::AnchoredY(*m_RectTransform, kRise, kFadeSeconds).SetDelay(kShownSeconds).SetUpdate(true));
}

void MultiplayerPresenterGui::StopTweens() {
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

}  // namespace Kelvo
