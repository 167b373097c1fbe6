/*
 * Turns the config tables and the player's record into prices, limits, sector chances and
 * free-spin times, and carries a spin from payment to prize. SetServices has to come first, since
 * the tables, clock, wallet and server module come from it. Spin and FreeSpin change the local
 * counts and hand over to SendSpin, which waits for the server and ends in OnServerResponse or
 * SpinFailed, unless the model was disposed meanwhile. m_Spinning covers that wait, and m_Claiming
 * the time from the reply until the prize is dealt with.
 */
#include "game/liveops/exchange/ExchangeData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/data/JsonSerializer.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberTools.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/VipData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/tables/store/SpinsConfig.h"
#include "game/model/tables/store/SpinsConstantsConfig.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/server/commands/ads/WatchCurrencyAdRewardCommand.h"
#include "game/start/server/purchases/CurrencyPurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(ExchangeData);

void ExchangeData::SetServices(Services services) {
    // The handler has to leave the old ads manager before m_Services is overwritten, because
    // afterwards that manager can't be reached from here. It also keeps a second call with the
    // same manager from subscribing OnAdClosed twice.
    if (m_Services.ads) m_Services.ads->AdClosed.Remove(this, &ExchangeData::OnAdClosed);
    m_Services = std::move(services);
    if (m_Services.ads) m_Services.ads->AdClosed.Add(this, &ExchangeData::OnAdClosed);
    FetchTables();
}

void ExchangeData::Dispose() {
    // SendSpin checks this flag after its wait, so a reply that comes after disposal changes no
    // state and raises no event.
    m_Disposed = true;
    if (m_Services.ads) m_Services.ads->AdClosed.Remove(this, &ExchangeData::OnAdClosed);
    DataAccessObject::Dispose();
}

void ExchangeData::OnLoaded() {
    DataAccessObject::OnLoaded();
    FetchTables();
    m_Spinning = false;
}

void ExchangeData::FetchTables() {
    // Runs from both SetServices and OnLoaded, so the tables are looked up again whenever player
    // data is loaded. Without a configurations module the previous ones stay.
    if (!m_Services.configurations) return;
    m_Spins = m_Services.configurations->GetConfig<SpinsConfig>("SpinsConfig");
    m_Constants = m_Services.configurations->GetConfig<SpinsConstantsConfig>("SpinsConstantsConfig");
}

// A missing table or row reads as 0, and callers build on that: with maxFreeSpins at 0,
// hasUsedAllFreeSpinsForToday is true from the start.
int32_t ExchangeData::Constant(SpinsConstantsConfigIds id) const {
    const auto row = m_Constants ? m_Constants->GetRow(id) : nullptr;
    return row ? Tarnwick::Core::NumberTools::ConvertToInt(row->value()) : 0;
}

// The whole list sits as JSON text in one constants row and is parsed on every call. Text that
// can't be parsed is logged and gives an empty list, as a missing row does.
std::vector<int32_t> ExchangeData::PriceList() const {
    const auto row = m_Constants ? m_Constants->GetRow(SpinsConstantsConfig::Ids::priceList) : nullptr;
    if (!row) return {};
    try {
        return Engine::JsonSerializer::FromText<std::vector<int32_t>>(row->value());
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "the spin wheel's price list");
        return {};
    }
}

// The index is zero-based, and a negative one takes the first price. Past the list, the last price
// grows by a fixed step: with prices 10, 20, 30 and a step of 5, index 2 costs 30, index 3 costs
// 30 + 5 * (3 - 3 + 1) = 35 and index 4 costs 40.
int32_t ExchangeData::GetSpinPrice(int32_t spinIndex) const {
    const std::vector<int32_t> prices = PriceList();
    if (prices.empty()) return 0;
    const auto count = static_cast<int32_t>(prices.size());
    if (spinIndex < count) return prices[static_cast<size_t>(std::max(0, spinIndex))];
    return prices.back() + Constant(SpinsConstantsConfigIds::nextPriceIncrease) * (spinIndex - count + 1);
}

int32_t ExchangeData::maxSpins() const {
    const auto vip = m_Services.vip ? m_Services.vip() : nullptr;
    // -1 means that no cap is known; CanSpin reads any negative cap as unlimited.
    return vip ? vip->dailySpins() : -1;
}

bool ExchangeData::CanSpin() const {
    const int32_t cap = maxSpins();
    return cap < 0 || raw().spins < cap;
}

