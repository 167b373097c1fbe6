#pragma once
#include <type_traits>

#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/hub/GameModeButton.h"

// The hub's buttons of the side modes: each knows its mode, lock, lock mission and screen. Once open, each writes its
// mode's own line under its title (see ModeButtons.cpp).
namespace Kelvo {

class ArenaManager;
class DailyOpsManager;
class DarkZoneManager;
class RaidManager;
namespace RegularEvents {
class EventsManager;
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

#define KELVO_MODE_BUTTON(Class, Mode, Locked, LockMissionOf, Screen, BadgeKind)      \
    class Class : public ModeButtonOf<Class> {                                        \
    public:                                                                           \
        static void Describe(Engine::Type<Class>& type) {                             \
            type.Name("Kelvo::" #Class).Base<LockAbleGameModeButton>();               \
        }                                                                             \
        static constexpr GameModesGui::GameMode kMode = GameModesGui::GameMode::Mode; \
        static constexpr auto kLocked = &GameModesUnlockManager::Locked;              \
        static constexpr auto kLockMission = &GameModesUnlockManager::LockMissionOf;  \
        static constexpr std::string_view kScreen = Screen;                           \
        using Badge = BadgeKind;                                                      \
                                                                                      \
    protected:                                                                        \
        std::string UnlockedText() const override;                                    \
    }

/// The raids' button, whose line counts the finished raids, or tells when the next one ends, or counts those on
/// offer.
class RaidsGameModeButton : public ModeButtonOf<RaidsGameModeButton> {
public:
    static void Describe(Engine::Type<RaidsGameModeButton>& type) {
        type.Name("Kelvo::RaidsGameModeButton").Base<LockAbleGameModeButton>();
    }
    static constexpr GameModesGui::GameMode kMode = GameModesGui::GameMode::Raid;
    static constexpr auto kLocked = &GameModesUnlockManager::isRaidsLocked;
    static constexpr auto kLockMission = &GameModesUnlockManager::raidLockMission;
    static constexpr std::string_view kScreen = "Kelvo::RaidScreen";
    using Badge = RaidGuiNotification;
    void Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager) {
        m_RaidManager = std::move(raidManager.value);
    }

protected:
    std::string UnlockedText() const override;

private:
    Engine::Ref<RaidManager> m_RaidManager;
};
/// The dark zone's button, whose line names the current stage of the ladder, or, with every stage done, when the
/// next ladder comes.
class DarkZoneGameModeButton : public ModeButtonOf<DarkZoneGameModeButton> {
public:
    static void Describe(Engine::Type<DarkZoneGameModeButton>& type) {
        type.Name("Kelvo::DarkZoneGameModeButton").Base<LockAbleGameModeButton>();
    }
    static constexpr GameModesGui::GameMode kMode = GameModesGui::GameMode::DarkZone;
    static constexpr auto kLocked = &GameModesUnlockManager::isDarkZoneLocked;
    static constexpr auto kLockMission = &GameModesUnlockManager::darkZoneLockMission;
    static constexpr std::string_view kScreen = "Kelvo::DarkZoneScreen";
    using Badge = DarkZoneGuiNotification;
    void Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager) {
        m_DarkZoneManager = std::move(darkZoneManager.value);
    }

protected:
    std::string UnlockedText() const override;

private:
    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
};

/// The daily operations' button, whose line sums the wins left in today's open categories.
class DailyOpsGameModeButton : public ModeButtonOf<DailyOpsGameModeButton> {
public:
    static void Describe(Engine::Type<DailyOpsGameModeButton>& type) {
        type.Name("Kelvo::DailyOpsGameModeButton").Base<LockAbleGameModeButton>();
    }
    static constexpr GameModesGui::GameMode kMode = GameModesGui::GameMode::DailyOp;
    static constexpr auto kLocked = &GameModesUnlockManager::isDailyOpsLocked;
    static constexpr auto kLockMission = &GameModesUnlockManager::dailyOpsLockMission;
    static constexpr std::string_view kScreen = "Kelvo::DailyOpsScreen";
    using Badge = DailyOpsGuiNotification;
    void Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager) {
        m_DailyOpsManager = std::move(dailyOpsManager.value);
    }

protected:
    std::string UnlockedText() const override;

private:
    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
};
/// The arena's button, whose line invites to the day's arena or gives the player's best wave of it.
class ArenaGameModeButton : public ModeButtonOf<ArenaGameModeButton> {
public:
    static void Describe(Engine::Type<ArenaGameModeButton>& type) {
        type.Name("Kelvo::ArenaGameModeButton").Base<LockAbleGameModeButton>();
    }
    static constexpr GameModesGui::GameMode kMode = GameModesGui::GameMode::Arena;
    static constexpr auto kLocked = &GameModesUnlockManager::isArenaModeLocked;
    static constexpr auto kLockMission = &GameModesUnlockManager::arenaLockMission;
    static constexpr std::string_view kScreen = "Kelvo::ArenaScreen";
    using Badge = ArenaGuiNotification;
    void Construct(Engine::Optional<Engine::Ref<ArenaManager>> arenaManager) {
        m_ArenaManager = std::move(arenaManager.value);
    }

protected:
    std::string UnlockedText() const override;

private:
    Engine::Ref<ArenaManager> m_ArenaManager;
};
/// The live events' button, whose line counts the running events, or counts down to the next one to start.
class EventsGameModeButton : public ModeButtonOf<EventsGameModeButton> {
public:
    static void Describe(Engine::Type<EventsGameModeButton>& type) {
        type.Name("Kelvo::EventsGameModeButton").Base<LockAbleGameModeButton>();
    }
    static constexpr GameModesGui::GameMode kMode = GameModesGui::GameMode::Event;
    static constexpr auto kLocked = &GameModesUnlockManager::isEventsLocked;
    static constexpr auto kLockMission = &GameModesUnlockManager::eventsLockMission;
    static constexpr std::string_view kScreen = "Kelvo::EventsScreen";
    using Badge = EventsGuiNotification;
    void Construct(Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> eventsManager) {
        m_EventsManager = std::move(eventsManager.value);
    }

protected:
    std::string UnlockedText() const override;

private:
    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
};
KELVO_MODE_BUTTON(MultiplayerGameModeButton, Multiplayer, isMultiplayerLocked, multiplayerLockMission,
                  "Kelvo::MultiplayerScreen", void);

#undef KELVO_MODE_BUTTON

}  // namespace Kelvo
