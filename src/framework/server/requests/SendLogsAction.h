#pragma once
#include <optional>
#include <string>

#include "framework/server/actions/ServerAction.h"

namespace Tarnwick::Core {

class LogModule;

/// The reply of a log upload: the id under which the server keeps the file.
class SendLogsResult : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<SendLogsResult>& type) {
        type.Name("Tarnwick::Core::SendLogsResult").Base<DatabaseResultObject>().Field("logId", &SendLogsResult::logId);
    }
    std::string logId;
};

/// Uploads the current log file for support; the file is the body, so the request has no form.
class SendLogsAction : public ServerActionOf<SendLogsResult> {
public:
    static void Describe(Engine::Type<SendLogsAction>& type) {
        type.Name("Tarnwick::Core::SendLogsAction").Base<ServerAction>();
    }
    SendLogsAction() = default;
    SendLogsAction(Engine::Ref<LogModule> logModule, std::optional<std::string> playerId);

    std::string id() const override { return "sendfilelogs/" + m_PlayerId; }
    bool sendBuffer() const override { return false; }
    void OnSuccess() override;

private:
    Engine::Ref<LogModule> m_LogModule;
    std::string m_PlayerId = "null";
};

}  // namespace Tarnwick::Core
