/*
 * Ties the mission's HUD widgets and canvas groups into one screen. The screen's life-cycle calls
 * are handed on to the widgets, each behind a null test, so a HUD that lacks a widget still works;
 * not every widget takes part in every stage. Initialize reads the mission's kind and the player's
 * settings, which decide the buttons shown, the meaning of the back action and the side the corner
 * widgets sit on. The remaining methods forward looks and highlights to widgets, or switch and
 * fade whole sections, where a section's active flag tells whether it still needs a fade-in.
 */
#include "game/mission/hud/Hud.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/settings/GameSettingsDialog.h"
#include "game/mission/hud/abilities/AbilitiesInfoGui.h"
#include "game/mission/hud/arena/ArenaGui.h"
#include "game/mission/hud/arena/ArenaReadyButtonGui.h"
#include "game/mission/hud/autoplay/AutoplayGui.h"
#include "game/mission/hud/autoplay/AutoplayTakeoverIndicatorGui.h"
#include "game/mission/hud/badges/BadgesGui.h"
#include "game/mission/hud/chainkill/ChainKillGui.h"
#include "game/mission/hud/challenges/ChallengesHudGui.h"
#include "game/mission/hud/crosshair/FakeCrosshairGui.h"
#include "game/mission/hud/health/MissionHealthBarGui.h"
#include "game/mission/hud/hitmarks/HitmarkGui.h"
#include "game/mission/hud/indicators/CollectableKillIndicatorsGui.h"
#include "game/mission/hud/overlays/ScratchIndicationGui.h"
#include "game/mission/hud/overlays/StunnedGui.h"
#include "game/mission/hud/overlays/VignetteEffectGui.h"
#include "game/mission/hud/progress/MissionProgressGui.h"
#include "game/mission/hud/reloading/ReloadingMinigameGui.h"
#include "game/mission/hud/weapon/WeaponInfoGui.h"
#include "game/mission/hud/zoom/SniperScopeGui.h"
#include "game/mission/hud/zoom/ZoomButtonGui.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/MissionTypesManager.h"
#include "game/mission/runtime/PauseManager.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/tutorial/TutorialMission.h"
#include "game/modes/versus/ingame/PlayerVsPlayerInGameManager.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/start/ads/AdsBuffManager.h"
#include "game/start/missionrun/KelvoGameManager.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(Hud);

namespace {
// In seconds; shared by every section fade in this file that goes through the helpers at its end.
constexpr float kSectionFadeSeconds = 0.2f;

/// One corner widget's place for the right hand: its corner, x and the side it grows from; the left hand takes the
/// other corner, -x and the other side, so that a widget wider than its offset stays on the screen.
struct HandedPlace {
    // Horizontal anchor as a fraction of the parent's width: 0 is the left edge, 1 the right edge.
    float rightHandedCorner;
    // Offset from that corner; a negative value moves the widget left, which is inwards from the
    // right edge.
    float rightHandedX;
    // 0 puts the widget's left edge on the offset, 0.5 its centre, 1 its right edge.
    float rightHandedPivotX;
};

// Mirrors the place for the left hand. {0, 84, 0} becomes corner 1, x -84 and pivot 1: the
// widget's right edge then sits 84 units in from the right side. The results come from the given
// place and not from the present one, so repeated calls do not drift. The vertical pivot and
// position are kept.
void PlaceForHand(Engine::RectTransform* rect, HandedPlace place, bool leftHand) {
    if (!rect) return;
    const float corner = leftHand ? 1 - place.rightHandedCorner : place.rightHandedCorner;
    // Both anchors are the same point on the bottom edge, so the widget does not stretch with its
    // parent.
    rect->SetAnchors({corner, 0}, {corner, 0});
    rect->SetPivot({leftHand ? 1 - place.rightHandedPivotX : place.rightHandedPivotX, rect->pivot().y});
    rect->SetAnchoredPosition({leftHand ? -place.rightHandedX : place.rightHandedX, rect->anchoredPosition().y});
}
}  // namespace

