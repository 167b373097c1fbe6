#include "local/server/purchases/StoreReceipts.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"

namespace Kelvo::Local {

namespace {

struct Receipt {
    std::string productId;
    std::string transactionId;
    std::string signature;
};

std::optional<Receipt> Split(const std::string& receipt) {
    const size_t first = receipt.find('|');
    const size_t last = receipt.rfind('|');
    if (first == std::string::npos || first == last) return std::nullopt;
    return Receipt{receipt.substr(0, first), receipt.substr(first + 1, last - first - 1), receipt.substr(last + 1)};
}

bool Signed(const std::string& key, const Receipt& receipt) {
    const std::string payload = receipt.productId + "|" + receipt.transactionId;
    return Engine::Hash::ConstantTimeEquals(receipt.signature, Engine::Base64::Encode(Engine::Hash::HmacSha256(
                                                                   Engine::AsBytes(key), Engine::AsBytes(payload))));
}

void CreateTable(GameDatabase& database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS store_receipts (transaction_id TEXT PRIMARY KEY, player TEXT NOT NULL, "
        "product TEXT NOT NULL)");
}

}  // namespace

int StoreReceipts::Redeem(GameDatabase& database, const std::string& storeKey, const std::string& playerId,
                          const std::string& inAppIdForValidation, const std::string& receipt) {
    auto parts = Split(receipt);
    if (storeKey.empty() || !parts || !Signed(storeKey, *parts)) {
        Engine::Log::Warning("#LocalServer# a store receipt of player {} is not the store's", playerId);
        return ReceiptCode::ValidationFailed;
    }
    if (parts->productId != inAppIdForValidation) return ReceiptCode::WrongProductId;
    CreateTable(database);
    if (auto owner =
            database.Single("SELECT player FROM store_receipts WHERE transaction_id = ?", {parts->transactionId}))
        return *owner == playerId ? ReceiptCode::GrantedBefore : ReceiptCode::AlreadyUsed;
    database.Execute("INSERT INTO store_receipts (transaction_id, player, product) VALUES (?, ?, ?)",
                     {parts->transactionId, playerId, parts->productId});
    return ReceiptCode::Accepted;
}

bool StoreReceipts::WasGranted(GameDatabase& database, const std::string& storeKey, const std::string& playerId,
                               const std::string& inAppIdForValidation, const std::string& receipt) {
    auto parts = Split(receipt);
    if (storeKey.empty() || !parts || parts->productId != inAppIdForValidation || !Signed(storeKey, *parts))
        return false;
    CreateTable(database);
    return database.Single("SELECT player FROM store_receipts WHERE transaction_id = ?", {parts->transactionId}) ==
           std::optional<std::string>(playerId);
}

}  // namespace Kelvo::Local