int32_t ExchangeData::NextLevelCanSpin() const {
    const auto vip = m_Services.vip ? m_Services.vip() : nullptr;
    return vip ? vip->NextLevelIncrease(Engine::TypeOf<VipGuiBonusDailySpins>()) : 0;
}

int32_t ExchangeData::timeTillMidnight() const { return m_Services.clock ? m_Services.clock->timeTillMidnight() : 0; }

Engine::DateTime ExchangeData::freeSpinTime() const { return ServerTime::GetServerDateTime(raw().freeSpinTimestamp); }

// The stored count is not reset at midnight. A last free spin from before it makes freeSpinsToday
// report 0 instead, and so does a missing clock.
bool ExchangeData::isOldFreeSpin() const {
    return !m_Services.clock || freeSpinTime() < m_Services.clock->lastMidnight();
}

// With free spins left today only the wait counts. Once they are used up, the later of wait and
// midnight wins: with a 30-minute wait, a last spin at 10:00 gives midnight, but one at 23:50
// gives 00:20.
Engine::DateTime ExchangeData::nextFreeSpinTime() const {
    const Engine::DateTime next = freeSpinTime().AddSeconds(configSecondsTillNext());
    if (!m_Services.clock || freeSpinsToday() < maxFreeSpins()) return next;
    const Engine::DateTime midnight = m_Services.clock->midnight();
    return next < midnight ? midnight : next;
}

bool ExchangeData::canBeFreeSpin() const {
    return m_Services.clock && nextFreeSpinTime() <= m_Services.clock->currentTime();
}

// 0 is returned both when a free spin is ready and when there is no clock; canBeFreeSpin tells the
// two apart.
int32_t ExchangeData::secondsTillNextFreeSpin() const {
    if (canBeFreeSpin() || !m_Services.clock) return 0;
    return static_cast<int32_t>(nextFreeSpinTime().SecondsSince(m_Services.clock->currentTime()));
}

bool ExchangeData::canAdBePlayed() const {
    return raw().spins + freeSpinsToday() <= 1 && m_Services.ads && m_Services.ads->isAdAvailable();
}

// Spins beyond the table keep using its last row: with five rows, index 7 reads row 4. The result
// is null only when the table is missing or empty.
Engine::Ref<SpinsConfigRow> ExchangeData::RowAt(int32_t spinIndex) const {
    if (!m_Spins || m_Spins->rows.empty()) return {};
    const auto last = static_cast<int32_t>(m_Spins->rows.size()) - 1;
    return m_Spins->rows[static_cast<size_t>(std::clamp(spinIndex, 0, last))];
}

// A rarity's weight counts only if the row offers that rarity. With weights 60, 25, 10 and 5 and a
// row that has only common and rare prizes, the sum is 60 + 25 = 85.
int32_t ExchangeData::GetWeightSum(const SpinsConfigRow& row) const {
    int32_t sum = commonWeight();
    if (row.rare() > 0) sum += rareWeight();
    if (row.epic() > 0) sum += epicWeight();
    if (row.legendary() >= 1) sum += legendaryWeight();
    return sum;
}

