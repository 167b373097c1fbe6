/*
 * Polls the player's stunned state and changes the look only when that state flips. SetLook does
 * the work for both directions: it ends the running tweens, sets or fades the badge, starts the
 * pulses when stunned, and passes the same state and duration to the HUD. Initialize applies a
 * change at once, while Update fades it.
 */
#include "game/mission/hud/overlays/StunnedGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

KELVO_REGISTER(StunnedGui);

void StunnedGui::Describe(Engine::Type<StunnedGui>& type) {
    type.Name("Kelvo::StunnedGui")
        .Base<Engine::Component>()
        .Field("m_StunnedCanvasGroup", &StunnedGui::m_StunnedCanvasGroup)
        .Field("m_Icon", &StunnedGui::m_Icon)
        .Field("m_Text", &StunnedGui::m_Text);
}

void StunnedGui::FirstInitialize(Engine::Ref<Hud> hud) {
    m_Hud = hud;
    m_Stunned = false;
    SetLook(false, 0);
}

void StunnedGui::Initialize() {
    const bool stunned = PlayerStunned();
    if (stunned == m_Stunned) return;
    m_Stunned = stunned;
    SetLook(stunned, 0);
}

void StunnedGui::Update() {
    const bool stunned = PlayerStunned();
    // Without this test SetLook would run every frame, finishing its own fade at once and
    // restarting the pulses.
    if (stunned == m_Stunned) return;
    m_Stunned = stunned;
    SetLook(stunned, DURATION);
}

bool StunnedGui::PlayerStunned() const { return m_PlayerController && m_PlayerController->isStunned(); }

void StunnedGui::SetLook(bool active, float duration) {
    // Must come first: it brings the old fade to its end and the scales back to 1, so the new
    // tweens start from a settled look.
    StopTween();
    if (m_StunnedCanvasGroup) {
        const float alpha = active ? 1.0f : 0.0f;
        if (duration <= 0)
            m_StunnedCanvasGroup->SetAlpha(alpha);
        else
            m_Tween = Engine::UiTweens::Fade(*m_StunnedCanvasGroup, alpha, duration);
    }
    if (active) {
        auto pulse = [this](Engine::Transform& transform, float scale) {
            // Grows for half a second and shrinks back for another, without end, until StopTween
            // kills it.
            m_InfiniteTweenList.push_back(
                Engine::UiTweens::ScaleTo(transform, {scale, scale, 1}, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo));
        };
        if (m_Icon) pulse(m_Icon->transform(), 1.1f);
        if (m_Text) pulse(m_Text->transform(), 1.2f);
    }
    if (auto hud = m_Hud.Lock()) hud->SetStunnedLook(active, duration);
}

void StunnedGui::StopTween() {
    // The fade is completed, so the opacity lands on its target. The pulses have no end to jump
    // to; they are killed wherever they are and the scales reset below.
    if (m_Tween.IsActive()) m_Tween.Complete();
    m_Tween = {};
    for (auto& tween : m_InfiniteTweenList) tween.Kill();
    m_InfiniteTweenList.clear();
    if (m_Icon) m_Icon->transform().SetLocalScale({1, 1, 1});
    if (m_Text) m_Text->transform().SetLocalScale({1, 1, 1});
}

}  // namespace Kelvo
