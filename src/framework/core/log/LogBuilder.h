#pragma once
#include "engine/core/Log.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {

/// Builds one log line from pieces (an area tag, values, coloured values, line breaks) and writes it as information
/// or as an error. Builders and their text buffers are pooled, so a message costs no buffer once the pool is warm.
/// Main loop only.
class LogBuilder {
public:
    /// A builder that starts with "#label#" (or the bare label without `tag`); nothing for a blank label.
    static LogBuilder& New(std::string_view label, bool tag);
    /// A tagged builder labelled with a described class's simple or full name.
    template <class T>
    static LogBuilder& New(bool useFullName) {
        const Engine::TypeInfo& type = Engine::TypeOf<T>();
        return New(useFullName ? type.fullName : type.name, true);
    }

    template <class T>
    LogBuilder& Append(const T& data) {
        fmt::format_to(std::back_inserter(m_StringBuilder), "{}", data);
        return *this;
    }
    template <class T>
    LogBuilder& Append(const T& data, const Engine::Color& color) {
        m_StringBuilder += "<color=#";
        AppendHex(color);
        m_StringBuilder += '>';
        Append(data);
        m_StringBuilder += "</color>";
        return *this;
    }
    LogBuilder& AppendLine() {
        m_StringBuilder += '\n';
        return *this;
    }
    template <class T>
    LogBuilder& AppendLine(const T& data) {
        return Append(data).AppendLine();
    }
    template <class T>
    LogBuilder& AppendLine(const T& data, const Engine::Color& color) {
        return Append(data, color).AppendLine();
    }
    /// Links the message to a scene object: the log line names it.
    LogBuilder& SetPingObject(const Engine::Ref<Engine::Object>& object);

    /// Writes the line and gives the builder back to the pool; the caller must not use it again.
    LogBuilder& PublishAsInfo();
    LogBuilder& PublishAsError();

    const std::string& text() const { return m_StringBuilder; }
    /// Builders waiting in the pool.
    static size_t PooledCount();

private:
    LogBuilder() = default;
    void AppendHex(const Engine::Color& color);
    LogBuilder& Publish(bool error);

    std::string m_StringBuilder;
    Engine::Weak<Engine::Object> m_ObjectToPing;
};

}  // namespace Tarnwick::Core
