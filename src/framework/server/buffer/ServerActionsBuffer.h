#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/actions/ServerAction.h"

namespace Tarnwick::Core {

/// One batch of commands, reported on by the server under its id.
class ServerActionsBuffer : public Engine::Object {
public:
    static void Describe(Engine::Type<ServerActionsBuffer>& type) {
        type.Name("Tarnwick::Core::ServerActionsBuffer")
            .Field("id", &ServerActionsBuffer::id)
            .Field("serverActions", &ServerActionsBuffer::serverActions);
    }
    /// A batch with a fresh id: whole seconds since 1970 on the game's calendar, "-", and a random number below
    /// 100000 that no other batch of this program bears in that second.
    static Engine::Ref<ServerActionsBuffer> Create();
    /// How many numbers an id's second part is drawn from.
    static constexpr uint32_t kNumbers = 100000;

    bool isEmpty() const { return serverActions.empty(); }
    /// The value of a "buffer{n}" form field: the batch's info, then each command's endpoint and form.
    std::string WireForm() const;

    std::string id;
    std::vector<Engine::Ref<ServerCommand>> serverActions;
};

/// The saved batches, persisted until the server accounts for them.
class BufferedActionsData : public Engine::Object {
public:
    static void Describe(Engine::Type<BufferedActionsData>& type) {
        type.Name("Tarnwick::Core::BufferedActionsData").Field("buffers", &BufferedActionsData::buffers);
    }
    std::vector<Engine::Ref<ServerActionsBuffer>> buffers;
};

/// Published each time a command of class `T` enters the buffer.
template <class T>
class CommandAdded : public Engine::Object {
public:
    explicit CommandAdded(Engine::Ref<T> command) : m_Command(std::move(command)) {}
    const Engine::Ref<T>& command() const { return m_Command; }

private:
    Engine::Ref<T> m_Command;
};

}  // namespace Tarnwick::Core
