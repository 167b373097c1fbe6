#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/leaderboards/LeaderBoardCache.h"
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GetEventLeaderboardAction;
class HeroManager;
class PlayerDetailManager;
namespace RegularEvents {
class EventsManager;
class SoloRegularEvent;
}  // namespace RegularEvents

/// The leaderboards of the solo live events, one per event id. A player who scored in an event sees the own row
/// with the points counted on the device, in its place among the server's rows; the final board of an event that
/// has just ended is asked anew.
class LeaderBoardClientCache : public LeaderBoardCache<EventLeaderBoardPlayer> {
public:
    static void Describe(Engine::Type<LeaderBoardClientCache>& type);
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<RegularEvents::EventsManager> eventsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> preloadedNames);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    Engine::Ref<Bracket> GetData(const RegularEvents::SoloRegularEvent& event);
    /// The rows a screen shows at most: the "LeaderboardSize" of the events' table.
    int32_t maxLeaderBoardPlayers() const;
    /// The player's own row in an event, with the points counted on the device.
    Engine::Ref<EventLeaderBoardPlayer> CreateCurrentPlayer(const std::string& eventId, int64_t updateTime) const;
    /// Files a reply under its event.
    void StoreLeaderboard(const GetEventLeaderboardAction& action);

protected:
    void UpdateCurrentItem(const std::string& id) override;
    void ProcessFreshData(const std::string& id) override;
    int32_t SortItems(const EventLeaderBoardPlayer& first, const EventLeaderBoardPlayer& second) const override {
        return first.CompareTo(second);
    }
    Engine::Ref<Tarnwick::Core::ServerAction> GetServerAction(const std::string& id) override;

private:
    void OnLeaderboard(const Engine::Ref<GetEventLeaderboardAction>& action);
    void OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { ClearCache(); }
    void OnEventStateChanged();
    int32_t PointsIn(const std::string& eventId) const;
    const std::string& playerId() const;

    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<HeroManager> m_HeroManager;
};

}  // namespace Kelvo
