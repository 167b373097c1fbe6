/*
 * Drives the weapon section of the HUD from the player's current weapon. Initialize fetches the
 * weapon, shows its icon and buff badge and then connects to the fire setup's ammunition events
 * and the reload button; BeforeHide undoes those connections. The stun look and the tutorial
 * highlight run on separate tweens, m_Tween and m_HighlightTweenList, so stopping one leaves the
 * other alone. The bonus glow is switched on by OnBonusAmmoReceived and off by OnAmmoChange.
 */
#include "game/mission/hud/weapon/WeaponInfoGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/hud/HighlightRings.h"
#include "game/mission/hud/weapon/AmmoCounterGui.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/versus/ingame/PlayerVsPlayerInGameManager.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/start/ads/AdBuff.h"
#include "game/start/ads/AdsBuffManager.h"

namespace Kelvo {

KELVO_REGISTER(WeaponInfoGui);

namespace {
constexpr float kStunnedAlpha = 0.5f;
const char* const kNoReloadText = "oo";
}  // namespace

void WeaponInfoGui::Describe(Engine::Type<WeaponInfoGui>& type) {
    type.Name("Kelvo::WeaponInfoGui")
        .Base<Engine::Component>()
        .Field("m_ButtonCanvasGroup", &WeaponInfoGui::m_ButtonCanvasGroup)
        .Field("m_RectTransform", &WeaponInfoGui::m_RectTransform)
        .Field("m_WeaponIcon", &WeaponInfoGui::m_WeaponIcon)
        .Field("m_AmmoCounterGui", &WeaponInfoGui::m_AmmoCounterGui)
        .Field("m_ReloadButton", &WeaponInfoGui::m_ReloadButton)
        .Field("m_DamageBuffPart", &WeaponInfoGui::m_DamageBuffPart)
        .Field("m_DamageBuff", &WeaponInfoGui::m_DamageBuff)
        .Field("m_ReloadBuffPart", &WeaponInfoGui::m_ReloadBuffPart)
        .Field("m_ReloadBuff", &WeaponInfoGui::m_ReloadBuff)
        .Field("m_HighlightAlphaCurve", &WeaponInfoGui::m_HighlightAlphaCurve)
        .Field("m_InnerHighlightAlphaCurve", &WeaponInfoGui::m_InnerHighlightAlphaCurve)
        .Field("m_OuterHighlightAlphaCurve", &WeaponInfoGui::m_OuterHighlightAlphaCurve)
        .Field("m_AnimationBorderInner", &WeaponInfoGui::m_AnimationBorderInner)
        .Field("m_AnimationBorderMiddle", &WeaponInfoGui::m_AnimationBorderMiddle)
        .Field("m_AnimationBorderOuter", &WeaponInfoGui::m_AnimationBorderOuter)
        .Field("m_BonusAmmoGlow", &WeaponInfoGui::m_BonusAmmoGlow)
        .Field("m_TutorialWeaponGlow", &WeaponInfoGui::m_TutorialWeaponGlow);
}

void WeaponInfoGui::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                              Engine::Ref<PlayerController> playerController,
                              Engine::Ref<MissionManager> missionManager, Engine::Ref<AdsBuffManager> adsBuffManager,
                              Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerInGameManager>> versusMatch) {
    m_VersusMatch = std::move(versusMatch.value);
    m_SoundsManager = std::move(soundsManager);
    m_PlayerController = std::move(playerController);
    m_MissionManager = std::move(missionManager);
    m_AdsBuffManager = std::move(adsBuffManager);
}

float WeaponInfoGui::lookAlpha() const { return m_ButtonCanvasGroup ? m_ButtonCanvasGroup->alpha() : 1.0f; }

bool WeaponInfoGui::reloadTakesTaps() const { return m_ReloadButton && m_ReloadButton->enabled(); }

void WeaponInfoGui::FirstInitialize() {
    // The glow's own alpha is the state that bonusRoundsShown reads, so it has to start
    // transparent.
    if (m_BonusAmmoGlow) m_BonusAmmoGlow->SetColor(KelvoColors::transparent());
}

