#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Kelvo {

class ZombieType;

/// The catalogue of every enemy kind, looked up by name.
class ZombieTypesConfiguration : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ZombieTypesConfiguration>& type);

    /// The first kind of the name, or none.
    Engine::Ref<ZombieType> GetZombieType(std::string_view zombieId) const;

    std::vector<Engine::Ref<ZombieType>> m_ZombieTypes;
};

}  // namespace Kelvo