// Binds the canvas groups, widgets and buttons to names. The managers and the dialog are missing
// here because Construct supplies them.
void Hud::Describe(Engine::Type<Hud>& type) {
    type.Name("Kelvo::Hud")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_HudCanvas", &Hud::m_HudCanvas)
        .Field("m_SniperScopeCanvasGroup", &Hud::m_SniperScopeCanvasGroup)
        .Field("m_AutoplayCanvasGroup", &Hud::m_AutoplayCanvasGroup)
        .Field("m_AutoplayTakeoverGroup", &Hud::m_AutoplayTakeoverGroup)
        .Field("m_MissionCanvasGroup", &Hud::m_MissionCanvasGroup)
        .Field("m_EnemiesLeftCanvasGroup", &Hud::m_EnemiesLeftCanvasGroup)
        .Field("m_MultiplayerPresenterGuiCanvasGroup", &Hud::m_MultiplayerPresenterGuiCanvasGroup)
        .Field("m_ChallengesGuiCanvasGroup", &Hud::m_ChallengesGuiCanvasGroup)
        .Field("m_BadgesCanvasGroup", &Hud::m_BadgesCanvasGroup)
        .Field("m_ChainKillCanvasGroup", &Hud::m_ChainKillCanvasGroup)
        .Field("m_ReloadingCanvasGroup", &Hud::m_ReloadingCanvasGroup)
        .Field("m_StunnedCanvasGroup", &Hud::m_StunnedCanvasGroup)
        .Field("m_WeaponCanvasGroup", &Hud::m_WeaponCanvasGroup)
        .Field("m_PlayerHealthCanvasGroup", &Hud::m_PlayerHealthCanvasGroup)
        .Field("m_AbilitySectionCanvasGroup", &Hud::m_AbilitySectionCanvasGroup)
        .Field("m_ZoomCanvasGroup", &Hud::m_ZoomCanvasGroup)
        .Field("m_BloodEffectCanvasGroup", &Hud::m_BloodEffectCanvasGroup)
        .Field("m_DamageIndicationCanvasGroup", &Hud::m_DamageIndicationCanvasGroup)
        .Field("m_ScratchIndicationCanvasGroup", &Hud::m_ScratchIndicationCanvasGroup)
        .Field("m_PauseCanvasGroup", &Hud::m_PauseCanvasGroup)
        .Field("m_ClassicCrosshairCanvasGroup", &Hud::m_ClassicCrosshairCanvasGroup)
        .Field("m_HitmarksCanvasGroup", &Hud::m_HitmarksCanvasGroup)
        .Field("m_ArenaCanvasGroup", &Hud::m_ArenaCanvasGroup)
        .Field("m_MultiplayerGuiCanvasGroup", &Hud::m_MultiplayerGuiCanvasGroup)
        .Field("m_ArenaReadyCanvasGroup", &Hud::m_ArenaReadyCanvasGroup)
        .Field("m_AlienIndicatorsCanvasGroup", &Hud::m_AlienIndicatorsCanvasGroup)
        .Field("m_MissionProgress", &Hud::m_MissionProgress)
        .Field("m_CrosshairGui", &Hud::m_CrosshairGui)
        .Field("m_StunnedGui", &Hud::m_StunnedGui)
        .Field("m_HealthBarProgress", &Hud::m_HealthBarProgress)
        .Field("m_WeaponInfoGui", &Hud::m_WeaponInfoGui)
        .Field("m_AbilitiesInfoGui", &Hud::m_AbilitiesInfoGui)
        .Field("m_ScratchIndicationGui", &Hud::m_ScratchIndicationGui)
        .Field("m_VignetteEffectGui", &Hud::m_VignetteEffectGui)
        .Field("m_ZoomButtonGui", &Hud::m_ZoomButtonGui)
        .Field("m_AutoplayGui", &Hud::m_AutoplayGui)
        .Field("m_AutoplayTakeoverIndicatorGui", &Hud::m_AutoplayTakeoverIndicatorGui)
        .Field("m_SniperScopeGui", &Hud::m_SniperScopeGui)
        .Field("m_ReloadingMinigameGui", &Hud::m_ReloadingMinigameGui)
        .Field("m_ChallengesHudGui", &Hud::m_ChallengesHudGui)
        .Field("m_BadgeGui", &Hud::m_BadgeGui)
        .Field("m_ChainKillGui", &Hud::m_ChainKillGui)
        .Field("m_HitmarkGui", &Hud::m_HitmarkGui)
        .Field("m_CollectableKillIndicatorsGui", &Hud::m_CollectableKillIndicatorsGui)
        .Field("m_ArenaGui", &Hud::m_ArenaGui)
        .Field("m_ArenaReadyButtonGui", &Hud::m_ArenaReadyButtonGui)
        .Field("m_PauseButton", &Hud::m_PauseButton)
        .Field("m_SettingsButton", &Hud::m_SettingsButton)
        .Field("m_RecoverHintButton", &Hud::m_RecoverHintButton)
        .Field("m_RecoverHint", &Hud::m_RecoverHint);
}

