#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/actions/DatabaseResultObject.h"
#include "framework/server/errors/ServerError.h"

namespace Tarnwick::Core {

class RequestBuffer;
class ServerModule;

/// Form fields in the order they were first set; every value is already text.
using FormData = Engine::OrderedMap<std::string, std::string>;

/// What every server call carries: its endpoint and its form.
class ServerActionData : public Engine::Object {
public:
    static void Describe(Engine::Type<ServerActionData>& type) {
        type.Name("Tarnwick::Core::ServerActionData").Field("postData", &ServerActionData::postData);
    }
    /// The endpoint: the last segment of the request's URL, and a command's name inside its batch.
    virtual std::string id() const = 0;
    /// A file whose raw content is posted instead of the form.
    const std::optional<std::string>& fileToUpload() const { return m_FileToUpload; }

    FormData postData;

protected:
    void SetFileToUpload(std::string path) { m_FileToUpload = std::move(path); }

private:
    std::optional<std::string> m_FileToUpload;
};

/// A state change without a reply of its own: it travels in a batch with the next action. Concrete commands are
/// registered types, so that a stored batch recreates them.
class ServerCommand : public ServerActionData {
public:
    static void Describe(Engine::Type<ServerCommand>& type) {
        type.Name("Tarnwick::Core::ServerCommand").Base<ServerActionData>();
    }
    /// Raised once a reply has accounted for the batch that carried the command, whether the server took it or
    /// refused it. A batch stored by an earlier run comes back without its listeners, so this hears only the
    /// commands of this run.
    Engine::Event<> finished;
};

/// A command whose result class is named, as the game's commands name the envelope.
template <class T>
class ServerCommandOf : public ServerCommand {};

/// Marks commands whose addition the analytics reporters watch.
class ServerAnalyticsCommand : public ServerCommand {
public:
    static void Describe(Engine::Type<ServerAnalyticsCommand>& type) {
        type.Name("Tarnwick::Core::ServerAnalyticsCommand").Base<ServerCommand>();
    }
};

/// A call with a reply: it parses the reply into its result and applies it.
class ServerAction : public ServerActionData {
public:
    static void Describe(Engine::Type<ServerAction>& type) {
        type.Name("Tarnwick::Core::ServerAction").Base<ServerActionData>();
    }

    const Engine::Ref<ServerError>& error() const { return m_Error; }
    void SetError(Engine::Ref<ServerError> error) { m_Error = std::move(error); }
    /// True before any reply, and after one without an error.
    bool isSuccess() const { return !m_Error; }
    /// The ids of every command batch this action has carried, over all its sends.
    std::vector<std::string> sentBuffersIds;

    /// Whether the action takes the pending command batches along.
    virtual bool sendBuffer() const { return true; }
    virtual Engine::Ref<DatabaseResultObject> dataBaseResultObject() const = 0;
    void SendBuffers(RequestBuffer& requestBuffer);
    void CheckSentBuffers(RequestBuffer& requestBuffer);
    /// Applies a good reply.
    virtual void OnSuccess() = 0;
    virtual void OnResponse(const std::string& response, ServerModule& serverModule) = 0;

protected:
    /// Reads a reply into `fresh`: gives the error it stands for, and whether `fresh` became the result. Never throws.
    static bool ParseReply(const std::string& response, ServerModule& serverModule,
                           const Engine::Ref<DatabaseResultObject>& fresh, Engine::Ref<ServerError>& serverError);
    /// Reads a reply that is no envelope as a failure body.
    static Engine::Ref<ServerError> TryParseServerError(const std::string& response,
                                                        const Engine::Ref<ServerError>& fallback);
    /// Stores the outcome of a reply and applies a result without an error.
    void Settle(Engine::Ref<ServerError> error, bool hasResult);

private:
    Engine::Ref<ServerError> m_Error;
};

/// An action whose reply is `T`, the envelope or a class derived from it.
template <class T>
class ServerActionOf : public ServerAction {
public:
    /// The parsed reply; also set when it carried an error code. Empty before a reply.
    const Engine::Ref<T>& serverResult() const { return m_ServerResult; }
    Engine::Ref<DatabaseResultObject> dataBaseResultObject() const override {
        return m_ServerResult.template As<DatabaseResultObject>();
    }

    void OnResponse(const std::string& response, ServerModule& serverModule) override {
        Engine::Ref<ServerError> error;
        Engine::Ref<T> fresh = Engine::New<T>();
        bool usable = ParseReply(response, serverModule, fresh.template As<DatabaseResultObject>(), error);
        if (usable && !error) usable = ReadSuccessfulReply(*fresh, response, error);
        m_ServerResult = usable ? fresh : Engine::Ref<T>();
        Settle(std::move(error), usable);
    }

protected:
    /// Reads what a reply without an error code carries beyond its class's fields; false, with the error set, when
    /// that is of the wrong form.
    virtual bool ReadSuccessfulReply(T& /*result*/, const std::string& /*response*/,
                                     Engine::Ref<ServerError>& /*error*/) {
        return true;
    }

private:
    Engine::Ref<T> m_ServerResult;
};

}  // namespace Tarnwick::Core
