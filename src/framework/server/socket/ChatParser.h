#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/socket/CoreChatMessage.h"

namespace Tarnwick::Core {

/// One live message of a channel.
template <class T>
class ChatMessageReceivedEvent : public Engine::Object {
public:
    std::string channelId;
    Engine::Ref<T> message;
};

/// A channel's history, in the order the server sent it.
template <class T>
class ChatHistoryReceivedEvent : public Engine::Object {
public:
    std::string channelId;
    std::vector<Engine::Ref<T>> messages;
};

/// Turns the bodies of chat frames into events; the push channel calls it on the main loop.
class IChatParser {
public:
    virtual ~IChatParser() = default;
    virtual void ParseMessage(const std::string& channelName, const std::string& message) = 0;
    virtual void ParseMessages(const std::string& channelName, const std::string& message) = 0;
};

/// Reads chat bodies as messages of class `T` and publishes them on the bus. A body that does not read is
/// logged and publishes nothing.
template <class T>
class ChatParser : public Engine::Object, public IChatParser {
public:
    explicit ChatParser(Engine::Ref<EventAggregator> eventAggregator) : m_EventAggregator(std::move(eventAggregator)) {}

    void ParseMessage(const std::string& channelName, const std::string& message) override {
        auto event = Engine::New<ChatMessageReceivedEvent<T>>();
        event->channelId = channelName;
        try {
            event->message = ReadOne(Engine::Json::Parse(message));
        } catch (const std::exception& error) {
            return Engine::Log::Error("#WebSocket# Cannot read a chat message of {}: {}", channelName, error.what());
        }
        m_EventAggregator->Publish(event);
    }

    void ParseMessages(const std::string& channelName, const std::string& message) override {
        auto event = Engine::New<ChatHistoryReceivedEvent<T>>();
        event->channelId = channelName;
        try {
            const Engine::Json history = Engine::Json::Parse(message);
            if (history.kind() != Engine::JsonKind::Array) throw Engine::JsonError("a chat history is an array");
            for (const Engine::Json& item : history.items()) event->messages.push_back(ReadOne(item));
        } catch (const std::exception& error) {
            return Engine::Log::Error("#WebSocket# Cannot read the chat history of {}: {}", channelName, error.what());
        }
        m_EventAggregator->Publish(event);
    }

private:
    static Engine::Ref<T> ReadOne(const Engine::Json& json) {
        auto read = Engine::New<T>();
        read->Read(json);
        return read;
    }

    Engine::Ref<EventAggregator> m_EventAggregator;
};

}  // namespace Tarnwick::Core
