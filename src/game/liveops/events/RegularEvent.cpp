/*
 * Runs one live event on the client: its state by server time, its points, its tiers and ranks,
 * and the claiming of their rewards. Init has to follow Construct, since it finds the event's
 * definition by id through the events manager and builds the rules, tiers, ranks and bonus from
 * it. The definition and the player's record stay in the manager's data and are looked up at each
 * use, so points and claims written here land in that shared record. A change is made locally
 * first and then buffered as a command for the server, so getters show it without waiting for a
 * reply.
 */
#include "game/liveops/events/RegularEvent.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/liveops/events/EventBonus.h"
#include "game/liveops/events/EventTier.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEventRank.h"
#include "game/liveops/events/rules/EventRule.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/competition/EventDefinitionDataRaw.h"
#include "game/model/records/competition/EventsDataRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/tables/events/RegularEventsConfig.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/events/EventCommands.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(RegularEvent);

namespace {

// What the shipped table holds, for a build whose table lacks a row.
constexpr int32_t kDefaultComingSoonHours = 24;
// Counted from the event's end, while the hours above count back from its start.
constexpr int32_t kDefaultExpirationHours = 48;

}  // namespace

RegularEvent::RegularEvent() = default;
RegularEvent::~RegularEvent() = default;

// The last three services are optional and may end up null, so their uses are guarded: texts fall
// back to their ids, hours to the defaults, and the reward display is skipped. Reward parsing and
// the server module are used unchecked and must be present.
void RegularEvent::Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<EventRulesFactory> rulesFactory,
                             Engine::Ref<EventsManager> eventsManager,
                             Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                             Engine::Ref<GameRewardParsing> rewardParsing,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                             Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations) {
    m_PlayerManager = std::move(playerManager);
    m_EventRulesFactory = std::move(rulesFactory);
    m_EventsManager = std::move(eventsManager);
    m_ServerModule = std::move(serverModule);
    m_RewardParsing = std::move(rewardParsing);
    m_Localization = std::move(localization.value);
    m_RewardManagerGui = std::move(rewardManagerGui.value);
    m_Configurations = std::move(configurations.value);
}

// The id is stored first because the definition lookup reads it, so the manager's data must
// already hold this event. Expiry is the end plus the configured hours, capped by the cycle's end:
// an end of 1,000,000 with 48 hours gives 1,172,800, but a cycle ending at 1,100,000 wins.
void RegularEvent::Init(const std::string& id, int64_t cycleEndTimeStamp) {
    m_EventId = id;
    const EventDefinitionDataRaw* definition = definitionData();
    if (!definition) {
        Engine::Log::Error("RegularEvent No definition for event {}", id);
        // Even without a definition a bonus object is made, because eventBonus() dereferences it
        // unchecked.
        m_EventBonus = Engine::New<EventBonus>(nullptr);
        return;
    }
    m_IsSecondary = definition->isSecondary;
    // Both in 64 bits: an end late in the 32-bit range plus the hours would wrap.
    m_ExpirationTimeStamp =
        std::min(definition->endTimestamp + static_cast<int64_t>(expirationHours()) * 3600, cycleEndTimeStamp);
    // Rules are initialized while the new tiers, ranks and bonus do not exist yet, so a rule's
    // Initialize must not rely on them; the id and the expiry are already set.
    CreateRules(*definition);
    CreateTiers(*definition);
    CreateRanks(*definition);
    if (!definition->eventHeroBonus) Engine::Log::Info("RegularEvent Missing bonus for event {}", id);
    m_EventBonus = Engine::New<EventBonus>(definition->eventHeroBonus);
}

// A bad entry costs only itself: null entries are skipped silently, unknown ids and failed
// parameters are logged, and the loop goes on.
void RegularEvent::CreateRules(const EventDefinitionDataRaw& definition) {
    m_Rules.clear();
    if (definition.rules.empty()) {
        Engine::Log::Error("RegularEvent Missing rules for event {}", m_EventId);
        return;
    }
    std::string report = "Event " + eventName() + " with id " + m_EventId + " has rules:\n";
    for (const auto& raw : definition.rules) {
        if (!raw) continue;
        // With no factory, each rule takes the same path as an unknown id.
        Engine::Ref<EventRule> rule = m_EventRulesFactory ? m_EventRulesFactory->Create(raw->id) : nullptr;
        if (!rule) {
            Engine::Log::Error("RegularEvent Not implemented rule {} for {}", raw->id, m_EventId);
            report += "not existing rule " + raw->id + "\n";
            continue;
        }
        // A rule whose parameters do not parse is left out; the event keeps its other rules.
        try {
            rule->Initialize(raw, Engine::Ref<RegularEvent>(this));
        } catch (const std::exception& error) {
            Engine::Log::Error("RegularEvent Rule {} of {} has bad parameters: {}", raw->id, m_EventId, error.what());
            // The failed rule never enters m_Rules, so the event's own Dispose would not reach it;
            // it has to be disposed here, after an Initialize that may have stopped halfway.
            rule->Dispose();
            continue;
        }
        m_Rules.push_back(std::move(rule));
        report += "created rule " + raw->id;
    }
    Engine::Log::Info("RegularEvent {}", report);
}

