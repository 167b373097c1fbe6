#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

class WalletData;

/// An amount of one currency, read and spent through the wallet: a price, or the missing part of one.
class Currency : public Engine::Object {
public:
    Currency(CurrencyType type, int32_t amount, Engine::Ref<WalletData> wallet);

    int32_t amount() const { return m_Amount; }
    CurrencyType currencyType() const { return m_CurrencyType; }

    /// The wallet's balance of this currency; throws `std::out_of_range` outside the fifteen.
    int32_t GetState() const;
    bool hasEnoughCurrency() const { return GetState() >= m_Amount; }
    /// Whether the balance covers the price times `discount`, rounded half to even in single precision.
    bool HasEnoughCurrency(float discount) const;
    void SpendLocally(TransactionTag tag) const;
    RewardType GetRewardType() const { return RewardTypeOf(m_CurrencyType); }
    /// The reward kind that grants a currency; throws `std::out_of_range` outside the fifteen.
    static RewardType RewardTypeOf(CurrencyType type);
    /// The currency a reward kind grants; none for a kind that is no currency.
    static std::optional<CurrencyType> CurrencyOf(RewardType type);

private:
    int32_t m_Amount;
    CurrencyType m_CurrencyType;
    Engine::Ref<WalletData> m_Wallet;
};

}  // namespace Kelvo
