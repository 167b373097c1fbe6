#pragma once
#include <string>

namespace Kelvo::Local {

/// The key that signs the phone services' proofs of identity for the account service: the setting
/// KELVO_IDENTITY_KEY, shared with a server of its own, else the key of the game's in-process server; empty when
/// neither is there, and then no provider's sign-in is believed.
std::string PhoneIdentityKey();

}  // namespace Kelvo::Local
