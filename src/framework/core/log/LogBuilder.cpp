/*
 * Assembles log lines in reusable builders. New takes a builder from the pool's free list or makes
 * one, the caller appends to it, and Publish writes the text to the engine log, empties the
 * builder and puts it back on the list. The pool is shared by all callers without a lock.
 */
#include "framework/core/log/LogBuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Tarnwick::Core {

namespace {

// The vector all owns the builders, while free merely points at the idle ones; the pointers hold
// because growing all moves the unique_ptrs and not the builders.
struct Pool {
    std::vector<std::unique_ptr<LogBuilder>> all;
    std::vector<LogBuilder*> free;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Clamped first so that the result fits two hex digits: 0.5 gives 127.5, which rounds to 128 and
// is written as 80.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

std::string NameOf(Engine::Object& object) {
    if (auto* gameObject = dynamic_cast<Engine::GameObject*>(&object)) return gameObject->name();
    if (auto* component = dynamic_cast<Engine::Component*>(&object)) return component->gameObject().name();
    return object.GetType().fullName;
}

}  // namespace

LogBuilder& LogBuilder::New(std::string_view label, bool tag) {
    Pool& pool = ThePool();
    LogBuilder* builder = nullptr;
    if (pool.free.empty()) {
        pool.all.push_back(std::unique_ptr<LogBuilder>(new LogBuilder()));
        builder = pool.all.back().get();
    } else {
        builder = pool.free.back();
        pool.free.pop_back();
    }
    if (IsBlank(label)) return *builder;
    if (tag) builder->m_StringBuilder += '#';
    builder->m_StringBuilder += label;
    if (tag) builder->m_StringBuilder += '#';
    return *builder;
}

size_t LogBuilder::PooledCount() { return ThePool().free.size(); }

void LogBuilder::AppendHex(const Engine::Color& color) {
    fmt::format_to(std::back_inserter(m_StringBuilder), "{:02X}{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g),
                   Channel(color.b), Channel(color.a));
}

LogBuilder& LogBuilder::SetPingObject(const Engine::Ref<Engine::Object>& object) {
    m_ObjectToPing = Engine::Weak<Engine::Object>(object);
    return *this;
}

LogBuilder& LogBuilder::PublishAsInfo() { return Publish(false); }
LogBuilder& LogBuilder::PublishAsError() { return Publish(true); }

LogBuilder& LogBuilder::Publish(bool error) {
    // The reference is weak, so an object destroyed in the meantime is just left out of the line.
    if (Engine::Ref<Engine::Object> ping = m_ObjectToPing.Lock()) {
        m_StringBuilder += " (object: ";
        m_StringBuilder += NameOf(*ping);
        m_StringBuilder += ')';
    }
    Engine::Log::Write(error ? Engine::LogLevel::Error : Engine::LogLevel::Info, m_StringBuilder);
    // New appends without clearing, so the text and the object must be reset before the builder is
    // listed as free.
    m_StringBuilder.clear();
    m_ObjectToPing = {};
    ThePool().free.push_back(this);
    return *this;
}

}  // namespace Tarnwick::Core
