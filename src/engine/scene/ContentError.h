#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

/// A content file that cannot be read as it stands. The message starts with the file and line:
/// "content/scenes/menu.xml:12: field 'speed' of Kelvo::Zombie: 'fast' is no number".
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), m_File(file), m_Line(line) {}
    const std::string& file() const { return m_File; }
    int line() const { return m_Line; }

private:
    std::string m_File;
    int m_Line;
};

}  // namespace Engine
