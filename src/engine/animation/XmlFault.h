#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A fault at one place of an XML content file, by its offset in the text; readers report it as
/// "path:line: message".
class XmlFault : public std::runtime_error {
public:
    XmlFault(std::ptrdiff_t offset, const std::string& message) : std::runtime_error(message), offset(offset) {}

    std::ptrdiff_t offset;

    /// The line, counted from 1, that an offset of the text falls on.
    static int LineAt(std::string_view text, std::ptrdiff_t offset);
    /// Logs a fault of a content text as "TAG where:line: message".
    static void Report(std::string_view tag, std::string_view where, std::string_view text, std::ptrdiff_t offset,
                       std::string_view message);
};

}  // namespace Engine