// Walks the definition backwards, so m_Tiers holds the last defined tier first, with number 1.
// Points of 100, 250 and 500 give index 2, number 1, points 500, previous 250; then 1, 2, 250,
// 100; then 0, 3, 100, 0. The getters below depend on this order and on points that rise through
// the definition.
void RegularEvent::CreateTiers(const EventDefinitionDataRaw& definition) {
    m_Tiers.clear();
    if (definition.tiers.empty()) {
        Engine::Log::Error("RegularEvent Missing tiers for event {}", m_EventId);
        return;
    }
    const auto count = static_cast<int32_t>(definition.tiers.size());
    // The counter is signed so that it can fall to -1 and end the loop.
    for (int32_t i = count - 1; i >= 0; --i) {
        const auto& raw = definition.tiers[static_cast<size_t>(i)];
        // The points of the tier one step easier; the first defined tier, or one whose lower
        // neighbour is null, starts from 0.
        const int32_t previous = i > 0 && definition.tiers[static_cast<size_t>(i - 1)]
                                     ? definition.tiers[static_cast<size_t>(i - 1)]->points
                                     : 0;
        // The tier gets only a weak reference back, as the event owns its tiers and a strong one
        // would form a cycle.
        m_Tiers.push_back(Engine::New<EventTier>(
            Engine::Weak<RegularEvent>(this), i, count - i, raw ? raw->points : 0, previous,
            m_RewardParsing->ConvertToGameRewards(raw ? &raw->rewards : nullptr, nullptr, false)));
    }
}

void RegularEvent::CreateRanks(const EventDefinitionDataRaw& definition) {
    m_Ranks.clear();
    if (definition.rankDefinitions.empty()) {
        Engine::Log::Error("RegularEvent Missing ranks for event {}", m_EventId);
        return;
    }
    Engine::Ref<RankDefinition> previous;
    for (size_t i = 0; i < definition.rankDefinitions.size(); ++i) {
        const auto& raw = definition.rankDefinitions[i];
        if (!raw) continue;
        // Each definition is built with the one before it, so the ranks must be processed in the
        // order listed. A null entry is passed over: the next rank follows on from the last real
        // one but keeps its own list index.
        previous = RankDefinition::GetDefinition(*raw, previous.get());
        m_Ranks.push_back(Engine::New<RegularEventRank>(
            raw, static_cast<int32_t>(i), m_RewardParsing->ConvertToGameRewards(&raw->rewards, nullptr, false),
            previous));
    }
}

void RegularEvent::Dispose() {
    for (const auto& rule : m_Rules)
        if (rule) rule->Dispose();
}

// Null until the manager has data that holds this id. The pointer belongs to that data, so fetch
// it again rather than keep it.
const EventDefinitionDataRaw* RegularEvent::definitionData() const {
    return m_EventsManager && m_EventsManager->data() ? m_EventsManager->data()->GetEventDefinitionData(m_EventId)
                                                      : nullptr;
}

// Unlike the definition lookup this checks nothing, so the manager and its data must exist. The
// reference is writable even from const methods, and changes through it reach the shared record.
EventPlayerDataRaw& RegularEvent::playerData() const { return m_EventsManager->data()->GetEventPlayerData(m_EventId); }

// Without a clock the time is 0, which puts an event with a present-day start in the Hidden state.
double RegularEvent::currentServerTime() const {
    return m_PlayerManager && m_PlayerManager->serverTime() ? m_PlayerManager->serverTime()->currentTimeStamp() : 0.0;
}

int64_t RegularEvent::startTimeStamp() const {
    const auto* definition = definitionData();
    return definition ? definition->startTimestamp : 0;
}

int64_t RegularEvent::endTimeStamp() const {
    const auto* definition = definitionData();
    return definition ? definition->endTimestamp : 0;
}

