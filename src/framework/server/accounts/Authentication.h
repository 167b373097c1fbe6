#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/AsyncLock.h"
#include "engine/tasks/Completion.h"
#include "framework/core/startup/BaseModule.h"
#include "framework/server/accounts/FirebaseAccount.h"
#include "framework/server/accounts/LinkingResult.h"
#include "framework/server/consent/GdprConsent.h"
#include "framework/server/services/FirebaseServiceLoader.h"

namespace Tarnwick::Core {

/// Holds the player's accounts of the account service: the primary account, which the game server knows the player
/// by and which stays anonymous until a provider is linked, and the other accounts that signed-in login providers
/// bring. It starts on consent; linking, unlinking and switching change the accounts under one module lock.
class Authentication : public BaseModule, public IGDPRManager {
public:
    static void Describe(Engine::Type<Authentication>& type) {
        type.Name("Tarnwick::Core::Authentication").Base<BaseModule>().Interface<IGDPRManager>();
    }
    void Construct(Engine::Ref<IFirebaseServiceLoader> firebase, Engine::Ref<IAccountService> accountService,
                   std::vector<Engine::Ref<ILoginProvider>> loginProviders);

    /// The module starts on consent, not with the others.
    void Init(ModuleManager& /*moduleManager*/) override {}
    void AcceptConsent(Engine::Ref<GdprConsent> consent) override;
    void UpdateConsent(Engine::Ref<GdprConsent> /*consent*/) override {}

    /// One start attempt; the reconnect manager calls it again after a failure.
    Engine::Task<bool> InitializeAsync();
    /// Ends once the module is ready; never while it stays unstarted.
    Engine::Task<> WaitForInitializationAsync();
    /// Signs in with the provider; true once an account carries it, false when none does.
    Engine::Task<bool> LoginAndInitializeProvider(Engine::Ref<ILoginProvider> provider);
    Engine::Task<> SignoutOfAllAccountsAsync();
    std::string GetModuleStateLog() const;

    Engine::Task<LinkingResult> LinkLoginProviderToPrimaryAccountAsync(Engine::Ref<ILoginProvider> provider);
    void LinkLoginProviderToPrimaryAccount(Engine::Ref<ILoginProvider> provider);
    Engine::Task<bool> UnlinkProviderFromAccountAsync(FirebaseAccount account, std::string providerId,
                                                      bool processUnlinkedProvider);
    void UnlinkProviderFromAccount(FirebaseAccount account, std::string providerId, bool processUnlinkedAccount);
    /// Makes the account the primary one; a failed sign-in keeps the primary account as it was.
    Engine::Task<bool> SwitchToAccountAsync(FirebaseAccount account);

    FirebaseAccount primaryAccount() const { return FirebaseAccount(m_PrimaryAccount); }
    const std::vector<FirebaseAccount>& otherAccounts() const { return m_OtherAccountsWrapped; }
    const std::vector<Engine::Ref<ILoginProvider>>& loginProviders() const { return m_LoginProviders; }
    bool isModuleReady() const { return m_IsModuleReady; }
    bool isBusy() const { return m_OperationLock->IsLocked(); }

    Engine::Event<bool> initializationCompleted;
    Engine::Event<FirebaseAccount> loggedIntoAccount;

private:
    using ManagerRef = Engine::Ref<AccountManager>;

    void OnDestroy() override {
        if (m_ModuleInitializationTask) m_ModuleInitializationTask->TryCancel();
    }
    Engine::Task<> RunStartAttempt();
    Engine::Task<> ProcessNonPrimaryLoginProviderAsync(Engine::Ref<ILoginProvider> provider);
    /// Keeps a manager whose instance has a user; drops one without from the other accounts.
    bool SignedInOrDropped(const ManagerRef& manager);
    Engine::Task<> OnLoggedIntoProvider(Engine::Ref<ILoginProvider> provider);
    Engine::Task<> TriggerAccountLoggedEvent(ManagerRef manager);
    void SubscribeToSignIns(const Engine::Ref<ILoginProvider>& provider);
    Engine::Task<LinkingResult> LinkLoginProvider(Engine::Ref<ILoginProvider> provider, ManagerRef primaryAccount);
    Engine::Task<bool> UnlinkLoginProvider(ManagerRef manager, std::string providerId, bool processUnlinkedProvider,
                                           bool processUnlinkedAccount);
    Engine::Task<> SignOutAndRemoveManagerAsync(ManagerRef manager);
    Engine::Task<bool> SwitchUnderLock(ManagerRef target);
    static void CheckError(const std::exception& error);

    ManagerRef NewManager(std::optional<std::string> instanceName) const;
    std::vector<ManagerRef> allAccounts() const;
    ManagerRef ManagerOf(const FirebaseAccount& account) const;
    bool AnyCarries(ILoginProvider& provider) const;
    std::vector<Engine::Ref<ILoginProvider>> LoggedProviders(bool authenticatedFirst) const;

    Engine::Ref<IFirebaseServiceLoader> m_Firebase;
    Engine::Ref<IAccountService> m_AccountService;
    std::vector<Engine::Ref<ILoginProvider>> m_LoginProviders;
    ManagerRef m_PrimaryAccount;
    std::vector<ManagerRef> m_OtherAccounts;
    std::vector<FirebaseAccount> m_OtherAccountsWrapped;
    std::vector<ManagerRef> m_GarbageAccounts;
    /// Each waiting operation copies the pointer first: a frame dropped at a wait after the module has gone still
    /// releases a lock that exists.
    std::shared_ptr<Engine::AsyncLock> m_OperationLock = std::make_shared<Engine::AsyncLock>();
    std::shared_ptr<Engine::AsyncLock> m_AccountManagersOperationLock = std::make_shared<Engine::AsyncLock>();
    std::optional<Engine::Completion<bool>> m_ModuleInitializationTask;
    bool m_IsModuleReady = false;
};

/// Account matching: an account carries a provider when one of its user's entries has the provider's id and a
/// user id that the provider accepts; it has an entry for the provider when the id alone matches.
bool Carries(const AccountManager& account, ILoginProvider& provider);
bool HasEntryFor(const AccountManager& account, const std::string& providerId);

}  // namespace Tarnwick::Core
