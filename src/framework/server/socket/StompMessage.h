#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core::StompHelper {

/// Header name to value, in the order the headers were first set; a frame's writer keeps that order.
using StompHeaders = Engine::OrderedMap<std::string, std::string>;

/// One frame of the push channel: a command, headers and a body. The body is fixed at construction, and so is
/// the "content-length" header that counts its bytes.
class StompMessage : public Engine::Object {
public:
    static void Describe(Engine::Type<StompMessage>& type) { type.Name("Tarnwick::Core::StompHelper::StompMessage"); }

    explicit StompMessage(std::string command, std::string body = {});
    /// Takes the headers as they are and sets "content-length" among them: in place when present, else last.
    StompMessage(std::string command, std::string body, StompHeaders headers);

    const std::string& Command() const { return m_Command; }
    const std::string& Body() const { return m_Body; }
    const StompHeaders& Headers() const { return m_Headers; }

    /// The header's value, or the empty text when the frame has none.
    std::string operator[](const std::string& name) const;
    /// Adds a header at the end, or replaces its value in place.
    void Set(const std::string& name, std::string value) { m_Headers.insert_or_assign(name, std::move(value)); }

private:
    std::string m_Command;
    std::string m_Body;
    StompHeaders m_Headers;
};

/// The pieces of a text between the separators, empty ones kept: "/topic/a" gives "", "topic" and "a".
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

/// The text form of frames. Names and values are written as they are, without escaping; reading never fails.
class StompMessageSerializer {
public:
    static std::string Serialize(const StompMessage& message);
    static Engine::Ref<StompMessage> Deserialize(std::string_view text);
};

}  // namespace Tarnwick::Core::StompHelper
