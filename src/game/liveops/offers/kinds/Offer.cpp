/*
 * Gives an offer its look, its title and the lookups over its rewards. The look is resolved once,
 * at construction, and falls back to a testing preset, so the accessors can read it without a
 * check. Marking the offer as shown goes through the offers manager, which is held weakly.
 */
#include "game/liveops/offers/kinds/Offer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/DefinitionAssets.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/purchases/IBillingService.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/cards/Card.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(OfferPreset);

}  // namespace Kelvo

namespace Kelvo::Offers {

namespace {

/// The plain azure look an offer shows in when its look has no preset, so that it stands out as unfinished.
Engine::Ref<OfferPreset> TestingPreset() {
    auto preset = Engine::New<OfferPreset>();
    const Engine::Color azure = KelvoColors::azure();
    preset->backgroundSpriteName = OfferPreset::kTestingSprite;
    preset->backgroundAlpha = 0.5f;
    preset->backgroundStripeColor = azure.WithAlpha(0.2f);
    preset->sunburstColor = preset->backgroundColor = preset->sunburstDialogColor = preset->particleDialogColor = azure;
    return preset;
}

/// The preset the offer's look names. A record that names no look is shown in the testing look quietly; one that
/// names a look without a preset is a content error.
Engine::Ref<OfferPreset> LoadPreset(const StoreOffer& offer) {
    const std::string& look = offer.look();
    if (look.empty()) return TestingPreset();
    if (auto preset = Engine::DefinitionAssets::Load<OfferPreset>(std::string(OfferPreset::kFolder) + look))
        return preset;
    Engine::Log::Error("Offer \"{}\" has set none existing look: \"{}\" -> setting testing one", offer.id(), look);
    return TestingPreset();
}

}  // namespace

// `m_Preset` is built from `m_Offer`, not from the moved-from parameter, so `m_Offer` must stay
// declared before it in the class: members are initialised in declaration order. The offer must
// not be null, as it is dereferenced here.
Offer::Offer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
             Engine::Ref<OffersManager> offersManager)
    : m_Offer(std::move(offer)),
      m_Rewards(std::move(rewards)),
      m_OffersManager(offersManager),
      m_Preset(LoadPreset(*m_Offer)) {}

// `rewards()` is virtual, so a kind that overrides it has its own list searched, here and in
// `HasReward`.
bool Offer::HasCardReward(const std::string& cardId) const { return HasCard(rewards(), cardId); }

bool Offer::HasReward(const GameReward& reward) const { return HasRewardLike(rewards(), reward); }

bool Offer::HasCard(const std::vector<Engine::Ref<GameReward>>& rewards, const std::string& cardId) {
    return std::ranges::any_of(rewards, [&](const Engine::Ref<GameReward>& reward) {
        const auto* card = dynamic_cast<const GameRewardCard*>(reward.get());
        // A reward of another type gives a null cast, and a card reward may have no card; both
        // count as no match.
        return card && card->card() && card->card()->id() == cardId;
    });
}

bool Offer::HasRewardLike(const std::vector<Engine::Ref<GameReward>>& rewards, const GameReward& reward) {
    // Null entries are skipped, and the sought reward is the one asked, since its param decides
    // how narrow the match is.
    return std::ranges::any_of(rewards,
                               [&](const Engine::Ref<GameReward>& own) { return own && reward.IsSameType(*own); });
}

// The bag is created on first use, which is why `Dispose` tests for it. `Dispose` empties the bag
// but keeps it, so it can be filled again.
Engine::DisposableBag& Offer::disposables() {
    if (!m_Disposables) m_Disposables = std::make_unique<Engine::DisposableBag>();
    return *m_Disposables;
}

std::string Offer::Title(const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize(offerName());
}

void Offer::SetShowed() {
    // If the manager is already gone, nothing is recorded.
    if (auto manager = m_OffersManager.Lock()) manager->SetShowed(m_Offer->id());
}

int32_t Offer::remainingSeconds() const {
    // Clamped before narrowing: 3,000,000,000 seconds become 2,147,483,647 instead of wrapping to
    // a negative number.
    return static_cast<int32_t>(std::min<int64_t>(m_Offer->remainingSeconds(), INT32_MAX));
}

}  // namespace Kelvo::Offers
