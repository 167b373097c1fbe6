/*
 * Reports how heroes are unlocked and improved. The constructor does all the work: it registers a
 * handler for each event, command or successful action, and each handler copies the fields into
 * name and value pairs and publishes them at once. No state is kept between events, so the
 * handlers do not depend on one another's order.
 */
#include "game/analytics/game/RosterAnalytics.h"

#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/CommonAnalyticsData.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/model/heroes/Hero.h"
#include "game/model/skillpoints/RefillSkillPointsAction.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace Kelvo {

namespace {

using GeneralEventAnalytics::GeneralAnalyticsData;
using GeneralEventAnalytics::GeneralSessionAnalyticsData;

}  // namespace

// The handlers capture this, so their subscriptions must not outlive the object.
RosterAnalytics::RosterAnalytics(Tarnwick::Core::EventAggregator& events, Engine::Ref<PlayerManager> playerManager)
    : AnalyticsSource(events, std::move(playerManager)) {
    On<HeroUnlockedEvent>([this](const HeroUnlockedEvent& unlocked) {
        // An event without a hero is dropped, as the id below is read through it.
        if (!unlocked.hero()) return;
        const std::string& heroId = unlocked.hero()->heroId();
        // One unlock gives two events with close names: "hero_unlocked" with the id alone, and
        // "hero_unlock" for Vantor, which adds the player level.
        Publish<GeneralAnalyticsData>("hero_unlocked", AnalyticPairs{{"hero_id", heroId}});
        Publish<GeneralAnalyticsData>(
            "hero_unlock", AnalyticPairs{{"hero_id", heroId}, {"player_level", PlayerLevel()}}, AnalyticSites::Vantor);
    });
    OnCommand<UseNanoBotCommand>([this](const UseNanoBotCommand& command) {
        Publish<GeneralAnalyticsData>("nanobots_used",
                                      AnalyticPairs{{"nanobot_id", command.nanoBotId}, {"hero_id", command.heroId}});
    });
    // The level is sent as the index the command holds, with no offset added. Currency and skill
    // points are separate costs of the same upgrade.
    OnCommand<UpgradePassiveSkillSlotCommand>([this](const UpgradePassiveSkillSlotCommand& command) {
        Publish<GeneralAnalyticsData>("hero_skill_upgraded",
                                      AnalyticPairs{{"hero_id", command.heroId},
                                                    {"skill_id", command.passiveSkillName},
                                                    {"skill_level", command.skillLevelIndex},
                                                    {"currency_spent", command.currencySpent},
                                                    {"skill_points_spent", command.skillPoints}});
    });
    // Reported on success of the action, so its start time can be turned into a response time.
    OnSuccess<RefillSkillPointsAction>([this](const RefillSkillPointsAction& action) {
        Publish<GeneralSessionAnalyticsData>(
            "skill_points_buy",
            AnalyticPairs{{"currency_spent", action.cost},
                          {"response_time", AnalyticsEventFormating::ResponseTime(action.startActionTime)}});
    });
    // Tier and item upgrades go out as CommonAnalyticsData, unlike the other events here; changing
    // the type changes which data class the event is built with.
    OnCommand<EvolveHeroCommand>([this](const EvolveHeroCommand& command) {
        Publish<CommonAnalytics::CommonAnalyticsData>("hero_tier_upgraded",
                                                      AnalyticPairs{{"hero_id", command.heroId},
                                                                    {"tier", command.tier},
                                                                    {"cards_spent", command.cardsPrice},
                                                                    {"currency_spent", command.softPrice}});
    });
    OnCommand<UpgradeSlotCommand>([this](const UpgradeSlotCommand& command) {
        // Puts the hero and the item into one structure, so "item_id" also tells whose item was
        // upgraded.
        const std::string item = AnalyticsEventFormating::GetStructureFormat(
            {{"hero", Engine::Json(command.heroId)}, {"name", Engine::Json(command.itemId)}});
        // Two costs are reported side by side, the soft currency and the cards, together with the
        // id of the card that was used.
        Publish<CommonAnalytics::CommonAnalyticsData>("item_upgraded",
                                                      AnalyticPairs{{"item_id", item},
                                                                    {"level", command.level},
                                                                    {"currency_spent", command.softPrice},
                                                                    {"cards_spent", command.cardPrice},
                                                                    {"card_id", command.cardId}});
    });
}

}  // namespace Kelvo
