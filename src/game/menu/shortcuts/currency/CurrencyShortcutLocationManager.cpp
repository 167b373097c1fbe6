#include "game/menu/shortcuts/currency/CurrencyShortcutLocationManager.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/liveops/growthfunds/GrowthFundsManager.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/shortcuts/currency/AllianceCurrencyShortcutLocations.h"
#include "game/menu/shortcuts/currency/CampaignCurrencyShortcutLocation.h"
#include "game/menu/shortcuts/currency/ModeCurrencyShortcutLocations.h"
#include "game/menu/shortcuts/currency/OperationPackCurrencyShortcutLocation.h"
#include "game/menu/shortcuts/currency/ShopCurrencyShortcutLocations.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Currency.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/raids/RaidManager.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/tasks/AllianceTasksManager.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo {

KELVO_REGISTER(CurrencyShortcutLocationManager);

void CurrencyShortcutLocationManager::Construct(
    Engine::Ref<CampaignManager> campaignManager, Engine::Ref<GameRewardParsing> gameRewardParsing,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
    Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFightManager,
    Engine::Optional<Engine::Ref<Alliances::AllianceTasksManager>> allianceTasksManager,
    Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
    Engine::Optional<Engine::Ref<GrowthFundsManager>> growthFundsManager,
    Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
    Engine::Optional<Engine::Ref<RaidManager>> raidManager,
    Engine::Optional<Engine::Ref<OperationPacksManager>> operationPacksManager) {
    m_OperationPacksManager = std::move(operationPacksManager.value);
    m_Unlocks = std::move(unlocks.value);
    m_RaidManager = std::move(raidManager.value);
    m_AllianceManager = std::move(allianceManager.value);
    m_PowerFightManager = std::move(powerFightManager.value);
    m_AllianceTasksManager = std::move(allianceTasksManager.value);
    m_DailyGoldManager = std::move(dailyGoldManager.value);
    m_GrowthFundsManager = std::move(growthFundsManager.value);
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
    // TODO(arena, calendars, crates, zones, tasks, shop, events, titans, versus): the arenas, calendars, crates,
    // daily ops and tasks, the zones, deals, live events, the stores, titans and versus add their places.
    append(AllianceLocations(*reward));
    append(CampaignCurrencyShortcutLocation::GetLocations(m_Localization, *m_CampaignManager, *reward));
    if (m_DailyGoldManager)
        append(DailyGoldCurrencyShortcutLocation::GetLocations(*m_DailyGoldManager, m_Localization, *reward));
    append(ShopTabCurrencyShortcutLocation::GetLocations(m_Localization, *reward));
    if (m_GrowthFundsManager)
        append(GrowthFundCurrencyShortcutLocation::GetLocations(*m_GrowthFundsManager, m_Localization, *reward));
    if (m_OffersManager) append(OfferCurrencyShortcutLocation::GetLocations(*m_OffersManager, *reward));
    if (m_OperationPacksManager)
        append(OperationPackCurrencyShortcutLocation::GetLocations(*m_OperationPacksManager, m_Localization, *reward));
    if (m_RaidManager && m_Unlocks)
        append(RaidCurrencyShortcutLocation::GetLocations(*m_RaidManager, *m_Unlocks, m_Localization, reward));
    std::sort(locations.begin(), locations.end(),
              [](const auto& a, const auto& b) { return a->sortingNumber() < b->sortingNumber(); });
    return locations;
}

std::vector<Engine::Ref<CurrencyShortcutLocation>> CurrencyShortcutLocationManager::AllianceLocations(
    const GameReward& reward) const {
    std::vector<Engine::Ref<CurrencyShortcutLocation>> locations;
    if (m_AllianceManager && m_AllianceTasksManager)
        locations = AllianceTasksCurrencyShortcutLocation::GetLocations(*m_AllianceManager, *m_AllianceTasksManager,
                                                                        m_Localization, reward);
    if (m_AllianceManager && m_PowerFightManager)
        for (auto& location : PowerFightCurrencyShortcutLocation::GetLocations(*m_AllianceManager, *m_PowerFightManager,
                                                                               m_Localization, reward))
            locations.push_back(std::move(location));
    return locations;
}

}  // namespace Kelvo
