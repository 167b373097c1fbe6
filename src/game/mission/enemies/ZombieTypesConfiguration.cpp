/*
 * Describes the catalogue's single list of kinds and finds a kind in it by exact name, walking the
 * list in order.
 */
#include "game/mission/enemies/ZombieTypesConfiguration.h"

#include "game/mission/enemies/ZombieType.h"

namespace Kelvo {

KELVO_REGISTER(ZombieTypesConfiguration);

void ZombieTypesConfiguration::Describe(Engine::Type<ZombieTypesConfiguration>& type) {
    type.Name("Kelvo::ZombieTypesConfiguration")
        .Base<Engine::DataAsset>()
        .Field("m_ZombieTypes", &ZombieTypesConfiguration::m_ZombieTypes);
}

Engine::Ref<ZombieType> ZombieTypesConfiguration::GetZombieType(std::string_view zombieId) const {
    // Null entries are passed over, and of two kinds with one name the earlier wins.
    for (const auto& kind : m_ZombieTypes)
        if (kind && kind->name() == zombieId) return kind;
    return {};
}

}  // namespace Kelvo
