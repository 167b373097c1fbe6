#include "local/phone/PhoneState.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/platform/AtomicFile.h"

namespace Kelvo::Local {

std::optional<Engine::Json> PhoneState::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::stringstream text;
    text << stream.rdbuf();
    return Engine::Json::Parse(text.str());
}

void PhoneState::Write(const std::filesystem::path& file, const Engine::Json& state) {
    std::filesystem::create_directories(file.parent_path());
    Engine::AtomicFile::Write(file, state.Dump(2));
}

const Engine::Json& PhoneState::Member(const Engine::Json& object, std::string_view key) {
    if (const auto* value = object.Find(key)) return *value;
    throw std::runtime_error("no member " + std::string(key));
}

}  // namespace Kelvo::Local