// The settings dialog may be null; the settings button and the back action in a versus match then
// do nothing.
void Hud::Construct(Engine::Ref<PauseManager> pauseManager, Engine::Ref<SettingsManager> settingsManager,
                    Engine::Ref<KelvoGameManager> kelvoGameManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                    Engine::Optional<Engine::Ref<GameSettingsDialog>> settingsDialog) {
    m_PauseManager = std::move(pauseManager);
    m_SettingsManager = std::move(settingsManager);
    m_KelvoGameManager = std::move(kelvoGameManager);
    m_GuiModule = std::move(guiModule);
    m_SettingsDialog = std::move(settingsDialog.value);
}

// Adds the button handlers and gives the widgets their first set-up. Each handler added here is
// removed in OnDestroy, so a new button needs a line in both places.
void Hud::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_SniperScopeGui) m_SniperScopeGui->FirstInitialize();
    if (m_PauseButton) m_PauseButton->Clicked.Add(this, &Hud::OnPauseClicked);
    if (m_SettingsButton) m_SettingsButton->Clicked.Add(this, &Hud::OnSettingsClicked);
    if (m_RecoverHintButton) m_RecoverHintButton->Clicked.Add(this, &Hud::OnRecoverClicked);
    if (m_MissionProgress) m_MissionProgress->FirstInitialize();
    if (m_ChallengesHudGui) m_ChallengesHudGui->FirstInitialize();
    if (m_BadgeGui) m_BadgeGui->FirstInitialize();
    if (m_ChainKillGui) m_ChainKillGui->FirstInitialize();
    if (m_ReloadingMinigameGui) m_ReloadingMinigameGui->FirstInitialize();
    if (m_CrosshairGui) m_CrosshairGui->FirstInitialize();
    if (m_ArenaGui) m_ArenaGui->FirstInitialize();
    // This widget is handed the HUD itself, unlike the others, which are set up without it.
    if (m_StunnedGui) m_StunnedGui->FirstInitialize(Engine::Ref<Hud>(this));
    if (m_AutoplayTakeoverIndicatorGui) m_AutoplayTakeoverIndicatorGui->FirstInitialize();
    if (m_HealthBarProgress) m_HealthBarProgress->FirstInitialize();
    if (m_WeaponInfoGui) m_WeaponInfoGui->FirstInitialize();
    if (m_ZoomButtonGui) m_ZoomButtonGui->FirstInitialize();
    if (m_ArenaReadyButtonGui) m_ArenaReadyButtonGui->FirstInitialize();
    if (m_ScratchIndicationGui) m_ScratchIndicationGui->FirstInitialize();
    if (m_VignetteEffectGui) m_VignetteEffectGui->FirstInitialize();
    if (m_AutoplayGui) m_AutoplayGui->FirstInitialize();
}

