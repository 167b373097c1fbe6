#include "game/menu/shortcuts/currency/CurrencyShortcutLocationManager.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/menu/shortcuts/currency/CampaignCurrencyShortcutLocation.h"
#include "game/menu/shortcuts/currency/ShopCurrencyShortcutLocations.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Currency.h"
#include "game/modes/campaign/CampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(CurrencyShortcutLocationManager);

void CurrencyShortcutLocationManager::Construct(
    Engine::Ref<CampaignManager> campaignManager, Engine::Ref<GameRewardParsing> gameRewardParsing,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager) {
    m_OffersManager = std::move(offersManager.value);
    m_CampaignManager = std::move(campaignManager);
    m_GameRewardParsing = std::move(gameRewardParsing);
    m_Localization = std::move(localization.value);
}

std::vector<Engine::Ref<CurrencyShortcutLocation>> CurrencyShortcutLocationManager::FindShortcutLocations(
    const Currency& currency) const {
    std::vector<Engine::Ref<CurrencyShortcutLocation>> locations;
    auto record = Engine::New<DatabaseReward>();
    record->type = currency.GetRewardType();
    const auto reward = m_GameRewardParsing->ConvertToGameReward(record);
    if (!reward) return locations;
    auto append = [&locations](std::vector<Engine::Ref<CurrencyShortcutLocation>> more) {
        locations.insert(locations.end(), more.begin(), more.end());
    };
    // TODO(alliances, arena, calendars, crates, zones, tasks, shop, operations, raids, events, titans, versus):
    // alliance tasks, the arenas, calendars, crates, daily ops and tasks, daily gold, the zones, deals, the growth
    // fund, operation packs, the power fight, raids, live events, the stores, titans and versus add their places.
    append(CampaignCurrencyShortcutLocation::GetLocations(m_Localization, *m_CampaignManager, *reward));
    append(ShopTabCurrencyShortcutLocation::GetLocations(m_Localization, *reward));
    if (m_OffersManager) append(OfferCurrencyShortcutLocation::GetLocations(*m_OffersManager, *reward));
    std::sort(locations.begin(), locations.end(),
              [](const auto& a, const auto& b) { return a->sortingNumber() < b->sortingNumber(); });
    return locations;
}

}  // namespace Kelvo
