/*
 * Pairs each inbox request with the result type its reply is read into, and gives each action the
 * object that its `OnSuccess` hands the data to. That receiver comes in through the constructor
 * and is kept in the action until the reply arrives.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/model/records/core/InboxDataRaw.h"
#include "game/model/records/core/MessageArchiveDataRaw.h"

// The inbox's requests: the messages the server holds, and the holiday arena's archived messages.
namespace Kelvo {

// Named only, since this header just holds references; the source file includes the definitions it
// calls into.
class InboxData;
class InboxManager;
namespace HolidayArena {
class HolidayArenaManager;
}

class GetAllMessagesResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetAllMessagesResult>& type) {
        // The registered name nests the type under its action, although the C++ class stands
        // directly in the namespace.
        type.Name("Kelvo::GetAllMessagesAction::GetAllMessagesResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("inbox", &GetAllMessagesResult::inbox);
    }
    Engine::Ref<InboxDataRaw> inbox;
};

/// Fetches the inbox. It never troubles the player: a failure keeps the inbox as it was, shows no error and still
/// counts as done.
class GetAllMessagesAction : public Tarnwick::Core::ServerActionOf<GetAllMessagesResult> {
public:
    static void Describe(Engine::Type<GetAllMessagesAction>& type) {
        // Names `ServerAction` as the base and passes over the `ServerActionOf` template in
        // between.
        type.Name("Kelvo::GetAllMessagesAction").Base<Tarnwick::Core::ServerAction>();
    }
    GetAllMessagesAction() = default;
    // Needed for an action that will be sent: `OnSuccess` calls through this reference without
    // testing it.
    explicit GetAllMessagesAction(Engine::Ref<InboxData> inboxData) : m_InboxData(std::move(inboxData)) {}
    std::string id() const override { return "getallmessages"; }
    void OnResponse(const std::string& response, Tarnwick::Core::ServerModule& serverModule) override;
    void OnSuccess() override;

private:
    Engine::Ref<InboxData> m_InboxData;
};

class GetHolidayArenaMessageActionResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetHolidayArenaMessageActionResult>& type) {
        type.Name("Kelvo::GetHolidayArenaMessageAction::GetHolidayArenaMessageActionResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("messageArchive", &GetHolidayArenaMessageActionResult::messageArchive);
    }
    /// Absent when there is nothing new.
    Engine::Ref<MessageArchiveDataRaw> messageArchive;
};

// Fetches the archived messages of the holiday arena. Unlike `GetAllMessagesAction` it does not
// override `OnResponse`, so a failure keeps the framework's usual error handling.
class GetHolidayArenaMessageAction : public Tarnwick::Core::ServerActionOf<GetHolidayArenaMessageActionResult> {
public:
    static void Describe(Engine::Type<GetHolidayArenaMessageAction>& type) {
        type.Name("Kelvo::GetHolidayArenaMessageAction").Base<Tarnwick::Core::ServerAction>();
    }
    GetHolidayArenaMessageAction() = default;
    explicit GetHolidayArenaMessageAction(Engine::Ref<InboxManager> inboxManager)
        : m_InboxManager(std::move(inboxManager)) {}
    std::string id() const override { return "getholidayarenamessage"; }
    void OnSuccess() override;

private:
    // Empty after the default constructor; `OnSuccess` uses it only when the reply brings an
    // archive.
    Engine::Ref<InboxManager> m_InboxManager;
};

}  // namespace Kelvo
