#include "framework/server/buffer/ServerActionsBuffer.h"

#include <mutex>
#include <set>

#include "engine/data/IdRandom.h"
#include "engine/data/Json.h"
#include "engine/platform/Calendar.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ServerActionsBuffer);
KELVO_REGISTER(BufferedActionsData);

Engine::Ref<ServerActionsBuffer> ServerActionsBuffer::Create() {
    // The server applies a batch id once and skips it ever after, so a number drawn twice in one second would
    // lose the second batch's commands: within a second, each number is made once by this program, through
    // restarts of the game too.
    static std::mutex mutex;
    static int64_t second = -1;
    static std::set<uint32_t> made;
    std::lock_guard lock(mutex);
    const int64_t now = Engine::Calendar::gameSeconds();
    if (now != second) {
        second = now;
        made.clear();
    }
    uint32_t number = 0;
    do number = Engine::IdRandom::Below(kNumbers);
    while (!made.insert(number).second && made.size() < kNumbers);
    auto batch = Engine::New<ServerActionsBuffer>();
    batch->id = std::to_string(now) + "-" + std::to_string(number);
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
