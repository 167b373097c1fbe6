/*
 * Shows the sniper scope overlay and the ring for charged bonus damage. The weapon renderer's
 * SetSniperScope event reaches SetState, a shot reaches OnShoot, and the frame hook runs Step,
 * which updates the zoom text, the kick and the effect watcher. m_State holds whether the scope is
 * wanted and m_Allowed whether it may show; the watcher changes only the second, through DenyShow
 * and AllowShow, so the wanted state outlasts a camera effect. FirstInitialize has to run before
 * Initialize, as it finds the camera, hands the ring its controller and records the resting scale.
 */
#include "game/mission/hud/zoom/SniperScopeGui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/camera/CameraEffects.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/camera/effects/KillCameraBase.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/controllers/WeaponControllerSniper.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo {

KELVO_REGISTER(BonusDamageProgressGui);
KELVO_REGISTER(SniperScopeGui);

void BonusDamageProgressGui::Describe(Engine::Type<BonusDamageProgressGui>& type) {
    type.Name("Kelvo::BonusDamageProgressGui")
        .Base<Engine::Component>()
        .Field("m_Parent", &BonusDamageProgressGui::m_Parent)
        .Field("m_ProgressCircle", &BonusDamageProgressGui::m_ProgressCircle)
        .Field("m_DamageBoostText", &BonusDamageProgressGui::m_DamageBoostText);
}

void BonusDamageProgressGui::Setup(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                   Engine::Ref<WeaponControllerSniper> controller) {
    m_Localization = std::move(localization);
    m_WeaponController = std::move(controller);
}

void BonusDamageProgressGui::Initialize() {
    // Without a sniper's controller there is no charge to show, so the component switches off its
    // own object too. Setup therefore has to come first.
    if (m_WeaponController) return;
    if (m_Parent) m_Parent->SetActive(false);
    gameObject().SetActive(false);
}

void BonusDamageProgressGui::Refresh() {
    if (!m_WeaponController) return;
    const float fraction = m_WeaponController->GetBonusDamageFract();
    const bool charging = fraction > 0;
    if (charging) {
        if (m_ProgressCircle) m_ProgressCircle->SetFillAmount(fraction);
        // Rounds to the nearest whole percent, so 0.256 gives 26.
        const int percent = static_cast<int>(std::lround(fraction * 100));
        // The text is formatted again only when the whole percent changes; the initial -1 matches
        // no percentage, so the first one is written.
        if (percent != m_LastPercent && m_DamageBoostText) {
            m_LastPercent = percent;
            m_DamageBoostText->SetText(m_Localization ? m_Localization->LocalizeFormat("ID_DMG", {percent})
                                                      : std::to_string(percent) + "%");
        }
    }
    // Touches the object only when charging starts or ends, not on every frame.
    if (m_Parent && m_Parent->activeSelf() != charging) m_Parent->SetActive(charging);
}

void SniperScopeGui::Describe(Engine::Type<SniperScopeGui>& type) {
    type.Name("Kelvo::SniperScopeGui")
        .Base<Engine::Component>()
        .Field("m_Canvas", &SniperScopeGui::m_Canvas)
        .Field("m_ObjectCanvasGroup", &SniperScopeGui::m_ObjectCanvasGroup)
        .Field("m_ShootScaleParent", &SniperScopeGui::m_ShootScaleParent)
        .Field("m_TopOverlay", &SniperScopeGui::m_TopOverlay)
        .Field("m_Scope", &SniperScopeGui::m_Scope)
        .Field("m_BottomOverlay", &SniperScopeGui::m_BottomOverlay)
        .Field("m_ZoomScale", &SniperScopeGui::m_ZoomScale)
        .Field("m_BonusDamageProgressGui", &SniperScopeGui::m_BonusDamageProgressGui);
}

void SniperScopeGui::Construct(Engine::Ref<PlayerController> playerController,
                               Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                               Engine::Ref<EffectAndAnimationManager> effectManager) {
    m_PlayerController = std::move(playerController);
    m_Localization = std::move(localization);
    m_EffectManager = std::move(effectManager);
}

void SniperScopeGui::FirstInitialize() {
    m_GameCamera = m_PlayerController ? m_PlayerController->gameCamera() : Engine::Ref<GameCamera>();
    const auto controller =
        m_PlayerController ? m_PlayerController->weaponController() : Engine::Ref<WeaponController>();
    // The cast gives an empty controller for any other kind of weapon, and the ring then hides
    // itself in Initialize.
    if (m_BonusDamageProgressGui)
        m_BonusDamageProgressGui->Setup(m_Localization, controller ? controller.As<WeaponControllerSniper>()
                                                                   : Engine::Ref<WeaponControllerSniper>());
    ConnectEvents();
    m_State = false;
    m_LastScale = 1;
    // Read before any kick has scaled the overlay; Step and Initialize both return to this value.
    if (m_ShootScaleParent) m_BaseScale = m_ShootScaleParent->transform().localScale();
    SizeScope();
}