// Reads the mission anew on each call, so the flags and buttons follow the mission that is current
// at that time.
void Hud::Initialize() {
    GUIScreen::Initialize();
    if (m_SniperScopeGui) m_SniperScopeGui->Initialize();
    // The cast serves as a type test. With no game manager the flag is false and the HUD is laid
    // out as for an ordinary mission.
    m_IsTutorialMission = m_KelvoGameManager && m_KelvoGameManager->mission().As<TutorialMission>();
    if (m_AutoplayGui) m_AutoplayGui->Initialize();
    if (m_MissionProgress) m_MissionProgress->Initialize();
    // The opponent plays on in a versus match: it shows the settings in place of a pause.
    m_IsVersusMission = m_KelvoGameManager && m_KelvoGameManager->mission().As<PlayerVsPlayerMission>();
    // Exactly one of the two buttons is active, and OnBack uses the same flag, so the back action
    // does what the visible button does.
    if (m_PauseButton) m_PauseButton->gameObject().SetActive(!m_IsVersusMission);
    if (m_SettingsButton) m_SettingsButton->gameObject().SetActive(m_IsVersusMission);
    if (m_RecoverHint) m_RecoverHint->SetActive(m_IsTutorialMission);
    if (m_ChallengesHudGui) m_ChallengesHudGui->Initialize();
    if (m_BadgeGui) m_BadgeGui->Initialize();
    if (m_ChainKillGui) m_ChainKillGui->Initialize();
    if (m_ReloadingMinigameGui) m_ReloadingMinigameGui->Initialize();
    if (m_CrosshairGui) m_CrosshairGui->Initialize();
    if (m_ArenaGui) m_ArenaGui->Initialize();
    if (m_StunnedGui) m_StunnedGui->Initialize();
    if (m_AutoplayTakeoverIndicatorGui) m_AutoplayTakeoverIndicatorGui->Initialize();
    if (m_HealthBarProgress) m_HealthBarProgress->Initialize();
    if (m_AbilitiesInfoGui) m_AbilitiesInfoGui->Initialize();
    if (m_WeaponInfoGui) m_WeaponInfoGui->Initialize();
    if (m_ZoomButtonGui) m_ZoomButtonGui->Initialize();
    if (m_ArenaReadyButtonGui) m_ArenaReadyButtonGui->Initialize();
    if (m_VignetteEffectGui) m_VignetteEffectGui->Initialize();
    LayOutHands();
}

// Missing settings count as right-handed. As Initialize calls this, a changed hand setting shows
// at the next Initialize.
void Hud::LayOutHands() {
    const bool leftHand = m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->isLeftHand();
    // Health and weapon sit at the left for the right hand, with their left edges 84 and 127 units
    // in. For the left hand their right edges take the same distances from the right side.
    if (m_HealthBarProgress) PlaceForHand(m_HealthBarProgress->rectTransform().get(), {0, 84, 0}, leftHand);
    if (m_WeaponInfoGui) PlaceForHand(m_WeaponInfoGui->rectTransform().get(), {0, 127, 0}, leftHand);
    // The zoom button takes the opposite side from the two above: its centre is 99 units in from
    // the right for the right hand, and from the left for the left hand. A pivot of 0.5 mirrors to
    // itself.
    if (m_ZoomButtonGui) PlaceForHand(m_ZoomButtonGui->rectTransform().get(), {1, -99, 0.5f}, leftHand);
}