// The fallback applies when the module, the table or the row is absent; a row that holds 0 is
// taken as it is.
int32_t RegularEvent::ConfigHours(int32_t id, int32_t fallback) const {
    if (!m_Configurations) return fallback;
    const auto table = m_Configurations->GetConfig<RegularEventsConfig>("RegularEventsConfig");
    const auto row = table ? table->GetRow(static_cast<RegularEventsConfig::Ids>(id)) : nullptr;
    return row ? row->Value() : fallback;
}

int32_t RegularEvent::futureHours() const {
    return ConfigHours(static_cast<int32_t>(RegularEventsConfig::Ids::EventsComingSoon), kDefaultComingSoonHours);
}

int32_t RegularEvent::expirationHours() const {
    return ConfigHours(static_cast<int32_t>(RegularEventsConfig::Ids::EventsExpiration), kDefaultExpirationHours);
}

// Tests the latest boundary first, so an expiry capped before the end turns the event from Active
// straight to Expired. The comparisons are strict: at exactly the start second the event is still
// Coming. With a start of 1,000,000 and 24 hours, Coming begins just after 913,600.
State RegularEvent::currentState() const {
    const double now = currentServerTime();
    const auto start = static_cast<double>(startTimeStamp());
    if (now > static_cast<double>(m_ExpirationTimeStamp)) return State::Expired;
    if (now > static_cast<double>(endTimeStamp())) return State::Ended;
    if (now > start) return State::Active;
    if (now > start - static_cast<double>(futureHours()) * 3600.0) return State::Coming;
    return State::Hidden;
}

// Truncates towards zero, so 10.9 seconds left reads as 10, and a moment well past gives a
// negative number.
int32_t RegularEvent::secondsTill(int64_t timeStamp) const {
    return static_cast<int32_t>(std::trunc(static_cast<double>(timeStamp) - currentServerTime()));
}

int32_t RegularEvent::secondsTillStart() const { return secondsTill(startTimeStamp()); }
int32_t RegularEvent::secondsTillEnd() const { return secondsTill(endTimeStamp()); }
int32_t RegularEvent::secondsTillExpired() const { return secondsTill(m_ExpirationTimeStamp); }

// Keeps the fraction of a second, unlike the countdowns above, since it serves for timing a
// wake-up and not for display.
double RegularEvent::secondsTillStateChange() const {
    int64_t next = m_ExpirationTimeStamp;
    if (const State state = currentState(); state == State::Coming)
        next = startTimeStamp();
    else if (state == State::Active)
        next = endTimeStamp();
    // The extra second and a bit carries the wait past the boundary, where the strict comparisons
    // in currentState already see the new state. With an end of 5000 and a time of 4990.5 the
    // result is 10.501, which lands on 5001.001.
    return static_cast<double>(next) - currentServerTime() + 1.001;
}

std::string RegularEvent::localizationId() const {
    const auto* definition = definitionData();
    return definition ? definition->eventName : std::string();
}

std::string RegularEvent::eventName() const {
    return m_Localization ? m_Localization->Localize(localizationId()) : localizationId();
}

std::string RegularEvent::eventDescription() const {
    const std::string id = localizationId() + "Description";
    return m_Localization ? m_Localization->Localize(id) : id;
}

bool RegularEvent::hasImage() const {
    const auto* definition = definitionData();
    return definition && !definition->imageURL.empty();
}

