#pragma once
#include <string>

namespace Tarnwick::Core {
class FirebaseAccount;
class ILoginProvider;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// The names the choice between two accounts speaks of: the profile each account holds, and the provider's.
struct AccountNames {
    AccountNames(const Tarnwick::Core::LocalizationModule& localization,
                 const Tarnwick::Core::FirebaseAccount& previousAccount,
                 const Tarnwick::Core::FirebaseAccount& currentAccount, const Tarnwick::Core::ILoginProvider& provider);

    /// The profile's name an account holds; one without a profile is a new player's.
    static std::string NameOf(const Tarnwick::Core::LocalizationModule& localization,
                              const Tarnwick::Core::FirebaseAccount& account);

    std::string previous;
    std::string current;
    std::string provider;
};

}  // namespace Kelvo
