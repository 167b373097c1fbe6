#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class AdvertisementManager;
class KelvoGameManager;

/// The bonus of a mission-buff ad, applied once when the mission starts; it lasts for the mission.
class AdBuff : public Engine::Object {
public:
    static void Describe(Engine::Type<AdBuff>& type) { type.Name("Kelvo::AdBuff"); }
    virtual void Activate() = 0;
};

/// More damage for the player's weapon and the wingmen's.
class AdBuffDamage : public AdBuff {
public:
    static void Describe(Engine::Type<AdBuffDamage>& type) { type.Name("Kelvo::AdBuffDamage").Base<AdBuff>(); }
    void Construct(Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<AdvertisementManager> ads);
    float bonusDamage() const;
    void Activate() override;

private:
    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<AdvertisementManager> m_Ads;
};

/// More maximum health for the player, which starts full.
class AdBuffHealth : public AdBuff {
public:
    static void Describe(Engine::Type<AdBuffHealth>& type) { type.Name("Kelvo::AdBuffHealth").Base<AdBuff>(); }
    void Construct(Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<AdvertisementManager> ads);
    float bonusHealth() const;
    void Activate() override;

private:
    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<AdvertisementManager> m_Ads;
};

/// The player's weapon never reloads.
class AdBuffNoReload : public AdBuff {
public:
    static void Describe(Engine::Type<AdBuffNoReload>& type) { type.Name("Kelvo::AdBuffNoReload").Base<AdBuff>(); }
    void Construct(Engine::Ref<KelvoGameManager> gameManager) { m_GameManager = std::move(gameManager); }
    void Activate() override;

private:
    Engine::Ref<KelvoGameManager> m_GameManager;
};

}  // namespace Kelvo
