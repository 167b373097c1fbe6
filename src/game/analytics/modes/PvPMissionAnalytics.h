#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class PlayerManager;
class SettingsManager;
namespace PVP {
class PlayerLobbyData;
class PlayerVsPlayerManager;
class PlayerVsPlayerRoomManager;
}  // namespace PVP

/// A finished versus match: the two teams, who won and how, the zombies sent each way and, ranked, the trophies;
/// and the win rate line for the engine maker's service.
class PvPMissionAnalytics : public AnalyticsBase {
public:
    /// What the reporter reads at a match's end.
    struct Sources {
        Engine::Ref<PVP::PlayerVsPlayerRoomManager> room;
        Engine::Ref<SettingsManager> settings;
        Engine::Ref<PVP::PlayerVsPlayerManager> versus;
        Engine::Ref<PlayerManager> player;
        /// True while the bots' kill times are being recorded on the device: those matches are not reported.
        std::function<bool()> recordingBots;
    };

    PvPMissionAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events, Sources sources);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void OnMissionEnd(bool won, float duration);
    void AddTeam(const std::string& prefix, const Engine::Ref<PVP::PlayerLobbyData>& player);
    bool isRanked() const;

    Tarnwick::Core::EventAggregator& m_EventAggregator;
    Sources m_Sources;
};

}  // namespace Kelvo
