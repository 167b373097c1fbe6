/*
 * Replaces the account service, its loader and the login providers with in-memory fakes and wires
 * a real authentication module to them. A request to a fake instance waits one frame, then changes
 * the accounts in the shared Cloud, so what one instance does to an account is seen by the others.
 * Tests script failures through plain fields and the failures map, and read counters to see how
 * often something was asked for. Tasks move only while frames run, so a test has to wait through
 * Await or RunUntil.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include <unistd.h>

#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/persistence/RecordStore.h"
#include "framework/core/startup/Core.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/accounts/LoginProviderBase.h"

namespace AccountsTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

/// The account service's accounts, shared by every instance: each account's user and which provider identity
/// belongs to which account.
struct Cloud {
    // Keyed by user id. Signing out or unlinking removes nothing here, so the size tells how many
    // accounts were ever created.
    std::map<std::string, Ref<AccountUser>> accounts;
    int next = 1;
    /// The next call of that kind fails with the code.
    std::map<std::string, int> failures;

    Ref<AccountUser> NewAccount() {
        auto user = New<AccountUser>();
        // Numbers are never reused within a test: the first account is account-1, the next
        // account-2.
        user->userId = "account-" + std::to_string(next++);
        accounts[user->userId] = user;
        return user;
    }
    // Both the provider and its user id must match, since two providers may use the same user id.
    // The result is an empty reference when no account carries the identity.
    Ref<AccountUser> OwnerOf(const std::string& provider, const std::string& userId) {
        for (const auto& [id, user] : accounts)
            for (const auto& entry : user->providerData)
                if (entry.providerId == provider && entry.userId == userId) return user;
        return {};
    }
    void Check(const std::string& call) {
        if (auto failure = failures.find(call); failure != failures.end()) {
            // The code is copied before the erase, which invalidates the iterator. Erasing before
            // the throw makes the failure strike once: with failures["signin"] = 17020 the first
            // sign-in throws and the next one goes through.
            const int code = failure->second;
            failures.erase(failure);
            throw AccountServiceError(code, call + " was refused");
        }
    }
};

/// An app instance over the shared accounts; it answers on the next frame. The credential's secret is the
/// provider's user id.
class FakeInstance : public Engine::Object, public IAccountInstance {
public:
    FakeInstance(std::shared_ptr<Cloud> cloud, std::string name) : m_Cloud(std::move(cloud)), m_Name(std::move(name)) {}

    std::string name() const override { return m_Name; }
    Ref<AccountUser> currentUser() const override { return user; }
    Engine::Task<> SignInAnonymouslyAsync() override {
        co_await Engine::Wait::NextFrame();
        m_Cloud->Check("anonymous");
        user = m_Cloud->NewAccount();
    }
    // Signs in to the account that carries the identity, or creates one for it. With games.test
    // and player-a, the first call makes an account with that entry and a later call from any
    // instance finds the same one. A scripted failure throws before user is assigned, so the
    // previous user stays.
    Engine::Task<> SignInWithCredentialAsync(Ref<AccountCredential> credential) override {
        co_await Engine::Wait::NextFrame();
        m_Cloud->Check("signin");
        auto owner = m_Cloud->OwnerOf(credential->providerId, credential->secret);
        if (!owner) {
            owner = m_Cloud->NewAccount();
            owner->providerData.push_back({credential->providerId, credential->secret, ""});
        }
        user = owner;
    }
    Engine::Task<> LinkWithCredentialAsync(Ref<AccountCredential> credential) override {
        co_await Engine::Wait::NextFrame();
        m_Cloud->Check("link");
        // An identity belongs to one account at a time, so it must be unlinked from its old
        // account before it can be linked here. Linking it again to the account that already
        // carries it is refused too.
        if (m_Cloud->OwnerOf(credential->providerId, credential->secret))
            throw AccountServiceError(17025, "the credential is used by another account");
        user->providerData.push_back({credential->providerId, credential->secret, ""});
    }
    Engine::Task<> UnlinkAsync(std::string providerId) override {
        co_await Engine::Wait::NextFrame();
        m_Cloud->Check("unlink");
        // A provider without an entry is no error; the list just stays as it is.
        std::erase_if(user->providerData,
                      [&](const AccountProviderEntry& entry) { return entry.providerId == providerId; });
    }
    Engine::Task<> UpdateProfileAsync(std::optional<std::string> displayName,
                                      std::optional<std::string> photoUrl) override {
        co_await Engine::Wait::NextFrame();
        m_Cloud->Check("profile");
        // A null name keeps the old name, whereas the photo is assigned even when it is null.
        if (displayName) user->displayName = *displayName;
        user->photoUrl = photoUrl;
    }
    // Drops only this instance's reference; the account stays in the cloud and can be signed in to
    // again.
    void SignOut() override { user.Reset(); }
    Engine::Task<std::string> GetIdTokenAsync(bool /*forceRefresh*/) override {
        co_await Engine::Wait::NextFrame();
        co_return "id-token-of-" + user->userId;
    }

    Ref<AccountUser> user;

