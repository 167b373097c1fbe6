#pragma once
#include "engine/inject/Container.h"
#include "game/start/ads/AdBuff.h"
#include "game/start/ads/BuffType.h"

namespace Kelvo {

/// Makes the buff of a buff type through the scene's container, so that its references are filled.
class AdBuffFactory : public Engine::Object {
public:
    static void Describe(Engine::Type<AdBuffFactory>& type) { type.Name("Kelvo::AdBuffFactory"); }
    AdBuffFactory() = default;
    explicit AdBuffFactory(Engine::Ref<Engine::Container> container) : m_Container(std::move(container)) {}

    /// None for `None`; throws `std::out_of_range` naming "buffType" for a value outside the enumeration.
    virtual Engine::Ref<AdBuff> Create(BuffType buffType);

private:
    Engine::Ref<Engine::Container> m_Container;
};

}  // namespace Kelvo
