/*
 * Reads and changes the player's currency balances through one mapping from currency type to
 * record field. Reading, adding and spending all go through that mapping and throw when it yields
 * no field. Adding and spending change the record first and then raise CurrencyChanged, so
 * listeners already see the new balance.
 */
#include "game/model/data/core/WalletData.h"

#include <stdexcept>
#include <string>

#include "game/model/wallet/Currency.h"

namespace Kelvo {

namespace {

std::string Number(CurrencyType type) { return std::to_string(static_cast<int32_t>(type)); }

}  // namespace

// The pointer leads into the record passed in, so it must not outlive that record. A new currency
// needs a case here before the other methods accept it.
int32_t* WalletData::BalanceOf(WalletDataRaw& record, CurrencyType type) {
    switch (type) {
        case CurrencyType::AllianceToken:
            return &record.allianceTokens;
        case CurrencyType::ArenaTicket:
            return &record.arenaTickets;
        case CurrencyType::ArenaToken:
            return &record.arenaTokens;
        case CurrencyType::DarkZoneStimulationPack:
            return &record.darkZoneStimpacks;
        case CurrencyType::DarkZoneToken:
            return &record.darkZoneTokens;
        case CurrencyType::Hard:
            return &record.hard;
        case CurrencyType::PrimaryEventToken:
            return &record.primaryEventTokens;
        case CurrencyType::QuickWinTicket:
            return &record.quickWinTickets;
        case CurrencyType::RaidStimulationPack:
            return &record.raidStimpacks;
        case CurrencyType::SecondaryEventToken:
            return &record.secondaryEventTokens;
        case CurrencyType::Soft:
            return &record.soft;
        case CurrencyType::VersusToken:
            return &record.versusTokens;
        case CurrencyType::Intel:
            return &record.intel;
        case CurrencyType::TitanStimulationPack:
            return &record.titanStimpacks;
        case CurrencyType::AbyssalZoneTickets:
            return &record.abyssalTickets;
    }
    // Reached when the value matches no case, for example a number cast to the enum.
    return nullptr;
}

int32_t WalletData::GetCurrency(CurrencyType type) const {
    const int32_t* balance = const_cast<WalletData*>(this)->Balance(type);
    if (!balance) throw std::logic_error("Currency " + Number(type) + " is not implemented");
    return *balance;
}

// A negative amount is not rejected and would still be reported as Income.
void WalletData::AddCurrency(CurrencyType type, int32_t amount) {
    int32_t* balance = Balance(type);
    if (!balance) throw std::logic_error("Adding currency " + Number(type) + " is currently not supported");
    *balance += amount;
    CurrencyChanged.Raise(type, *balance, amount, TransactionTag::Income);
}

// The amount is given as a positive number and reported negated: spending 80 from a balance of 50
// leaves -30 and raises a change of -80.
void WalletData::SpendCurrency(CurrencyType type, int32_t amount, TransactionTag tag) {
    int32_t* balance = Balance(type);
    if (!balance) throw std::logic_error("Spending currency " + Number(type) + " is currently not supported");
    *balance -= amount;
    CurrencyChanged.Raise(type, *balance, -amount, tag);
}

bool WalletData::HasEnoughCurrency(CurrencyType type, int32_t amount) const { return GetCurrency(type) >= amount; }

// Holds only the shortfall, not the price: a cost of 100 against a balance of 70 gives a Currency
// of 30.
Engine::Ref<Currency> WalletData::CreateNotEnoughCurrency(CurrencyType type, int32_t cost) {
    const int32_t balance = GetCurrency(type);
    if (balance >= cost) return {};
    return Engine::New<Currency>(type, cost - balance, Engine::Ref<WalletData>(this));
}

}  // namespace Kelvo