std::vector<SpinSector> ExchangeData::GetSectors() const {
    std::vector<SpinSector> sectors;
    const auto row = RowAt(raw().spins);
    if (!row) return sectors;
    const auto sum = static_cast<float>(GetWeightSum(*row));
    // A rarity the row lacks gets chance 0 and therefore no sector; the test on sum also prevents
    // a division by zero.
    const auto chance = [&](int32_t value, int32_t weight) {
        return value >= 1 && sum > 0 ? static_cast<float>(weight) / sum : 0.0f;
    };
    const float r = chance(row->rare(), rareWeight());
    const float e = chance(row->epic(), epicWeight());
    const float l = chance(row->legendary(), legendaryWeight());
    struct Prize {
        float chance;
        int32_t amount;
        ExchangeRarity rarity;
    };
    const Prize prizes[] = {{l, row->legendary() * 1000, ExchangeRarity::Legendary},
                            {e, row->epic() * 1000, ExchangeRarity::Epic},
                            {r, row->rare() * 1000, ExchangeRarity::Rare}};
    int32_t taken = 0;
    for (const Prize& prize : prizes) {
        if (prize.chance <= 0) continue;
        // A chance above a quarter is split over two sectors, so taken grows by 2 while the
        // prize's total chance stays the same.
        const bool halved = prize.chance > MAX_PROBABILITY;
        sectors.emplace_back(prize.amount, halved ? prize.chance / 2 : prize.chance, prize.rarity);
        taken += halved ? 2 : 1;
    }
    // Common prizes share what is left. With weights 60 and 25, rare has 25 / 85 = 0.294 and takes
    // two sectors of 0.147, and the other eight get 0.706 / 8 = 0.088 each.
    const float common = (1.0f - (r + e + l)) / static_cast<float>(SECTOR_COUNT - taken);
    // Filling the first half with commons before adding the second halves keeps split prizes
    // apart. In the example above, the rare sectors land at positions 0 and 5, opposite each
    // other.
    while (sectors.size() < SECTOR_COUNT / 2)
        sectors.emplace_back(row->common() * 1000, common, ExchangeRarity::Common);
    for (const Prize& prize : prizes)
        if (prize.chance > MAX_PROBABILITY) sectors.emplace_back(prize.amount, prize.chance / 2, prize.rarity);
    while (sectors.size() < SECTOR_COUNT) sectors.emplace_back(row->common() * 1000, common, ExchangeRarity::Common);
    return sectors;
}

// Rarities are tried from rare to legendary, and the first match wins. If the current row 2 of a
// ten-row table has rare but no epic, and epic first appears in row 5, the result is 5 - 2 = 3
// spins and Epic. The output arguments are written only when it returns true.
bool ExchangeData::AnyHint(int32_t& spinAmount, ExchangeRarity& rarity) const {
    if (!m_Spins || m_Spins->rows.empty()) return false;
    const auto last = static_cast<int32_t>(m_Spins->rows.size()) - 1;
    const int32_t current = std::clamp(m_Spinning ? std::max(0, raw().spins - 1) : std::max(0, raw().spins), 0, last);
    using Column = int32_t (SpinsConfigRow::*)() const;
    const std::pair<Column, ExchangeRarity> columns[] = {{&SpinsConfigRow::rare, ExchangeRarity::Rare},
                                                         {&SpinsConfigRow::epic, ExchangeRarity::Epic},
                                                         {&SpinsConfigRow::legendary, ExchangeRarity::Legendary}};
    for (const auto& [column, kind] : columns) {
        if (((*m_Spins->rows[static_cast<size_t>(current)]).*column)() != 0) continue;
        for (int32_t i = current + 1; i < last; ++i) {
            if (((*m_Spins->rows[static_cast<size_t>(i)]).*column)() < 1) continue;
            spinAmount = i - current;
            rarity = kind;
            return true;
        }
    }
    return false;
}

ExchangeRarity ExchangeData::GetRarity(int32_t spinIndex, int32_t reward, float raise) const {
    const auto row = RowAt(spinIndex);
    if (!row) return ExchangeRarity::Common;
    // Raised as the server raises a prize under a wheel bonus sale.
    const auto prize = [raise](int32_t amount) {
        // Without a raise the comparison stays in whole numbers, since a float holds them exactly
        // only up to 16,777,216. With a raise of 1.5, a common value of 5 is expected as 7500.
        return raise == 1.f ? amount * 1000 : Engine::RoundToInt<int32_t>(static_cast<float>(amount * 1000) * raise);
    };
    // The rarest prize is tested first, so it wins when two rarities of a row have the same
    // amount.
    if (reward == prize(row->legendary())) return ExchangeRarity::Legendary;
    if (reward == prize(row->epic())) return ExchangeRarity::Epic;
    if (reward == prize(row->rare())) return ExchangeRarity::Rare;
    if (reward == prize(row->common())) return ExchangeRarity::Common;
    Engine::Log::Error("Reward {} does not match common {}, rare {}, epic {}, legendary {} values!", reward,
                       row->common() * 1000, row->rare() * 1000, row->epic() * 1000, row->legendary() * 1000);
    return ExchangeRarity::Common;
}

int64_t ExchangeData::nowStamp() const {
    return m_Services.clock ? static_cast<int64_t>(std::floor(m_Services.clock->currentTimeStamp())) : 0;
}

