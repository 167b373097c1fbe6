/*
 * Connects a button's clicks to three reactions: a scale bounce, a vibration and a menu sound. The
 * base subscribes when enabled and unsubscribes when disabled, and one flag keeps the two paired.
 * A click reaches the base's handler, which passes it to the derived OnClicked.
 */
#include "game/mission/player/input/ButtonInGameReactions.h"

#include "engine/scene/GameObject.h"
#include "game/menu/chrome/KelvoVibrations.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(ButtonInGameReaction);
KELVO_REGISTER(ButtonInGameScale);
KELVO_REGISTER(ButtonInGameVibration);
KELVO_REGISTER(ButtonInGameSound);

void ButtonInGameReaction::OnEnable() {
    if (!m_Button) m_Button = GetComponent<ButtonInGame>();
    // Ready is asked last, once a button is known and nothing is subscribed; a false answer leaves
    // the reaction silent until a later enable tries again.
    if (m_ConnectedEvents || !m_Button || !Ready()) return;
    m_Button->Clicked.Add(this, &ButtonInGameReaction::Clicked);
    m_ConnectedEvents = true;
}

void ButtonInGameReaction::OnDisable() {
    if (!m_ConnectedEvents) return;
    if (m_Button) m_Button->Clicked.Remove(this, &ButtonInGameReaction::Clicked);
    m_ConnectedEvents = false;
}

bool ButtonInGameScale::Ready() {
    if (!m_RectTransform) m_RectTransform = GetComponent<Engine::RectTransform>();
    return static_cast<bool>(m_RectTransform);
}

void ButtonInGameScale::OnDisable() {
    // A button disabled in mid-bounce goes back to scale 1 instead of keeping the size it had
    // reached.
    StopTween();
    ButtonInGameReaction::OnDisable();
}

void ButtonInGameScale::StopTween() {
    if (!m_Tween.IsActive()) return;
    m_Tween.Kill();
    if (m_RectTransform) m_RectTransform->transform().SetLocalScale({1, 1, 1});
}

void ButtonInGameScale::OnClicked() {
    // The reset to 1 makes each bounce start from rest; a press at 1.03 would otherwise swing back
    // to 1.03 and leave the button enlarged.
    StopTween();
    // No null check is needed, since clicks are subscribed only after Ready has found the
    // transform.
    Engine::Transform* scaled = &m_RectTransform->transform();
    m_Tween = Engine::Tween::To(
                  this, [scaled] { return scaled->localScale(); },
                  [scaled](const Engine::Vector3& value) { scaled->SetLocalScale(value); },
                  Engine::Vector3(m_Scale, m_Scale, 1), m_Duration)
                  .SetLoops(2, Engine::LoopType::Yoyo);
}

void ButtonInGameVibration::OnClicked() {
    if (m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->haptics())
        KelvoVibrations::SmallVibration();
}

void ButtonInGameSound::OnClicked() {
    if (m_SoundsManager && m_Clip) m_SoundsManager->PlayMenuSound(m_Clip, false, 0);
}

}  // namespace Kelvo
