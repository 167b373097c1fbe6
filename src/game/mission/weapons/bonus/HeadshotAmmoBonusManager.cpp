/*
 * Turns growth of the headshot chain into extra ammunition for the weapon in hand. Construct
 * subscribes UpdateBonus to the chain counter, each raise looks up the share for that length, and
 * BonusApplied then carries the amount granted.
 */
#include "game/mission/weapons/bonus/HeadshotAmmoBonusManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

KELVO_REGISTER(HeadshotAmmoBonusManager);

void HeadshotAmmoBonusManager::Construct(Engine::Ref<PlayerController> player,
                                         Engine::Optional<Engine::Ref<ChainKillCounter>> chainKills) {
    m_PlayerController = std::move(player);
    // Leaves the old counter first, so that a repeated Construct does not pay from two counters.
    if (m_ChainKillCounter) m_ChainKillCounter->ChainKillIncrease.Remove(this, &HeadshotAmmoBonusManager::UpdateBonus);
    m_ChainKillCounter = std::move(chainKills.value);
    if (m_ChainKillCounter) m_ChainKillCounter->ChainKillIncrease.Add(this, &HeadshotAmmoBonusManager::UpdateBonus);
}

void HeadshotAmmoBonusManager::Dispose() {
    if (m_ChainKillCounter) m_ChainKillCounter->ChainKillIncrease.Remove(this, &HeadshotAmmoBonusManager::UpdateBonus);
    m_ChainKillCounter = nullptr;
    GameManager::Dispose();
}

void HeadshotAmmoBonusManager::UpdateBonus(int32_t headshots) {
    try {
        auto controller = m_PlayerController ? m_PlayerController->weaponController() : Engine::Ref<WeaponController>();
        auto weapon = controller ? controller->playerWeapon() : Engine::Ref<PlayerWeapon>();
        auto setup = weapon ? weapon->fireSetup() : Engine::Ref<WeaponFireSetup>();
        // A missing player, controller, weapon or setup in the lookups above ends here as a null
        // setup, and nothing is paid.
        if (!setup || !table) return;
        m_WeaponType = setup->weaponType;
        float percent = 0;
        if (!table->TryGet(headshots, percent, m_WeaponType)) return;
        // Rounded up: a share of 0.25 of a magazine of 30 is 7.5 and pays 8.
        const int32_t amount = static_cast<int32_t>(std::ceil(percent * static_cast<float>(setup->magazineSize)));
        setup->AddAmmoBonus(amount);
        BonusApplied.Raise(amount);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "granting the headshot bonus");
    }
}

}  // namespace Kelvo
