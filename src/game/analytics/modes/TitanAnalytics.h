#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class HeroManager;
class MotivateTitanHeroCommand;
class PlayerManager;
namespace Alliances {
class AllianceManager;
class ClaimTitanRewardCommand;
class CreateTitanGameAction;
class EndTitanGameAction;
class SubmitIntelServerAction;
class TitanData;
class TitansManager;
}  // namespace Alliances

/// The alliance titans: a fight the server began and ended, intel handed in and the titan it found, a titan's
/// reward claimed and a stimulation pack given to a scared hero.
class TitanAnalytics : public AnalyticsBase {
public:
    struct Services {
        Engine::Ref<PlayerManager> playerManager;
        Engine::Ref<Alliances::AllianceManager> allianceManager;
        Engine::Ref<HeroManager> heroManager;
        Engine::Ref<Alliances::TitansManager> titansManager;
    };

    TitanAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events, Services services);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

    std::string playerId() const;
    /// The name of the player's alliance, "null" outside one.
    std::string allianceName() const;

private:
    void OnTitanGameCreated(const Alliances::CreateTitanGameAction& action);
    void OnTitanGameEnded(const Alliances::EndTitanGameAction& action);
    void OnTitanIntelSubmitted(const Alliances::SubmitIntelServerAction& action);
    void OnTitanRewardClaimed(const Alliances::ClaimTitanRewardCommand& command);
    void OnTitanStimpackUsed(const MotivateTitanHeroCommand& command);
    /// The titan of the titans' list at `index`; none outside it.
    Engine::Ref<Alliances::TitanData> Titan(int32_t index) const;
    std::string TitanId(int32_t index) const;
    void Start(const char* event);

    Tarnwick::Core::EventAggregator& m_EventAggregator;
    Services m_Services;
};

}  // namespace Kelvo
