/*
 * Decides whether a zone mission or a quick win may go ahead and opens the matching window when it
 * may not. The yes-or-no checks return their result at once and have already opened a window when
 * they return false. The asking ones hand their result to a callback, either immediately or
 * through a dialog. Both kinds leave what the windows need in the shared dialog cache before
 * opening them.
 */
#include "game/modes/zones/gui/ZoneLaunchChecks.h"

#include <utility>

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/RecommendedPowerDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/hints/RecommendedPowerManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/dialog/CampaignWindows.h"

namespace Kelvo {

// Members initialise in declaration order, so `menu` is copied into m_Menu before it is moved into
// the windows, and `dialogCache` is copied for the windows before its final move. Reordering the
// members would pass on a reference already moved from.
ZoneLaunchChecks::ZoneLaunchChecks(Engine::Ref<Tarnwick::Core::GUIMenu> menu,
                                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                   Engine::Ref<DialogCache> dialogCache)
    : m_Menu(menu),
      m_Windows(Engine::New<CampaignWindows>(std::move(menu), std::move(guiModule), std::move(localization),
                                             dialogCache, nullptr, nullptr, nullptr)),
      m_DialogCache(std::move(dialogCache)) {}

bool ZoneLaunchChecks::HasPower(const Team& team, int32_t teamPower, int32_t requiredPower, bool offerUpgrade) const {
    if (teamPower >= requiredPower) return true;
    if (m_DialogCache) {
        m_DialogCache->SetTeamPowerValue(teamPower);
        m_DialogCache->SetNotEnoughPowerDialogRequiredPower(requiredPower);
        // The cache receives the address of the caller's vector; ZoneMissionDialog resets it to
        // null when it is disabled.
        if (offerUpgrade) m_DialogCache->SetUpgradeHeroesList(&team);
    }
    m_Windows->ShowNotEnoughPower(requiredPower, teamPower);
    return false;
}

bool ZoneLaunchChecks::HasTickets(const Wallet* wallet, int32_t price) const {
    const auto data = wallet ? wallet->data() : nullptr;
    // A price of zero or less passes even without a wallet. With a positive price, missing wallet
    // data counts as too few tickets: a price of 3 fails with 2 tickets and passes with 3.
    if (price <= 0 || (data && data->quickWinTickets() >= price)) return true;
    if (m_DialogCache && data)
        m_DialogCache->SetNotEnoughCurrency(data->CreateNotEnoughCurrency(CurrencyType::QuickWinTicket, price));
    m_Windows->ShowFindCurrency();
    return false;
}

void ZoneLaunchChecks::AskLowPower(const Team& team, int32_t teamPower, int32_t requiredPower,
                                   std::function<void(bool)> answer) const {
    if (m_DialogCache) {
        m_DialogCache->SetTeamPowerValue(teamPower);
        m_DialogCache->SetUpgradeHeroesList(&team);
    }
    m_Windows->AskLowPower(requiredPower, teamPower, std::move(answer));
}

void ZoneLaunchChecks::AskRecommendedPower(const Team& team, std::function<void(bool)> answer) const {
    const auto reference = m_Menu ? m_Menu->Reference<RecommendedPowerDialog>() : nullptr;
    const auto dialog = reference ? reference->Value() : nullptr;
    // The callback runs before this method returns here, so a caller must be ready for its answer
    // straight away.
    if (!dialog) return answer(true);
    if (m_DialogCache) m_DialogCache->SetUpgradeHeroesList(&team);
    dialog->ShowDialog(std::move(answer));
}

// With a multiplier of 0.8 and a required power of 1000 the team needs 800: 800 passes and 799
// fails, since the tolerance is far smaller than one point of power.
bool ZoneLaunchChecks::HasRecommendedPower(int32_t teamPower, int32_t requiredPower, float multiplier) {
    // A product like 0.3 x 10 lands a hair above the whole number it stands for.
    return multiplier * static_cast<float>(requiredPower) <= static_cast<float>(teamPower) + 1e-3f;
}

void ZoneLaunchChecks::PlayWhenRecommended(const Team& team, int32_t teamPower, int32_t requiredPower, float multiplier,
                                           const RecommendedPowerManager* warnings,
                                           std::function<void(bool)> answer) const {
    // The warning is on by default: only loaded data that says otherwise turns it off, so a
    // missing manager or missing data still warns.
    const bool warn = !warnings || !warnings->data() || warnings->data()->showLowPowerWarning();
    if (HasRecommendedPower(teamPower, requiredPower, multiplier) || !warn) return answer(true);
    AskRecommendedPower(team, std::move(answer));
}

}  // namespace Kelvo
