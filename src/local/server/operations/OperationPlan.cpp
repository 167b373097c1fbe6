/*
 * Turns the pack sheets into operations with scaled objectives, and decides until when commands
 * for an ended operation are still taken. A pack's row names the sheet of its operations; the row
 * of a given number there supplies the rewards and the objective kinds. Starting packs are built
 * on operation 1, and a paid claim asks for the following number through the same method. Results
 * are only returned, so the caller must store them.
 */
#include "local/server/operations/OperationPlan.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/objectives/ObjectiveFactory.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "game/model/tables/promotions/OperationPackConfig.h"
#include "game/model/tables/promotions/OperationPacksConfig.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

bool OperationPlan::TakesCommands(const EndpointCall& call, int64_t endTime) {
    // An end of zero or less means the operation never closes. At the end time itself the late
    // rule already applies, and it needs both limits: the call's own time and the delivery time of
    // its batches.
    if (endTime <= 0 || call.now < endTime) return true;
    return call.now < endTime + kLateCommands && call.batchesDeliveredAt < endTime + kInFlight;
}

namespace {

constexpr const char* kPacksSheet = "OperationPacksConfig";
/// The packs every player runs, in the order of their rows.
constexpr std::array<std::string_view, 3> kStartingPacks{"RookiePack", "CampaignPack", "ProgressionPack"};

/// How far an objective kind asks to go: `first` in the first operation, `step` more in each later one; the kinds
/// whose counts run faster than one a play.
struct Target {
    std::string_view kind;
    int32_t first;
    int32_t step;
};
// Targets grow linearly: "winCampaign" asks for 2, 4 and 6 in operations 1, 2 and 3, "heroLevel"
// for 2, 3 and 4.
constexpr std::array<Target, 6> kTargets{{
    {"unlockHeroes", 1, 1},
    {"winCampaign", 2, 2},
    {"consumeEnergy", 20, 20},
    {"consumeQWTs", 2, 2},
    {"upgradeSkills", 1, 1},
    {"heroLevel", 2, 1},
}};
/// Soft currency each objective pays, times the operation's number.
constexpr int32_t kObjectiveSoft = 200;

/// Any other kind the game counts asks for one more each operation.
constexpr Target kOtherKind{"", 1, 1};

// The table is asked first, then the kinds the factory knows. None means nothing would count the
// kind; the caller drops it, because an objective that cannot be reached would block the
// operation's claim.
std::optional<Target> TargetOf(std::string_view kind) {
    const auto found = std::ranges::find(kTargets, kind, &Target::kind);
    if (found != kTargets.end()) return *found;
    static const std::vector<std::string> known = ObjectiveFactory::ids();
    if (std::ranges::find(known, kind) == known.end()) return std::nullopt;
    return kOtherKind;
}

Engine::Ref<ObjectiveDataRaw> NewObjective(const std::string& kind, const Target& target, int32_t number) {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = RewardType::Soft;
    reward->amount = kObjectiveSoft * number;
    const std::vector<Engine::Ref<DatabaseReward>> rewards{reward};
    // Target and rewards enter through the record's JSON form, while the kind is not part of that
    // text and is set afterwards. For "consumeEnergy" in operation 3 the target is 20 + 20 * 2 =
    // 60 and the reward 600.
    auto objective = Engine::JsonSerializer::FromText<Engine::Ref<ObjectiveDataRaw>>(
        R"({"x":)" + std::to_string(target.first + target.step * (number - 1)) + R"(,"r":)" +
        Engine::JsonSerializer::ToText(rewards) + "}");
    objective->objectiveType = kind;
    return objective;
}

std::optional<OperationPacksConfigRow> PackRow(EndpointCall& call, const std::string& packId) {
    return PlayerRecords::Find<OperationPacksConfigRow>(call, kPacksSheet, packId, &OperationPacksConfigRow::id);
}

}  // namespace

std::vector<Engine::Ref<DatabaseReward>> OperationPlan::ReadRewards(const std::string& text) {
    // Text this short, such as "[]", holds no reward and is not worth an error. Unreadable text is
    // logged and gives the same empty list.
    if (text.size() < 3) return {};
    try {
        return Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(text);
    } catch (const std::exception& error) {
        Engine::Log::Error("#LocalServer# unreadable rewards {}: {}", text, error.what());
        return {};
    }
}

std::string OperationPlan::SheetOf(EndpointCall& call, const std::string& packId) {
    const auto row = PackRow(call, packId);
    return row ? row->typeId() : std::string();
}

// Null for an unknown pack or a number without a row; the claim endpoint takes the latter as the
// pack having no further operation.
Engine::Ref<OperationDataRaw> OperationPlan::NewOperation(EndpointCall& call, const std::string& packId,
                                                          int32_t number) {
    const std::string sheet = SheetOf(call, packId);
    if (sheet.empty()) return nullptr;
    std::optional<OperationPackConfigRow> step;
    for (OperationPackConfigRow& row : PlayerRecords::Rows<OperationPackConfigRow>(call, sheet))
        if (row.operationId() == number) step = row;
    if (!step) return nullptr;
    auto operation = Engine::New<OperationDataRaw>();
    operation->operationId = number;
    operation->rewards = ReadRewards(step->rewards());
    operation->bonusRewards = ReadRewards(step->bonusRewards());
    // Skipped columns leave no gap: with the second one empty, the third column's objective gets
    // index 1. Commands name an objective by that index, not by its column.
    for (int column = 1; column <= 5; ++column) {
        const std::string kind =
            PlayerRecords::Cell(call, sheet, std::to_string(number), "objectiveId" + std::to_string(column));
        if (kind.empty()) continue;
        const auto target = TargetOf(kind);
        if (!target) {
            Engine::Log::Warning("#LocalServer# {} names objective {} that no kind counts", sheet, kind);
            continue;
        }
        operation->objectives.push_back(NewObjective(kind, *target, number));
    }
    return operation;
}

std::vector<Engine::Ref<OperationPackDataRaw>> OperationPlan::StartingPacks(EndpointCall& call) {
    std::vector<Engine::Ref<OperationPackDataRaw>> packs;
    for (std::string_view id : kStartingPacks) {
        const auto row = PackRow(call, std::string(id));
        auto operation = row ? NewOperation(call, row->id(), 1) : nullptr;
        // A pack without a row or a first operation is left out. It is not added later once
        // another pack was dealt, as dealing stops at a record that holds any.
        if (!operation) continue;
        auto pack = Engine::New<OperationPackDataRaw>();
        pack->packId = row->id();
        pack->activeOperation = operation;
        const auto duration = MissionForms::Int(PlayerRecords::Cell(call, kPacksSheet, row->id(), "duration"));
        // Without a positive duration no end is set here. Otherwise the start lies just before
        // now, so the pack has already begun when dealt: at 5000 with 600, it runs from 4999 to
        // 5600.
        if (duration && *duration > 0) {
            pack->startTimeStamp = call.now - 1;
            pack->endTimeStamp = call.now + *duration;
        }
        packs.push_back(pack);
    }
    return packs;
}

}  // namespace Kelvo::Local
