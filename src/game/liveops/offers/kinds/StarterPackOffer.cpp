/*
 * Presents two store offers as one pack and answers from one or both of them, depending on the
 * query. The constructor looks up one hero per offer in the rewards, and the mission, versus and
 * power fight queries reuse those two heroes. Whether an offer can be bought is not stored but
 * asked again on each query, so the answers pass from the standard offer to the exclusive one
 * without an update call.
 */
#include "game/liveops/offers/kinds/StarterPackOffer.h"

#include <algorithm>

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
    // Reads the base's list through this->rewards() because the parameter of the same name was
    // moved into HeroOffer above. A missing hero card is only logged: construction goes on and
    // that hero stays empty.
    if (!HasHeroCard(this->rewards()))
        Engine::Log::Error("StarterPack Wrong configs - missing hero card rewards for standard offer!!!");
    if (!HasHeroCard(m_Exclusive->GetRewards(0)))
        Engine::Log::Error("StarterPack Wrong configs - missing hero card rewards for exclusive offer!!!");
    // None for a hero that offline play's short roster lacks.
    m_StandardHero = FirstHeroOf(this->rewards());
    m_ExclusiveHero = FirstHeroOf(m_Exclusive->GetRewards(0));
}

bool StarterPackOffer::HasHeroCard(const std::vector<Engine::Ref<GameReward>>& rewards) {
    return std::ranges::any_of(rewards, [](const Engine::Ref<GameReward>& reward) {
        const auto card = reward.As<GameRewardCard>();
        return card && card->isHeroCard();
    });
}

Engine::Ref<Hero> StarterPackOffer::FirstHeroOf(const std::vector<Engine::Ref<GameReward>>& rewards) {
    // A hero card whose hero is missing is passed over rather than ending the search, so a later
    // hero card can still supply the hero.
    for (const auto& reward : rewards)
        if (const auto card = reward.As<GameRewardCard>(); card && card->isHeroCard())
            if (auto hero = card->hero()) return hero;
    return {};
}

// When neither offer can be bought this still yields the exclusive one, so callers always get a
// valid offer to read.
const StoreOffer& StarterPackOffer::recordOffer() const { return offer()->canBuyOffer() ? *offer() : *m_Exclusive; }

const std::string& StarterPackOffer::offerName() const { return kStarterPackName; }

void StarterPackOffer::SetShowed() {
    const auto manager = m_OffersManager.Lock();
    // The manager is held weakly and may be gone by now, in which case neither offer is marked.
    if (!manager) return;
    manager->SetShowed(offer()->id());
    manager->SetShowed(m_Exclusive->id());
}

bool StarterPackOffer::showNoAdsBanner() const {
    // With the standard offer bought and the exclusive one on sale, only the exclusive sticker
    // counts, even if the standard offer has one too.
    if (!offer()->canBuyOffer() || !m_Exclusive->canBuyOffer()) return recordOffer().showNoAdsSticker();
    return offer()->showNoAdsSticker() || m_Exclusive->showNoAdsSticker();
}

bool StarterPackOffer::HasCardReward(const std::string& cardId) const {
    return HasCard(offer()->GetRewards(0), cardId) || HasCard(m_Exclusive->GetRewards(0), cardId);
}

bool StarterPackOffer::HasReward(const GameReward& reward) const {
    return (offer()->canBuyOffer() && HasRewardLike(offer()->GetRewards(0), reward)) ||
           (m_Exclusive->canBuyOffer() && HasRewardLike(m_Exclusive->GetRewards(0), reward));
}

Engine::Ref<Hero> StarterPackOffer::ForMission(const IMission* mission) const {
    if (!mission) return {};
    // The hero is tested before it is dereferenced because it can be empty. If both heroes fit and
    // both offers are on sale, the standard hero wins; once the standard offer is bought, the same
    // mission gets the exclusive hero.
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
