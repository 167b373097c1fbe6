/*
 * Drives one account instance of the service: signing in, linking, profile changes and signing
 * out. An operation waits for the shared lock, raises the busy flag where it reports one, calls
 * the service and turns an exception into a log entry and, where it has a result, false. The two
 * credential sign-ins share one helper that expects the lock to be held already. The current user
 * is asked from the instance each time and not cached here.
 */
#include "framework/server/accounts/AccountManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Tarnwick::Core {

namespace {

// Reuses an instance that already has the name before creating one. Because dots are replaced,
// "a.b" and "a_b" lead to the same instance.
Engine::Ref<IAccountInstance> InstanceFor(IAccountService& service, const std::optional<std::string>& name) {
    if (!name) return service.DefaultInstance();
    std::string instance = *name;
    std::replace(instance.begin(), instance.end(), '.', '_');
    if (auto found = service.FindInstance(instance)) return found;
    return service.CreateInstance(instance);
}

// Compares the user's id at each linked provider, not the account's own id.
bool HasProviderUser(const AccountUser& user, const std::string& userId) {
    return std::any_of(user.providerData.begin(), user.providerData.end(),
                       [&](const AccountProviderEntry& entry) { return entry.userId == userId; });
}

void LogManagerFailure(const std::string& line, const std::exception& error) {
    Engine::Log::Error("{}", line);
    Engine::Log::Error("{}", error.what());
}

/// An absolute address has a scheme of letters, digits, "+", "-" or "." before "://" and something after it.
bool IsAbsoluteUri(const std::string& text) {
    const size_t colon = text.find("://");
    if (colon == std::string::npos || colon == 0 || colon + 3 >= text.size()) return false;
    // The cast matters because a negative char is not a valid argument for the character tests.
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

}  // namespace

// The instance is made first, while the name parameter is still intact; the name is moved into its
// field only afterwards. Members are initialized in the order of their declaration, so swapping
// those two fields would hand InstanceFor a moved-from name.
AccountManager::AccountManager(Engine::Ref<IAccountService> service, std::shared_ptr<Engine::AsyncLock> operationLock,
                               std::optional<std::string> instanceName)
    : m_AuthInstance(InstanceFor(*service, instanceName)),
      m_InstanceName(std::move(instanceName)),
      m_OperationLock(std::move(operationLock)) {}

Engine::Task<bool> AccountManager::Initialize(bool signAnonymouslyIfNotSignedIn) {
    if (!signAnonymouslyIfNotSignedIn) co_return true;
    // Any signed-in user will do, anonymous or not; only an empty instance goes on to the sign-in.
    if (firebaseUser()) co_return true;
    // Locals are destroyed in reverse order: the busy flag falls first, then the lock is released,
    // and the copied pointer that keeps the lock alive goes last.
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    BusyFlag busy(*this);
    try {
        co_await m_AuthInstance->SignInAnonymouslyAsync();
        co_return true;
    } catch (const std::exception& error) {
        LogManagerFailure("#AuthModule# Anonymous signin has failed. User has no account to play", error);
    }
    co_return false;
}

Engine::Task<> AccountManager::InitializeWithCredentialAsync(Engine::Ref<AccountCredential> credential,
                                                             std::optional<std::string> providerAccountId) {
    Engine::Log::Info("InitializeWithCredentialAsync {}", providerAccountId.value_or(""));
    if (auto user = firebaseUser()) {
        // The session is kept only if the given id is among the user's providers. Without an id
        // nothing can match, so a signed-in user is signed out and the credential is used afresh.
        if (providerAccountId && HasProviderUser(*user, *providerAccountId)) {
            Engine::Log::Info("InitializeWithCredentialAsync return");
            co_return;
        }
        Engine::Log::Info("InitializeWithCredentialAsync authInstance.SignOut");
        m_AuthInstance->SignOut();
    }
    Engine::Log::Info("InitializeWithCredentialAsync Sign in");
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    BusyFlag busy(*this);
    Engine::Log::Info("InitializeWithCredentialAsync Sign in 2");
    // The result is dropped, so a caller has to look at the current user to learn whether the
    // sign-in worked.
    co_await SignInHeld(credential);
}

Engine::Task<bool> AccountManager::ReplaceWithCredentialAsync(Engine::Ref<AccountCredential> credential) {
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    BusyFlag busy(*this);
    co_return co_await SignInHeld(credential);
}

Engine::Task<bool> AccountManager::SignInHeld(Engine::Ref<AccountCredential> credential) {
    const std::string provider = credential ? credential->providerId : std::string();
    try {
        // Thrown inside the try so that a missing credential ends like a refused one: logged, with
        // false as the result. The provider name is then empty in the log line.
        if (!credential) throw AccountServiceError(0, "no credential was given");
        co_await m_AuthInstance->SignInWithCredentialAsync(credential);
        Engine::Log::Info("#AuthModule# Signin successful given credentials ({}).", provider);
        co_return true;
    } catch (const std::exception& error) {
        LogManagerFailure(
            "#AuthModule# Signin has failed for given credentials (" + provider + "). User account might be disabled.",
            error);
    }
    co_return false;
}

Engine::Task<bool> AccountManager::UnlinkLoginProvider(std::string providerId) {
    Engine::Log::Info("#AuthModule# UnlinkLoginProvider {}", providerId);
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    BusyFlag busy(*this);
    // Read after the lock is held, so the user reflects whatever the previous holder of the lock
    // did.
    auto user = firebaseUser();
    if (!user) {
        Engine::Log::Error("#AuthModule# This account manager hasn't logged in. Unlinking is not possible.");
        co_return false;
    }
    const bool linked = std::any_of(user->providerData.begin(), user->providerData.end(),
                                    [&](const AccountProviderEntry& entry) { return entry.providerId == providerId; });
    if (!linked) {
        Engine::Log::Warning("#AuthModule# This account isn't linked to given provider. Unlinking is not possible");
        // A provider that isn't linked counts as success, since the state asked for already holds;
        // having no user at all counts as failure.
        co_return true;
    }
    try {
        co_await m_AuthInstance->UnlinkAsync(providerId);
        Engine::Log::Info("#AuthModule# UnlinkLoginProvider successful {}", providerId);
        co_return true;
    } catch (const std::exception& error) {
        LogManagerFailure(
            "#AuthModule# Unlinking has failed for provider " + providerId + "  on user " + user->userId + ".", error);
    }
    co_return false;
}

Engine::Task<bool> AccountManager::UpdateUserProfile(std::optional<std::string> displayName,
                                                     std::optional<std::string> photoUrl) {
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    BusyFlag busy(*this);
    try {
        if (!firebaseUser()) throw AccountServiceError(0, "nobody is signed in");
        // An absent photo address skips this check, but an empty one is rejected because it has no
        // scheme.
        if (photoUrl && !IsAbsoluteUri(*photoUrl)) throw std::invalid_argument("the photo address is not absolute");
        co_await m_AuthInstance->UpdateProfileAsync(displayName, photoUrl);
        co_return true;
    } catch (const std::exception& error) {
        LogManagerFailure("#AuthModule# Updating user profile has failed.\nDisplayName: " +
                              displayName.value_or("<null>") + " \nPhotoUrl: " + photoUrl.value_or("<null>") + " ",
                          error);
    }
    co_return false;
}

Engine::Task<> AccountManager::SignOutAsync() {
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    try {
        m_AuthInstance->SignOut();
    } catch (const std::exception& error) {
        // The user is read only for the log line; a missing user or an empty id is written as
        // "<null>".
        auto user = firebaseUser();
        LogManagerFailure("#AuthModule# Signout has failed in instance " + nameText() + "  on user " +
                              (user && !user->userId.empty() ? user->userId : std::string("<null>")) + ".",
                          error);
    }
}

}  // namespace Tarnwick::Core
