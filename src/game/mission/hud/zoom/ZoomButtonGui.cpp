/*
 * Switches a weapon's zoom effect from one button and mirrors the effect's state in the icon's
 * angle, scale and colour. Initialize finds the effect through the player's weapon controller and
 * connects the events; clicks and effect changes then both end in InitializeIcon, which reads the
 * state afresh. Stun and auto-play are kept as two flags that together decide whether the button
 * is enabled and how opaque it is. Their fades share m_Tween, so a new one first completes the
 * last. BeforeHide undoes the connections, which lets a later Initialize make them again.
 */
#include "game/mission/hud/zoom/ZoomButtonGui.h"

#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/effects/WeaponEffectBase.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

KELVO_REGISTER(ZoomButtonGui);

namespace {
constexpr float kIconSeconds = 0.2f;
constexpr float kAutoPlayFadeSeconds = 0.3f;
constexpr float kStunnedAlpha = 0.5f;
constexpr float kIdleAngle = 45;
constexpr float kActiveScale = 1.2f;
}  // namespace

void ZoomButtonGui::Describe(Engine::Type<ZoomButtonGui>& type) {
    type.Name("Kelvo::ZoomButtonGui")
        .Base<Engine::Component>()
        .Field("m_ButtonCanvasGroup", &ZoomButtonGui::m_ButtonCanvasGroup)
        .Field("m_RectTransform", &ZoomButtonGui::m_RectTransform)
        .Field("m_ZoomButton", &ZoomButtonGui::m_ZoomButton)
        .Field("m_Icon", &ZoomButtonGui::m_Icon);
}

void ZoomButtonGui::Construct(Engine::Ref<PlayerController> playerController) {
    m_PlayerController = std::move(playerController);
}

void ZoomButtonGui::FirstInitialize() {
    m_WeaponController = m_PlayerController ? m_PlayerController->weaponController() : Engine::Ref<WeaponController>();
}

Engine::Ref<WeaponEffectBase> ZoomButtonGui::Effect() const {
    return m_WeaponController ? m_WeaponController->effect() : Engine::Ref<WeaponEffectBase>();
}

Engine::Ref<AutoPlay> ZoomButtonGui::AutoPlayOf() const {
    return m_PlayerController ? m_PlayerController->autoPlay() : Engine::Ref<AutoPlay>();
}

void ZoomButtonGui::Initialize() {
    // The weapon controller is fetched here if no earlier call has found one.
    if (!m_WeaponController) FirstInitialize();
    const auto effect = Effect();
    if (!effect) {
        gameObject().SetActive(false);
        return;
    }
    InitializeIcon(false);
    const auto weapon = m_WeaponController->playerWeapon();
    const auto setup = weapon ? weapon->fireSetup() : Engine::Ref<WeaponFireSetup>();
    // This must be known before OnAutoPlay is called below, as that returns at once for any other
    // weapon type.
    m_IsSniper = setup && setup->weaponType == WeaponType::SniperRifle;
    const auto autoPlay = AutoPlayOf();
    OnAutoPlay(autoPlay && autoPlay->isEnabled());
    // A repeated call still refreshes the icon and the auto-play look above, but must not add the
    // handlers a second time.
    if (m_ConnectedEvents) return;
    if (m_ZoomButton) m_ZoomButton->Clicked.Add(this, &ZoomButtonGui::OnZoomClicked);
    effect->EffectStateChanged.Add(this, &ZoomButtonGui::OnEffectStateChanged);
    if (autoPlay) autoPlay->AutoPlayStateChange.Add(this, &ZoomButtonGui::OnAutoPlay);
    m_ConnectedEvents = true;
}

void ZoomButtonGui::OnZoomClicked() {
    const auto effect = Effect();
    if (!effect) return;
    if (effect->effectRunning())
        effect->EndEffect();
    else
        effect->StartEffect();
    InitializeIcon(true);
}

void ZoomButtonGui::OnEffectStateChanged() { InitializeIcon(true); }

// Jumps the running icon tweens to their end values, so that an old tween and its successor never
// write the same property together.
void ZoomButtonGui::CompleteIconTweens() {
    for (auto* tween : {&m_RotateTween, &m_ScaleTween, &m_ColorTween})
        if (tween->IsActive()) tween->Complete();
}