// Gives the widgets a chance to wind down while the HUD is being hidden. This is separate from
// OnDestroy, as button handlers stay in place here.
void Hud::OnDisable() {
    GUIScreen::OnDisable();
    if (m_AutoplayGui) m_AutoplayGui->BeforeHide();
    if (m_MissionProgress) m_MissionProgress->BeforeHide();
    if (m_ChallengesHudGui) m_ChallengesHudGui->BeforeHide();
    if (m_CrosshairGui) m_CrosshairGui->BeforeHide();
    if (m_ChainKillGui) m_ChainKillGui->BeforeHide();
    if (m_StunnedGui) m_StunnedGui->BeforeHide();
    if (m_AutoplayTakeoverIndicatorGui) m_AutoplayTakeoverIndicatorGui->BeforeHide();
    if (m_AbilitiesInfoGui) m_AbilitiesInfoGui->BeforeHide();
    if (m_WeaponInfoGui) m_WeaponInfoGui->BeforeHide();
    if (m_ZoomButtonGui) m_ZoomButtonGui->BeforeHide();
    if (m_ArenaReadyButtonGui) m_ArenaReadyButtonGui->BeforeHide();
    if (m_VignetteEffectGui) m_VignetteEffectGui->BeforeHide();
    // The scope completes its stunned fade as the HUD goes, so that no fade outlives the screen it draws on.
    if (m_SniperScopeGui) m_SniperScopeGui->BeforeHide();
}

// The handlers go first, so that no click can reach this screen once its widgets are being taken
// down.
void Hud::OnDestroy() {
    GUIScreen::OnDestroy();
    if (m_PauseButton) m_PauseButton->Clicked.Remove(this, &Hud::OnPauseClicked);
    if (m_SettingsButton) m_SettingsButton->Clicked.Remove(this, &Hud::OnSettingsClicked);
    if (m_RecoverHintButton) m_RecoverHintButton->Clicked.Remove(this, &Hud::OnRecoverClicked);
    if (m_SniperScopeGui) m_SniperScopeGui->BeforeDestroy();
    if (m_ChallengesHudGui) m_ChallengesHudGui->BeforeDestroy();
    if (m_MissionProgress) m_MissionProgress->BeforeDestroy();
    if (m_BadgeGui) m_BadgeGui->BeforeDestroy();
    if (m_ReloadingMinigameGui) m_ReloadingMinigameGui->BeforeDestroy();
    if (m_ArenaGui) m_ArenaGui->BeforeDestroy();
    if (m_HealthBarProgress) m_HealthBarProgress->BeforeDestroy();
    if (m_ArenaReadyButtonGui) m_ArenaReadyButtonGui->BeforeDestroy();
    if (m_ScratchIndicationGui) m_ScratchIndicationGui->BeforeDestroy();
    if (m_CollectableKillIndicatorsGui) m_CollectableKillIndicatorsGui->BeforeDestroy();
}

// Uses the flag from the last Initialize.
void Hud::OnBack() {
    GUIScreen::OnBack();
    if (m_IsVersusMission) return OnSettingsClicked();
    OnPauseClicked();
}

// Shows the dialog without touching the pause manager, so the match is not paused from here.
void Hud::OnSettingsClicked() {
    if (m_GuiModule && m_SettingsDialog) m_GuiModule->ShowDialog(m_SettingsDialog.As<Tarnwick::Core::GUIDialog>());
}

// Only ever asks for a pause; resuming is not this handler's part, and a second click asks for the
// same state again.
void Hud::OnPauseClicked() {
    if (m_PauseManager) m_PauseManager->SetPause(true);
}

// A handler of its own, so that the recover button can be added and removed independently of the
// pause button although both pause.
void Hud::OnRecoverClicked() { OnPauseClicked(); }

// Passes the hit on, killed or not, together with its element; the hitmark widget decides the
// look.
void Hud::DamagedEnemy(bool killed, ElementType element) {
    if (m_HitmarkGui) m_HitmarkGui->Hit(killed, element);
}

// Switches the canvas alone. The sections keep their active flags and alphas, so showing the HUD
// again brings back just what was there, including sections that were off.
void Hud::SetHideState(bool hide) {
    if (m_HudCanvas) m_HudCanvas->SetEnabled(!hide);
}

