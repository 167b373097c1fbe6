#pragma once
#include <functional>
#include <string>

#include "game/liveops/sales/Sale.h"

namespace LiveOpsTests {

/// A sale of one bonus, running from 0 to `end` on a clock that reads `now`.
inline Engine::Ref<Kelvo::Sales::Sale> MakeSale(
    const std::string& id, Kelvo::Sales::SaleBonusType type, float modifier, int64_t end,
    std::function<int64_t()> now = [] { return int64_t{0}; }) {
    Kelvo::Sales::SaleDataRaw raw;
    raw.saleId = id;
    raw.endTimestamp = end;
    raw.bonuses[Kelvo::Sales::SaleBonusTypeName(type)] = Engine::New<Kelvo::Sales::SaleBonusDataRaw>();
    raw.bonuses[Kelvo::Sales::SaleBonusTypeName(type)]->modifier = modifier;
    return Engine::New<Kelvo::Sales::Sale>(raw, type, std::move(now));
}

}  // namespace LiveOpsTests
