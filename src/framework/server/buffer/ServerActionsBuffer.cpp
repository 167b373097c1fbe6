#include "framework/server/buffer/ServerActionsBuffer.h"

#include <chrono>
#include <random>

#include "engine/data/Json.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ServerActionsBuffer);
KELVO_REGISTER(BufferedActionsData);

Engine::Ref<ServerActionsBuffer> ServerActionsBuffer::Create() {
    static std::mt19937 random(std::random_device{}());
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    auto batch = Engine::New<ServerActionsBuffer>();
    batch->id = std::to_string(seconds) + "-" + std::to_string(std::uniform_int_distribution<int>(0, 99999)(random));
    return batch;
}

namespace {

Engine::Json Entry(const std::string& name, Engine::Json value) {
    Engine::Json entry = Engine::Json::Object();
    entry["Item1"] = name;
    entry["Item2"] = std::move(value);
    return entry;
}

}  // namespace

std::string ServerActionsBuffer::WireForm() const {
    Engine::Json entries = Engine::Json::Array();
    Engine::Json info = Engine::Json::Object();
    info["bufferId"] = id;
    entries.Add(Entry("bufferInfo", std::move(info)));
    for (const Engine::Ref<ServerCommand>& command : serverActions) {
        Engine::Json form = Engine::Json::Object();
        for (const auto& [name, value] : command->postData) form[name] = value;
        entries.Add(Entry(command->id(), std::move(form)));
    }
    return entries.Dump();
}

}  // namespace Tarnwick::Core
