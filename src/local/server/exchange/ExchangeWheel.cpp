/*
 * Prices the spin wheel's paid spins, tells when spins are allowed and rolls prizes from the
 * server's tables. The record's paid spin count selects both the price and the prize row, so
 * StartNewDay has to run before that count is read. Free spins are not reset there: FreeSpinsToday
 * judges them by the time of the last one. The methods change no wallet; the caller takes the
 * price and pays the prize.
 */
#include "local/server/exchange/ExchangeWheel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Rounding.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/tables/store/SpinsConfig.h"
#include "game/model/tables/store/SpinsConstantsConfig.h"
#include "local/server/GameServer.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/sales/ServerSales.h"

namespace Kelvo::Local {

namespace {

// Where the local day of the paid spins is kept; it is no section of the player data.
constexpr const char* kDayKey = "exchangeSpinsDay";

using Ids = SpinsConstantsConfig::Ids;

}  // namespace

int32_t ExchangeWheel::Constant(int id) {
    // A missing row or an unreadable value counts as 0, so a rarity without a weight cannot win.
    const auto row = ServerTables(m_Call.database).Row<SpinsConstantsConfig>(static_cast<Ids>(id));
    return row ? MissionForms::Int(row->value()).value_or(0) : 0;
}

int32_t ExchangeWheel::Price(int32_t spinIndex) {
    const auto row = ServerTables(m_Call.database).Row<SpinsConstantsConfig>(Ids::priceList);
    const auto prices =
        row ? Engine::JsonSerializer::FromText<std::vector<int32_t>>(row->value()) : std::vector<int32_t>{};
    if (prices.empty()) return 0;
    const auto count = static_cast<int32_t>(prices.size());
    if (spinIndex < count) return prices[static_cast<size_t>(std::max(0, spinIndex))];
    // Past the end of the list the price grows by a fixed step: with prices 10, 20, 30 and a step
    // of 5, spin index 3 costs 35 and index 4 costs 40.
    return prices.back() + Constant(static_cast<int>(Ids::nextPriceIncrease)) * (spinIndex - count + 1);
}

int32_t ExchangeWheel::PriceOfNextSpin(const ExchangeDataRaw& record, const std::string& saleId) {
    const int32_t price = Price(record.spins);
    const auto sale = ServerSales::Best(m_Call.database, m_Call.now, Sales::SaleBonusType::BucksWheelDiscount);
    // Only the sale found here counts; an empty or different id leaves the full price.
    if (!sale || saleId.empty() || saleId != sale->saleId) return price;
    // The client rounds the sale's price up in single precision; so does the server.
    const float modifier = sale->ModifierFor(Sales::SaleBonusType::BucksWheelDiscount);
    // A modifier of 0.75 on a price of 50 gives 37.5, which is charged as 38.
    return static_cast<int32_t>(std::ceil(modifier * static_cast<float>(price)));
}

int32_t ExchangeWheel::RaisedPrize(int32_t prize, const std::string& rewardSaleId) {
    if (rewardSaleId.empty()) return prize;
    const auto sale = ServerSales::Best(m_Call.database, m_Call.now, Sales::SaleBonusType::BucksWheelBonus);
    if (!sale || sale->saleId != rewardSaleId) return prize;
    const float modifier = sale->ModifierFor(Sales::SaleBonusType::BucksWheelBonus);
    return Engine::RoundToInt<int32_t>(static_cast<float>(prize) * modifier);
}

bool ExchangeWheel::CanSpin(const ExchangeDataRaw& record) {
    const auto vip = VipLevel::Row(m_Call);
    // Without a VIP row the cap is -1, which means no limit; a cap of 0 allows no paid spin.
    const int32_t cap = vip ? vip->dailySpins() : -1;
    return cap < 0 || record.spins < cap;
}

int32_t ExchangeWheel::FreeSpinsToday(const ExchangeDataRaw& record) {
    const int32_t offset = PlayerClock::UtcOffsetOf(m_Call);
    const int64_t today = PlayerClock::NextMidnight(m_Call.now, offset);
    // Two moments lie on the same local day when their next midnight is the same. A count from an
    // earlier day reads as 0 though the record still holds it.
    return PlayerClock::NextMidnight(record.freeSpinTimestamp, offset) == today ? record.freeSpins : 0;
}

bool ExchangeWheel::FreeSpinDue(const ExchangeDataRaw& record) {
    const int64_t midnight = PlayerClock::NextMidnight(m_Call.now, PlayerClock::UtcOffsetOf(m_Call));
    int64_t next =
        record.freeSpinTimestamp + static_cast<int64_t>(Constant(static_cast<int>(Ids::freeSpinAfterEachMinutes))) * 60;
    // Once the day's free spins are used up, the next one waits for midnight even if the interval
    // ends sooner. With a limit of 2, an interval of 60 minutes and the second spin at 10:00, the
    // spin is not due at 11:30. A time already past midnight is kept.
    if (FreeSpinsToday(record) >= Constant(static_cast<int>(Ids::maxFreeSpins)) && next < midnight) next = midnight;
    return next <= m_Call.now;
}

std::optional<int32_t> ExchangeWheel::Roll(int32_t spinIndex) {
    const auto table = ServerTables(m_Call.database).Get<SpinsConfig>("SpinsConfig");
    if (!table || table->rows.empty()) return std::nullopt;
    const auto last = static_cast<int32_t>(table->rows.size()) - 1;
    // Spins beyond the last row keep using that row.
    const auto& row = table->rows[static_cast<size_t>(std::clamp(spinIndex, 0, last))];
    // Each rarity on the row's wheel wins by its weight; common is always there.
    const std::array<std::pair<int32_t, int32_t>, 4> prizes{{
        {row->common(), Constant(static_cast<int>(Ids::commonWeight))},
        {row->rare(), Constant(static_cast<int>(Ids::rareWeight))},
        {row->epic(), Constant(static_cast<int>(Ids::epicWeight))},
        {row->legendary(), Constant(static_cast<int>(Ids::legendaryWeight))},
    }};
    int32_t sum = 0;
    // This must count the same rarities as the draw below, or the chances would no longer follow
    // the weights.
    for (size_t i = 0; i < prizes.size(); ++i)
        if (i == 0 || prizes[i].first > 0) sum += std::max(0, prizes[i].second);
    // Common is the fallback prize, so a row without one gives no roll at all.
    if (sum <= 0 || row->common() <= 0) return std::nullopt;
    Engine::Random random(m_Call.server.NextRollSeed("exchange"));
    int32_t roll = random.Range(0, sum);
    for (size_t i = 0; i < prizes.size(); ++i) {
        if (i > 0 && prizes[i].first <= 0) continue;
        // The roll walks through the weights until it falls below zero. With weights 70, 20, 8 and
        // 2, a roll of 75 leaves 5 after common and -15 after rare, so rare wins.
        roll -= std::max(0, prizes[i].second);
        // The table holds prizes in thousands: 5 pays 5000.
        if (roll < 0) return prizes[i].first * 1000;
    }
    return row->common() * 1000;
}

bool ExchangeWheel::StartNewDay(EndpointCall& call, ExchangeDataRaw& record) {
    // The day check stands first so that it runs even when there are no spins to forget.
    if (!PlayerClock::StartsNewDay(call, kDayKey) || record.spins == 0) return false;
    record.spins = 0;
    return true;
}

}  // namespace Kelvo::Local
