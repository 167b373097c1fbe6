#include "framework/server/accounts/Authentication.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "engine/tasks/WhenAll.h"

namespace Tarnwick::Core {

KELVO_REGISTER(Authentication);

namespace {

void LogModuleFailure(const std::string& line, const std::exception& error) {
    Engine::Log::Error("{}", line);
    Engine::Log::Error("{}", error.what());
}

std::string Entries(const AccountUser& user) {
    std::string text;
    for (const auto& entry : user.providerData) {
        if (!text.empty()) text += ",";
        text += entry.providerId + "|" + entry.userId;
    }
    return text;
}

const char* YesNo(bool value) { return value ? "True" : "False"; }

}  // namespace

bool Carries(const AccountManager& account, ILoginProvider& provider) {
    auto user = account.firebaseUser();
    if (!user) return false;
    const std::string id = provider.providerId();
    return std::any_of(user->providerData.begin(), user->providerData.end(), [&](const AccountProviderEntry& entry) {
        return entry.providerId == id && provider.IsUserIdSame(entry.userId);
    });
}

bool HasEntryFor(const AccountManager& account, const std::string& providerId) {
    auto user = account.firebaseUser();
    if (!user) return false;
    return std::any_of(user->providerData.begin(), user->providerData.end(),
                       [&](const AccountProviderEntry& entry) { return entry.providerId == providerId; });
}

void Authentication::Construct(Engine::Ref<IFirebaseServiceLoader> firebase,
                               Engine::Ref<IAccountService> accountService,
                               std::vector<Engine::Ref<ILoginProvider>> loginProviders) {
    m_Firebase = std::move(firebase);
    m_AccountService = std::move(accountService);
    m_LoginProviders = std::move(loginProviders);
}

void Authentication::AcceptConsent(Engine::Ref<GdprConsent> /*consent*/) {
    if (!m_IsModuleReady && !m_ModuleInitializationTask) InitializeAsync().Forget();
}

Authentication::ManagerRef Authentication::NewManager(std::optional<std::string> instanceName) const {
    return Engine::New<AccountManager>(m_AccountService, m_AccountManagersOperationLock, std::move(instanceName));
}

std::vector<Authentication::ManagerRef> Authentication::allAccounts() const {
    std::vector<ManagerRef> all = m_OtherAccounts;
    if (m_PrimaryAccount) all.push_back(m_PrimaryAccount);
    return all;
}

bool Authentication::AnyCarries(ILoginProvider& provider) const {
    const auto all = allAccounts();
    return std::any_of(all.begin(), all.end(), [&](const ManagerRef& account) { return Carries(*account, provider); });
}

Engine::Task<bool> Authentication::InitializeAsync() {
    m_ModuleInitializationTask.emplace(Engine::CompletionOptions::ResumeNextFrame);
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    if (m_IsModuleReady) {
        lock.Release();
        if (m_ModuleInitializationTask) m_ModuleInitializationTask->TryComplete(true);
        m_ModuleInitializationTask.reset();
        Engine::Log::Warning("#AuthModule# Authentication module was already initialized.");
        co_return true;
    }
    try {
        co_await RunStartAttempt();
    } catch (const std::exception& error) {
        LogModuleFailure("#AuthModule# Initialization of AuthModule has failed.", error);
    }
    lock.Release();
    if (m_ModuleInitializationTask) m_ModuleInitializationTask->TryComplete(m_IsModuleReady);
    m_ModuleInitializationTask.reset();
    initializationCompleted.Raise(m_IsModuleReady);
    co_return m_IsModuleReady;
}

Engine::Task<> Authentication::RunStartAttempt() {
    co_await m_Firebase->InitializeAsync();
    Engine::Log::Info("#AuthModule# Firebase initialized");
    m_OtherAccounts.clear();
    m_OtherAccountsWrapped.clear();
    m_PrimaryAccount = NewManager(std::nullopt);
    if (!co_await m_PrimaryAccount->Initialize(true)) co_return;
    auto primaryUser = m_PrimaryAccount->firebaseUser();
    Engine::Log::Info("#AuthModule# Firebase user: {}", primaryUser ? primaryUser->userId : std::string());
    TriggerAccountLoggedEvent(m_PrimaryAccount).Forget();

    std::vector<Engine::Ref<ILoginProvider>> providers = m_LoginProviders;
    for (const auto& provider : providers)
        Engine::Log::Info("#AuthModule# Firebase initialized {}", provider->providerId());
    if (m_PrimaryAccount->firebaseUser())
        std::erase_if(providers, [&](const Engine::Ref<ILoginProvider>& provider) {
            return provider->isLogged() && HasEntryFor(*m_PrimaryAccount, provider->providerId());
        });
    for (const auto& provider : providers) {
        if (provider->isLogged() && provider->isAuthenticated())
            co_await ProcessNonPrimaryLoginProviderAsync(provider);
        else
            SubscribeToSignIns(provider);
    }
    for (const auto& provider : providers)
        if (provider->isLogged() && !provider->isAuthenticated()) provider->Logout();
    Engine::Log::Info("#AuthModule# AuthModule was initialized successfully.");
    m_IsModuleReady = true;
}

void Authentication::SubscribeToSignIns(const Engine::Ref<ILoginProvider>& provider) {
    // Both weak: the provider keeps its handlers, and a strong hold on itself would keep it for ever.
    Engine::Weak<Authentication> self(this);
    Engine::Weak<ILoginProvider> weakProvider(provider);
    provider->SubscribeLogged(this, [self, weakProvider](const std::string& /*userId*/) {
        auto module = self.Lock();
        auto signedIn = weakProvider.Lock();
        if (module && signedIn) module->OnLoggedIntoProvider(signedIn).Forget();
    });
}

Engine::Task<> Authentication::ProcessNonPrimaryLoginProviderAsync(Engine::Ref<ILoginProvider> provider) {
    const std::string id = provider->providerId();
    Engine::Log::Info("#AuthModule# ProcessNonPrimaryLoginProviderAsync {}", id);
    if (!provider->isLogged()) {
        Engine::Log::Error("#AuthModule# Attempting to process a login provider that hasn't logged in before.");
        co_return;
    }
    const bool carried = AnyCarries(*provider);
    Engine::Log::Info("#AuthModule# ProcessNonPrimaryLoginProviderAsync has manager:{}", YesNo(carried));
    if (carried) co_return;
    auto named = std::find_if(m_OtherAccounts.begin(), m_OtherAccounts.end(),
                              [&](const ManagerRef& manager) { return manager->instanceName() == id; });
    if (named != m_OtherAccounts.end()) {
        ManagerRef manager = *named;
        auto credential = co_await provider->GenerateFirebaseCredentialAsync();
        co_await manager->InitializeWithCredentialAsync(credential, provider->userId());
        if (SignedInOrDropped(manager)) TriggerAccountLoggedEvent(manager).Forget();
        co_return;
    }
    Engine::Log::Info("#AuthModule# ProcessNonPrimaryLoginProviderAsync exists manager:True");
    ManagerRef manager = NewManager(id);
    Engine::Log::Info("#AuthModule# user: {} provider: {} isLogged: {}", provider->userId().value_or(""), id,
                      YesNo(provider->isLogged()));
    if (auto user = manager->firebaseUser()) Engine::Log::Info("#AuthModule# user All providers: \n{}", Entries(*user));
    if (Carries(*manager, *provider)) {
        co_await manager->Initialize(false);
    } else {
        auto credential = co_await provider->GenerateFirebaseCredentialAsync();
        Engine::Log::Info("#AuthModule# Got credentials for {}", credential ? credential->providerId : std::string());
        co_await manager->InitializeWithCredentialAsync(credential, provider->userId());
    }
    if (!SignedInOrDropped(manager)) co_return;
    m_OtherAccounts.push_back(manager);
    m_OtherAccountsWrapped.emplace_back(manager);
    TriggerAccountLoggedEvent(manager).Forget();
}

bool Authentication::SignedInOrDropped(const ManagerRef& manager) {
    if (manager->firebaseUser()) return true;
    // An account whose sign-in failed has nobody to show; listing it would hand out an empty view, which matches
    // any other account without a user.
    Engine::Log::Warning("#AuthModule# No account could be signed in for {}.", manager->nameText());
    std::erase(m_OtherAccounts, manager);
    std::erase_if(m_OtherAccountsWrapped,
                  [&](const FirebaseAccount& view) { return view.accountManager() == manager; });
    m_GarbageAccounts.push_back(manager);
    return false;
}

Engine::Task<> Authentication::OnLoggedIntoProvider(Engine::Ref<ILoginProvider> provider) {
    Engine::Log::Info("#AuthModule# OnLoggedIntoProvider {}", provider->providerId());
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    try {
        co_await ProcessNonPrimaryLoginProviderAsync(provider);
    } catch (const std::exception& error) {
        LogModuleFailure("#AuthModule# Error processing newly logged in " + provider->providerId() + " account.",
                         error);
    }
}

Engine::Task<> Authentication::TriggerAccountLoggedEvent(ManagerRef manager) {
    const std::string name = manager->nameText();
    Engine::Log::Info("#AuthModule# TriggerAccountLoggedEvent 1 {}", name);
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    Engine::Log::Info("#AuthModule# TriggerAccountLoggedEvent 2 {}", name);
    try {
        const auto all = allAccounts();
        if (std::find(all.begin(), all.end(), manager) != all.end()) {
            Engine::Log::Info("#AuthModule# TriggerAccountLoggedEvent 3 {}", name);
            loggedIntoAccount.Raise(FirebaseAccount(manager));
            Engine::Log::Info("#AuthModule# TriggerAccountLoggedEvent 4 {}", name);
        }
    } catch (const std::exception& error) {
        auto user = manager->firebaseUser();
        LogModuleFailure("#AuthModule# Triggering loggedIntoAccount event has failed.AccountId: " +
                             (user ? user->userId : std::string()) + " ",
                         error);
    }
}

Engine::Task<bool> Authentication::LoginAndInitializeProvider(Engine::Ref<ILoginProvider> provider) {
    if (!provider) co_return false;
    Engine::Log::Info("LoginAndInitializeProvider before login");
    const bool signedIn = co_await provider->LoginAsync();
    Engine::Log::Info("LoginAndInitializeProvider after login");
    if (!signedIn) {
        Engine::Log::Info("LoginAndInitializeProvider after login res = false");
        co_return false;
    }
    Engine::Log::Info("LoginAndInitializeProvider after login res = true");
    // The account is made here, under the module lock, rather than awaited from an event that a provider without
    // a handler, or a failed sign-in, would never raise.
    {
        const auto heldLock = m_OperationLock;
        auto lock = co_await heldLock->Acquire();
        if (!AnyCarries(*provider)) co_await ProcessNonPrimaryLoginProviderAsync(provider);
    }
    const bool ready = AnyCarries(*provider);
    Engine::Log::Info("LoginAndInitializeProvider after login accReady={}", YesNo(ready));
    co_return ready;
}

Engine::Task<> Authentication::WaitForInitializationAsync() {
    while (!m_IsModuleReady) {
        co_await Engine::Wait::RealSeconds(0.1);
        if (m_ModuleInitializationTask) co_await m_ModuleInitializationTask->task();
    }
}

Engine::Task<> Authentication::SignoutOfAllAccountsAsync() {
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    std::vector<Engine::Task<>> signOuts;
    if (m_PrimaryAccount) signOuts.push_back(m_PrimaryAccount->SignOutAsync());
    for (const auto& manager : m_OtherAccounts) signOuts.push_back(manager->SignOutAsync());
    co_await Engine::WhenAll(signOuts);
}

namespace {

std::string Indent(int level) { return std::string(static_cast<size_t>(level), '\t'); }

void UserBlock(std::string& text, const AccountManager& manager, int level) {
    auto user = manager.firebaseUser();
    if (!user) {
        text += "\n" + Indent(level) + "Logged in: no";
        return;
    }
    text += "\n" + Indent(level) + "Logged in: yes";
    text += "\n" + Indent(level) + "Account Id: " + user->userId;
    text += "\n" + Indent(level) + "Login Method: " + user->providerId;
    text += "\n" + Indent(level) + "Display name: " + user->displayName;
    text += "\n" + Indent(level) + "All logins (" + std::to_string(user->providerData.size()) + "):";
    for (const auto& entry : user->providerData) {
        text += "\n" + Indent(level + 1) + "Provider: " + entry.providerId;
        text += "\n" + Indent(level + 2) + "User Id: " + entry.userId;
        text += "\n" + Indent(level + 2) + "Display Name: " + entry.displayName;
    }
}

void ManagerBlock(std::string& text, const Engine::Ref<AccountManager>& manager, int level) {
    if (!manager) {
        text += "\n" + Indent(level) + "<null>";
        return;
    }
    const std::string name = manager->nameText();
    const bool blank =
        std::all_of(name.begin(), name.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    text += "\n" + Indent(level) + "Instance Name: " + (blank ? std::string("<default>") : name);
    text += "\n" + Indent(level + 1) + "Is Busy: " + YesNo(manager->isBusy());
    UserBlock(text, *manager, level + 1);
}

}  // namespace

std::string Authentication::GetModuleStateLog() const {
    if (!m_IsModuleReady) return "#AuthModule# is not ready yet.";
    std::string text = "#AuthModule# is ready.";
    text += std::string("\nIs busy: ") + (isBusy() ? "yes" : "no");
    text += "\nPrimary Account:";
    if (m_PrimaryAccount)
        ManagerBlock(text, m_PrimaryAccount, 1);
    else
        text += "\nPrimary account doesn't exist.";
    text += "\nOther accounts: " +
            (m_OtherAccounts.empty() ? std::string("<none>") : std::to_string(m_OtherAccounts.size()));
    for (const auto& manager : m_OtherAccounts) ManagerBlock(text, manager, 1);
    text += "\nLogin Providers (" + std::to_string(m_LoginProviders.size()) + "):";
    for (const auto& provider : m_LoginProviders) {
        text += "\n" + Indent(1) + provider->providerId();
        text += "\n" + Indent(2) + "Logged In: " + YesNo(provider->isLogged());
        text += "\n" + Indent(2) + "Authenticated: " + YesNo(provider->isAuthenticated());
        text += "\n" + Indent(2) + "User Id: " + provider->userId().value_or("");
    }
    return text;
}

}  // namespace Tarnwick::Core
