#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/leaderboards/AllianceLeaderBoardCache.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GetAllianceEventLeaderboardAction;
namespace Alliances {
class AllianceManager;
}
namespace RegularEvents {
class AllianceRegularEvent;
class EventsManager;
}  // namespace RegularEvents

/// The alliance leaderboards of the alliance live events, one per event id: the server's alliances with the
/// player's own alliance kept apart as `currentItem`, its points as the device counts them, and asked again every
/// alliance refresh period while a board is read.
class AllianceEventLeaderBoardClientCache : public AllianceLeaderBoardCache<EventLeaderBoardAlliance> {
public:
    static void Describe(Engine::Type<AllianceEventLeaderBoardClientCache>& type);
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<RegularEvents::EventsManager> eventsManager,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> preloadedNames);
    Engine::Task<> InitAsync() override;

    Engine::Ref<Bracket> GetEventData(const RegularEvents::AllianceRegularEvent& event);
    /// The row of the player's alliance with its total in the event; none outside an alliance.
    Engine::Ref<EventLeaderBoardAlliance> CreateCurrentAllianceData(const std::string& eventId) const;
    /// Files a reply under its event.
    void StoreLeaderboard(const GetAllianceEventLeaderboardAction& action);

protected:
    double reloadSeconds() const override;
    void UpdateCurrentItem(const std::string& id) override;
    int32_t SortItems(const EventLeaderBoardAlliance& first, const EventLeaderBoardAlliance& second) const override {
        return first.CompareTo(second);
    }
    Engine::Ref<Tarnwick::Core::ServerAction> GetServerAction(const std::string& id) override;

private:
    void OnLeaderboard(const Engine::Ref<GetAllianceEventLeaderboardAction>& action);
    void OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { ClearCache(); }
    int32_t maxLeaderBoardAlliances() const;
    int32_t PointsIn(const std::string& eventId) const;
    std::string allianceId() const;
    std::optional<AllianceLook> OwnLook() const;
    void SortAndPlace(Bracket& bracket) const;

    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
};

}  // namespace Kelvo