// The weapon has to be fetched before Connect runs, since Connect takes the fire setup from
// m_PlayerWeapon.
void WeaponInfoGui::Initialize() {
    auto controller = m_PlayerController ? m_PlayerController->weaponController() : Engine::Ref<WeaponController>();
    m_PlayerWeapon = controller ? controller->GetWeapon() : Engine::Ref<PlayerWeapon>();
    if (m_PlayerWeapon && m_PlayerWeapon->weaponItem && m_WeaponIcon) {
        // The icon keeps the box the layout gives it: at its own size, a tall icon (the sniper's bullet) ran
        // over the ammunition count below it.
        m_WeaponIcon->SetSprite(m_PlayerWeapon->weaponItem->weaponTypeIcon());
    }
    ShowBuff();
    m_IsInPvPMission = m_MissionManager && m_MissionManager->selectedMission().As<PlayerVsPlayerMission>();
    // A repeated Initialize without a BeforeHide between would otherwise add the handlers twice.
    if (!m_ConnectedEvents) Connect();
}

void WeaponInfoGui::ShowBuff() {
    auto buff = m_AdsBuffManager ? m_AdsBuffManager->buff() : Engine::Ref<AdBuff>();
    auto damage = buff.As<AdBuffDamage>();
    const bool noReload = static_cast<bool>(buff.As<AdBuffNoReload>());
    // Both parts are set on every call, on or off, so a badge left from an earlier buff disappears
    // when that buff is gone.
    if (m_DamageBuffPart) m_DamageBuffPart->SetActive(static_cast<bool>(damage));
    if (m_ReloadBuffPart) m_ReloadBuffPart->SetActive(noReload);
    if (damage && m_DamageBuff)
        m_DamageBuff->SetText(Tarnwick::Core::NumberFormatting::FormatPercentSigned(damage->bonusDamage()));
    if (noReload && m_ReloadBuff) m_ReloadBuff->SetText(kNoReloadText);
}

// Returns with m_ConnectedEvents still false when there is no weapon or fire setup yet, so the
// next Initialize tries again.
void WeaponInfoGui::Connect() {
    if (!m_PlayerWeapon) return;
    auto setup = m_PlayerWeapon->fireSetup();
    if (!setup) return;
    // The counter makes its own subscriptions to the same setup, and BeforeHide has it drop them
    // through UnhookEvents.
    if (m_AmmoCounterGui) m_AmmoCounterGui->Initialize(setup);
    setup->AmmoChanged.Add(this, &WeaponInfoGui::OnAmmoChange);
    setup->BonusAmmoReceived.Add(this, &WeaponInfoGui::OnBonusAmmoReceived);
    if (m_ReloadButton) m_ReloadButton->Clicked.Add(this, &WeaponInfoGui::OnReloadClicked);
    m_ConnectedEvents = true;
}

// Mirrors Connect and clears the flag, so the call from OnDestroy does nothing if the section was
// already hidden.
void WeaponInfoGui::BeforeHide() {
    if (!m_ConnectedEvents) return;
    if (m_PlayerWeapon)
        if (auto setup = m_PlayerWeapon->fireSetup()) {
            setup->AmmoChanged.Remove(this, &WeaponInfoGui::OnAmmoChange);
            setup->BonusAmmoReceived.Remove(this, &WeaponInfoGui::OnBonusAmmoReceived);
        }
    if (m_ReloadButton) m_ReloadButton->Clicked.Remove(this, &WeaponInfoGui::OnReloadClicked);
    if (m_AmmoCounterGui) m_AmmoCounterGui->UnhookEvents();
    m_ConnectedEvents = false;
}

void WeaponInfoGui::OnDestroy() {
    BeforeHide();
    // The highlight's sound callback captures this, so its tweens must not outlive the component.
    StopHighlightTweenAnimations();
    m_Tween.Kill();
}

void WeaponInfoGui::ActivateReloadClickOption(bool active) {
    // Switches the button's whole object, whereas SetStunned only changes whether the button is
    // enabled; neither setting overwrites the other.
    if (m_ReloadButton) m_ReloadButton->gameObject().SetActive(active);
}

void WeaponInfoGui::OnReloadClicked() {
    // A versus match's reload taps wait for its start, as its shots do.
    if (!m_PlayerWeapon || (m_IsInPvPMission && (!m_VersusMatch || !m_VersusMatch->isMatchRunning()))) return;
    // The reload runs on as its own task; the click handler does not wait for it.
    m_PlayerWeapon->ReloadNow().Forget();
}

// The button stops or resumes taking taps at once, while the look may take the given duration to
// follow.
void WeaponInfoGui::SetStunned(bool stunned, float duration) {
    if (m_ReloadButton) m_ReloadButton->SetEnabled(!stunned);
    SetLook(stunned, duration);
}

