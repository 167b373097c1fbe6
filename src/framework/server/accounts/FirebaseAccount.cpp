#include "framework/server/accounts/FirebaseAccount.h"

#include <algorithm>

namespace Tarnwick::Core {

Engine::Ref<AccountUser> FirebaseAccount::user() const {
    return m_AccountManager ? m_AccountManager->firebaseUser() : Engine::Ref<AccountUser>();
}

std::optional<std::string> FirebaseAccount::firebaseAccountId() const {
    if (auto current = user()) return current->userId;
    return std::nullopt;
}

std::optional<std::string> FirebaseAccount::displayName() const {
    if (auto current = user()) return current->displayName;
    return std::nullopt;
}

std::vector<AccountProviderEntry> FirebaseAccount::providerData() const {
    if (auto current = user()) return current->providerData;
    return {};
}

bool FirebaseAccount::isGuestAccount() const {
    const auto entries = providerData();
    return std::all_of(entries.begin(), entries.end(), [](const AccountProviderEntry& entry) {
        return entry.providerId == AccountUser::kOwnProviderId;
    });
}

Engine::Task<std::string> FirebaseAccount::GetLoginToken() const {
    if (!user())
        return Engine::Task<std::string>::FromError(std::make_exception_ptr(
            AccountServiceError(0, "the account has nobody signed in, so it has no login token")));
    return m_AccountManager->authInstance()->GetIdTokenAsync(false);
}

Engine::Task<bool> FirebaseAccount::UpdateUserProfile(std::optional<std::string> displayNameValue,
                                                      std::optional<std::string> photoUrl) const {
    return m_AccountManager->UpdateUserProfile(std::move(displayNameValue), std::move(photoUrl));
}

bool FirebaseAccount::IsConnectedTo(ILoginProvider& provider) const {
    const auto entries = providerData();
    const std::string id = provider.providerId();
    return std::any_of(entries.begin(), entries.end(), [&](const AccountProviderEntry& entry) {
        return entry.providerId == id && provider.IsUserIdSame(entry.userId);
    });
}

}  // namespace Tarnwick::Core
