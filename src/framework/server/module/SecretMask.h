#pragma once
#include <string>

#include "framework/server/actions/ServerAction.h"

namespace Tarnwick::Core {

/// Writes forms and replies for the log with the values of secret fields (session and identity tokens, passwords,
/// receipts) hidden, because the log file is uploaded.
class SecretMask {
public:
    static bool IsSecret(std::string_view name);
    /// The form as a JSON object.
    static std::string Form(const FormData& form);
    /// The reply with secret members hidden at any depth; a text that is no JSON stays as it is.
    static std::string Reply(const std::string& reply);
};

}  // namespace Tarnwick::Core