void WeaponInfoGui::SetLook(bool stunned, float duration) {
    // An earlier fade has to end first, or it would go on writing alpha against the new one.
    StopStunTween();
    if (!m_ButtonCanvasGroup) return;
    const float alpha = stunned ? kStunnedAlpha : 1.0f;
    // A duration of zero or less sets the alpha directly: SetLook(true, 0) gives 0.5 at once,
    // while SetLook(true, 0.2f) fades there over 0.2 seconds.
    if (duration <= 0)
        m_ButtonCanvasGroup->SetAlpha(alpha);
    else
        m_Tween = Engine::UiTweens::Fade(*m_ButtonCanvasGroup, alpha, duration);
}

void WeaponInfoGui::StopStunTween() {
    // Completing takes the fade to its end value; killing it would leave the section at some alpha
    // between 0.5 and 1.
    if (m_Tween.IsActive()) m_Tween.Complete();
    m_Tween = {};
}

void WeaponInfoGui::OnAmmoChange(int32_t current, int32_t /*max*/) {
    auto setup = m_PlayerWeapon ? m_PlayerWeapon->fireSetup() : Engine::Ref<WeaponFireSetup>();
    if (!setup || setup->unlimitedAmmo) return;
    // Only ever clears the glow. With a magazine of 30, a drop from 32 to 31 leaves it as it is,
    // and reaching 30 clears it.
    if (current <= setup->magazineSize && m_BonusAmmoGlow) m_BonusAmmoGlow->SetColor(KelvoColors::transparent());
}

void WeaponInfoGui::OnBonusAmmoReceived(int32_t currentAmmo, int32_t /*ammoBonus*/) {
    auto setup = m_PlayerWeapon ? m_PlayerWeapon->fireSetup() : Engine::Ref<WeaponFireSetup>();
    if (!setup || currentAmmo <= setup->magazineSize || !m_BonusAmmoGlow) return;
    // Uses the same limits as AmmoCounterGui::GetColorType, so glow and count agree: with a
    // magazine of 30 and a bonus of 5, 36 glows green and 31 to 35 azure. The two have to be
    // changed together.
    m_BonusAmmoGlow->SetColor(currentAmmo > setup->magazineSize + setup->successReloadAmmoBonus
                                  ? KelvoColors::green()
                                  : KelvoColors::azureGlow());
}

bool WeaponInfoGui::bonusRoundsShown() const { return m_BonusAmmoGlow && m_BonusAmmoGlow->color().a > 0; }

void WeaponInfoGui::StartHighlightAnimation() {
    // Ends a running pulse or fade-out first, so two sets of tweens never drive the same rings.
    StopHighlightTweenAnimations();
    // Pulse takes the rings by dereferencing them, so the highlight needs all three.
    if (!m_AnimationBorderInner || !m_AnimationBorderMiddle || !m_AnimationBorderOuter) return;
    HighlightRings::Pulse(
        *m_AnimationBorderInner, *m_AnimationBorderMiddle, *m_AnimationBorderOuter, m_InnerHighlightAlphaCurve,
        m_HighlightAlphaCurve, m_OuterHighlightAlphaCurve, [this] { PlayGlowSound(); }, m_HighlightTweenList);
}

void WeaponInfoGui::StopHighlightAnimation() {
    StopHighlightTweenAnimations();
    // The fades go into the same list as the pulse, so a StartHighlightAnimation within these 0.4
    // seconds cancels them. Each ring is checked by itself here, so a missing one does not keep
    // the others from fading.
    for (auto* ring : {&m_AnimationBorderInner, &m_AnimationBorderMiddle, &m_AnimationBorderOuter})
        if (*ring) m_HighlightTweenList.push_back(Engine::UiTweens::Fade(**ring, 0, 0.4f));
}

void WeaponInfoGui::StopHighlightTweenAnimations() {
    // Killing leaves the rings at whatever alpha they had reached, which is why
    // StopHighlightAnimation fades them out afterwards.
    for (auto& tween : m_HighlightTweenList) tween.Kill();
    m_HighlightTweenList.clear();
}

void WeaponInfoGui::PlayGlowSound() {
    if (m_SoundsManager && m_TutorialWeaponGlow) m_SoundsManager->PlayMenuSound(m_TutorialWeaponGlow);
}

}  // namespace Kelvo
