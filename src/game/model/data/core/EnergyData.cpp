/*
 * Answers how much energy the player has, when more comes and what a refill costs. The time
 * arithmetic belongs to `EnergyClock`, which is handed the raw record, the refill time and the
 * current second, and for some questions the cap. Refill time and prices come from tables fetched
 * again on each load, while player details, VIP data and the clock come through callables that may
 * be unset, each with a fallback. Adding and spending rebase the record first, then change the
 * amount, then raise the event.
 */
#include "game/model/data/core/EnergyData.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/Calendar.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/energy/EnergyClock.h"
#include "game/model/tables/store/Energy.h"
#include "game/model/tables/store/EnergyStringConfig.h"

namespace Kelvo {

namespace {

double CalendarSeconds() { return static_cast<double>(Engine::Calendar::gameMilliseconds()) / 1000.0; }

}  // namespace

// The tables are fetched here as well as on each load, so that table values can be read before the
// first load.
void EnergyData::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule) {
    m_ConfigurationsModule = std::move(configurationsModule);
    FetchTables();
}

void EnergyData::OnLoaded() {
    FetchTables();
    // The player's details are told only after the tables are fetched, so whatever they read back
    // from here uses the fresh values.
    if (Engine::Ref<PlayerDetailData> player = m_Player ? m_Player() : nullptr) player->EnergyBalanceLoaded();
    DebugLog("Loaded", true, true);
}

void EnergyData::FetchTables() {
    if (!m_ConfigurationsModule) return;
    m_Energy = m_ConfigurationsModule->GetConfig<Energy>("Energy");
    // Cleared first, or a second load would append the prices again. Without the table or its row
    // the list stays empty and the pack cost reads 0.
    m_RefillPrices.clear();
    auto strings = m_ConfigurationsModule->GetConfig<EnergyStringConfig>("EnergyStringConfig");
    auto row = strings ? strings->GetRow("RefillPrice") : nullptr;
    if (!row) return;
    try {
        const Engine::Json prices = Engine::Json::Parse(row->Value());
        for (const Engine::Json& price : prices.items()) m_RefillPrices.push_back(static_cast<int32_t>(price.AsInt()));
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error("Energy RefillPrice is no list of prices: {}", error.what());
    }
}

// A missing table or row reads as 0, which callers cannot tell from a real 0.
int32_t EnergyData::ValueOf(int index) const {
    if (!m_Energy) return 0;
    auto row = m_Energy->GetRow(static_cast<Energy::Ids>(index));
    return row ? row->Value() : 0;
}

int64_t EnergyData::refillSeconds() const { return ValueOf(static_cast<int>(Energy::Ids::RefillTime)); }

int64_t EnergyData::currentTimestamp() const {
    // The energy manager hands in the server's clock; the device's stands in before that.
    return static_cast<int64_t>(std::floor(m_Clock ? m_Clock() : CalendarSeconds()));
}

// Worked out from the clock at each call and not stored, so the result can change without any
// write to the record.
int32_t EnergyData::timestampEnergy() const {
    return EnergyClock::Regenerated(raw(), refillSeconds(), currentTimestamp());
}

int32_t EnergyData::maxEnergyNumber() const {
    // The cap follows the player's level, as the server's does; the server's own cap stands in before the player's
    // details are known.
    Engine::Ref<PlayerDetailData> player = m_Player ? m_Player() : nullptr;
    return player ? player->currentMaxEnergy() : raw().max;
}

Engine::Ref<VipData> EnergyData::vip() const { return m_Vip ? m_Vip() : nullptr; }

bool EnergyData::hasUnlimitedRecharges() const {
    Engine::Ref<VipData> level = vip();
    return level && level->hasUnlimitedEnergyRecharges();
}

int64_t EnergyData::nextEnergyTimestamp() const {
    return EnergyClock::NextPoint(raw(), refillSeconds(), maxEnergyNumber(), currentTimestamp());
}

int64_t EnergyData::remainingTimeTillFullRecharge() const {
    // The wait for the next point, plus a full refill for each point after it. With a cap of 10, 7
    // points held, 300 seconds a point and 120 left on the current one, this is 120 + 300 * (10 -
    // 7 - 1) = 720.
    return (nextEnergyTimestamp() - currentTimestamp()) +
           refillSeconds() * (static_cast<int64_t>(maxEnergyNumber()) - energyNumber() - 1);
}

