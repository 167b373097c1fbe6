#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/tables/alliance/AllianceTasksRewardsSets.h"
#include "local/server/alliancetasks/AllianceTaskBook.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"

// The alliance tasks' commands. The client counts what the player does and says so with "updatealliancetask"; a
// claim pays the rewards the server dealt, once, and its task points go to the player and the alliance; a tier
// pays its reward set once, only when the alliance's total and the player's own points both reach it. Players in
// no alliance are refused.
namespace Kelvo::Local {

namespace {

using Rewards = std::vector<Engine::Ref<DatabaseReward>>;

/// The task a command names, or none when the place or the kind does not match the stored cycle.
Alliances::PlayerAllianceTaskDataRaw* NamedTask(AllianceTaskBook& book, const Engine::Json& fields, bool checkKind) {
    const auto index = MissionForms::Int(MissionForms::Text(fields, "taskIndex"));
    auto& tasks = book.player().tasks;
    if (!index || *index < 0 || *index >= static_cast<int32_t>(tasks.size())) return nullptr;
    auto* task = tasks[static_cast<size_t>(*index)].get();
    if (task && checkKind && task->task != MissionForms::Text(fields, "taskType")) return nullptr;
    return task;
}

/// Credits the rewards but the task points, which the book counts; gives the task points, none when the rewards
/// cannot all be granted.
std::optional<int32_t> Pay(EndpointCall& call, const Rewards& rewards) {
    int32_t points = 0;
    Rewards credited;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        if (reward->type == RewardType::AllianceTasksPoints)
            points += reward->amount;
        else
            credited.push_back(reward);
    }
    RewardCredits credits(call);
    if (!credits.CreditAll(RewardCredits::InCreditOrder(credited))) return std::nullopt;
    credits.Save();
    return points;
}

int UpdateTask(EndpointCall& call, const Engine::Json& fields) {
    auto book = AllianceTaskBook::Open(call);
    if (!book) return ResultCode::BadRequest;
    const auto value = MissionForms::Int(MissionForms::Text(fields, "value"));
    if (!value || *value < 0) return ResultCode::BadRequest;
    auto* task = NamedTask(*book, fields, true);
    // A count for a task of a cycle gone by changes nothing; the client counts on.
    if (!task || task->claimed()) return ResultCode::Success;
    task->SetCurrent(std::max(task->current(), std::min(*value, task->targetX())));
    book->Save();
    return ResultCode::Success;
}

int ClaimTask(EndpointCall& call, const Engine::Json& fields) {
    auto book = AllianceTaskBook::Open(call);
    if (!book) return ResultCode::BadRequest;
    auto* task = NamedTask(*book, fields, false);
    if (!task || task->current() < task->targetX()) return ResultCode::BadRequest;
    if (task->claimed()) return ResultCode::Success;
    // Nothing is stored before the rewards are granted: a claim that cannot pay stays open.
    const auto points = Pay(call, task->rewards());
    if (!points) return ResultCode::BadRequest;
    task->SetClaimed(true);
    book->AddPoints(*points);
    book->Save();
    return ResultCode::Success;
}

Rewards RewardSet(EndpointCall& call, const std::string& id) {
    const auto row = PlayerRecords::Find<AllianceTasksRewardsSetsRow>(call, "AllianceTasksRewardsSets", id,
                                                                      &AllianceTasksRewardsSetsRow::ID);
    if (!row || row->rewards().empty()) return {};
    return Engine::JsonSerializer::FromText<Rewards>(row->rewards());
}

int ClaimTier(EndpointCall& call, const Engine::Json& fields) {
    auto book = AllianceTaskBook::Open(call);
    if (!book) return ResultCode::BadRequest;
    const auto index = MissionForms::Int(MissionForms::Text(fields, "tierIndex"));
    const auto& tiers = book->cycle().definition->tiers;
    const auto count = static_cast<int32_t>(tiers.size());
    if (!index || *index < 0 || *index >= count || !tiers[static_cast<size_t>(*index)]) return ResultCode::BadRequest;
    if (MissionForms::Int(MissionForms::Text(fields, "tierNumber")) != count - *index) return ResultCode::BadRequest;
    const auto& tier = *tiers[static_cast<size_t>(*index)];
    auto& player = book->player();
    if (book->cycle().totalPoints < tier.points || player.points < tier.playerThreshold) return ResultCode::BadRequest;
    while (static_cast<int32_t>(player.tiers.size()) <= *index)
        player.tiers.push_back(Engine::New<Alliances::PlayerAllianceTaskTierDataRaw>());
    auto& claim = player.tiers[static_cast<size_t>(*index)];
    if (!claim) claim = Engine::New<Alliances::PlayerAllianceTaskTierDataRaw>();
    if (claim->claimed) return ResultCode::Success;
    const auto points = Pay(call, RewardSet(call, tier.rewards));
    if (!points) return ResultCode::BadRequest;
    claim->claimed = true;
    book->AddPoints(*points);
    book->Save();
    return ResultCode::Success;
}

int SeeTasks(EndpointCall& call, const Engine::Json&) {
    auto book = AllianceTaskBook::Open(call);
    if (!book) return ResultCode::BadRequest;
    book->player().seen = true;
    book->Save();
    return ResultCode::Success;
}

const bool g_Commands = (ServerEndpoints::AddCommand("updatealliancetask", UpdateTask),
                         ServerEndpoints::AddCommand("claimalliancetask", ClaimTask),
                         ServerEndpoints::AddCommand("claimalliancetasktier", ClaimTier),
                         ServerEndpoints::AddCommand("setalliancetasksshown", SeeTasks), true);
/// A player-data reply carries the alliance's cycle as it stands now.
const bool g_Part = (ServerEndpoints::AddReplyPart([](EndpointCall& call) { AllianceTaskBook::Settle(call); }), true);

}  // namespace

}  // namespace Kelvo::Local
