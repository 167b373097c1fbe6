#include "local/server/events/EventTemplates.h"

#include <array>
#include <vector>

#include "local/server/players/FirstHero.h"

namespace Kelvo::Local {

namespace {

using RegularEvents::EventDefinitionDataRaw;
using RegularEvents::EventRuleRaw;

struct RuleTemplate {
    const char* id;
    int32_t points;
    const char* paramX = nullptr;
    const char* paramY = nullptr;
};

struct Template {
    const char* name;
    const char* image;
    std::vector<RuleTemplate> rules;
    /// Lowest first; each tier pays more than the one below.
    std::array<int32_t, 5> tiers;
};

const std::vector<Template>& SoloKinds() {
    static const std::vector<Template> kinds = {
        {"ID_EventZombieHunt",
         "zombieHunt",
         {{"zombieHunt", 2},
          {"arenaWinBoss", 50},
          {"zombieHuntGameMode", 3, "DailyOp"},
          {"zombieHuntDarkZone", 4},
          {"zombieHuntGameMode", 3, "Arena"}},
         {60, 180, 400, 800, 1500}},
        {"ID_EventStarHunt", "starHunt", {{"campaignStar", 25}, {"zombieHunt", 1}}, {50, 150, 300, 600, 1000}},
        {"ID_EventEnergyRush",
         "energyRush",
         {{"eventRuleEnergyPerAny", 4, "1", "100"}, {"zombieHunt", 1}},
         {40, 120, 300, 600, 1000}},
        {"ID_EventBucksFever", "bucksFever", {{"bucks", 1}}, {500, 1500, 3500, 7000, 12000}},
    };
    return kinds;
}

const Template& AllianceKind() {
    static const Template kind = {"ID_EventAllianceHunt",
                                  "allianceHunt",
                                  {{"zombieHunt", 1},
                                   {"campaignStar", 10},
                                   {"campaign3Stars", 15},
                                   {"zombieHuntCampaignNormal", 1, "1"},
                                   {"eventRuleEnergyPerNormal", 1, "1", "20"}},
                                  {40, 250, 800, 2500, 6000}};
    return kind;
}

Engine::Ref<DatabaseReward> Reward(RewardType type, int32_t amount) {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = type;
    reward->amount = amount;
    return reward;
}

RewardType Tokens(bool secondary) {
    return secondary ? RewardType::EventSecondaryTokens : RewardType::EventPrimaryTokens;
}

/// Tier n of five (0 the lowest) pays soft currency and tokens, the upper ones gold as well.
std::vector<Engine::Ref<DatabaseReward>> TierRewards(int32_t tier, bool secondary) {
    std::vector<Engine::Ref<DatabaseReward>> rewards = {Reward(RewardType::Soft, 500 * (tier + 1)),
                                                        Reward(Tokens(secondary), 10 * (tier + 1))};
    if (tier >= 2) rewards.push_back(Reward(RewardType::Hard, 10 * (tier - 1)));
    return rewards;
}

Engine::Ref<RankRaw> Band(int32_t top, int32_t better, int32_t below, int32_t hard, int32_t tokens, bool secondary) {
    auto band = Engine::New<RankRaw>();
    band->top = top;
    band->better = better;
    band->below = below;
    band->rewards = {Reward(RewardType::Hard, hard), Reward(Tokens(secondary), tokens)};
    return band;
}

/// The first place, places 2 to 3 and 4 to 10, the best tenth, the better half and everybody else.
std::vector<Engine::Ref<RankRaw>> Bands(bool secondary) {
    return {Band(1, 0, 0, 300, 200, secondary), Band(3, 0, 0, 200, 150, secondary), Band(10, 0, 0, 120, 100, secondary),
            Band(0, 90, 0, 60, 60, secondary),  Band(0, 50, 0, 30, 30, secondary),  Band(0, 0, 50, 10, 10, secondary)};
}

Engine::Ref<EventDefinitionDataRaw> Build(const Template& kind, bool secondary) {
    auto event = Engine::New<EventDefinitionDataRaw>();
    event->eventName = kind.name;
    event->imageURL = kind.image;
    for (const RuleTemplate& rule : kind.rules) {
        auto raw = Engine::New<EventRuleRaw>();
        raw->id = rule.id;
        raw->points = rule.points;
        if (rule.paramX) raw->paramX = rule.paramX;
        if (rule.paramY) raw->paramY = rule.paramY;
        event->rules.push_back(std::move(raw));
    }
    for (size_t tier = 0; tier < kind.tiers.size(); ++tier) {
        auto raw = Engine::New<RegularEvents::EventTierRaw>();
        raw->points = kind.tiers[tier];
        raw->rewards = TierRewards(static_cast<int32_t>(tier), secondary);
        event->tiers.push_back(std::move(raw));
    }
    event->rankDefinitions = Bands(secondary);
    return event;
}

/// The first hero hits harder in the campaign while a zombie hunt runs. A bonus is the whole multiplier the event
/// gives: one or more, since the hero's regular modifier is 0 outside a cycle's bonus.
Engine::Ref<RegularEvents::EventHeroBonusRaw> CampaignBonus() {
    auto bonus = Engine::New<RegularEvents::EventHeroBonusRaw>();
    auto hero = Engine::New<RegularEvents::HeroBonusDataRaw>();
    hero->heroId = kFirstHero;
    hero->value = 1.25f;
    bonus->heroBonuses.push_back(std::move(hero));
    bonus->gameModes = 1;
    return bonus;
}

}  // namespace

Engine::Ref<EventDefinitionDataRaw> EventTemplates::Solo(int32_t day, bool secondary) {
    const auto& kinds = SoloKinds();
    const auto kind = static_cast<size_t>(day) % kinds.size();
    auto event = Build(kinds[kind], secondary);
    event->solo = true;
    event->isFeatured = day % 2 == 0;
    if (kind == 0) event->eventHeroBonus = CampaignBonus();
    return event;
}

Engine::Ref<EventDefinitionDataRaw> EventTemplates::Alliance(bool secondary) {
    auto event = Build(AllianceKind(), secondary);
    event->solo = false;
    // A member's first new mission of the event passes it: the share goes to who takes part at all.
    event->eventsPointThreshold = 20;
    return event;
}

}  // namespace Kelvo::Local
