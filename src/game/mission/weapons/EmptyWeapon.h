#pragma once
#include "engine/core/Object.h"
#include "game/mission/weapons/IWeapon.h"

namespace Kelvo {

/// A weapon that is only an owner: thrown and dropped things pass one so that their hits count for the right side.
class EmptyWeapon : public Engine::Object, public IWeapon {
public:
    explicit EmptyWeapon(Engine::Ref<IGameEntity> owner) : m_Owner(std::move(owner)) {}
    Engine::Ref<IGameEntity> owner() const override { return m_Owner; }
    void owner(Engine::Ref<IGameEntity> value) override { m_Owner = std::move(value); }

private:
    Engine::Ref<IGameEntity> m_Owner;
};

}  // namespace Kelvo
