/*
 * Joins an id and its keyed signature into one token and, to verify, splits them and signs the id
 * again.
 */
#include "local/server/accounts/IdentityToken.h"

#include "engine/data/Base64.h"
#include "engine/data/Hash.h"

namespace Kelvo::Local {

namespace {

std::string Signature(const std::string& key, const std::string& accountId) {
    return Engine::Base64::Encode(Engine::Hash::HmacSha256(Engine::AsBytes(key), Engine::AsBytes(accountId)));
}

}  // namespace

std::string IdentityToken::Issue(const std::string& key, const std::string& accountId) {
    return accountId + "." + Signature(key, accountId);
}

std::optional<std::string> IdentityToken::Verify(const std::string& key, const std::string& token) {
    if (key.empty()) return std::nullopt;
    // Base64 has no dot, so the last one always starts the signature, even when the id holds dots:
    // "a.b.SIG" gives "a.b".
    const size_t dot = token.rfind('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    const std::string accountId = token.substr(0, dot);
    if (!Engine::Hash::ConstantTimeEquals(token.substr(dot + 1), Signature(key, accountId))) return std::nullopt;
    return accountId;
}

}  // namespace Kelvo::Local
