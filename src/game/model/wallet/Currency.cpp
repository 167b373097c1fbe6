/*
 * Answers balance questions about one amount of a currency, spends it through the wallet data, and
 * translates between currencies and reward kinds. No balance is kept here, so each check asks the
 * wallet afresh. The mapping is written once, as a switch; the reverse lookup searches through
 * that switch, so the two directions cannot drift apart.
 */
#include "game/model/wallet/Currency.h"

#include <stdexcept>
#include <string>

#include "engine/core/Rounding.h"
#include "game/model/data/core/WalletData.h"

namespace Kelvo {

Currency::Currency(CurrencyType type, int32_t amount, Engine::Ref<WalletData> wallet)
    : m_Amount(amount), m_CurrencyType(type), m_Wallet(std::move(wallet)) {}

int32_t Currency::GetState() const {
    RewardTypeOf(m_CurrencyType);  // refuses a value outside the fifteen before the wallet is asked
    return m_Wallet->GetCurrency(m_CurrencyType);
}

bool Currency::HasEnoughCurrency(float discount) const {
    // `discount` is the share still to be paid, not the share taken off. An amount of 25 at 0.5
    // gives 12.5, which rounds to the even 12, so a balance of 12 is enough.
    const float price = static_cast<float>(m_Amount) * discount;
    return GetState() >= Engine::RoundToInt<int64_t>(price);
}

// Spends the full amount: no discount is applied and the balance is not compared first at this
// level.
void Currency::SpendLocally(TransactionTag tag) const { m_Wallet->SpendCurrency(m_CurrencyType, m_Amount, tag); }

std::optional<CurrencyType> Currency::CurrencyOf(RewardType type) {
    // The bound must match the number of currencies. Each value below it also needs a case in
    // `RewardTypeOf`, or the search would throw instead of returning none.
    for (int32_t value = 0; value < 15; ++value)
        if (RewardTypeOf(static_cast<CurrencyType>(value)) == type) return static_cast<CurrencyType>(value);
    return std::nullopt;
}

RewardType Currency::RewardTypeOf(CurrencyType type) {
    switch (type) {
        case CurrencyType::AllianceToken:
            return RewardType::AllianceToken;
        case CurrencyType::ArenaTicket:
            return RewardType::ArenaTicket;
        case CurrencyType::ArenaToken:
            return RewardType::ArenaToken;
        case CurrencyType::DarkZoneStimulationPack:
            return RewardType::DarkZoneStimulationPack;
        case CurrencyType::DarkZoneToken:
            return RewardType::DarkZoneToken;
        case CurrencyType::Hard:
            return RewardType::Hard;
        case CurrencyType::PrimaryEventToken:
            return RewardType::EventPrimaryTokens;
        case CurrencyType::QuickWinTicket:
            return RewardType::QuickWinTicket;
        case CurrencyType::RaidStimulationPack:
            return RewardType::RaidStimulationPack;
        case CurrencyType::SecondaryEventToken:
            return RewardType::EventSecondaryTokens;
        case CurrencyType::Soft:
            return RewardType::Soft;
        case CurrencyType::VersusToken:
            return RewardType::VersusToken;
        case CurrencyType::Intel:
            return RewardType::Intel;
        case CurrencyType::TitanStimulationPack:
            return RewardType::TitanStimulationPack;
        case CurrencyType::AbyssalZoneTickets:
            return RewardType::AbyssalZoneTicket;
    }
    // Reached by a number cast to the enum that matches no case. As the switch has no default
    // label, compilers can warn when a new currency is left out.
    throw std::out_of_range("currency " + std::to_string(static_cast<int32_t>(type)));
}

}  // namespace Kelvo
