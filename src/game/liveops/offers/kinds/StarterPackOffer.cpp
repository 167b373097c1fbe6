#include "game/liveops/offers/kinds/StarterPackOffer.h"

#include "engine/core/Log.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameRewards.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"

namespace Kelvo::Offers {

namespace {
const std::string kStarterPackName = "ID_StarterPack";
}

StarterPackOffer::StarterPackOffer(Engine::Ref<StoreOffer> standard, Engine::Ref<StoreOffer> exclusive,
                                   std::vector<Engine::Ref<GameReward>> rewards,
                                   Engine::Ref<OffersManager> offersManager,
                                   Engine::Ref<Alliances::AlliancePowerFightManager> powerFight)
    : HeroOffer(std::move(standard), std::move(rewards), offersManager),
      m_Exclusive(std::move(exclusive)),
      m_PowerFight(std::move(powerFight)),
      m_OffersManager(offersManager) {
    m_StandardHero = FirstHeroOf(this->rewards());
    if (!m_StandardHero)
        Engine::Log::Error("StarterPack Wrong configs - missing hero card rewards for standard offer!!!");
    m_ExclusiveHero = FirstHeroOf(m_Exclusive->GetRewards(0));
    if (!m_ExclusiveHero)
        Engine::Log::Error("StarterPack Wrong configs - missing hero card rewards for exclusive offer!!!");
}

Engine::Ref<Hero> StarterPackOffer::FirstHeroOf(const std::vector<Engine::Ref<GameReward>>& rewards) {
    for (const auto& reward : rewards)
        if (const auto card = reward.As<GameRewardCard>(); card && card->isHeroCard())
            if (auto hero = card->hero()) return hero;
    return {};
}

const StoreOffer& StarterPackOffer::recordOffer() const { return offer()->canBuyOffer() ? *offer() : *m_Exclusive; }

const std::string& StarterPackOffer::offerName() const { return kStarterPackName; }

void StarterPackOffer::SetShowed() {
    const auto manager = m_OffersManager.Lock();
    if (!manager) return;
    manager->SetShowed(offer()->id());
    manager->SetShowed(m_Exclusive->id());
}

bool StarterPackOffer::showNoAdsBanner() const {
    if (!offer()->canBuyOffer() || !m_Exclusive->canBuyOffer()) return recordOffer().showNoAdsSticker();
    return offer()->showNoAdsSticker() || m_Exclusive->showNoAdsSticker();
}

Engine::Ref<Hero> StarterPackOffer::ForMission(const IMission* mission) const {
    if (!mission) return {};
    if (m_StandardHero && offer()->canBuyOffer() && FitsMission(*m_StandardHero, *mission)) return m_StandardHero;
    if (m_ExclusiveHero && m_Exclusive->canBuyOffer() && FitsMission(*m_ExclusiveHero, *mission))
        return m_ExclusiveHero;
    return {};
}

Engine::Ref<Hero> StarterPackOffer::ForMultiplayer(WeaponType weaponType) const {
    if (m_StandardHero && offer()->canBuyOffer() && FitsVersus(*m_StandardHero, weaponType)) return m_StandardHero;
    if (m_ExclusiveHero && m_Exclusive->canBuyOffer() && FitsVersus(*m_ExclusiveHero, weaponType))
        return m_ExclusiveHero;
    return {};
}

bool StarterPackOffer::IsForPowerFight() const {
    if (!m_PowerFight) return false;
    return (m_StandardHero && offer()->canBuyOffer() && m_PowerFight->HeroIsForThisPowerFight(*m_StandardHero)) ||
           (m_ExclusiveHero && m_Exclusive->canBuyOffer() && m_PowerFight->HeroIsForThisPowerFight(*m_ExclusiveHero));
}

}  // namespace Kelvo::Offers