private:
    std::shared_ptr<Cloud> m_Cloud;
    std::string m_Name;
};

class FakeAccountService : public Engine::Object, public IAccountService {
public:
    Ref<IAccountInstance> DefaultInstance() override { return Named("[DEFAULT]"); }
    Ref<IAccountInstance> FindInstance(const std::string& name) override {
        auto found = instances.find(name);
        return found == instances.end() ? Ref<IAccountInstance>() : found->second.As<IAccountInstance>();
    }
    Ref<IAccountInstance> CreateInstance(const std::string& name) override { return Named(name); }
    // Gives the instance of that name, creating it on first use, so equal names share one
    // signed-in user. FindInstance, in contrast, never adds an entry, which lets tests count the
    // instances that were really requested.
    Ref<IAccountInstance> Named(const std::string& name) {
        auto& instance = instances[name];
        if (!instance) instance = New<FakeInstance>(cloud, name);
        return instance.As<IAccountInstance>();
    }
    Ref<FakeInstance> Instance(const std::string& name) { return Named(name).As<FakeInstance>(); }

    std::shared_ptr<Cloud> cloud = std::make_shared<Cloud>();
    // Outlives the modules of a test, which is how a signed-in user is still there after
    // MakeModule.
    std::map<std::string, Ref<FakeInstance>> instances;
};

/// A loader that is ready once told, or fails its waits.
class FakeLoader : public Engine::Object, public IFirebaseServiceLoader {
public:
    bool isFirebaseReady() const override { return ready; }
    Ref<PlatformApp> app() const override { return ready ? New<PlatformApp>() : Ref<PlatformApp>(); }
    Engine::Task<> InitializeAsync() override {
        // Counted before the wait, so failed attempts are included. The ready flag is read only
        // after the frame, so a test can still change the outcome of an attempt that is under way.
        ++waits;
        co_await Engine::Wait::NextFrame();
        if (!ready) throw PlatformServicesUnavailable(2);
    }
    bool ready = true;
    int waits = 0;
};

/// A login provider whose outside service a test scripts: who signs in, whether the sign-in succeeds and whether a
/// credential can be made.
class ScriptedProvider : public LoginProviderBase {
public:
    static void Describe(Engine::Type<ScriptedProvider>& type) {
        type.Name("AccountsTests::ScriptedProvider").Base<LoginProviderBase>();
    }
    std::string providerId() const override { return id; }
    bool isAuthenticated() override { return authenticated; }
    bool IsUserIdSame(const std::optional<std::string>& value) override {
        return acceptsAnyId ? value && !value->empty() : value == userId();
    }
    Engine::Task<bool> LoginAsync() override {
        ++logins;
        co_await Engine::Wait::NextFrame();
        if (!signInSucceeds) co_return false;
        authenticated = true;
        // The entry is stored before the event is raised, so that the record is in place when
        // listeners run.
        StoreEntry(player);
        RaiseLogged(player);
        co_return true;
    }
    void Logout() override {
        ++logouts;
        // Only the login record goes; the authenticated flag keeps the value it had.
        RemoveEntry();
    }
    // Signs in first if needed, and gives an empty reference when that fails or when
    // makesCredential is off. The request is counted in each case. The secret is taken from
    // userId() and not from player, so changing player alone does not change the credential of a
    // provider that is already authenticated.
    Engine::Task<Ref<AccountCredential>> GenerateFirebaseCredentialAsync() override {
        ++credentials;
        if (!authenticated && !co_await LoginAsync()) co_return Ref<AccountCredential>();
        if (!makesCredential) co_return Ref<AccountCredential>();
        co_return New<AccountCredential>(id, *userId());
    }
    /// Remembers a sign-in of an earlier run.
    void Remember(const std::string& user) { StoreEntry(user); }

