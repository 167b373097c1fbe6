#pragma once
#include "game/liveops/events/RegularEvent.h"

namespace Kelvo {
class AllianceEventLeaderBoardClientCache;
}
namespace Kelvo::Alliances {
class AllianceCommandsBuffer;
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo::RegularEvents {

class EventAllianceDataRaw;

/// A live event of an alliance: the members' points add up to the alliance's total, which fills the tiers; a
/// member shares the tiers and the end band only with at least `eventsPointThreshold` points of their own.
class AllianceRegularEvent : public RegularEvent {
public:
    static void Describe(Engine::Type<AllianceRegularEvent>& type) {
        type.Name("Kelvo::RegularEvents::AllianceRegularEvent").Base<RegularEvent>();
    }
    void Construct(Engine::Optional<Engine::Ref<AllianceEventLeaderBoardClientCache>> leaderBoardCache,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager,
                   Engine::Optional<Engine::Ref<Alliances::AllianceCommandsBuffer>> commandsBuffer);

    /// The alliance's total; 0 outside an alliance.
    int32_t eventPoints() const override;
    /// The member's own points in the event.
    int32_t playersPoints() const;
    int32_t eventsPointThreshold() const;
    bool hasLowContribution() const { return playersPoints() < eventsPointThreshold(); }
    /// The tier the alliance works towards for a member below the threshold, the one to claim otherwise.
    Engine::Ref<EventTier> allianceTier() const { return hasLowContribution() ? tierForProgress() : tierToShow(); }
    bool isInAlliance() const;
    /// A member's points in the event: the player's own as the device counts them, another's as the alliance
    /// record last brought them.
    int32_t MemberPoints(const std::string& playerId, bool isCurrentPlayer) const;

    /// Counted as the member's own points and, at once, in the alliance's total; only while in an alliance.
    void AddPoints(int32_t points, const std::string& ruleId, const std::string& ruleParameters) override;
    TierState currentTierState() const override;
    bool canClaimEndRewards() const override { return RegularEvent::canClaimEndRewards() && !hasLowContribution(); }
    Engine::Ref<RegularEventRank> currentRank() const override;

protected:
    void BufferTierClaim(const EventTier& tier) override;
    void BufferRankClaim(const RegularEventRank& rank) override;

private:
    EventAllianceDataRaw* eventAllianceData() const;

    Engine::Ref<AllianceEventLeaderBoardClientCache> m_AllianceEventLeaderBoardClientCache;
    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
    Engine::Ref<Alliances::AllianceCommandsBuffer> m_AllianceCommandsBuffer;
};

}  // namespace Kelvo::RegularEvents
