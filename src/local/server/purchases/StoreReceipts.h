#pragma once
#include <string>

#include "local/server/store/GameDatabase.h"

namespace Kelvo::Local {

/// Result codes of a store receipt the server does not accept.
namespace ReceiptCode {
constexpr int Accepted = 1;
/// The same player's receipt, granted before: a purchase the game sends again after a lost reply or a restart.
constexpr int GrantedBefore = 2;
constexpr int ValidationFailed = 4050;
constexpr int AlreadyUsed = 4051;
constexpr int WrongProductId = 4052;
}  // namespace ReceiptCode

/// Checks the phone store's receipts for the purchase endpoints: the store's signature, the product it was paid
/// for, and that each transaction grants once only, across restarts. The store key is the server's
/// `storeKey` setting, shared with the phone's store.
class StoreReceipts {
public:
    /// Accepts a receipt once, inside the request's transaction; gives one of the codes above. A receipt that this
    /// player redeemed before for this product gives `GrantedBefore`: nothing is to be granted again.
    static int Redeem(GameDatabase& database, const std::string& storeKey, const std::string& playerId,
                      const std::string& inAppIdForValidation, const std::string& receipt);
    /// Whether this player's receipt, signed by the store for that product, was redeemed before. Reads only, so a
    /// purchase sent again is closed before the checks that a new one must pass.
    static bool WasGranted(GameDatabase& database, const std::string& storeKey, const std::string& playerId,
                           const std::string& inAppIdForValidation, const std::string& receipt);
};

}  // namespace Kelvo::Local
