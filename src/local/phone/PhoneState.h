#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/data/Json.h"

namespace Kelvo::Local {

/// The files in which the phone's stand-ins keep their state across restarts.
class PhoneState {
public:
    /// The file's JSON, or none when there is no file. Throws on a damaged one.
    static std::optional<Engine::Json> Read(const std::filesystem::path& file);
    /// Replaces the file whole, so that a crash leaves the old state or the new, never half of one.
    static void Write(const std::filesystem::path& file, const Engine::Json& state);
    /// A member that must be there; throws when it is not.
    static const Engine::Json& Member(const Engine::Json& object, std::string_view key);
};

}  // namespace Kelvo::Local
