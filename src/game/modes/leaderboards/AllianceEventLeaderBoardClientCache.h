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
class GUIModule;
class IGetDataServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GetAllianceEventLeaderboardAction;
class MenuLeft;
namespace Alliances {
class AllianceManager;
}
namespace RegularEvents {
class AllianceRegularEvent;
class EventsManager;
}  // namespace RegularEvents

/// The alliance leaderboards of the alliance live events, one per event id: the server's alliances, as many as
/// the events' table shows, with the player's own alliance kept apart as `currentItem` and its points as the
/// device counts them. The current event's board is asked again every alliance refresh period while one of its
/// dialogs is open, and an event's board is asked anew when the event has just ended.
class AllianceEventLeaderBoardClientCache : public AllianceLeaderBoardCache<EventLeaderBoardAlliance> {
public:
    static void Describe(Engine::Type<AllianceEventLeaderBoardClientCache>& type);
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<RegularEvents::EventsManager> eventsManager,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> preloadedNames,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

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
    void OnMenuLeft(const Engine::Ref<MenuLeft>&) { StopUpdatingAlliances(); }
    /// The final board of an event that has just ended is asked for anew.
    void OnEventStateChanged();
    void OnDialogsChanged();
    /// Keeps the current event's board refreshing while one of its dialogs is open.
    Engine::Task<> FollowEventDialogs();
    void Sort(std::vector<Engine::Ref<EventLeaderBoardAlliance>>& items) const;
    void PreloadNames(const std::vector<Engine::Ref<AllianceLeaderBoardItemDataRaw>>& rows) const;
    int32_t maxLeaderBoardAlliances() const;
    int32_t PointsIn(const std::string& eventId) const;
    std::string allianceId() const;
    std::optional<AllianceLook> OwnLook() const;

    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
};

}  // namespace Kelvo