void ExchangeData::Spin(int32_t price, const std::optional<std::string>& discountSaleId,
                        const std::optional<std::string>& bonusSaleId) {
    m_Services.wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::WheelSpin);
    // The count goes up before the request is sent, so spinCost and GetSectors already describe
    // the following spin; OnServerResponse looks one row back for this one.
    rawData().spins += 1;
    if (m_Services.reportSpin) m_Services.reportSpin(price);
    m_Spinning = true;
    // The raise is fixed when the spin starts, so a sale that ends during the wait doesn't change
    // the amounts the reply is compared with.
    m_PrizeRaise = bonusSaleId && m_Services.bonusModifier ? m_Services.bonusModifier(*bonusSaleId) : 1.f;
    SendSpin(Engine::New<ExchangeGoldAction>(price, discountSaleId, bonusSaleId), false).Forget();
}

void ExchangeData::FreeSpin() {
    // The count must be set before the timestamp, because freeSpinsToday judges the stored count
    // by it. After 3 free spins yesterday this gives 0 + 1 = 1; with the new timestamp already in
    // place it would give 4.
    rawData().freeSpins = freeSpinsToday() + 1;
    rawData().freeSpinTimestamp = nowStamp();
    m_Spinning = true;
    m_PrizeRaise = 1.f;
    SendSpin(Engine::New<ExchangeGoldAction>(), true).Forget();
}

Engine::Task<> ExchangeData::SendSpin(Engine::Ref<ExchangeGoldAction> action, bool free) {
    // Holds a reference to this object across the wait, so the members can still be read when the
    // coroutine resumes.
    Engine::Ref<ExchangeData> self(this);
    auto request = co_await m_Services.serverModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    if (m_Disposed) co_return;
    if (!request->isSuccess()) {
        // Nothing was won: the spin's local counts stay until the next player data, the last prize is kept.
        m_Spinning = false;
        m_Claiming = false;
        SpinFailed.Raise();
        co_return;
    }
    OnServerResponse(action->serverResult()->softAmount, free);
}

void ExchangeData::OnServerResponse(int32_t reward, bool wasFreeSpin) {
    m_Spinning = false;
    m_Claiming = true;
    m_SoftReward = reward;
    if (wasFreeSpin) {
        m_RewardRarity = GetRarity(raw().spins, reward, m_PrizeRaise);
        // Stamped again on arrival, so the wait for the next free spin runs from the reply and not
        // from the request.
        rawData().freeSpinTimestamp = nowStamp();
    } else {
        // Spin has already raised the count, so the row played is one back. A free spin leaves the
        // count alone and uses the current row.
        m_RewardRarity = GetRarity(raw().spins - 1, reward, m_PrizeRaise);
    }
    auto record = Engine::New<DatabaseReward>();
    record->type = RewardType::Soft;
    record->amount = m_SoftReward;
    m_Prize = Engine::New<GameRewardSoft>(m_Services.wallet, record);
    // With a listener, crediting the prize and clearing m_Claiming are its job. Without one, both
    // happen here, or the prize would stay out of the local wallet.
    if (!ReceivedReward.Empty()) {
        ReceivedReward.Raise();
        return;
    }
    ClaimPrizeLocally();
    m_Claiming = false;
}

void ExchangeData::ClaimPrizeLocally() {
    if (m_Prize && !m_Prize->claimed()) m_Prize->ClaimRewardLocally();
}

void ExchangeData::WatchAd() {
    if (m_Services.ads) m_Services.ads->WatchAd(AdvertisementManager::SpinDoubleReward);
}

void ExchangeData::OnAdClosed(const std::string& placement, bool earnedReward) {
    if (placement != AdvertisementManager::SpinDoubleReward) return;
    Engine::Ref<GameReward> doubled;
    // The doubled reward and the buffered command both start from m_SoftReward, the last spin's
    // plain amount, so it must still be unchanged when the ad closes.
    if (earnedReward && m_Services.rewardParsing) {
        auto record = Engine::New<DatabaseReward>();
        record->type = RewardType::Soft;
        record->amount = m_SoftReward;
        const GameRewardSoft reward(m_Services.wallet, record);
        doubled = m_Services.rewardParsing->ClaimAdReward(reward, 2);
        m_Services.serverModule->BufferAction(
            Engine::New<WatchCurrencyAdRewardCommand>(placement, CurrencyType::Soft, m_SoftReward));
    }
    // Raised even when nothing was earned, with a null reward, so that listeners learn that the ad
    // is over.
    AdWatched.Raise(doubled);
}

}  // namespace Kelvo
