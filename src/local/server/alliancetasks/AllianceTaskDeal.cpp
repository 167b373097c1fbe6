/*
 * Builds the fixed content of a tasks cycle from two tables: the tiers an alliance climbs and the
 * tasks a member gets on a given day. Each call makes new objects, so progress stored in one deal
 * does not touch the tables or another deal. The points a task carries go in as its first reward,
 * which the claim command separates from the rest when it pays.
 */
#include "local/server/alliancetasks/AllianceTaskDeal.h"

#include <algorithm>
#include <string>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/alliances/AllianceTasksDataRaw.h"
#include "game/model/records/alliances/PlayerAllianceTasksDataRaw.h"

namespace Kelvo::Local {

namespace {

struct TierRule {
    int32_t points;
    int32_t threshold;
    // Id of a row in the reward sets sheet, looked up when the tier is claimed.
    const char* rewards;
};

// Order is part of the contract: a claim names a tier by its index here and by a number counted
// from the other end, so of five tiers index 0 is number 5 and index 4 is number 1.
constexpr TierRule kTiers[] = {
    {40, 10, "rewards1"}, {100, 20, "rewards3"}, {200, 30, "rewards5"}, {350, 45, "rewards8"}, {600, 60, "rewards12"},
};

struct TaskRule {
    const char* kind;
    int32_t target;
    Alliances::TaskDifficulty difficulty;
    /// The reward beside the task points, in the server's reward form.
    const char* reward;
};

// Kinds the game counts, in the order they come round; easy ones give 5 points, normal 10, hard 15.
constexpr TaskRule kTasks[] = {
    {"killZombies", 10, Alliances::TaskDifficulty::Easy, R"({"type":1,"amount":300})"},
    {"winCampaign", 3, Alliances::TaskDifficulty::Normal, R"({"type":1,"amount":500})"},
    {"upgradeItem", 3, Alliances::TaskDifficulty::Easy, R"({"type":14,"amount":20})"},
    {"consumeEnergy", 40, Alliances::TaskDifficulty::Normal, R"({"type":1,"amount":600})"},
    {"killZombies", 300, Alliances::TaskDifficulty::Hard, R"({"type":6,"amount":10})"},
    {"upgradeHeroSkill", 2, Alliances::TaskDifficulty::Easy, R"({"type":1,"amount":400})"},
    {"winHardCampaign", 2, Alliances::TaskDifficulty::Hard, R"({"type":6,"amount":15})"},
    {"openCrates", 1, Alliances::TaskDifficulty::Normal, R"({"type":14,"amount":30})"},
};

int32_t PointsOf(Alliances::TaskDifficulty difficulty) {
    switch (difficulty) {
        case Alliances::TaskDifficulty::Easy:
            return 5;
        case Alliances::TaskDifficulty::Normal:
            return 10;
        case Alliances::TaskDifficulty::Hard:
            return 15;
    }
    return 5;
}

// Assembles the task as JSON text and lets the serializer build it, unclaimed and with no
// progress. The kind and the reward are pasted in unescaped, so a table entry must already be
// valid inside JSON.
Engine::Ref<Alliances::PlayerAllianceTaskDataRaw> Task(const TaskRule& rule) {
    const std::string points = std::to_string(PointsOf(rule.difficulty));
    const std::string json = std::string(R"({"id":")") + rule.kind + R"(","d":)" +
                             std::to_string(static_cast<int32_t>(rule.difficulty)) + R"(,"x":)" +
                             std::to_string(rule.target) + R"(,"y":"","c":false,"val":0,"r":[{"type":23,"amount":)" +
                             points + "}," + rule.reward + "]}";
    return Engine::JsonSerializer::FromText<Engine::Ref<Alliances::PlayerAllianceTaskDataRaw>>(json);
}

}  // namespace

Engine::Ref<Alliances::AllianceTasksDefinition> AllianceTaskDeal::Tiers() {
    auto definition = Engine::New<Alliances::AllianceTasksDefinition>();
    for (const TierRule& rule : kTiers) {
        auto tier = Engine::New<Alliances::AllianceTasksTierDefinition>();
        tier->points = rule.points;
        tier->playerThreshold = rule.threshold;
        tier->rewards = rule.rewards;
        definition->tiers.push_back(tier);
    }
    return definition;
}

// Takes the next four table entries for each day and wraps at the end. With eight entries, day 0
// deals entries 0 to 3, worth 30 points, day 1 deals 4 to 7, worth 45, and day 2 starts over at 0.
std::vector<Engine::Ref<Alliances::PlayerAllianceTaskDataRaw>> AllianceTaskDeal::Day(int32_t day) {
    constexpr int32_t kinds = static_cast<int32_t>(std::size(kTasks));
    // A clock set back before the cycle's start reads as its first day; a negative index would read past the table.
    const int32_t first = std::max(day, 0) * kTasksPerDay;
    std::vector<Engine::Ref<Alliances::PlayerAllianceTaskDataRaw>> tasks;
    for (int32_t i = 0; i < kTasksPerDay; ++i) tasks.push_back(Task(kTasks[(first + i) % kinds]));
    return tasks;
}

}  // namespace Kelvo::Local
