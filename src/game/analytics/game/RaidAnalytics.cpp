/*
 * Reports the life of a raid: start, hero motivation, list refresh and finish. Handlers registered
 * in the constructor unpack the commands and actions; start and finish go on to methods that look
 * the raid up by id and send nothing when it is unknown. Start and finish share the chance formula
 * and the hero list, so the two events can be compared field by field. The finish also raises the
 * stored count of completed raids and reads the outcome and the rewards from the raid manager.
 */
#include "game/analytics/game/RaidAnalytics.h"

#include <algorithm>

#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/raids/Raid.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/start/server/commands/raids/RaidCommands.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/server/missions/FinishRaidAction.h"

namespace Kelvo {

namespace {

using GeneralEventAnalytics::GeneralAnalytcisDataWithRewards;
using GeneralEventAnalytics::GeneralMetaAnalyticsData;
using GeneralEventAnalytics::GeneralSessionAnalyticsData;

}  // namespace

// The handlers capture this and read the members when an event arrives, so managers are looked up
// at that moment and may be null.
RaidAnalytics::RaidAnalytics(Tarnwick::Core::EventAggregator& events, Engine::Ref<PlayerManager> playerManager,
                             Engine::Ref<RaidManager> raids, Engine::Ref<HeroManager> heroes,
                             Engine::Ref<AnalyticsData> data)
    : AnalyticsSource(events, std::move(playerManager)),
      m_Raids(std::move(raids)),
      m_Heroes(std::move(heroes)),
      m_Data(std::move(data)) {
    OnCommand<StartRaidCommand>([this](const StartRaidCommand& command) {
        OnRaidStarted(command.raidId, command.heroesIds, command.expectedLength);
    });
    OnCommand<MotivateHeroCommand>([this](const MotivateHeroCommand& command) {
        const auto hero = m_Heroes ? m_Heroes->GetHero(command.heroId) : nullptr;
        // Formatting needs the hero itself, so an id that resolves to no hero sends nothing.
        if (!hero) return;
        Publish<GeneralSessionAnalyticsData>(
            "raid_motivate", AnalyticPairs{{"currency_spent", command.price},
                                           {"hero", AnalyticsEventFormating::GetStructureFormat(*hero)}});
    });
    OnSuccess<RefreshRaidsAction>([this](const RefreshRaidsAction& action) {
        // The action is const, so its pairs are copied before the response time is appended.
        AnalyticPairs values = action.refreshedRaidsData;
        values.emplace_back("response_time", AnalyticsEventFormating::ResponseTime(action.startActionTime));
        Publish<GeneralSessionAnalyticsData>("raids_refresh", std::move(values));
        // A second, shorter event with just the player level and the cost; its name is
        // "raid_refresh", while the detailed one is "raids_refresh".
        Publish<GeneralMetaAnalyticsData>("raid_refresh", PlayerLevel(), action.cost);
    });
    OnSuccess<FinishRaidAction>([this](const FinishRaidAction& action) {
        OnRaidFinished(action.raidId, action.heroesIds, action.expectedLength, action.actualLength, action.rushed,
                       action.cost);
    });
}

float RaidAnalytics::Chance(int32_t heroesPower, int32_t requiredPower) {
    // Also keeps the division below away from zero.
    if (requiredPower <= 0) return 1.0f;
    // The casts avoid integer division: 50 of 100 gives 0.5 rather than 0. A team of 150 against
    // 100 is cut to 1, and a negative power gives 0.
    return std::clamp(static_cast<float>(heroesPower) / static_cast<float>(requiredPower), 0.0f, 1.0f);
}

// Null when the manager, its data or the raid is missing, so callers need one check for all three.
Engine::Ref<Raid> RaidAnalytics::FindRaid(const std::string& raidId) const {
    return m_Raids && m_Raids->data() ? m_Raids->data()->GetRaid(raidId) : nullptr;
}

std::vector<Engine::Ref<Hero>> RaidAnalytics::Heroes(const std::vector<std::string>& heroIds) const {
    std::vector<Engine::Ref<Hero>> heroes;
    // An id that is not found keeps its place as a null entry, so the result has as many entries
    // as there are ids, in the same order.
    for (const auto& id : heroIds) heroes.push_back(m_Heroes ? m_Heroes->GetHero(id) : nullptr);
    return heroes;
}

void RaidAnalytics::OnRaidStarted(const std::string& raidId, const std::vector<std::string>& heroIds,
                                  double expectedLength) {
    const auto raid = FindRaid(raidId);
    if (!raid) return;
    Publish<GeneralSessionAnalyticsData>(
        "raid_start",
        AnalyticPairs{{"raid_id", AnalyticsEventFormating::GetRaidFormat(*raid)},
                      {"hero_used", AnalyticsEventFormating::GetRepeatStructureFormat(Heroes(heroIds), nullptr)},
                      {"hero_power", raid->heroesPower()},
                      {"recommended_power", raid->requiredPower()},
                      {"chance", Chance(raid->heroesPower(), raid->requiredPower())},
                      {"expected_length", static_cast<float>(expectedLength)}});
    // Starting a raid has no price, so the cost is 0.
    Publish<GeneralMetaAnalyticsData>("raid", PlayerLevel(), 0);
}

void RaidAnalytics::OnRaidFinished(const std::string& raidId, const std::vector<std::string>& heroIds,
                                   int32_t expectedLength, int32_t length, bool rushed, int32_t cost) {
    const auto raid = FindRaid(raidId);
    // Also guards the counter: a raid that cannot be found is not counted as completed.
    if (!raid) return;
    if (m_Data) m_Data->setCompletedRaidCount(m_Data->completedRaidCount() + 1);
    // A raid was found, so m_Raids is not null from here on. Its raidRewards and successRaid must
    // already describe this raid when the action arrives, since the action itself does not pass
    // them in.
    const AnalyticPairs rewards = AnalyticsEventFormating::GetRewardsFormattedData(m_Raids->raidRewards);
    Publish<GeneralAnalytcisDataWithRewards>(
        "raid_end", rewards,
        AnalyticPairs{{"raid_id", AnalyticsEventFormating::GetRaidFormat(*raid)},
                      {"hero_used", AnalyticsEventFormating::GetRepeatStructureFormat(Heroes(heroIds), nullptr)},
                      {"total_power", raid->heroesPower()},
                      {"recommended_power", raid->requiredPower()},
                      {"chance", Chance(raid->heroesPower(), raid->requiredPower())},
                      {"expected_length", expectedLength},
                      {"length", length},
                      {"rushed", rushed},
                      {"success", m_Raids->successRaid},
                      {"hard_currency_spent", cost}});
    // Reuses the pairs formatted above, so the rewards event and "raid_end" agree.
    SentRewardsEvent("raid_end", rewards);
}

}  // namespace Kelvo
