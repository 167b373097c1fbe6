/*
 * Turns what happens with the alliance titans into analytic events. The constructor subscribes to
 * three server requests and two buffered commands, and their handlers call Start, add their own
 * keys and finish with ReportEvent. The event name and m_Parameters are shared by those handlers,
 * so one event has to be reported before Start begins the next. The end of a fight also publishes
 * data objects on the event bus, for the rewards of a win and for the hearts lost. A titan, hero
 * or alliance that can't be found becomes a placeholder value, so its event still goes out.
 */
#include "game/analytics/modes/TitanAnalytics.h"

#include <cmath>

#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/analytics/RewardsAnalyticsData.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/TitansDataRaw.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitanGameData.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/titans/requests/TitanRequests.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/raids/RaidCommands.h"

namespace Kelvo {

using AnalyticsEventFormating::LowerName;
using Tarnwick::Core::CommandAdded;

namespace {

/// The rarity of the titan at a place of the titans' list, in lower case.
std::string RarityAt(int32_t index) { return LowerName(static_cast<Alliances::TitanRarity>(index)); }

/// Whether the intel the reply counts reaches what the titan needs. The titans' list takes the reply in only
/// after the request's listeners have heard it, so the reply, not the list, tells whether this intel spawned it.
bool CompletedByReply(const Alliances::SubmitIntelServerAction& action,
                      const Engine::Ref<Alliances::TitanData>& titan) {
    // A gap anywhere between the reply and the titan's record counts as not completed. The map is
    // keyed by the rarity's number, the same number that serves as the index into the titans'
    // list.
    const auto& reply = action.serverResult();
    const auto& titans = reply && reply->alliance ? reply->alliance->titansData : nullptr;
    if (!titans) return false;
    const auto found = titans->titans.find(static_cast<int32_t>(action.titanRarity));
    if (found == titans->titans.end() || !found->second) return false;
    const Alliances::TitanDataRaw& after = *found->second;
    // The reply's own definition is preferred, then the titan from the list, then 0 for unknown.
    // The `required > 0` test keeps an unknown requirement from passing as met, since 0 >= 0 would
    // be true. With 100 required, a count of 100 completes the titan and 99 does not.
    const int32_t required = after.definition ? after.definition->requiredIntel : titan ? titan->requiredIntel() : 0;
    return required > 0 && after.actualIntel >= required;
}

}  // namespace

TitanAnalytics::TitanAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                               Services services)
    : AnalyticsBase(analyticsManager), m_EventAggregator(events), m_Services(std::move(services)) {
    // The requests are heard once the server has accepted them, the commands once they are buffered.
    Hear<Alliances::CreateTitanGameAction>(events, [this](const Alliances::CreateTitanGameAction& action) {
        // A request the server did not accept stops here and leaves no event.
        if (action.isSuccess()) OnTitanGameCreated(action);
    });
    Hear<Alliances::EndTitanGameAction>(events, [this](const Alliances::EndTitanGameAction& action) {
        if (action.isSuccess()) OnTitanGameEnded(action);
    });
    Hear<Alliances::SubmitIntelServerAction>(events, [this](const Alliances::SubmitIntelServerAction& action) {
        if (action.isSuccess()) OnTitanIntelSubmitted(action);
    });
    Hear<CommandAdded<Alliances::ClaimTitanRewardCommand>>(
        events, [this](const CommandAdded<Alliances::ClaimTitanRewardCommand>& added) {
            if (added.command()) OnTitanRewardClaimed(*added.command());
        });
    Hear<CommandAdded<MotivateTitanHeroCommand>>(events, [this](const CommandAdded<MotivateTitanHeroCommand>& added) {
        if (added.command()) OnTitanStimpackUsed(*added.command());
    });
}

// Gives an empty string while the player manager or its data is absent, unlike the alliance name
// and titan id, which fall back to the text "null".
std::string TitanAnalytics::playerId() const {
    const auto& players = m_Services.playerManager;
    return players && players->data() ? players->data()->playerId() : std::string();
}

std::string TitanAnalytics::allianceName() const {
    const auto& alliances = m_Services.allianceManager;
    // The same "null" text also covers a manager or alliance data that is absent, so the event
    // doesn't tell these cases apart.
    if (!alliances || !alliances->data() || !alliances->data()->alliance()) return "null";
    return alliances->data()->alliance()->name();
}

