#pragma once
#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/weapons/bonus/HeadshotAmmoBonusConfig.h"

namespace Kelvo {

class ChainKillCounter;
class PlayerController;

/// Pays bonus ammunition for chains of headshot kills: each new chain length is looked up in the table of the
/// player's weapon type, and a match adds that share of the magazine.
class HeadshotAmmoBonusManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<HeadshotAmmoBonusManager>& type) {
        type.Name("Kelvo::HeadshotAmmoBonusManager")
            .Base<Tarnwick::Core::GameManager>()
            .Field("table", &HeadshotAmmoBonusManager::table);
    }
    /// Grants the bonus on each new length of the mission's chain of headshot kills.
    void Construct(Engine::Ref<PlayerController> player, Engine::Optional<Engine::Ref<ChainKillCounter>> chainKills);
    void Dispose() override;

    /// The chain of headshot kills is now this long.
    void UpdateBonus(int32_t headshots);

    Engine::Event<int32_t> BonusApplied;
    Engine::Ref<HeadshotAmmoBonusConfig> table = Engine::New<HeadshotAmmoBonusConfig>();

private:
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<ChainKillCounter> m_ChainKillCounter;
    WeaponType m_WeaponType = WeaponType::None;
};

}  // namespace Kelvo
