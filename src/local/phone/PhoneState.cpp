/*
 * Reads and writes JSON state files and looks up required members, turning a missing one into an
 * exception.
 */
#include "local/phone/PhoneState.h"

#include <stdexcept>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/WholeFile.h"

namespace Kelvo::Local {

std::optional<Engine::Json> PhoneState::Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = Engine::WholeFile::Read(file);
    if (!text) return std::nullopt;
    return Engine::Json::Parse(*text);
}

void PhoneState::Write(const std::filesystem::path& file, const Engine::Json& state) {
    // A first write may find no directory yet; existing ones are left alone.
    std::filesystem::create_directories(file.parent_path());
    Engine::AtomicFile::Write(file, state.Dump(2));
}

// The reference points into `object`, so `object` must outlive its use.
const Engine::Json& PhoneState::Member(const Engine::Json& object, std::string_view key) {
    if (const auto* value = object.Find(key)) return *value;
    throw std::runtime_error("no member " + std::string(key));
}

}  // namespace Kelvo::Local
