#include <cstdlib>
#include <string>

#include "engine/data/JsonSerializer.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/DailyOpsDataRaw.h"
#include "game/model/tables/heroes/VipLevelConfig.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/model/zones/DarkZoneRules.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/missions/RewardSetCheck.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/sales/ServerSales.h"
#include "local/server/zones/DailyOpsRules.h"
#include "local/server/zones/ZoneUnlocks.h"

// The daily operations' buffered commands: quick wins, bought resets of a category's wins, a category bought open
// until midnight, and the day the mode unlocked. Prices come from the server's constants and the player's record;
// a posted price is only what the client believes it paid, and rolled rewards are taken only within their set.
namespace Kelvo::Local {

namespace {

using DailyOpRewards = std::vector<Engine::Ref<DatabaseReward>>;

struct DailyOpsCommand {
    explicit DailyOpsCommand(EndpointCall& call)
        : record(PlayerRecords::Load<DailyOpsDataRaw>(call, "dailyOps")),
          wallet(PlayerRecords::Load<WalletDataRaw>(call, "wallet")) {
        // The day's marker is written at once, so a new day's clear is kept also when the command is refused.
        if (DailyOpsRules::StartNewDay(call, *record)) PlayerRecords::Store(call, "dailyOps", *record);
    }
    void Save(EndpointCall& call) const {
        PlayerRecords::Store(call, "dailyOps", *record);
        PlayerRecords::Store(call, "wallet", *wallet);
    }
    Engine::Ref<DailyOpsDataRaw> record;
    Engine::Ref<WalletDataRaw> wallet;
};

std::optional<ElementType> CategoryOf(const Engine::Json& fields, std::string_view name) {
    const ElementType type = ConfigParsing::GetDamageType(MissionForms::Text(fields, name), false);
    if (type == ElementType::None) return std::nullopt;
    return type;
}

int QuickWinDailyOp(EndpointCall& call, const Engine::Json& fields) {
    const auto id = MissionForms::Int(MissionForms::Text(fields, "dailyOpId"));
    const auto wins = MissionForms::Int(MissionForms::Text(fields, "wins"));
    std::optional<DailyOpRewards> rewards;
    try {
        rewards = Engine::JsonSerializer::FromText<DailyOpRewards>(MissionForms::Text(fields, "rewards"));
    } catch (const std::exception&) {
    }
    if (!id || !wins || *wins < 1 || !rewards) return ResultCode::BadRequest;
    DailyOpsCommand command(call);
    const DailyOpsRules rules(call, *command.record);
    const DailyOpsConfigRow* op = rules.Op(*id);
    // Only an operation won with every challenge is quick-won.
    if (!op || rules.Stars(*id) < 3 || rules.RefusePlay(*op, *wins)) return ResultCode::BadRequest;
    const auto set = PlayerRecords::Find<RewardSetsRow>(call, "RewardSets", op->rewardSet(), &RewardSetsRow::id);
    if (!set || !RewardSetCheck::Fits(*set, *wins, *rewards)) {
        Engine::Log::Warning("#LocalServer# refused daily-op quick-win rewards of player {} for {}", call.playerId,
                             *id);
        return ResultCode::BadRequest;
    }
    const int32_t price = rules.QuickWinTicketPrice();
    if (price < 0 || command.wallet->quickWinTickets < static_cast<int64_t>(price) * *wins)
        return ResultCode::BadRequest;
    command.wallet->quickWinTickets -= price * *wins;
    command.record->dailyWins[ConfigParsing::GetDamageType(op->damageType(), false)] += *wins;
    command.Save(call);
    RewardCredits credits(call);
    const bool granted = credits.CreditAll(*rewards);
    credits.Save();
    return granted ? ResultCode::Success : ResultCode::BadRequest;
}

int ResetDailyOpsWins(EndpointCall& call, const Engine::Json& fields) {
    const auto type = CategoryOf(fields, "levelType");
    if (!type || ZoneUnlocks::IsDailyOpsLocked(call)) return ResultCode::BadRequest;
    DailyOpsCommand command(call);
    const DailyOpsRules rules(call, *command.record);
    const auto vip = VipLevel::Row(call);
    if (command.record->resetsPurchased >= (vip ? vip->dailyOpsReset() : 0)) return ResultCode::BadRequest;
    int32_t price = rules.ResetCost();
    // The running resetting sale that the game names lowers the price, as the game shows it.
    if (const std::string saleId = MissionForms::Text(fields, "saleId"); !saleId.empty()) {
        const auto sale = ServerSales::Best(call.database, call.now, Sales::SaleBonusType::ResettingDiscount);
        if (!sale || sale->saleId != saleId) return ResultCode::BadRequest;
        price = DarkZoneRules::SalePrice(price, sale->ModifierFor(Sales::SaleBonusType::ResettingDiscount));
    }
    if (command.wallet->hard < price) return ResultCode::BadRequest;
    command.wallet->hard -= price;
    command.record->dailyWins[*type] = 0;
    command.record->resetsPurchased += 1;
    command.Save(call);
    return ResultCode::Success;
}

int BuyDailyOpsTypeUnlock(EndpointCall& call, const Engine::Json& fields) {
    const auto type = CategoryOf(fields, "elementType");
    if (!type || ZoneUnlocks::IsDailyOpsLocked(call)) return ResultCode::BadRequest;
    DailyOpsCommand command(call);
    const DailyOpsRules rules(call, *command.record);
    if (rules.IsOpenToday(*type)) return ResultCode::BadRequest;
    const int32_t price = rules.UnlockCost(*type);
    if (command.wallet->hard < price) return ResultCode::BadRequest;
    command.wallet->hard -= price;
    command.record->typeUnlocks[*type] = rules.NextMidnight();
    command.Save(call);
    return ResultCode::Success;
}

/// The stamp is the device's "now" of the game's day; one far from the server's is refused, since it anchors
/// the player's week. The mode unlocks once, so a stored stamp is never moved.
int SetDailyUnlockTimestamp(EndpointCall& call, const Engine::Json& fields) {
    const std::string text = MissionForms::Text(fields, "timestamp");
    char* end = nullptr;
    const long long stamp = std::strtoll(text.c_str(), &end, 10);
    const int64_t local = call.now + PlayerClock::UtcOffsetOf(call);
    if (text.empty() || *end != '\0' || std::llabs(stamp - local) > PlayerClock::kDay) return ResultCode::BadRequest;
    auto record = PlayerRecords::Load<DailyOpsDataRaw>(call, "dailyOps");
    if (record->unlockTimestamp == stamp) return ResultCode::Success;
    if (record->unlockTimestamp != 0) return ResultCode::BadRequest;
    record->unlockTimestamp = stamp;
    PlayerRecords::Store(call, "dailyOps", *record);
    return ResultCode::Success;
}

const bool dailyOpsCommandsRegistered =
    (ServerEndpoints::AddCommand("quickwindailyop", QuickWinDailyOp),
     ServerEndpoints::AddCommand("resetdailyopswins", ResetDailyOpsWins),
     ServerEndpoints::AddCommand("buydailyopstypeunlock", BuyDailyOpsTypeUnlock),
     ServerEndpoints::AddCommand("setdailyunlocktimestamp", SetDailyUnlockTimestamp), true);

}  // namespace

}  // namespace Kelvo::Local
