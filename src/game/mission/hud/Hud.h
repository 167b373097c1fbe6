#pragma once
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIScreen.h"
// A complete type: the injected optional dialog is looked up by its type.
#include "game/menu/settings/GameSettingsDialog.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

class AbilitiesInfoGui;
class ArenaGui;
class ArenaReadyButtonGui;
class AutoplayGui;
class AutoplayTakeoverIndicatorGui;
class BadgesGui;
class ButtonInGame;
class ChainKillGui;
class ChallengesHudGui;
class CollectableKillIndicatorsGui;
class FakeCrosshairGui;
class HitmarkGui;
class KelvoGameManager;
class MissionHealthBarGui;
class MissionProgressGui;
class ReloadingMinigameGui;
class SniperScopeGui;
class ZoomButtonGui;
class PauseManager;
class ScratchIndicationGui;
class SettingsManager;
class StunnedGui;
class VignetteEffectGui;
class WeaponInfoGui;
enum class ElementType : int32_t;

/// The screen shown while a mission is played. It draws nothing itself: it ties its widgets to the screen's life,
/// lays the bottom corners out for the playing hand, hides and fades whole sections for tutorials, switches its
/// canvas off while a camera effect plays, passes the stunned look on and turns its buttons and the back key into
/// a pause, or in a versus match, which nothing pauses, into the game settings.
class Hud : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<Hud>& type);
    void Construct(Engine::Ref<PauseManager> pauseManager, Engine::Ref<SettingsManager> settingsManager,
                   Engine::Ref<KelvoGameManager> kelvoGameManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<GameSettingsDialog>> settingsDialog);

    void DamagedEnemy(bool killed, ElementType element);
    /// False in a versus match, which goes on in real time: its settings open over the running match.
    bool isPausable() const { return !m_IsVersusMission; }
    /// Switches the whole canvas off while a camera effect plays; sections and widgets keep their state.
    void SetHideState(bool hide);
    void ShowDebugHud(bool show) { m_ShowHud = show; }
    void HideTutorialElements();
    void ShowTutorialElements(bool sniperMission);
    void ShowAbilitySection();
    void ShowWeaponSection();
    /// The reload bar's section, which the tutorials' reduced HUD leaves out.
    void ShowReloadingSection();
    /// Hides or shows the auto-play control with its takeover indicator.
    void HideAutoplay(bool hide);
    bool isAutoplayHidden() const;
    /// The looping highlight of the ability buttons, for tutorials.
    void StartAnimateAbilityButton();
    void StopAnimateAbilityButton();
    bool isAnimatingAbilityButton() const { return m_AnimatingAbilityButton; }
    /// The looping highlight of the weapon widget, for tutorials.
    void StartAnimateWeaponButton();
    void StopAnimateWeaponButton();
    void ActivateReloadClickOption(bool active);
    const Engine::Ref<ReloadingMinigameGui>& GetReloadingMiniGameGui() const { return m_ReloadingMinigameGui; }
    void SetStunnedLook(bool stunned, float duration);
    const Engine::Ref<MissionProgressGui>& missionProgressGui() const { return m_MissionProgress; }
    const Engine::Ref<AbilitiesInfoGui>& abilitiesInfoGui() const { return m_AbilitiesInfoGui; }
    const Engine::Ref<ChainKillGui>& chainKillGui() const { return m_ChainKillGui; }
    const Engine::Ref<BadgesGui>& badgeGui() const { return m_BadgeGui; }
    const Engine::Ref<ChallengesHudGui>& challengesHudGui() const { return m_ChallengesHudGui; }
    const Engine::Ref<ArenaGui>& arenaGui() const { return m_ArenaGui; }
    const Engine::Ref<ArenaReadyButtonGui>& arenaReadyButtonGui() const { return m_ArenaReadyButtonGui; }

    /// Shows an inactive section from alpha 0, interactable once the fade is done; an active one stays as it is.
    static void FadeInHudElement(Engine::CanvasGroup& section);
    static void FadeHudElement(Engine::CanvasGroup& section, float alpha, bool interactableAfter, float duration);
    static void SetHudElement(Engine::CanvasGroup& section, bool active, float alpha, bool interactable);

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void OnPauseClicked();
    void OnRecoverClicked();
    /// The game settings over a versus match, which no pause stops.
    void OnSettingsClicked();
    void LayOutHands();
    static void Deactivate(const Engine::Ref<Engine::CanvasGroup>& section);
    static void FadeIn(const Engine::Ref<Engine::CanvasGroup>& section);

    Engine::Ref<Engine::Canvas> m_HudCanvas;
    Engine::Ref<Engine::CanvasGroup> m_SniperScopeCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_AutoplayCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_AutoplayTakeoverGroup;
    Engine::Ref<Engine::CanvasGroup> m_MissionCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_EnemiesLeftCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_MultiplayerPresenterGuiCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_ChallengesGuiCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_BadgesCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_ChainKillCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_ReloadingCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_StunnedCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_WeaponCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_PlayerHealthCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_AbilitySectionCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_ZoomCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_BloodEffectCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_DamageIndicationCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_ScratchIndicationCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_PauseCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_ClassicCrosshairCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_HitmarksCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_ArenaCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_MultiplayerGuiCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_ArenaReadyCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_AlienIndicatorsCanvasGroup;

    Engine::Ref<MissionProgressGui> m_MissionProgress;
    Engine::Ref<FakeCrosshairGui> m_CrosshairGui;
    Engine::Ref<StunnedGui> m_StunnedGui;
    Engine::Ref<MissionHealthBarGui> m_HealthBarProgress;
    Engine::Ref<WeaponInfoGui> m_WeaponInfoGui;
    Engine::Ref<AbilitiesInfoGui> m_AbilitiesInfoGui;
    Engine::Ref<ScratchIndicationGui> m_ScratchIndicationGui;
    Engine::Ref<VignetteEffectGui> m_VignetteEffectGui;
    Engine::Ref<ZoomButtonGui> m_ZoomButtonGui;
    Engine::Ref<AutoplayGui> m_AutoplayGui;
    Engine::Ref<AutoplayTakeoverIndicatorGui> m_AutoplayTakeoverIndicatorGui;
    Engine::Ref<SniperScopeGui> m_SniperScopeGui;
    Engine::Ref<ReloadingMinigameGui> m_ReloadingMinigameGui;
    Engine::Ref<ChallengesHudGui> m_ChallengesHudGui;
    Engine::Ref<BadgesGui> m_BadgeGui;
    Engine::Ref<ChainKillGui> m_ChainKillGui;
    Engine::Ref<HitmarkGui> m_HitmarkGui;
    Engine::Ref<CollectableKillIndicatorsGui> m_CollectableKillIndicatorsGui;
    Engine::Ref<ArenaGui> m_ArenaGui;
    Engine::Ref<ArenaReadyButtonGui> m_ArenaReadyButtonGui;

    Engine::Ref<ButtonInGame> m_PauseButton;
    Engine::Ref<ButtonInGame> m_SettingsButton;
    Engine::Ref<ButtonInGame> m_RecoverHintButton;
    Engine::Ref<Engine::GameObject> m_RecoverHint;

    Engine::Ref<PauseManager> m_PauseManager;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<KelvoGameManager> m_KelvoGameManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<GameSettingsDialog> m_SettingsDialog;
    bool m_ShowHud = true;
    bool m_IsVersusMission = false;
    bool m_IsTutorialMission = false;
    bool m_AnimatingAbilityButton = false;
};

}  // namespace Kelvo
