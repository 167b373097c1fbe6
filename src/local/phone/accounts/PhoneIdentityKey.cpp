/*
 * Looks the key up afresh at each call, and takes a setting that is present but empty as absent.
 */
#include "local/phone/accounts/PhoneIdentityKey.h"

#include <cstdlib>

#include "local/server/GameServer.h"

namespace Kelvo::Local {

std::string PhoneIdentityKey() {
    if (const char* key = std::getenv("KELVO_IDENTITY_KEY"); key && *key) return key;
    if (const auto* server = GameServer::Current()) return server->settings().identityKey;
    return {};
}

}  // namespace Kelvo::Local
