#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/events/EventHero.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/core/Enums.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {
class GameModesUnlockManager;
class Hero;
class HeroManager;
class NotificationManager;
class PlayerManager;
}  // namespace Kelvo

namespace Kelvo::Alliances {
class AllianceManager;
}

namespace Kelvo::RegularEvents {

class EventDefinitionDataRaw;
class EventsAllianceDataRaw;
class EventRule;
class EventRulesFactory;
class EventsData;
class RegularEvent;

/// The live events' manager: feeds the events data from each player-data reply, wakes at every change of an
/// event's state within the server day, and gives the heroes the running events favour their damage bonus.
/// It lives in the core scene, since points come in during missions.
class EventsManager : public Tarnwick::Core::GameManager, public IKelvoDataManager, public INotificationScheduler {
public:
    static constexpr int32_t kDataOrder = 100;
    using GameMode = GameModesGui::GameMode;
    using HeroTest = std::function<bool(const Hero&)>;
    using HeroOrder = std::function<bool(const Engine::Ref<Hero>&, const Engine::Ref<Hero>&)>;

    static void Describe(Engine::Type<EventsManager>& type) {
        type.Name("Kelvo::RegularEvents::EventsManager").Base<Tarnwick::Core::GameManager>();
    }
    EventsManager();
    ~EventsManager() override;
    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager,
                   Engine::Optional<Engine::Ref<NotificationManager>> notificationManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization = {});

    Engine::Task<> InitAsync() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    void Dispose() override;

    const Engine::Ref<EventsData>& data() const { return m_Data; }
    /// The event whose details the menu opens; looked up by its id, so a rebuild of the events finds the new one.
    Engine::Ref<RegularEvent> currentEvent() const;
    void SetCurrentEvent(const Engine::Ref<RegularEvent>& event);
    /// The heroes the running events favour in a mode that `isHeroOk` accepts, their sort keys fresh, in the order
    /// of `heroSorting`.
    std::vector<Engine::Ref<Hero>> GetHeroes(GameMode mode, const HeroTest& isHeroOk,
                                             const HeroOrder& heroSorting) const;
    const std::map<GameMode, std::vector<EventHero>>& heroesInMode() const { return m_HeroesInMode; }
    /// A reminder at each coming event's start, and one an hour before the end of a running event with points.
    std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() override;
    void TiersClaimedFireEvent(const Engine::Ref<RegularEvent>& event, int32_t minClaimedTier, int32_t maxClaimedTier) {
        TiersClaimed.Raise(event, minClaimedTier, maxClaimedTier);
    }
    void EndRewardsClaimedFireEvent() { EndRewardsClaimed.Raise(); }
    /// The alliance's points in its events, the alliance record's own object.
    void LoadEventsAllianceData(Engine::Ref<EventsAllianceDataRaw> data);

    /// Coming events, the earliest start first.
    static void SortFutureEvents(std::vector<Engine::Ref<RegularEvent>>& events);
    /// Running events, the soonest end first.
    static void SortActiveEvents(std::vector<Engine::Ref<RegularEvent>>& events);
    /// Ended events, those with something to claim first, then the latest end first.
    static void SortEndedEvents(std::vector<Engine::Ref<RegularEvent>>& events);

    /// Raised after each change of an event's state has been handled.
    Engine::Event<> EventStateChanged;
    /// An event's tiers were claimed: the event, the lowest and the highest claimed tier numbers.
    Engine::Event<Engine::Ref<RegularEvent>, int32_t, int32_t> TiersClaimed;
    Engine::Event<> EndRewardsClaimed;

private:
    Engine::Ref<RegularEvent> MakeEvent(const EventDefinitionDataRaw& definition);
    void OnEventsCreated();
    void OnModeUnlocked(GameModesGui::GameMode mode);
    void LoadAlliance(const GetKelvoDataResult& reply);
    void ConnectAlliance();
    /// A member who leaves starts the alliance events again from nothing.
    void OnLeftAlliance(bool wasKicked, const std::optional<std::string>& allianceId);
    Engine::Task<> StateChangeLoop(Engine::CancellationToken token);
    void UpdateHeroBonuses();
    void UpdateHeroCache();
    void AddHero(GameMode mode, const Engine::Ref<Hero>& hero, const Engine::Ref<RegularEvent>& event,
                 const Engine::Ref<EventRule>& rule);
    Engine::Ref<LocalNotification> NotificationOf(const RegularEvent& event) const;
    std::string Localize(const std::string& id) const;
    void StopStateLoop();

    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::map<GameMode, std::vector<EventHero>> m_HeroesInMode;
    std::string m_CurrentEventId;
    /// Whether the leave handler is on the alliance data, which the alliance manager makes in its own start-up.
    bool m_AllianceConnected = false;
    Engine::Ref<EventRulesFactory> m_RulesFactory;
    Engine::Ref<EventsData> m_Data;
    std::optional<Engine::CancellationSource> m_StateUpdatesTokenSource;
    /// The ends of the cycles of the last reply, which cap their events' expiry.
    int64_t m_PrimaryCycleEnd = 0;
    int64_t m_SecondaryCycleEnd = 0;
    CycleTheme m_SecondaryTheme = CycleTheme::Christmas;
};

}  // namespace Kelvo::RegularEvents