// Sends the same state and duration to each widget that has a stunned look; the crosshair takes it
// through SetLook. A widget added with such a look has to be listed here too.
void Hud::SetStunnedLook(bool stunned, float duration) {
    if (m_SniperScopeGui) m_SniperScopeGui->SetStunned(stunned, duration);
    if (m_ReloadingMinigameGui) m_ReloadingMinigameGui->SetStunned(stunned, duration);
    if (m_CrosshairGui) m_CrosshairGui->SetLook(stunned, duration);
    if (m_AbilitiesInfoGui) m_AbilitiesInfoGui->SetStunned(stunned, duration);
    if (m_WeaponInfoGui) m_WeaponInfoGui->SetStunned(stunned, duration);
    if (m_ZoomButtonGui) m_ZoomButtonGui->SetStunned(stunned, duration);
    if (m_ArenaReadyButtonGui) m_ArenaReadyButtonGui->SetStunned(stunned, duration);
}

void Hud::StartAnimateWeaponButton() {
    if (m_WeaponInfoGui) m_WeaponInfoGui->StartHighlightAnimation();
}

void Hud::StopAnimateWeaponButton() {
    if (m_WeaponInfoGui) m_WeaponInfoGui->StopHighlightAnimation();
}

void Hud::ActivateReloadClickOption(bool active) {
    if (m_WeaponInfoGui) m_WeaponInfoGui->ActivateReloadClickOption(active);
}

// Turns a section off at once, with no fade. This also clears the flag that FadeInHudElement
// tests, so a section turned off here can be faded in later.
void Hud::Deactivate(const Engine::Ref<Engine::CanvasGroup>& section) {
    if (section) section->gameObject().SetActive(false);
}

void Hud::FadeIn(const Engine::Ref<Engine::CanvasGroup>& section) {
    if (section) FadeInHudElement(*section);
}

// Strips the HUD down for the tutorial. Autoplay is the exception: its group, widget and takeover
// group follow the player's default setting, and missing settings count as off.
void Hud::HideTutorialElements() {
    const bool autoplay =
        m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->autoPlayEnabledByDefault();
    if (m_AutoplayCanvasGroup) m_AutoplayCanvasGroup->gameObject().SetActive(autoplay);
    if (m_AutoplayGui) m_AutoplayGui->HideAutoplay(!autoplay);
    // The lists hold addresses of the members, so no reference is copied; a null group is skipped
    // by Deactivate.
    for (auto* section : {&m_MissionCanvasGroup, &m_EnemiesLeftCanvasGroup, &m_MultiplayerPresenterGuiCanvasGroup,
                          &m_ChallengesGuiCanvasGroup, &m_BadgesCanvasGroup, &m_ChainKillCanvasGroup,
                          &m_ReloadingCanvasGroup, &m_StunnedCanvasGroup})
        Deactivate(*section);
    // The badge widget is told as well as its group switched off; ShowTutorialElements undoes
    // both.
    if (m_BadgeGui) m_BadgeGui->Deactivate(true);
    if (m_AutoplayTakeoverGroup) m_AutoplayTakeoverGroup->gameObject().SetActive(autoplay);
    for (auto* section :
         {&m_WeaponCanvasGroup, &m_PlayerHealthCanvasGroup, &m_AbilitySectionCanvasGroup, &m_ZoomCanvasGroup})
        Deactivate(*section);
    if (m_ArenaReadyButtonGui) m_ArenaReadyButtonGui->gameObject().SetActive(false);
    for (auto* section : {&m_BloodEffectCanvasGroup, &m_DamageIndicationCanvasGroup, &m_ScratchIndicationCanvasGroup})
        Deactivate(*section);
}

// Brings back part of what HideTutorialElements turned off; the reloading, zoom and challenges
// groups, for example, are not included. Sections that are already active are left as they are, so
// one shown earlier by ShowWeaponSection does not blink.
void Hud::ShowTutorialElements(bool sniperMission) {
    if (sniperMission) FadeIn(m_SniperScopeCanvasGroup);
    FadeIn(m_MissionCanvasGroup);
    // Comes after the fade-in has made the mission section active, so the refresh reaches a widget
    // that is already on show.
    if (m_MissionProgress) m_MissionProgress->ForceUpdate();
    FadeIn(m_BadgesCanvasGroup);
    if (m_BadgeGui) m_BadgeGui->Deactivate(false);
    for (auto* section :
         {&m_ChainKillCanvasGroup, &m_WeaponCanvasGroup, &m_PlayerHealthCanvasGroup, &m_AbilitySectionCanvasGroup,
          &m_BloodEffectCanvasGroup, &m_DamageIndicationCanvasGroup, &m_ScratchIndicationCanvasGroup})
        FadeIn(*section);
}

