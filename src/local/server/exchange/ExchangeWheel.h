#pragma once
#include <cstdint>
#include <optional>

#include "game/model/records/store/ExchangeDataRaw.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The server's rules of the spin wheel, from its own "SpinsConfig" and "SpinsConstantsConfig": the price of the
/// day's next paid spin, the VIP level's daily cap, when the free spin is due, and the prize of a spin, rolled from
/// the wheel's own stream.
class ExchangeWheel {
public:
    explicit ExchangeWheel(EndpointCall& call) : m_Call(call) {}

    /// The gold price of the paid spin `spinIndex` of the day, before any sale.
    int32_t Price(int32_t spinIndex);
    /// The price of the day's next paid spin under the running wheel discount the form names.
    int32_t PriceOfNextSpin(const ExchangeDataRaw& record, const std::string& saleId);
    /// Whether the VIP level leaves a paid spin today; a negative cap is none.
    bool CanSpin(const ExchangeDataRaw& record);
    /// Whether the free spin is due now: its interval since the last one passed, and within the day's count.
    bool FreeSpinDue(const ExchangeDataRaw& record);
    /// The free spins made on the player's current local day.
    int32_t FreeSpinsToday(const ExchangeDataRaw& record);
    /// The soft currency won by a spin made while `spinIndex` paid spins were made today: one of the amounts of
    /// that spin's row, chosen by the rarities' weights.
    std::optional<int32_t> Roll(int32_t spinIndex);
    /// A prize raised by the running wheel bonus sale that the form names, rounded half to even as the game rounds
    /// it; the prize itself when the form names none or the sale does not run.
    int32_t RaisedPrize(int32_t prize, const std::string& rewardSaleId);
    /// The paid spins of an earlier local day are forgotten; true when the record changed.
    static bool StartNewDay(EndpointCall& call, ExchangeDataRaw& record);

private:
    int32_t Constant(int id);

    EndpointCall& m_Call;
};

}  // namespace Kelvo::Local
