#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

class Currency;

/// The player's balances of the fifteen currencies. The server owns them: each player-data reply replaces the
/// record, and between replies the game adds and spends here at the moment it sends the matching request.
class WalletData : public Tarnwick::Core::DataAccessObject<WalletData, WalletDataRaw> {
public:
    static void Describe(Engine::Type<WalletData>& type) { type.Name("Kelvo::WalletData"); }

    /// The currency, its new balance, the signed change and why it moved.
    Engine::Event<CurrencyType, int32_t, int32_t, TransactionTag> CurrencyChanged;

    int32_t allianceTokens() const { return raw().allianceTokens; }
    int32_t arenaTickets() const { return raw().arenaTickets; }
    int32_t arenaTokens() const { return raw().arenaTokens; }
    int32_t darkZoneStimulationPacks() const { return raw().darkZoneStimpacks; }
    int32_t darkZoneTokens() const { return raw().darkZoneTokens; }
    int32_t hardCurrency() const { return raw().hard; }
    int32_t primaryEventTokens() const { return raw().primaryEventTokens; }
    int32_t quickWinTickets() const { return raw().quickWinTickets; }
    int32_t raidStimulationPacks() const { return raw().raidStimpacks; }
    int32_t secondaryEventTokens() const { return raw().secondaryEventTokens; }
    int32_t softCurrency() const { return raw().soft; }
    int32_t versusTokens() const { return raw().versusTokens; }
    int32_t intel() const { return raw().intel; }
    int32_t titanStimulationPacks() const { return raw().titanStimpacks; }
    int32_t abyssalTickets() const { return raw().abyssalTickets; }

    /// Throws `std::logic_error` for a value outside the fifteen currencies.
    int32_t GetCurrency(CurrencyType type) const;
    void AddCurrency(CurrencyType type, int32_t amount);
    /// Spends without checking the balance, which may go below 0: callers ask `HasEnoughCurrency` first.
    void SpendCurrency(CurrencyType type, int32_t amount, TransactionTag tag);
    bool HasEnoughCurrency(CurrencyType type, int32_t amount) const;
    /// The missing part of a price, or none when the balance covers it.
    Engine::Ref<Currency> CreateNotEnoughCurrency(CurrencyType type, int32_t cost);

    /// The record's field of a currency; none outside the fifteen. The server credits the same fields.
    static int32_t* BalanceOf(WalletDataRaw& record, CurrencyType type);

private:
    int32_t* Balance(CurrencyType type) { return BalanceOf(rawData(), type); }
};

}  // namespace Kelvo