// Widens the scope to 1.23 times its parent and fits the covers to it. Take a stretched rect 1000
// wide with a size delta of 0 and a square picture: x is 0 + 1230 - 1000 = 230 and h is 1230. A
// second run gives the same result, 230 + 1230 - 1230 = 230, because the parent width is worked
// out without the delta.
void SniperScopeGui::SizeScope() {
    if (!m_Scope || !m_TopOverlay || !m_BottomOverlay) return;
    Engine::RectTransform* rect = &m_Scope->rectTransform();
    const float w = rect->rect().width;
    const float x0 = rect->sizeDelta().x;
    const float parentWidth = w - x0;
    const Engine::Vector2 native = m_Scope->nativeSize();
    const float preferredWidth = native.x;
    const float preferredHeight = native.y;
    // A picture without a width counts as square, which avoids dividing by zero.
    const float aspect = preferredWidth > 0 ? preferredHeight / preferredWidth : 1;
    const float x = x0 + parentWidth * kScopeWidthFactor - w;
    const float h = parentWidth * kScopeWidthFactor * aspect;
    rect->SetSizeDelta({x, h});
    Engine::RectTransform& top = m_TopOverlay->rectTransform();
    // In the same example the covers reach 115 beyond their anchors on either side, as the scope
    // does, and start 615 from the middle, at its edge.
    top.SetOffsetMin({-x / 2, h / 2});
    top.SetOffsetMax({x / 2, x / 2});
    Engine::RectTransform& bottom = m_BottomOverlay->rectTransform();
    bottom.SetOffsetMin({-x / 2, -x / 2});
    bottom.SetOffsetMax({x / 2, -h / 2});
}

void SniperScopeGui::ConnectEvents() {
    if (m_ConnectedEvents || !m_PlayerController) return;
    const auto controller = m_PlayerController->weaponController();
    // Leaves m_ConnectedEvents false, so Initialize tries again at the next showing.
    if (!controller) return;
    m_PlayerWeapon = controller->playerWeapon();
    m_WeaponRenderer = m_PlayerWeapon ? m_PlayerWeapon->weaponRenderer() : Engine::Ref<WeaponRenderer>();
    if (m_WeaponRenderer) m_WeaponRenderer->SetSniperScope.Add(this, &SniperScopeGui::SetState);
    if (m_PlayerWeapon) m_PlayerWeapon->Fired.Add(this, &SniperScopeGui::OnShoot);
    m_ConnectedEvents = true;
}

void SniperScopeGui::DisconnectEvents() {
    // Uses the renderer and weapon saved by ConnectEvents, so the handlers come off the objects
    // they were added to, whatever the controller holds by now.
    if (m_WeaponRenderer) m_WeaponRenderer->SetSniperScope.Remove(this, &SniperScopeGui::SetState);
    if (m_PlayerWeapon) m_PlayerWeapon->Fired.Remove(this, &SniperScopeGui::OnShoot);
    m_ConnectedEvents = false;
}

void SniperScopeGui::BeforeDestroy() {
    DisconnectEvents();
    m_Tween.Kill();
}

void SniperScopeGui::Initialize() {
    if (!m_ConnectedEvents) ConnectEvents();
    // Must precede SetState, which only records the state while showing is denied.
    m_Allowed = true;
    SetState(m_State);
    if (m_BonusDamageProgressGui) m_BonusDamageProgressGui->Initialize();
    // Ends a kick cut short by hiding. Step touches the scale only while time remains, so the
    // resting scale is restored here by hand.
    m_ScaleDuration = 0;
    if (m_ShootScaleParent) m_ShootScaleParent->transform().SetLocalScale(m_BaseScale);
    // Hiding emptied the zoom factor; it is written back as it was.
    if (m_ZoomScale) m_ZoomScale->SetText(m_ZoomTextContent);
    // The only place that starts the watcher again after a last kill. With m_EffectSeen cleared,
    // an effect already playing counts as new at the next Step and denies the scope.
    m_Watching = true;
    m_EffectSeen = false;
}

void SniperScopeGui::SetState(bool state) {
    // Recorded even while denied, so that AllowShow can apply a change that came during an effect.
    m_State = state;
    if (!m_Allowed) return;
    if (auto effects = m_GameCamera ? m_GameCamera->effects() : Engine::Ref<CameraEffects>()) {
        // Asking for the present state first keeps a repeated call from starting the fish eye
        // transition again.
        if (state && !effects->fishEyeOn())
            effects->TurnOnFishEye(0.5f);
        else if (!state && effects->fishEyeOn())
            effects->TurnOffFishEye(0.1f);
    }
    if (m_Canvas) m_Canvas->SetEnabled(state);
    // The weapon camera is the reverse of the canvas: off while the scope shows, on otherwise.
    if (m_GameCamera) m_GameCamera->EnableWeaponCamera(!state);
}

