/*
 * Chooses the crosshair drawing for the held weapon and drives it from weapon events. Initialize
 * picks the drawing and subscribes to the weapon controller and the weapon's fire setup; from then
 * on ammo reports spread the drawing, the fire indicator shows or hides its parent, and Update
 * lets it settle. BeforeHide undoes the subscriptions, and m_ConnectedEvents pairs the two so that
 * neither acts twice. A stun fades the canvas group separately, without touching the indicator's
 * state.
 */
#include "game/mission/hud/crosshair/FakeCrosshairGui.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/gui/windows/GUIWindow.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/hud/crosshair/FakeCrosshairGuiRecord.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/items/weapons/WeaponDefinition.h"

namespace Kelvo {

KELVO_REGISTER(FakeCrosshairGui);

void FakeCrosshairGui::CrosshairWeaponTypeHolder::Describe(Engine::Type<CrosshairWeaponTypeHolder>& type) {
    type.Name("Kelvo::FakeCrosshairGui::CrosshairWeaponTypeHolder")
        .Field("weaponType", &CrosshairWeaponTypeHolder::weaponType)
        .Field("fakeCrosshair", &CrosshairWeaponTypeHolder::fakeCrosshair);
}

void FakeCrosshairGui::Describe(Engine::Type<FakeCrosshairGui>& type) {
    type.Name("Kelvo::FakeCrosshairGui")
        .Base<Engine::Component>()
        .Field("m_Parent", &FakeCrosshairGui::m_Parent)
        .Field("m_ObjectCanvasGroup", &FakeCrosshairGui::m_ObjectCanvasGroup)
        .Field("m_Crosshairs", &FakeCrosshairGui::m_Crosshairs)
        .Field("m_SecondaryCrosshair", &FakeCrosshairGui::m_SecondaryCrosshair);
}

void FakeCrosshairGui::Construct(Engine::Ref<PlayerController> playerController) {
    m_PlayerController = std::move(playerController);
}

void FakeCrosshairGui::FirstInitialize() {
    if (m_PlayerController) m_WeaponController = m_PlayerController->weaponController();
}

void FakeCrosshairGui::Initialize() {
    if (!m_WeaponController && m_PlayerController) m_WeaponController = m_PlayerController->weaponController();
    auto weapon = m_WeaponController ? m_WeaponController->GetWeapon() : Engine::Ref<PlayerWeapon>();
    WeaponType weaponType = WeaponType::None;
    if (weapon && weapon->weaponItem && weapon->weaponItem->weaponDefinition())
        weaponType = weapon->weaponItem->weaponDefinition()->weaponType;
    m_ActiveCrossHair = GetCrossHair(weaponType);
    for (const auto& holder : m_Crosshairs)
        if (holder.fakeCrosshair)
            holder.fakeCrosshair->gameObject().SetActive(holder.fakeCrosshair == m_ActiveCrossHair);
    // Without a weapon nothing is connected and the flag stays false, so the next Initialize tries
    // again.
    if (!m_ConnectedEvents && m_WeaponController && weapon) {
        m_WeaponController->ChangeFireIndicatorState.Add(this, &FakeCrosshairGui::SetFireIndicator);
        // Kept so that BeforeHide unsubscribes from this same setup even if the player holds
        // another weapon by then.
        m_WeaponFireSetup = weapon->fireSetup();
        if (m_WeaponFireSetup) m_WeaponFireSetup->AmmoChanged.Add(this, &FakeCrosshairGui::OnAmmoChanged);
        m_ConnectedEvents = true;
    }
    // Applies the present state at once rather than waiting for the next event. The drawing must
    // be chosen by now, because switching the indicator on also shrinks it.
    SetFireIndicator(m_WeaponController && m_WeaponController->fireIndicatorState());
    if (m_ActiveCrossHair) m_ActiveCrossHair->SetCrosshairColor(KelvoColors::white());
    if (auto window = GetComponentInParent<Tarnwick::Core::GUIWindow>())
        m_WindowRect = Engine::RectTransform::Of(window->gameObject());
    if (m_SecondaryCrosshair) m_SecondaryCrosshair->gameObject().SetActive(SecondaryCrosshairEnabled());
}

// Also runs on destruction, possibly after a hide; the second call then finds nothing left to
// disconnect.
void FakeCrosshairGui::BeforeHide() {
    if (m_Tween.IsActive()) m_Tween.Complete();
    if (m_ConnectedEvents) {
        if (m_WeaponController)
            m_WeaponController->ChangeFireIndicatorState.Remove(this, &FakeCrosshairGui::SetFireIndicator);
        if (m_WeaponFireSetup) m_WeaponFireSetup->AmmoChanged.Remove(this, &FakeCrosshairGui::OnAmmoChanged);
        m_WeaponFireSetup = {};
        m_ConnectedEvents = false;
    }
    if (m_SecondaryCrosshair) m_SecondaryCrosshair->gameObject().SetActive(false);
}

Engine::Ref<FakeCrosshairGuiRecord> FakeCrosshairGui::GetCrossHair(WeaponType weaponType) const {
    // Weapon types are compared as bit masks, so one holder can serve several: a mask of 6 matches
    // both type 2 and type 4. The first match wins, which makes the list order matter.
    for (const auto& holder : m_Crosshairs)
        if ((static_cast<int32_t>(holder.weaponType) & static_cast<int32_t>(weaponType)) != 0)
            return holder.fakeCrosshair;
    return m_Crosshairs.empty() ? Engine::Ref<FakeCrosshairGuiRecord>() : m_Crosshairs.front().fakeCrosshair;
}

void FakeCrosshairGui::SetLook(bool stunned, float duration) {
    // A fade in progress is jumped to its end first, so that two tweens do not pull at the same
    // alpha.
    if (m_Tween.IsActive()) m_Tween.Complete();
    m_Tween = {};
    if (!m_ObjectCanvasGroup) return;
    const float alpha = stunned ? 0.0f : 1.0f;
    if (duration <= 0)
        m_ObjectCanvasGroup->SetAlpha(alpha);
    else
        m_Tween = Engine::UiTweens::Fade(*m_ObjectCanvasGroup, alpha, duration);
}

void FakeCrosshairGui::Update() {
    if (m_ActiveCrossHair) m_ActiveCrossHair->UpdateCrosshair();
}

void FakeCrosshairGui::OnAmmoChanged(int32_t currentAmmo, int32_t magazineSize) {
    // A full magazine is a finished reload, not a shot; an unlimited magazine never drops, so every report is one.
    const bool unlimited = m_WeaponFireSetup && m_WeaponFireSetup->unlimitedAmmo;
    if (currentAmmo == magazineSize && !unlimited) return;
    if (m_ActiveCrossHair) m_ActiveCrossHair->IncreaseCrosshair();
}

void FakeCrosshairGui::SetFireIndicator(bool state) {
    const float now = static_cast<float>(Engine::Time::time());
    if (!state) {
        m_InactiveTime = now;
    } else if (m_InactiveTime >= 0 && m_ActiveCrossHair) {
        // Makes up for the time since the indicator last went off: off at 10 s and on at 12.5 s
        // shrinks the drawing by 2.5 s worth, before the parent is shown. The starting value of -1
        // means it has not gone off yet.
        m_ActiveCrossHair->DecreaseCrosshair(now - m_InactiveTime);
        m_ActiveCrossHair->UpdateGui();
    }
    if (m_Parent) m_Parent->SetActive(state);
}

bool FakeCrosshairGui::SecondaryCrosshairEnabled() const {
    auto weapon = m_WeaponController ? m_WeaponController->GetWeapon() : Engine::Ref<PlayerWeapon>();
    return weapon && weapon->secondaryCrosshairEnabled();
}

void FakeCrosshairGui::UpdateSecondaryCrosshairPosition(GameCamera& camera,
                                                        const Engine::Vector3& rotationSpringChange) {
    if (!SecondaryCrosshairEnabled() || !m_SecondaryCrosshair || !m_WindowRect || !camera.mainCamera()) return;
    Engine::Transform& view = camera.transform();
    const Engine::Vector3 angles = view.localEulerAngles();
    // Turns the view for a moment to where it would point without the spring, and takes the point
    // one unit ahead through its centre.
    view.SetLocalEulerAngles(angles - rotationSpringChange);
    const Engine::Vector3 point = camera.mainCamera()->ViewportToWorldPoint({0.5f, 0.5f, 1});
    // The view has to be turned back before projecting, or the point would simply land in the
    // centre again.
    view.SetLocalEulerAngles(angles);
    const Engine::Vector3 viewport = camera.mainCamera()->WorldToViewportPoint(point);
    const Engine::Vector2 size = m_WindowRect->size();
    // Viewport 0 to 1 becomes an offset from the window's centre: 0.75 across a width of 1920
    // gives (1.5 - 1) * 1920 / 2 = 480.
    m_SecondaryCrosshair->SetAnchoredPosition({(2 * viewport.x - 1) * size.x / 2, (2 * viewport.y - 1) * size.y / 2});
}

}  // namespace Kelvo
