/*
 * Maps a buff type to a new buff object built by the container.
 */
#include "game/start/ads/AdBuffFactory.h"

#include <stdexcept>

namespace Kelvo {

KELVO_REGISTER(AdBuffFactory);

Engine::Ref<AdBuff> AdBuffFactory::Create(BuffType buffType) {
    switch (buffType) {
        case BuffType::None:
            // An empty reference, so callers must test for it or rule out `None` first.
            return {};
        case BuffType::Damage:
            return m_Container->Create<AdBuffDamage>();
        case BuffType::Health:
            return m_Container->Create<AdBuffHealth>();
        case BuffType::NoReload:
            return m_Container->Create<AdBuffNoReload>();
    }
    // Reached only by a value no case names.
    throw std::out_of_range("buffType: " + std::to_string(static_cast<int32_t>(buffType)));
}

}  // namespace Kelvo
