#pragma once
#include <vector>

#include "engine/assets/ResourceLocation.h"

namespace Tarnwick::Core {

/// A location that needs exactly the given bundle locations, for downloading those bundles as one.
inline Engine::Ref<Engine::ResourceLocation> BundleHolder(std::vector<Engine::Ref<Engine::ResourceLocation>> bundles) {
    return Engine::New<Engine::ResourceLocation>("bundles", "bundles", "bundles", std::move(bundles));
}

}  // namespace Tarnwick::Core