void SniperScopeGui::AllowShow() {
    m_Allowed = true;
    SetState(m_State);
}

// Takes the scope down without going through SetState, which would overwrite m_State and lose what
// AllowShow has to restore. The fish eye goes with a duration of 0 here, not 0.1 as on a normal
// unscope.
void SniperScopeGui::DenyShow() {
    if (auto effects = m_GameCamera ? m_GameCamera->effects() : Engine::Ref<CameraEffects>())
        effects->TurnOffFishEye(0);
    if (m_Canvas) m_Canvas->SetEnabled(false);
    if (m_GameCamera) m_GameCamera->EnableWeaponCamera(true);
    m_Allowed = false;
}

// A shot during a kick starts it again at full strength; kicks do not add up.
void SniperScopeGui::OnShoot(WeaponBase* /*weapon*/, Engine::Vector3 /*position*/) { m_ScaleDuration = kKickSeconds; }

void SniperScopeGui::SetStunned(bool stunned, float duration) { SetLook(stunned, duration); }

void SniperScopeGui::SetLook(bool stunned, float duration) {
    if (m_Tween.IsActive()) m_Tween.Complete();
    if (!m_ObjectCanvasGroup) return;
    // A stun hides the scope through the group's alpha, while SetState and DenyShow use the
    // canvas, so the end of one does not undo the other.
    const float alpha = stunned ? 0.0f : 1.0f;
    if (duration <= 0)
        m_ObjectCanvasGroup->SetAlpha(alpha);
    else
        m_Tween = Engine::UiTweens::Fade(*m_ObjectCanvasGroup, alpha, duration);
}

void SniperScopeGui::BeforeHide() {
    if (m_Tween.IsActive()) m_Tween.Complete();
}

void SniperScopeGui::WriteZoom(float scale) {
    m_LastScale = scale;
    char buffer[32];
    // Keeps one decimal: 2.46 becomes x2.5.
    std::snprintf(buffer, sizeof buffer, "x%.1f", static_cast<double>(scale));
    m_ZoomTextContent = buffer;
    if (m_ZoomScale) m_ZoomScale->SetText(m_ZoomTextContent);
}

void SniperScopeGui::Update() { Step(Engine::Time::deltaTime()); }

void SniperScopeGui::Step(float dt) {
    const float scale = m_GameCamera ? m_GameCamera->GetZoomScale() : 1.0f;
    // Compares with the last written scale, so slow zooming adds up until it counts: after 1.0,
    // 1.04 writes nothing and 1.06 writes x1.1. The empty text forces the first write even at
    // scale 1.
    if (std::fabs(scale - m_LastScale) >= 0.05f || m_ZoomTextContent.empty()) WriteZoom(scale);
    if (m_ScaleDuration > 0 && m_ShootScaleParent) {
        m_ScaleDuration -= dt;
        // Falls from 1 to 0 over the kick: with 0.15 seconds left it is 0.5, which puts the
        // overlay at 1.25 times its resting size. The clamp makes the last step, where the time
        // drops below zero, land exactly on the resting scale.
        const float k = std::clamp(m_ScaleDuration / kKickSeconds, 0.0f, 1.0f);
        const Engine::Vector3 kicked{m_BaseScale.x * kKickScale, m_BaseScale.y * kKickScale, m_BaseScale.z};
        m_ShootScaleParent->transform().SetLocalScale(m_BaseScale + (kicked - m_BaseScale) * k);
    }
    WatchEffects();
}

bool SniperScopeGui::MainCameraHeldElsewhere() const {
    const auto& camera = m_GameCamera ? m_GameCamera->mainCamera() : Engine::Ref<Engine::SceneCamera>();
    // The main camera normally hangs under the game camera's transform; another parent means that
    // something else is holding it.
    return camera && camera->transform().parent() != &m_GameCamera->transform();
}

void SniperScopeGui::WatchEffects() {
    if (!m_Watching || !m_EffectManager) return;
    // A kill camera that has told the queue it is done still holds the view: the scope stays away meanwhile.
    const bool playing = static_cast<bool>(m_EffectManager->activeEffect()) || MainCameraHeldElsewhere();
    // m_EffectSeen marks the change, so DenyShow runs once when an effect begins and AllowShow
    // once when it has ended, not on every frame. This comes before the last-kill test, so a last
    // kill also takes the scope down before the watcher stops.
    if (playing && !m_EffectSeen) {
        m_EffectSeen = true;
        DenyShow();
    }
    if (playing && m_EffectManager->activeEffect().As<ILastKillEffect>()) {
        // The mission's last kill: the scope stays away for good, until the HUD is shown afresh.
        m_Watching = false;
    } else if (!playing && m_EffectSeen) {
        m_EffectSeen = false;
        AllowShow();
    }
}

}  // namespace Kelvo
