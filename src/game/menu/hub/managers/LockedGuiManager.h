#pragma once
#include "framework/core/scenes/GameManager.h"
#include "game/model/tables/client/BottomButtonsConfig.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class CampaignManager;

/// Which menu features (shop tabs, badges, social links) are still locked because the campaign mission that opens
/// them has not been finished on normal. Worked out on every call; only the table is kept.
class LockedGuiManager : public Tarnwick::Core::GameManager {
public:
    using Ids = BottomButtonsConfig::Ids;

    static void Describe(Engine::Type<LockedGuiManager>& type) {
        type.Name("Kelvo::LockedGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<CampaignManager> campaignManager);
    Engine::Task<> InitAsync() override;

    /// Locked while the row's mission is missing (also before the campaign is built) or has no normal star; a
    /// missing row keeps its feature locked.
    bool IsLocked(Ids rowId) const;

    bool isGoldLocked() const { return IsLocked(Ids::shopTabGold); }
    bool isExchangeLocked() const { return IsLocked(Ids::shopTabExchange); }
    bool areCratesLocked() const { return IsLocked(Ids::shopTabCrates); }
    bool areDealsLocked() const { return IsLocked(Ids::shopTabDeals); }
    bool areOffersLocked() const { return IsLocked(Ids::shopTabOffers); }
    bool areStoresLocked() const { return IsLocked(Ids::shopTabStores); }
    bool areSocialLinksLocked() const { return IsLocked(Ids::socialButtons); }
    bool areCalendarBadgesLocked() const { return IsLocked(Ids::calendarBadges); }
    bool areOperationBagesLocked() const { return IsLocked(Ids::operationBadges); }

private:
    void ReadTable();

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<BottomButtonsConfig> m_BottomButtonsConfig;
};

}  // namespace Kelvo
