#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/liveops/events/EventState.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class GameReward;
class GameRewardParsing;
class PlayerManager;
class RewardManagerGui;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

class EventBonus;
class EventDefinitionDataRaw;
class EventPlayerDataRaw;
class EventRule;
class EventRulesFactory;
class EventTier;
class EventsManager;
class RegularEventRank;

/// One live event: a timed contest the server defines. Its rules score the player's deeds while it runs, the
/// points fill its tiers, and after its end its leaderboard place pays one rank band. The definition and the
/// player's progress are looked up by id on every read, so that a new load is seen at once.
class RegularEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<RegularEvent>& type) { type.Name("Kelvo::RegularEvents::RegularEvent"); }
    RegularEvent();
    ~RegularEvent() override;
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<EventRulesFactory> rulesFactory,
                   Engine::Ref<EventsManager> eventsManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<GameRewardParsing> rewardParsing,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations);
    /// Builds the rules, tiers, ranks and bonus of the definition the events data holds under `id`. The event
    /// expires `EventsExpiration` hours after its end, and never after its cycle's end.
    void Init(const std::string& id, int64_t cycleEndTimeStamp);
    virtual void Dispose();

    const std::string& eventId() const { return m_EventId; }
    const EventDefinitionDataRaw* definitionData() const;
    EventPlayerDataRaw& playerData() const;

    // Time and state on the server clock.
    double currentServerTime() const;
    State currentState() const;
    int64_t startTimeStamp() const;
    int64_t endTimeStamp() const;
    int64_t expireTimeStamp() const { return m_ExpirationTimeStamp; }
    int32_t secondsTillStart() const;
    int32_t secondsTillEnd() const;
    int32_t secondsTillExpired() const;
    /// Seconds to the next change of state, a little past it; a hidden event reports its expiry.
    double secondsTillStateChange() const;
    int32_t futureHours() const;
    int32_t expirationHours() const;

    // Presentation.
    std::string localizationId() const;
    std::string eventName() const;
    std::string eventDescription() const;
    bool hasImage() const;
    /// The remote picture of the event's picture name (without folder and extension when it is a path).
    std::string textureId() const;
    bool isFeatured() const;
    bool isSecondary() const { return m_IsSecondary; }
    /// The seasonal cycle's theme, which gives a seasonal event its look.
    CycleTheme theme() const { return m_Theme; }
    void SetTheme(CycleTheme theme) { m_Theme = theme; }
    const EventBonus& eventBonus() const;
    const std::vector<Engine::Ref<EventRule>>& rules() const { return m_Rules; }
    const std::vector<Engine::Ref<EventTier>>& tiers() const { return m_Tiers; }
    const std::vector<Engine::Ref<RegularEventRank>>& ranks() const { return m_Ranks; }

    // Points and claims.
    virtual int32_t eventPoints() const;
    /// Points of a rule, only while the event runs: counted at once and told to the server.
    virtual void AddPoints(int32_t points, const std::string& ruleId, const std::string& ruleParameters);
    bool IsTierClaimed(int32_t tierId) const;
    Engine::Ref<EventTier> GetTier(int32_t tierNumber) const;
    /// The lowest unclaimed tier; the highest when all are claimed.
    Engine::Ref<EventTier> tierToShow() const;
    /// The lowest tier the points have not passed; the highest when they passed all.
    Engine::Ref<EventTier> tierForProgress() const;
    /// The tier the points are in: the lowest that they have neither passed nor claimed; none once every tier is.
    Engine::Ref<EventTier> tierInProgress() const;
    Engine::Ref<EventTier> maxTier() const;
    virtual TierState currentTierState() const;
    /// Reached tiers pay from the start until the expiry, as the server takes their claims.
    bool paysTiers() const;
    /// Claims every reached tier, highest first, shows their rewards and tells the events manager.
    virtual void ClaimAllClaimableTiers();
    /// The band of a place among `count` entrants; the last band for a place none takes.
    Engine::Ref<RegularEventRank> GetRank(int64_t count, int32_t position) const;
    virtual bool canClaimEndRewards() const;
    bool claimedEndRewards() const;
    virtual void ClaimEndedRewards(const RegularEventRank& rank);
    bool hasNotification() const;
    /// Whether a tier or, failing that, a rank pays the card; `canBeClaimed` tells whether that tier is still
    /// unclaimed, or the event not yet ended for a rank.
    bool ContainCardReward(const std::string& cardId, bool& canBeClaimed) const;
    /// The same for a reward of the kind of `reward`.
    bool ContainsReward(const GameReward& reward, bool& canBeClaimed) const;

    /// The band of the player's (or the alliance's) place on the cached leaderboard; none without one.
    virtual Engine::Ref<RegularEventRank> currentRank() const { return {}; }

protected:
    void SetTierClaimed(int32_t tierId);
    /// Tells the server of one claimed tier; the solo and the alliance events claim through their own commands.
    virtual void BufferTierClaim(const EventTier& tier);
    virtual void BufferRankClaim(const RegularEventRank& rank);
    /// Adds to the player's own points in the event, wrapped as the server's 32-bit total would.
    void AddOwnPoints(int32_t points);
    void ShowRewards(std::vector<Engine::Ref<GameReward>> rewards) const;
    Engine::Ref<EventsManager> eventsManager() const { return m_EventsManager; }
    Engine::Ref<Tarnwick::Core::ServerModule> serverModule() const { return m_ServerModule; }

private:
    bool ContainsRewardWhere(const std::function<bool(const GameReward&)>& matches, bool& canBeClaimed) const;
    void CreateRules(const EventDefinitionDataRaw& definition);
    void CreateTiers(const EventDefinitionDataRaw& definition);
    void CreateRanks(const EventDefinitionDataRaw& definition);
    int32_t secondsTill(int64_t timeStamp) const;
    int32_t ConfigHours(int32_t id, int32_t fallback) const;

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<EventRulesFactory> m_EventRulesFactory;
    Engine::Ref<EventsManager> m_EventsManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<RewardManagerGui> m_RewardManagerGui;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    std::string m_EventId;
    int64_t m_ExpirationTimeStamp = 0;
    bool m_IsSecondary = false;
    CycleTheme m_Theme = CycleTheme::Christmas;
    Engine::Ref<EventBonus> m_EventBonus;
    std::vector<Engine::Ref<EventRule>> m_Rules;
    /// Highest threshold first.
    std::vector<Engine::Ref<EventTier>> m_Tiers;
    std::vector<Engine::Ref<RegularEventRank>> m_Ranks;
};

}  // namespace Kelvo::RegularEvents
