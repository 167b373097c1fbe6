/*
 * Applies a mission-buff ad's bonus by changing the player's live objects when `Activate` runs.
 * The damage and health buffs read their bonus from the advertisement manager at that moment, and
 * nothing here undoes a change.
 */
#include "game/start/ads/AdBuff.h"

#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(AdBuff);
KELVO_REGISTER(AdBuffDamage);
KELVO_REGISTER(AdBuffHealth);
KELVO_REGISTER(AdBuffNoReload);

namespace {

// Needs a loaded map with a player controller, as neither is checked.
PlayerController& PlayerOf(const KelvoGameManager& gameManager) { return *gameManager.map()->playerController(); }

}  // namespace

void AdBuffDamage::Construct(Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<AdvertisementManager> ads) {
    m_GameManager = std::move(gameManager);
    m_Ads = std::move(ads);
}

float AdBuffDamage::bonusDamage() const { return m_Ads->missionBuffAdDamage(); }

void AdBuffDamage::Activate() {
    // A bonus of 0.2 gives a factor of 1.2; a second activation would compound it to 1.44.
    const float factor = 1 + bonusDamage();
    auto& player = PlayerOf(*m_GameManager);
    player.weapon()->fireSetup()->Scale(factor);
    // Either wingman may be absent or unarmed.
    for (const auto& wingman : {player.wingmen1(), player.wingmen2()})
        if (wingman && wingman->weapon()) wingman->weapon()->fireSetup()->Scale(factor);
}

void AdBuffHealth::Construct(Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<AdvertisementManager> ads) {
    m_GameManager = std::move(gameManager);
    m_Ads = std::move(ads);
}

float AdBuffHealth::bonusHealth() const { return m_Ads->missionBuffAdHealth(); }

void AdBuffHealth::Activate() {
    auto health = PlayerOf(*m_GameManager).destroyableObject();
    // With 100 HP and a bonus of 0.5 the maximum becomes 150; the refill follows so that it uses
    // the new maximum.
    health->maxHP(health->maxHP() * (1 + bonusHealth()));
    health->Refill(1);
}

void AdBuffNoReload::Activate() { PlayerOf(*m_GameManager).weapon()->fireSetup()->unlimitedAmmo = true; }

}  // namespace Kelvo