Engine::Ref<Alliances::TitanData> TitanAnalytics::Titan(int32_t index) const {
    const auto& titans = m_Services.titansManager;
    if (!titans || !titans->data() || index < 0) return nullptr;
    const auto& list = titans->data()->titans();
    // With five titans in the list, indexes 0 to 4 reach an entry, while 5 or -1 give null. An
    // entry can itself be null, so callers test the result either way.
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

std::string TitanAnalytics::TitanId(int32_t index) const {
    const auto titan = Titan(index);
    return titan ? titan->id() : std::string("null");
}

// Has to come before any Set of an event: clearing m_Parameters keeps keys of the previous event,
// such as the hero names of a mission start, out of this one.
void TitanAnalytics::Start(const char* event) {
    m_EventName = event;
    m_Parameters.Clear();
    m_Parameters.Set("player_id", playerId());
}

void TitanAnalytics::OnTitanGameCreated(const Alliances::CreateTitanGameAction& action) {
    Start("titan_mission_start");
    m_Parameters.Set("alliance_name", allianceName());
    m_Parameters.Set("titan_id", TitanId(action.titanIndex));
    m_Parameters.Set("titan_rarity", LowerName(action.titanRarity));
    m_Parameters.Set("titan_level", action.titanLevel);
    m_Parameters.Set("titan_element", LowerName(action.titanElement));
    // Three hero slots are written whatever the team's size, so the event keeps the same keys.
    // With two hero ids, hero_3_name is "none" and hero_3_power is 0; an id the hero manager
    // doesn't resolve reads the same way.
    for (size_t k = 0; k < 3; ++k) {
        const auto hero = k < action.heroIds.size() && m_Services.heroManager
                              ? m_Services.heroManager->GetHero(action.heroIds[k])
                              : nullptr;
        const std::string key = "hero_" + std::to_string(k + 1);
        m_Parameters.Set(key + "_name", hero ? hero->name() : std::string("none"));
        m_Parameters.Set(key + "_power", hero ? hero->totalPower() : 0);
    }
    ReportEvent();
}

void TitanAnalytics::OnTitanGameEnded(const Alliances::EndTitanGameAction& action) {
    // The figures below come from these stats, so without them neither the mission event nor the
    // two bus messages are made.
    if (!action.titanStats) return;
    const TitanGameData& stats = *action.titanStats;
    Start("titan_mission_end");
    m_Parameters.Set("alliance_name", allianceName());
    m_Parameters.Set("titan_id", TitanId(action.titanIndex));
    m_Parameters.Set("titan_rarity", LowerName(stats.titanRarity));
    m_Parameters.Set("titan_level", stats.missionLevel);
    // The fraction is cut off, not rounded: a time of 93.9 is reported as 93. Damage and health
    // are treated alike.
    m_Parameters.Set("length", static_cast<int32_t>(std::trunc(stats.time)));
    m_Parameters.Set("damage_done", static_cast<int32_t>(std::trunc(stats.titanDamage)));
    m_Parameters.Set("titan_max_health", static_cast<int32_t>(std::trunc(stats.maxHP)));
    // Both this flag and the remaining hearts are measured from the hearts at the start, not from
    // the maximum. Starting with 3 and losing 1 gives false and 2 remaining; losing 3 gives true
    // and 0.
    m_Parameters.Set("hearth_broken", stats.heartsLost == stats.startHearts);
    m_Parameters.Set("titan_max_hearts", stats.maxHearts);
    m_Parameters.Set("titan_remaining_hearts", stats.startHearts - stats.heartsLost);
    ReportEvent();
    const auto& reply = action.serverResult();
    // Rewards are published for a win only, and only when there is a reply to read them from. The
    // hearts message below goes out for wins and losses alike.
    if (action.won && reply)
        m_EventAggregator.Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>(
            "titan_level_defeated", AnalyticsEventFormating::GetRewardsFormattedData(reply->rewards)));
    m_EventAggregator.Publish(Engine::New<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
        "titan_hearts",
        AnalyticPairs{{"player_level", AnalyticsPlayerLevel(m_Services.playerManager)},
                      {"titan_rarity", LowerName(stats.titanRarity)},
                      {"broken_hearts", stats.heartsLost}},
        AnalyticSites::Vantor));
}

void TitanAnalytics::OnTitanIntelSubmitted(const Alliances::SubmitIntelServerAction& action) {
    // The rarity's number doubles as the titan's index in the list. The id is read once here, so
    // both events of this method carry the same one.
    const auto titan = Titan(static_cast<int32_t>(action.titanRarity));
    const std::string id = titan ? titan->id() : std::string("null");
    Start("titan_intel_submited");
    m_Parameters.Set("alliance_name", allianceName());
    m_Parameters.Set("titan_id", id);
    m_Parameters.Set("titan_rarity", LowerName(action.titanRarity));
    m_Parameters.Set("amount", action.intelAmount);
    ReportEvent();
    // Intel that doesn't fill the requirement ends with the first event. Otherwise a second event
    // follows, and its Start wipes the first one's keys, which is why the alliance and id are set
    // again.
    if (!CompletedByReply(action, titan)) return;
    Start("titan_unlocked");
    m_Parameters.Set("alliance_name", allianceName());
    m_Parameters.Set("titan_id", id);
    m_Parameters.Set("titan_difficulty", LowerName(action.titanRarity));
    ReportEvent();
}

void TitanAnalytics::OnTitanRewardClaimed(const Alliances::ClaimTitanRewardCommand& command) {
    const auto titan = Titan(command.titanIndex);
    Start("titan_rewards_claim");
    m_Parameters.Set("titan_id", TitanId(command.titanIndex));
    // Derived from the index alone, so a rarity is reported even when the list has no titan there
    // and the id is "null".
    m_Parameters.Set("titan_difficulty", RarityAt(command.titanIndex));
    m_Parameters.Set("alliance_name", allianceName());
    if (titan) {
        // The cap counts formatted key and value pairs, not rewards: of 25 pairs the first 20 are
        // sent. The pairs bring their own keys, next to the fixed ones above.
        constexpr size_t kShownRewards = 20;
        const AnalyticPairs rewards = AnalyticsEventFormating::GetRewardsFormattedData(titan->playerRewards());
        for (size_t i = 0; i < rewards.size() && i < kShownRewards; ++i)
            m_Parameters.Set(rewards[i].first, rewards[i].second);
    }
    ReportEvent();
}

void TitanAnalytics::OnTitanStimpackUsed(const MotivateTitanHeroCommand& command) {
    Start("titan_stimpack_used");
    m_Parameters.Set("hero_name", command.hero);
    ReportEvent();
}

}  // namespace Kelvo