// A running effect gives angle 0, scale 1.2 and azure; an idle or absent one gives 45, 1 and
// white. Without `animate` these are set at once, otherwise they are reached in 0.2 seconds.
void ZoomButtonGui::InitializeIcon(bool animate) {
    CompleteIconTweens();
    if (!m_Icon) return;
    const auto effect = Effect();
    const bool running = effect && effect->effectRunning();
    const float angle = running ? 0 : kIdleAngle;
    const float scale = running ? kActiveScale : 1;
    const Engine::Color color = running ? KelvoColors::azure() : Engine::Color(1, 1, 1, 1);
    Engine::Transform& icon = m_Icon->transform();
    if (!animate) {
        icon.SetLocalRotation(Engine::Quaternions::Euler(0, 0, angle));
        icon.SetLocalScale({scale, scale, 1});
        m_Icon->SetColor(color);
        return;
    }
    Engine::Image* image = m_Icon.get();
    // The turn is tweened as a plain z angle from the value read here, and each step rebuilds the
    // whole rotation from it with x and y at zero.
    const float from = Engine::Quaternions::ToEuler(icon.localRotation()).z;
    m_RotateTween = Engine::Tween::To<float>(
        this, [from] { return from; },
        [image](float z) { image->transform().SetLocalRotation(Engine::Quaternions::Euler(0, 0, z)); }, angle,
        kIconSeconds);
    m_ScaleTween = Engine::UiTweens::ScaleTo(icon, {scale, scale, 1}, kIconSeconds);
    m_ColorTween = Engine::Tween::To<Engine::Color>(
        this, [image] { return image->color(); }, [image](Engine::Color c) { image->SetColor(c); }, color,
        kIconSeconds);
}

void ZoomButtonGui::UpdateInteractable() {
    // Both a stun and a sniper's auto-play keep the button off; the end of one does not bring it back alone.
    if (m_ZoomButton) m_ZoomButton->SetEnabled(!m_Stunned && !m_HiddenByAutoPlay);
}

void ZoomButtonGui::OnAutoPlay(bool state) {
    if (!m_IsSniper) return;
    if (m_Tween.IsActive()) m_Tween.Complete();
    m_HiddenByAutoPlay = state;
    UpdateInteractable();
    // If auto-play ends during a stun, the button comes back to 0.5 and not to 1, since the stun
    // still holds.
    if (m_ButtonCanvasGroup)
        m_Tween = Engine::UiTweens::Fade(*m_ButtonCanvasGroup, state ? 0.0f : (m_Stunned ? kStunnedAlpha : 1.0f),
                                         kAutoPlayFadeSeconds);
}

void ZoomButtonGui::SetStunned(bool stunned, float duration) {
    m_Stunned = stunned;
    UpdateInteractable();
    SetLook(stunned, duration);
}

// Changes the opacity alone: neither m_Stunned nor the enabled state is touched. Auto-play's
// hiding wins, so a stun on a hidden button gives 0 and not 0.5.
void ZoomButtonGui::SetLook(bool stunned, float duration) {
    if (m_Tween.IsActive()) m_Tween.Complete();
    if (!m_ButtonCanvasGroup) return;
    const float alpha = m_HiddenByAutoPlay ? 0.0f : (stunned ? kStunnedAlpha : 1.0f);
    // A duration of zero or less needs no tween.
    if (duration <= 0)
        m_ButtonCanvasGroup->SetAlpha(alpha);
    else
        m_Tween = Engine::UiTweens::Fade(*m_ButtonCanvasGroup, alpha, duration);
}

// Leaves a fade in m_Tween running; OnDestroy is what stops that one.
void ZoomButtonGui::BeforeHide() {
    CompleteIconTweens();
    if (!m_ConnectedEvents) return;
    if (m_ZoomButton) m_ZoomButton->Clicked.Remove(this, &ZoomButtonGui::OnZoomClicked);
    if (const auto effect = Effect()) effect->EffectStateChanged.Remove(this, &ZoomButtonGui::OnEffectStateChanged);
    if (const auto autoPlay = AutoPlayOf()) autoPlay->AutoPlayStateChange.Remove(this, &ZoomButtonGui::OnAutoPlay);
    m_ConnectedEvents = false;
}

void ZoomButtonGui::OnDestroy() {
    BeforeHide();
    m_Tween.Kill();
}

}  // namespace Kelvo