int32_t EnergyData::hardModeMultiplier() const { return ValueOf(static_cast<int>(Energy::Ids::HardMissionEnergyCoef)); }

int32_t EnergyData::energyPackEnergyAmount() const {
    return ValueOf(static_cast<int>(Energy::Ids::EnergyPackEnergyAmount));
}

// Without VIP data the pack gives its plain table amount.
int32_t EnergyData::energyWithBonusAmount() const {
    Engine::Ref<VipData> level = vip();
    return energyPackEnergyAmount() + (level ? level->bonusEnergy() : 0);
}

int32_t EnergyData::energyPackCost() const {
    // This check must come before the clamp, whose upper bound would be -1 for an empty list,
    // below its lower bound.
    if (m_RefillPrices.empty()) return 0;
    const int32_t last = static_cast<int32_t>(m_RefillPrices.size()) - 1;
    // With prices 50, 100 and 200, the first pack costs 50, the third 200, and later ones stay at
    // 200.
    return m_RefillPrices[static_cast<size_t>(std::clamp(raw().buysDoneCount, 0, last))];
}

int32_t EnergyData::maxEnergyPackBuys() const { return ValueOf(static_cast<int>(Energy::Ids::MaxEnergyPackBuys)); }

std::string EnergyData::buysRemainingString() const {
    return hasUnlimitedRecharges() ? "oo" : Tarnwick::Core::NumberFormatting::Format(buysRemaining());
}

void EnergyData::UpdateRawData() {
    EnergyClock::Rebase(rawData(), refillSeconds(), maxEnergyNumber(), currentTimestamp());
}

void EnergyData::AddEnergy(int32_t amount) {
    const std::string start = "Adding " + std::to_string(amount) + " energy started. Data before add:";
    // The state before the change is captured without printing and put in front of the later text,
    // so one log entry shows both.
    const std::string before = DebugLog(start, true, false);
    // The rebase has to see the balance as it was before this change, so it comes ahead of the
    // addition.
    UpdateRawData();
    rawData().amount += amount;
    DebugLog(before + "Adding ended. Data after add:", true, true);
    EnergyChanged.Raise(energyNumber(), amount);
}

void EnergyData::SpendEnergy(int32_t costEnergy) {
    const std::string start = "Spending " + std::to_string(costEnergy) + " energy started. Data before spend:";
    const std::string before = DebugLog(start, true, false);
    UpdateRawData();
    // The cost is taken without comparing it with the balance, so that check is up to the caller.
    rawData().amount -= costEnergy;
    DebugLog(before + "Spending ended. Data after spend:", true, true);
    EnergyChanged.Raise(energyNumber(), -costEnergy);
}

void EnergyData::CountPackBought() {
    // This count picks the next price in `energyPackCost`. The energy itself is added separately.
    rawData().buysDoneCount += 1;
    Engine::Log::Info("Energy Remaining buy spent. New buys done count: {}", raw().buysDoneCount);
}

void EnergyData::FireEnergyChanged(int32_t change) {
    // With no listeners the current energy is not worked out at all.
    if (!EnergyChanged.Empty()) EnergyChanged.Raise(energyNumber(), change);
}

// The stored amount and the amount regained over time are written separately, so a log shows which
// of them moved. The text is returned even when it is not printed.
std::string EnergyData::DebugLog(const std::string& startMessage, bool includeTimestamps, bool print) const {
    std::string text = "Energy " + startMessage + " \n";
    text += "Server amount: " + std::to_string(raw().amount) +
            " and client amount from time: " + std::to_string(timestampEnergy()) + "\n";
    if (includeTimestamps)
        text += "next energy timestamp: " + std::to_string(raw().next) +
                ", current timestamp: " + std::to_string(currentTimestamp()) + "," +
                " remaining time till next energy: " + std::to_string(remainingTimeTillNextEnergy()) + "\n";
    if (print) Engine::Log::Debug("{}", text);
    return text;
}

}  // namespace Kelvo
