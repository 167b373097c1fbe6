#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "game/model/records/store/SaleDataRaw.h"
#include "local/server/store/GameDatabase.h"

namespace Kelvo::Local {

/// The sales the server runs for every player: an operator starts one, each player-data reply lists those not yet
/// ended, and every price and bonus the server computes takes the running one of its kind, as the client does.
class ServerSales {
public:
    /// Starts a sale of one bonus at once, for `seconds`; a sale of the same id is replaced.
    static void Start(GameDatabase& database, int64_t now, const std::string& saleId, const std::string& bonusId,
                      float modifier, int64_t seconds);
    /// The sales that have not ended, as the reply's "sales" list.
    static Engine::Json Listed(GameDatabase& database, int64_t now);
    /// The running sale with the greatest value of the type, or none.
    static std::optional<Sales::SaleDataRaw> Best(GameDatabase& database, int64_t now, Sales::SaleBonusType type);
    /// The sale of that id with a bonus of the type, running now or ended at most `graceSeconds` ago; none for an
    /// empty id.
    static std::optional<Sales::SaleDataRaw> NamedWithin(GameDatabase& database, int64_t now, Sales::SaleBonusType type,
                                                         const std::string& saleId, int64_t graceSeconds);
    /// A discounted price under the running sale of the type that the game names, rounded up as the game rounds
    /// it; the list price when it names none, and none when the named sale does not run.
    static std::optional<int32_t> DiscountedPrice(GameDatabase& database, int64_t now, Sales::SaleBonusType type,
                                                  const std::string& saleId, int32_t price);
};

}  // namespace Kelvo::Local
