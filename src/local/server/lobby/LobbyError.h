#pragma once
#include <stdexcept>
#include <string>

namespace Kelvo::Local {

/// A refusal of the lobby service, as its clients read it: an HTTP status and a reason word.
class LobbyError : public std::runtime_error {
public:
    LobbyError(int status, std::string reason, const std::string& message)
        : std::runtime_error(message), m_Status(status), m_Reason(std::move(reason)) {}

    int status() const { return m_Status; }
    const std::string& reason() const { return m_Reason; }

private:
    int m_Status;
    std::string m_Reason;
};

}  // namespace Kelvo::Local