std::string RegularEvent::textureId() const {
    const auto* definition = definitionData();
    std::string_view name = definition ? std::string_view(definition->imageURL) : std::string_view();
    // A colon marks a full address, of which only the last path part without its extension is
    // kept: "host:art/spring.png" becomes "spring". The slash is cut first, so a dot earlier in
    // the path cannot shorten a name that has no extension. A value without a colon is used whole.
    if (name.find(':') != std::string_view::npos) {
        if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
        if (const auto dot = name.find_last_of('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    }
    return "Textures/Remote/kelvo-event-" + std::string(name) + ".png";
}

// Valid only after Init, which sets the bonus on both of its paths.
const EventBonus& RegularEvent::eventBonus() const { return *m_EventBonus; }

bool RegularEvent::isFeatured() const {
    const auto* definition = definitionData();
    return definition && definition->isFeatured;
}

int32_t RegularEvent::eventPoints() const { return playerData().eventPoints; }

// Points that arrive outside the Active state are dropped without a log or a command.
void RegularEvent::AddPoints(int32_t points, const std::string& ruleId, const std::string& ruleParameters) {
    if (currentState() != State::Active) return;
    Engine::Log::Info("RegularEvent Adding points {} from rule {}-{} to event {}", points, ruleId, ruleParameters,
                      m_EventId);
    AddOwnPoints(points);
    m_ServerModule->BufferAction(Engine::New<AddEventPointsCommand>(m_EventId, points, ruleId, ruleParameters));
}

// Changes the local record only, with no state check and no command. Adding as unsigned keeps an
// overflow defined, and negative points still subtract.
void RegularEvent::AddOwnPoints(int32_t points) {
    EventPlayerDataRaw& data = playerData();
    // A player never comes near the wrap.
    data.eventPoints = static_cast<int32_t>(static_cast<uint32_t>(data.eventPoints) + static_cast<uint32_t>(points));
}

// A missing entry and one stored as false both count as unclaimed.
bool RegularEvent::IsTierClaimed(int32_t tierId) const {
    const auto& claimed = playerData().claimedTiers;
    const auto entry = claimed.find(tierId);
    return entry != claimed.end() && entry->second;
}

// Marks the local record only; the caller has to buffer the command for the server.
void RegularEvent::SetTierClaimed(int32_t tierId) { playerData().claimedTiers[tierId] = true; }

Engine::Ref<EventTier> RegularEvent::GetTier(int32_t tierNumber) const {
    for (const auto& tier : m_Tiers)
        if (tier->tierNumber == tierNumber) return tier;
    return {};
}

Engine::Ref<EventTier> RegularEvent::maxTier() const { return m_Tiers.empty() ? nullptr : m_Tiers.front(); }

// Goes from the easiest tier up and returns the first unclaimed one. A claimed tier comes back
// only when none is left to claim, and null only when the event has no tiers.
Engine::Ref<EventTier> RegularEvent::tierToShow() const {
    for (auto tier = m_Tiers.rbegin(); tier != m_Tiers.rend(); ++tier)
        if (!(*tier)->isClaimed()) return *tier;
    return maxTier();
}

// Ignores claims. With tiers at 100, 250 and 500, exactly 250 points still give the 250 tier and
// 251 give the 500 one; beyond 500 the top tier stays.
Engine::Ref<EventTier> RegularEvent::tierForProgress() const {
    const int32_t points = eventPoints();
    for (auto tier = m_Tiers.rbegin(); tier != m_Tiers.rend(); ++tier)
        if ((*tier)->eventPoints >= points) return *tier;
    return maxTier();
}

// Like tierForProgress but passes over claimed tiers: at 250 points with the 250 tier claimed it
// gives the 500 one. Past the last tier it returns null, so callers must check.
Engine::Ref<EventTier> RegularEvent::tierInProgress() const {
    const int32_t points = eventPoints();
    for (auto tier = m_Tiers.rbegin(); tier != m_Tiers.rend(); ++tier)
        if ((*tier)->eventPoints >= points && !(*tier)->isClaimed()) return *tier;
    return {};
}

// Judges only the tier that tierToShow picks, the easiest unclaimed one, so Claimable means that
// at least this one can be collected now.
TierState RegularEvent::currentTierState() const {
    const auto tier = tierToShow();
    if (!tier) return TierState::Completed;
    if (tier->isClaimed()) return TierState::Completed;
    return paysTiers() && eventPoints() >= tier->eventPoints ? TierState::Claimable : TierState::InProgress;
}

// Tiers stay claimable after the end, until the event expires.
bool RegularEvent::paysTiers() const {
    const State state = currentState();
    return state == State::Active || state == State::Ended;
}

// Points and state are read once, so the whole batch is judged alike. With tiers at 100, 250 and
// 500 and 300 points, tiers number 2 and 3 are claimed and listeners get 2 and 3.
void RegularEvent::ClaimAllClaimableTiers() {
    std::vector<Engine::Ref<GameReward>> rewards;
    // Starts at the largest tier number there is, as the highest starts below the smallest, so the
    // first claimed tier replaces both. If nothing is claimed, these starting values go to the
    // listeners.
    auto lowest = static_cast<int32_t>(m_Tiers.size());
    int32_t highest = 0;
    const int32_t points = eventPoints();
    const bool paying = paysTiers();
    for (const auto& tier : m_Tiers) {
        if (!paying || tier->isClaimed() || tier->eventPoints > points) continue;
        Engine::Log::Info("RegularEvent Claiming tier {} id:\"{}\" current points {} tier required points {}",
                          tier->tierNumber, tier->tierId, points, tier->eventPoints);
        SetTierClaimed(tier->tierId);
        lowest = std::min(lowest, tier->tierNumber);
        highest = std::max(highest, tier->tierNumber);
        BufferTierClaim(*tier);
        rewards.insert(rewards.end(), tier->rewards.begin(), tier->rewards.end());
    }
    ShowRewards(std::move(rewards));
    // Raised after the tiers are marked, so a listener that asks for the tier state sees the
    // claims.
    m_EventsManager->TiersClaimedFireEvent(Engine::Ref<RegularEvent>(this), lowest, highest);
}

void RegularEvent::BufferTierClaim(const EventTier& tier) {
    // The tier just below the highest is the one the rate-us prompt waits for.
    m_ServerModule->BufferAction(
        Engine::New<ClaimEventTierCommand>(m_EventId, std::to_string(tier.tierId), tier.tierNumber == 2));
}

void RegularEvent::BufferRankClaim(const RegularEventRank& rank) {
    m_ServerModule->BufferAction(Engine::New<ClaimEventRankCommand>(m_EventId, std::to_string(rank.rankIndex)));
}

// Display only: the claims are recorded and buffered before this is called, so a missing reward
// manager loses none of them.
void RegularEvent::ShowRewards(std::vector<Engine::Ref<GameReward>> rewards) const {
    if (!m_RewardManagerGui) return;
    m_RewardManagerGui->SetRewards(std::move(rewards),
                                   m_Localization ? m_Localization->Localize("ID_Rewards") : std::string("ID_Rewards"));
}

// The first matching rank in the definition's order wins. A position that fits none gets the last
// rank, and null comes back only when there are no ranks.
Engine::Ref<RegularEventRank> RegularEvent::GetRank(int64_t count, int32_t position) const {
    for (const auto& rank : m_Ranks)
        if (rank->definition && rank->definition->IsCorrectRank(count, position)) return rank;
    return m_Ranks.empty() ? nullptr : m_Ranks.back();
}

bool RegularEvent::claimedEndRewards() const { return playerData().claimedRank; }

// End rewards wait for the Ended state, whereas tiers also pay while the event is active.
bool RegularEvent::canClaimEndRewards() const { return currentState() == State::Ended && !claimedEndRewards(); }

// Does not check canClaimEndRewards itself, so the caller must. One flag covers the event's end
// rewards, whichever rank is passed.
void RegularEvent::ClaimEndedRewards(const RegularEventRank& rank) {
    playerData().claimedRank = true;
    BufferRankClaim(rank);
    ShowRewards(rank.rewards);
    m_EventsManager->EndRewardsClaimedFireEvent();
}

bool RegularEvent::hasNotification() const {
    return currentTierState() == TierState::Claimable || canClaimEndRewards();
}

bool RegularEvent::ContainCardReward(const std::string& cardId, bool& canBeClaimed) const {
    return ContainsRewardWhere(
        [&cardId](const GameReward& reward) {
            // The cast gives null for other kinds of reward, which then simply do not match.
            const auto* card = dynamic_cast<const GameRewardCard*>(&reward);
            return card && card->param() == cardId;
        },
        canBeClaimed);
}

bool RegularEvent::ContainsReward(const GameReward& reward, bool& canBeClaimed) const {
    return ContainsRewardWhere([&reward](const GameReward& own) { return reward.IsSameType(own); }, canBeClaimed);
}

// Sets canBeClaimed on each path, so callers need not initialize it. Tiers are searched before
// ranks and the hardest tier first; if a reward sits in several places, the first one found
// decides the flag.
bool RegularEvent::ContainsRewardWhere(const std::function<bool(const GameReward&)>& matches,
                                       bool& canBeClaimed) const {
    const auto holds = [&matches](const std::vector<Engine::Ref<GameReward>>& rewards) {
        return std::any_of(rewards.begin(), rewards.end(),
                           [&matches](const auto& reward) { return reward && matches(*reward); });
    };
    for (const auto& tier : m_Tiers)
        if (tier && holds(tier->rewards)) {
            // Tells only that the tier is still unclaimed; the player may not have the points for
            // it yet.
            canBeClaimed = !tier->isClaimed();
            return true;
        }
    for (const auto& rank : m_Ranks)
        if (rank && holds(rank->rewards)) {
            canBeClaimed = currentState() != State::Ended;
            return true;
        }
    canBeClaimed = false;
    return false;
}

}  // namespace Kelvo::RegularEvents
