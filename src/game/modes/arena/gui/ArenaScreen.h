#pragma once
#include <string>
#include <vector>

#include "game/menu/badges/BackButtonBadge.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/chrome/CountdownText.h"
#include "game/modes/arena/gui/ArenaScreenKinds.h"
#include "game/modes/arena/gui/ArenaScreenOf.h"

namespace Kelvo {

class ArenaData;
class ArenaStore;
class WaitingGui;
class ArenaPlayButtonGui;
class ArenaRequirementGui;
class FindCurrencyDialog;

/// The day's arena: the time left of the day, the player's best wave (or boss damage) and the wave the next run starts
/// from, the team filled in with the heroes the arena asks for, the bracket's leaderboard with the player's row pinned
/// under it, and the play button with its entry, free or the server's ticket price. A team that lacks a hero the
/// arena asks for cannot start.
class ArenaScreen : public ArenaScreenOf<ArenaScreenKind> {
public:
    static void Describe(Engine::Type<ArenaScreen>& type);
    void ConstructDialogs(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                          Engine::Optional<Engine::Ref<ArenaStore>> store,
                          Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications);

private:
    void FirstInitialize() override;
    void OnDestroy() override;
    void OnDisable() override;
    void Initialize() override;
    void Update() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    const Engine::Ref<Engine::Button>& PlayButton() const override;
    bool MayPlay() override;
    void ShowPlayButton() override;
    bool AllowsHero(const Hero& hero) const override;
    WeaponType leaderType() const override;
    void OnTeamChosen() override;
    void UpdateAutofillHeroes() override;
    /// Whether the team meets the day's requirements, as the requirement panel shows it.
    void InitializeArenaRules();
    void OnStoreClicked();
    void ShowCountdown(bool forced);
    /// The day's best: the wave reached, or the boss damage once the boss is met.
    void ShowProgress(const ArenaData& data);
    std::string Format(const char* id, const std::string& value) const;
    /// Loading, no arena, or the running arena, as the arena's data stands now.
    void ShowDisplayState();
    /// The running arena's parts: the team, the progress, the rewards, the leaderboard and the play button.
    void InitializeActiveArena(const ArenaData& data);
    void OnLoadingChanged(bool loading);

    Engine::Ref<ArenaPlayButtonGui> m_PlayButtonGui;
    Engine::Ref<ArenaRequirementGui> m_ArenaRequirementGui;
    Engine::Ref<Engine::GameObject> m_LoadingArenaPart;
    Engine::Ref<WaitingGui> m_WaitingGui;
    Engine::Ref<Engine::GameObject> m_NoArenaPart;
    Engine::Ref<Engine::Text> m_NextArenaTime;
    Engine::Ref<Engine::GameObject> m_ActiveArenaPart;
    Engine::Ref<Engine::Text> m_ResetTime;
    Engine::Ref<Engine::Text> m_BestWaveText;
    Engine::Ref<Engine::Image> m_BestWaveIcon;
    Engine::Ref<Engine::Text> m_StartWaveText;
    Engine::Ref<Engine::Text> m_BracketText;
    Engine::Ref<Engine::Button> m_StoreButton;
    Engine::Ref<ArenaStore> m_Store;
    Engine::Ref<Engine::GameObject> m_MenuNotification;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    BackButtonBadge m_BackBadge{typeid(ArenaGuiNotification)};

    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    CountdownText m_Countdown;
    bool m_Requirements = true;
    /// An arena ran when the screen was last drawn.
    bool m_IsArena = false;
    /// The arena's data was being loaded when the screen was last drawn.
    bool m_IsLoadingArena = false;
};

}  // namespace Kelvo
