#pragma once
#include <type_traits>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/chrome/CountdownText.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/hub/DailyOpButtonElementGui.h"
#include "game/menu/hub/GameModeButton.h"

// The hub's buttons of the side modes: each knows its mode, lock, lock mission and screen. Once open, each writes its
// mode's own line under its title (see ModeButtons.cpp).
namespace Kelvo {

class ArenaManager;
class DailyOpsManager;
class DarkZoneManager;
class Raid;
class RaidManager;
namespace RegularEvents {
class EventsManager;
}
namespace PVP {
class PlayerVsPlayerManager;
}

template <class Self>
class ModeButtonOf : public LockAbleGameModeButton {
protected:
    GameModesGui::GameMode mode() const override { return Self::kMode; }
    bool IsLocked() const override {
        return !m_GameModesUnlockManager || (m_GameModesUnlockManager.get()->*Self::kLocked)();
    }
    Engine::Ref<CampaignMission> LockMission() const override {
        return m_GameModesUnlockManager ? (m_GameModesUnlockManager.get()->*Self::kLockMission)()
                                        : Engine::Ref<CampaignMission>();
    }
    int32_t LockMissionId() const override {
        return m_GameModesUnlockManager
                   ? m_GameModesUnlockManager->GetLockMissionId(*GameModesUnlockManager::RowOf(Self::kMode))
                   : -1;
    }
    std::string_view screenClass() const override { return Self::kScreen; }
    GuiNotificationManager::Types badgeTypes() const override {
        if constexpr (std::is_void_v<typename Self::Badge>)
            return {};
        else
            return {&typeid(typename Self::Badge)};
    }
};

// What a mode button knows of its mode: the mode, its lock and lock mission, its screen and its badge kind.
#define KELVO_MODE_BUTTON_KIND(Mode, Locked, LockMissionOf, Screen, BadgeKind)    \
    static constexpr GameModesGui::GameMode kMode = GameModesGui::GameMode::Mode; \
    static constexpr auto kLocked = &GameModesUnlockManager::Locked;              \
    static constexpr auto kLockMission = &GameModesUnlockManager::LockMissionOf;  \
    static constexpr std::string_view kScreen = Screen;                           \
    using Badge = BadgeKind;

#define KELVO_MODE_BUTTON_TRAITS(Class, Mode, Locked, LockMissionOf, Screen, BadgeKind)                             \
    static void Describe(Engine::Type<Class>& type) { type.Name("Kelvo::" #Class).Base<LockAbleGameModeButton>(); } \
    KELVO_MODE_BUTTON_KIND(Mode, Locked, LockMissionOf, Screen, BadgeKind)

// A side mode's button whose line under its title comes from the mode alone.
#define KELVO_MODE_BUTTON(Class, Mode, Locked, LockMissionOf, Screen, BadgeKind)        \
    class Class : public ModeButtonOf<Class> {                                          \
    public:                                                                             \
        KELVO_MODE_BUTTON_TRAITS(Class, Mode, Locked, LockMissionOf, Screen, BadgeKind) \
                                                                                        \
    protected:                                                                          \
        std::string UnlockedText() const override;                                      \
    }

// A side mode's button whose line under its title reads the mode's manager.
#define KELVO_MODE_BUTTON_READING(Class, Mode, Locked, LockMissionOf, Screen, BadgeKind, Manager)                \
    class Class : public ModeButtonOf<Class> {                                                                   \
    public:                                                                                                      \
        KELVO_MODE_BUTTON_TRAITS(Class, Mode, Locked, LockMissionOf, Screen, BadgeKind)                          \
        void Construct(Engine::Optional<Engine::Ref<Manager>> manager) { m_Manager = std::move(manager.value); } \
                                                                                                                 \
    protected:                                                                                                   \
        std::string UnlockedText() const override;                                                               \
                                                                                                                 \
    private:                                                                                                     \
        Engine::Ref<Manager> m_Manager;                                                                          \
    }

/// The raids' button. While a raid runs, the time left of the one ending first, with its bar, takes the place of the
/// line, and the button turns to the finished raids by itself once that time is up; otherwise the line counts the
/// finished raids, or those on offer. A reload of the raids redraws it too.
class RaidsGameModeButton : public ModeButtonOf<RaidsGameModeButton> {
public:
    static void Describe(Engine::Type<RaidsGameModeButton>& type) {
        type.Name("Kelvo::RaidsGameModeButton")
            .Base<LockAbleGameModeButton>()
            .Field("m_TimePart", &RaidsGameModeButton::m_TimePart)
            .Field("m_TimeProgress", &RaidsGameModeButton::m_TimeProgress)
            .Field("m_TimeText", &RaidsGameModeButton::m_TimeText);
    }
    KELVO_MODE_BUTTON_KIND(Raid, isRaidsLocked, raidLockMission, "Kelvo::RaidScreen", RaidGuiNotification)
    enum class State : int32_t { Locked = 0, Available = 1, Running = 2, Finished = 3 };

    void Construct(Engine::Optional<Engine::Ref<RaidManager>> manager) { m_Manager = std::move(manager.value); }
    void Initialize() override;
    State state() const { return m_CurrentState; }

protected:
    std::string UnlockedText() const override;
    void OnDisable() override;

private:
    void Update() override;
    State CurrentState() const;
    Engine::Ref<Raid> FirstEndingRaid() const;
    void UpdateTime(bool forced);
    void FollowData();

    Engine::Ref<Engine::GameObject> m_TimePart;
    Engine::Ref<Engine::Image> m_TimeProgress;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<RaidManager> m_Manager;
    State m_CurrentState = State::Locked;
    Engine::Ref<Raid> m_RunningRaid;
    CountdownText m_Countdown;
    int64_t m_ProgressUpdated = -1;
    bool m_EventsConnected = false;
};
/// The dark zone's button, whose line names the current stage of the ladder, or, with every stage done, when the
/// next ladder comes.
KELVO_MODE_BUTTON_READING(DarkZoneGameModeButton, DarkZone, isDarkZoneLocked, darkZoneLockMission,
                          "Kelvo::DarkZoneScreen", DarkZoneGuiNotification, DarkZoneManager);
/// The daily operations' button, whose line sums the wins left in today's open categories, beside the icons of every
/// category, clear for those open today.
class DailyOpsGameModeButton : public ModeButtonOf<DailyOpsGameModeButton> {
public:
    static void Describe(Engine::Type<DailyOpsGameModeButton>& type) {
        type.Name("Kelvo::DailyOpsGameModeButton")
            .Base<LockAbleGameModeButton>()
            .Field("m_ElementTypesParent", &DailyOpsGameModeButton::m_ElementTypesParent)
            .Field("m_ElementIcons", &DailyOpsGameModeButton::m_ElementIcons);
    }
    KELVO_MODE_BUTTON_KIND(DailyOp, isDailyOpsLocked, dailyOpsLockMission, "Kelvo::DailyOpsScreen",
                           DailyOpsGuiNotification)
    void Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> manager) { m_Manager = std::move(manager.value); }

protected:
    std::string UnlockedText() const override;
    void SetLook(bool locked) override;
    /// An open mode's screen waits for its heroes' pictures, and stays shut when the player refuses the download.
    void OnButtonClicked() override;

private:
    Engine::Task<> OpenWhenDownloaded();

    Engine::Ref<DailyOpsManager> m_Manager;
    Engine::Ref<Engine::GameObject> m_ElementTypesParent;
    std::vector<Engine::Ref<DailyOpButtonElementGui>> m_ElementIcons;
};
/// The arena's button, whose line invites to the day's arena or gives the player's best wave of it.
KELVO_MODE_BUTTON_READING(ArenaGameModeButton, Arena, isArenaModeLocked, arenaLockMission, "Kelvo::ArenaScreen",
                          ArenaGuiNotification, ArenaManager);
/// The versus button, whose line invites to duel, and stays empty while the versus day reloads.
KELVO_MODE_BUTTON_READING(MultiplayerGameModeButton, Multiplayer, isMultiplayerLocked, multiplayerLockMission,
                          "Kelvo::MultiplayerScreen", void, PVP::PlayerVsPlayerManager);

#undef KELVO_MODE_BUTTON_READING
#undef KELVO_MODE_BUTTON
#undef KELVO_MODE_BUTTON_TRAITS
#undef KELVO_MODE_BUTTON_KIND

}  // namespace Kelvo