    std::string id = "games.test";
    std::string player = "player-a";
    bool authenticated = false;
    bool signInSucceeds = true;
    bool makesCredential = true;
    /// Every non-empty user id counts as the player's, as with a games service that has one player per device.
    bool acceptsAnyId = false;
    int logins = 0;
    int logouts = 0;
    int credentials = 0;
};

/// The authentication module over the fake service, with two scripted providers and its login record in a
/// temporary store.
class AccountsTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's file, and
        // the removal clears what an earlier process with the same id may have left.
        file = std::filesystem::temp_directory_path() / ("kelvo-auth-" + std::to_string(::getpid()) + ".json");
        std::filesystem::remove(file);
        store = std::make_unique<Engine::Preferences>(file);
        RecordStore::Use(store.get());
        object = Engine::GameObject::Create("Accounts");
        core = object->AddComponent<Core>();
        persistence = object->AddComponent<PersistenceModule>();
        playerLogin = object->AddComponent<PlayerLogin>();
        // The providers receive this login record and the module receives the providers, so the
        // order is record, providers, module.
        playerLogin->Load(*persistence, "test");
        games = AddProvider("games.test", "player-a");
        social = AddProvider("social.test", "friend-a");
        MakeModule();
    }
    void TearDown() override {
        // The components go while the store still exists. The record store then lets go of its raw
        // pointer before the store is freed, and the file is removed last.
        if (object) Engine::DestroyImmediate(*object);
        RecordStore::Use(nullptr);
        store.reset();
        std::filesystem::remove(file);
        FrameworkTest::TearDown();
    }
    Ref<ScriptedProvider> AddProvider(const std::string& id, const std::string& player) {
        auto provider = object->AddComponent<ScriptedProvider>();
        provider->Construct(playerLogin, persistence);
        provider->id = id;
        provider->player = player;
        return provider;
    }
    /// A new module, as after a restart; the service keeps its sign-ins.
    void MakeModule() {
        // The earlier module is not destroyed here; auth just points to the new one. The providers
        // are reused with their flags and counters. Their order, social before games, shows up in
        // the state log.
        auth = object->AddComponent<Authentication>();
        auth->BaseModule::Construct(core);
        auth->Construct(loader, service, {social, games});
    }
    bool RunUntil(const std::function<bool()>& condition, int limit = 2000) {
        // The condition is checked before each frame, so one that already holds costs no frame.
        // After the limit it is evaluated once more and its value returned, so a timeout gives
        // false instead of hanging.
        for (int i = 0; i < limit && !condition(); ++i) RunFrames(1, 0.02f);
        return condition();
    }
    template <class T>
    T Await(Engine::Task<T> task) {
        // ASSERT_TRUE cannot be used in a function that returns a value, so a timeout is recorded
        // and Result() is still called.
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }
    void Await(Engine::Task<> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        task.Result();
    }
    // A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    void Start() { ASSERT_TRUE(Await(auth->InitializeAsync())); }
    std::string PrimaryId() const { return auth->primaryAccount().firebaseAccountId().value_or("<none>"); }
    /// An account of the service that the provider's player already belongs to, as from another device.
    Ref<AccountUser> OwnAccountOf(ScriptedProvider& provider) {
        // No instance is signed in to it yet; a later sign-in with the provider's credential finds
        // it through OwnerOf.
        auto user = service->cloud->NewAccount();
        user->providerData.push_back({provider.id, provider.player, ""});
        return user;
    }

    std::filesystem::path file;
    std::unique_ptr<Engine::Preferences> store;
    Ref<Engine::GameObject> object;
    Ref<Core> core;
    Ref<PersistenceModule> persistence;
    Ref<PlayerLogin> playerLogin;
    Ref<FakeAccountService> service = New<FakeAccountService>();
    Ref<FakeLoader> loader = New<FakeLoader>();
    Ref<ScriptedProvider> games;
    Ref<ScriptedProvider> social;
    Ref<Authentication> auth;
};

}  // namespace AccountsTests
