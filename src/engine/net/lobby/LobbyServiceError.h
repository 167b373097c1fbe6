#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

/// A refusal of the lobby service: its HTTP status (0 when no reply came) and its reason word.
class LobbyServiceError : public std::runtime_error {
public:
    LobbyServiceError(int status, std::string reason, const std::string& message)
        : std::runtime_error(message), m_Status(status), m_Reason(std::move(reason)) {}

    int status() const { return m_Status; }
    const std::string& reason() const { return m_Reason; }

private:
    int m_Status;
    std::string m_Reason;
};

}  // namespace Engine
