/*
 * Turns damage to the player into the opacity of a full overlay. Health changes add to a running
 * amount, and each frame drains that amount, holds it between zero and the maximum, and shows it
 * as a share of the maximum. Start connects to the player's body and OnDestroy disconnects, both
 * keyed on one flag. Death hands the overlay to the game-end screen.
 */
#include "game/mission/hud/overlays/BloodEffectGui.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/hud/GameEndScreen.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

KELVO_REGISTER(BloodEffectGui);

void BloodEffectGui::Describe(Engine::Type<BloodEffectGui>& type) {
    type.Name("Kelvo::BloodEffectGui")
        .Base<Engine::Component>()
        .Field("m_Overlay", &BloodEffectGui::m_Overlay)
        .Field("m_MaxDamage", &BloodEffectGui::m_MaxDamage)
        .Field("m_FadeOutSpeed", &BloodEffectGui::m_FadeOutSpeed);
}

void BloodEffectGui::Construct(Engine::Ref<PlayerController> playerController,
                               Engine::Ref<GameEndScreen> gameEndScreen) {
    m_PlayerController = std::move(playerController);
    m_GameEndScreen = std::move(gameEndScreen);
}

void BloodEffectGui::Start() {
    if (m_Overlay) m_Overlay->SetAlpha(0);
    // The flag is set only after both handlers are attached, so a second run cannot attach them
    // twice and OnDestroy knows whether there is anything to remove.
    if (m_ConnectedEvents || !m_PlayerController) return;
    m_Body = m_PlayerController->destroyableObject();
    if (!m_Body) return;
    m_Body->HealthChanged.Add(this, &BloodEffectGui::OnHealthChanged);
    m_Body->Dead.Add(this, &BloodEffectGui::OnPlayerKilled);
    m_ConnectedEvents = true;
}

void BloodEffectGui::OnDestroy() {
    if (!m_ConnectedEvents) return;
    if (m_Body) {
        m_Body->HealthChanged.Remove(this, &BloodEffectGui::OnHealthChanged);
        m_Body->Dead.Remove(this, &BloodEffectGui::OnPlayerKilled);
    }
    m_ConnectedEvents = false;
}

void BloodEffectGui::Update() {
    // The clamp is also what caps heavy hits, since OnHealthChanged adds without a limit. With the
    // default maximum of 5 and speed of 1.2, a hit of 20 counts as 5 and takes about 4.2 seconds
    // to drain.
    m_DamageAmount = std::clamp(m_DamageAmount - Engine::Time::deltaTime() * m_FadeOutSpeed, 0.0f, m_MaxDamage);
    // An amount of 3 out of 5 gives an opacity of 0.6; a maximum of zero gives a clear overlay
    // instead of a division by zero.
    if (m_Overlay) m_Overlay->SetAlpha(m_MaxDamage > 0 ? m_DamageAmount / m_MaxDamage : 0.0f);
}

void BloodEffectGui::OnHealthChanged(const std::optional<DamageInfo>& change) {
    if (change) m_DamageAmount += change->damageAmount;
}

void BloodEffectGui::OnPlayerKilled(const Engine::Ref<DestroyableObject>& /*body*/, const DamageInfo& /*info*/) {
    if (!m_Overlay || !m_GameEndScreen) return;
    // First among the screen's children: the blood stays over the last moments of the mission, and the
    // screen's background covers it as it fades in.
    m_Overlay->transform().SetParent(&m_GameEndScreen->transform(), true);
    m_Overlay->transform().SetAsFirstSibling();
}

}  // namespace Kelvo
