#pragma once
#include <string>

#include "game/analytics/stores/ShopAnalytics.h"

namespace Kelvo {

class SubmitPowerFightAction;
namespace Alliances {
class AllianceManager;
class AlliancePowerFightManager;
class SetPowerFightResultShown;
}  // namespace Alliances

/// The player's alliance life: founding, applying to, joining and leaving an alliance, the power fight's
/// submissions and result claims, and the alliance shop's purchases and restocks. It remembers the alliance's name,
/// so that a leave names the alliance left.
class AllianceAnalytics : public ShopAnalytics {
public:
    struct Services {
        Engine::Ref<PlayerManager> playerManager;
        Engine::Ref<SessionAnalytics> session;
        Engine::Ref<Alliances::AllianceManager> allianceManager;
        Engine::Ref<Alliances::AlliancePowerFightManager> powerFightManager;
    };

    AllianceAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events, Services services);

    const std::string& allianceName() const { return m_AllianceName; }

private:
    template <class Action>
    void HearAccepted(Tarnwick::Core::EventAggregator& events, void (AllianceAnalytics::*handler)(const Action&));
    void RefreshName();
    void Start(const char* event);
    void AddPlayerId();
    template <class JoinAction>
    void OnJoinedAlliance(const JoinAction& action);
    template <class LeaveAction>
    void OnLeftAlliance(const LeaveAction& action);
    template <class RequestAction>
    void OnJoinRequest(const RequestAction& action);
    template <class CreateAction>
    void OnAllianceCreated(const CreateAction& action);
    void OnPowerFightSubmit(const SubmitPowerFightAction& action);
    void OnPowerFightClaim(const Alliances::SetPowerFightResultShown& command);

    Services m_Services;
    std::string m_AllianceName = "null";
};

}  // namespace Kelvo
