#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DefinitionAssets.h"

namespace Kelvo {

/// The path of an enumeration value's preset: its folder followed by the value's name.
template <class E>
std::string PresetPath(const char* folder, E value) {
    return folder + Engine::TypeOf<E>().EnumName(static_cast<int64_t>(value));
}

/// Loads the preset of an enumeration value from its folder followed by the value's name; a value without a preset
/// throws `NullReferenceError` naming the path.
template <class Preset, class E>
Engine::Ref<Preset> LoadPreset(const char* folder, E value) {
    const std::string path = PresetPath(folder, value);
    Engine::Ref<Preset> preset = Engine::DefinitionAssets::Load<Preset>(path);
    if (!preset) Engine::ThrowNullReference(path.c_str());
    return preset;
}

/// As `LoadPreset`, for a screen that can do without the preset: a value without one gives none and logs an error
/// naming what was looked for, so the screen leaves that part out rather than stopping half filled.
template <class Preset, class E>
Engine::Ref<Preset> FindPreset(const char* folder, E value, const char* what) {
    const std::string path = PresetPath(folder, value);
    Engine::Ref<Preset> preset = Engine::DefinitionAssets::Load<Preset>(path);
    if (!preset) Engine::Log::Error("The {} {} has no preset", what, path);
    return preset;
}

}  // namespace Kelvo
