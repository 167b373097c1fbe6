#include "local/phone/PhoneState.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Kelvo::Local {

std::optional<Engine::Json> PhoneState::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::stringstream text;
    text << stream.rdbuf();
    return Engine::Json::Parse(text.str());
}

void PhoneState::Write(const std::filesystem::path& file, const Engine::Json& state) {
    const auto temporary = std::filesystem::path(file).concat(".new");
    std::filesystem::create_directories(file.parent_path());
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << state.Dump(2);
        if (!stream.flush()) throw std::runtime_error("could not write " + temporary.string());
    }
    std::filesystem::rename(temporary, file);
}

const Engine::Json& PhoneState::Member(const Engine::Json& object, std::string_view key) {
    if (const auto* value = object.Find(key)) return *value;
    throw std::runtime_error("no member " + std::string(key));
}

}  // namespace Kelvo::Local
