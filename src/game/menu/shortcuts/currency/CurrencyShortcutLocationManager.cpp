#include "game/menu/shortcuts/currency/CurrencyShortcutLocationManager.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/shortcuts/currency/CampaignCurrencyShortcutLocation.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Currency.h"
#include "game/modes/campaign/CampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(CurrencyShortcutLocationManager);

void CurrencyShortcutLocationManager::Construct(
    Engine::Ref<CampaignManager> campaignManager, Engine::Ref<GameRewardParsing> gameRewardParsing,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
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
    // TODO(alliances, arena, calendars, crates, zones, tasks, shop, offers, operations, raids, events, titans, versus):
    // alliance tasks, the arenas, calendars, crates, daily ops and tasks, daily gold, the zones,
    // deals, the shop's exchange and gold tabs, the growth fund, offers, operation packs, the power fight, raids,
    // live events, the stores, titans and versus add their places here, in that order, once they exist.
    auto campaign = CampaignCurrencyShortcutLocation::GetLocations(m_Localization, *m_CampaignManager, *reward);
    locations.insert(locations.end(), campaign.begin(), campaign.end());
    std::sort(locations.begin(), locations.end(),
              [](const auto& a, const auto& b) { return a->sortingNumber() < b->sortingNumber(); });
    return locations;
}

}  // namespace Kelvo