// The flag is set even when the widget is missing, so it records the request and not a running
// animation.
void Hud::StartAnimateAbilityButton() {
    m_AnimatingAbilityButton = true;
    if (m_AbilitiesInfoGui) m_AbilitiesInfoGui->StartAnimateAbilityButtons();
}

void Hud::StopAnimateAbilityButton() {
    m_AnimatingAbilityButton = false;
    if (m_AbilitiesInfoGui) m_AbilitiesInfoGui->StopAnimateAbilityButtons();
}

// Restarts the fade even when the section is already visible, since it does not test the active
// flag as FadeInHudElement does: alpha drops to 0 and rises to 1 in 0.2 s.
void Hud::ShowAbilitySection() {
    if (!m_AbilitySectionCanvasGroup) return;
    SetHudElement(*m_AbilitySectionCanvasGroup, true, 0, false);
    FadeHudElement(*m_AbilitySectionCanvasGroup, 1, true, kSectionFadeSeconds);
}

// Without the widget, autoplay counts as not hidden.
bool Hud::isAutoplayHidden() const { return m_AutoplayGui && m_AutoplayGui->isHidden(); }

void Hud::HideAutoplay(bool hide) {
    // Nothing is done when the widget is already in the wanted state. HideTutorialElements goes
    // round this test and sets the groups and the widget directly, which keeps the three in step.
    if (isAutoplayHidden() == hide) return;
    if (m_AutoplayCanvasGroup) m_AutoplayCanvasGroup->gameObject().SetActive(!hide);
    if (m_AutoplayGui) m_AutoplayGui->HideAutoplay(hide);
    if (m_AutoplayTakeoverGroup) m_AutoplayTakeoverGroup->gameObject().SetActive(!hide);
}

// Like the ability section, this always replays the fade from 0.
void Hud::ShowWeaponSection() {
    if (!m_WeaponCanvasGroup) return;
    SetHudElement(*m_WeaponCanvasGroup, true, 0, false);
    FadeHudElement(*m_WeaponCanvasGroup, 1, true, kSectionFadeSeconds);
}

// Goes through FadeIn, so a reloading section that is already active stays untouched.
void Hud::ShowReloadingSection() { FadeIn(m_ReloadingCanvasGroup); }

// An active section returns at once. That also covers one still fading in, because the first call
// made it active: a second call 0.1 s later neither restarts nor doubles the fade.
void Hud::FadeInHudElement(Engine::CanvasGroup& section) {
    if (section.gameObject().activeSelf()) return;
    // The section is made transparent in the same step that activates it, so it does not flash at
    // its old alpha before the fade.
    SetHudElement(section, true, 0, false);
    FadeHudElement(section, 1, true, kSectionFadeSeconds);
}

// Activates the section first, so that a fade is not run on a hidden object. Interaction changes
// only when the fade completes; callers here set it to false beforehand, so the section takes no
// input for the 0.2 s it is fading in.
void Hud::FadeHudElement(Engine::CanvasGroup& section, float alpha, bool interactableAfter, float duration) {
    section.gameObject().SetActive(true);
    Engine::CanvasGroup* group = &section;
    Engine::UiTweens::Fade(section, alpha, duration).OnComplete([group, interactableAfter] {
        group->SetInteractable(interactableAfter);
    });
}

// Sets all three values at once, without a tween. The show methods use it for the starting state
// of a fade: active, alpha 0, not interactable.
void Hud::SetHudElement(Engine::CanvasGroup& section, bool active, float alpha, bool interactable) {
    section.gameObject().SetActive(active);
    section.SetAlpha(alpha);
    section.SetInteractable(interactable);
}

}  // namespace Kelvo
