/*
 * Resolves accounts and a login provider to the names shown for them. The constructor does this
 * once and keeps plain strings, so a later change of profile or language does not reach them.
 */
#include "game/menu/profile/accounts/AccountNames.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/accounts/FirebaseAccount.h"
#include "framework/server/accounts/ILoginProvider.h"
#include "game/menu/profile/accounts/ProviderGuiPreset.h"
#include "game/start/profile/GameAccountInfoManager.h"

namespace Kelvo {

std::string AccountNames::NameOf(const Tarnwick::Core::LocalizationModule& localization,
                                 const Tarnwick::Core::FirebaseAccount& account) {
    const auto info = GameAccountInfoManager::GetAccountInfo(account);
    // The profile is tested before its name is read. A profile whose name is empty falls back to
    // the new player's text just as a missing one does.
    return info && !info->name.empty() ? info->name : localization.Localize("ID_NewPlayer");
}

AccountNames::AccountNames(const Tarnwick::Core::LocalizationModule& localization,
                           const Tarnwick::Core::FirebaseAccount& previousAccount,
                           const Tarnwick::Core::FirebaseAccount& currentAccount,
                           const Tarnwick::Core::ILoginProvider& loginProvider)
    : previous(NameOf(localization, previousAccount)),
      current(NameOf(localization, currentAccount)),
      provider(localization.Localize(ProviderGuiInfo::GetName(loginProvider.providerId()))) {}

}  // namespace Kelvo
