#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DefinitionAssets.h"

namespace Kelvo {

/// Loads the preset of an enumeration value from its folder followed by the value's name; a value without a preset
/// throws `NullReferenceError` naming the path.
template <class Preset, class E>
Engine::Ref<Preset> LoadPreset(const char* folder, E value) {
    const std::string path = folder + Engine::TypeOf<E>().EnumName(static_cast<int64_t>(value));
    Engine::Ref<Preset> preset = Engine::DefinitionAssets::Load<Preset>(path);
    if (!preset) Engine::ThrowNullReference(path.c_str());
    return preset;
}

}  // namespace Kelvo
