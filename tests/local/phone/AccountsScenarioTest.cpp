/*
 * Plays whole account stories between scripted phones and a real local game server: guest sign-in,
 * linking an identity, switching accounts, refused links and a failed start. Each device keeps its
 * files in a folder under one temporary root, and the server keeps its database beside them, so
 * either can be destroyed and created again to act out a restart. Nothing moves by itself: a test
 * starts an operation, runs the device until the account chooser opens, makes the choice and only
 * then awaits the result.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/platform/WholeFile.h"
#include "framework/core/FrameworkFixture.h"
#include "local/phone/ScriptedClient.h"
#include "local/phone/accounts/PhoneAccountInstance.h"
#include "local/server/GameServer.h"

namespace PhoneTests {

// Server and devices are given the same key.
constexpr const char* kKey = "scenario identity key";

/// The local game server, which also holds the account service, and devices with data folders of their own.
class AccountsScenario : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The process id keeps test runs at the same time apart; what an earlier process with the
        // same id left behind is deleted first.
        root = std::filesystem::temp_directory_path() / ("kelvo-accounts-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        StartServer();
    }
    void TearDown() override {
        // Devices go before the server they talk to, and the folder goes last, when neither has
        // files in it any more.
        devices.clear();
        RecordStore::Use(nullptr);
        server.reset();
        std::filesystem::remove_all(root);
        FrameworkTest::TearDown();
    }
    void StartServer() {
        // The old server has to be gone before a new one opens the same database file. The file
        // itself stays, so players and accounts outlive the restart.
        server.reset();
        Kelvo::Local::GameServerSettings settings;
        settings.databaseFile = root / "server.db";
        settings.identityKey = kKey;
        server = std::make_unique<Kelvo::Local::GameServer>(settings);
        ASSERT_TRUE(server->Start());
    }
    // A name stands for a folder: asking for the same name after the devices were cleared gives
    // the same phone, started again. The address is read now, so a device made before a server
    // restart keeps the old one. The returned reference stays valid when more devices are added,
    // because the list holds pointers.
    ScriptedClient& Device(const std::string& name) {
        devices.push_back(std::make_unique<ScriptedClient>(loop, root / name, server->address(), kKey));
        return *devices.back();
    }
    /// Consent, then the authentication module's start.
    void StartAccounts(ScriptedClient& device) {
        device.UsePreferences();
        device.GiveConsent();
        ASSERT_TRUE(device.RunUntil([&] { return device.authentication->isModuleReady(); }));
    }
    // A file that cannot be read counts as empty text.
    static std::string Text(const std::filesystem::path& file) { return Engine::WholeFile::Read(file).value_or(""); }
    bool Logged(const std::string& secret) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(secret) != std::string::npos; });
    }

    std::filesystem::path root;
    std::unique_ptr<Kelvo::Local::GameServer> server;
    std::vector<std::unique_ptr<ScriptedClient>> devices;
};

TEST_F(AccountsScenario, AGuestSignsInAfterConsentAndTheSamePlayerReturnsAfterARestart) {
    auto& first = Device("phone");
    // The condition is never met, so the client simply runs up to its limit of 30 and has every
    // chance to make a call too early.
    first.RunUntil([] { return false; }, 30);
    EXPECT_EQ(first.accounts->calls(), 0) << "nothing reaches the account service before consent";
    EXPECT_EQ(first.platform->dependencyChecks(), 0);

    StartAccounts(first);
    EXPECT_TRUE(first.authentication->primaryAccount().isGuestAccount());
    ASSERT_EQ(first.Register(), 1);
    // This and the next values are copies, because clearing the devices below destroys the client
    // they come from.
    const std::string player = first.LoadPlayer();
    ASSERT_FALSE(player.empty());
    const std::string token = first.login()->token;
    const std::string account = first.authentication->primaryAccount().firebaseAccountId().value_or("");
    const std::string idToken = first.Await(first.authentication->primaryAccount().GetLoginToken());

    devices.clear();
    StartServer();
    auto& again = Device("phone");
    StartAccounts(again);
    EXPECT_EQ(again.authentication->primaryAccount().firebaseAccountId(), account);
    // Asked before registering again, so only the token kept on the phone can identify the player.
    EXPECT_EQ(again.LoadPlayer(), player) << "the kept session token still serves";
    ASSERT_EQ(again.Register(), 1);
    EXPECT_EQ(again.LoadPlayer(), player);

    const std::string session = again.accounts->DefaultInstance().As<Kelvo::Local::PhoneAccountInstance>()->session();
    ASSERT_FALSE(session.empty());
    // Both session tokens, the identity token and the account session must appear neither in the
    // log nor as plain text in the two files on the phone.
    for (const std::string& secret : {token, again.login()->token, idToken, session}) {
        EXPECT_FALSE(Logged(secret));
        for (const char* file : {"preferences.json", "accounts.json"})
            EXPECT_EQ(Text(root / "phone" / file).find(secret), std::string::npos) << file;
    }
}

TEST_F(AccountsScenario, ALinkedIdentitySwitchesASecondDeviceToTheSamePlayerAndTheFirstIsReplaced) {
    auto& first = Device("first");
    StartAccounts(first);
    ASSERT_EQ(first.Register(), 1);
    const std::string player = first.LoadPlayer();
    auto link = first.authentication->LinkLoginProviderToPrimaryAccountAsync(first.provider);
    // The link cannot finish until an identity is chosen, so the device runs until the chooser is
    // open; awaiting the link first would leave nobody to choose.
    ASSERT_TRUE(first.RunUntil([&] { return first.playGames->choosing(); }));
    ASSERT_TRUE(first.playGames->Choose("gamer-ann"));
    EXPECT_EQ(first.Await(link), LinkingResult::Succeeded);
    EXPECT_FALSE(first.authentication->primaryAccount().isGuestAccount());
    EXPECT_TRUE(first.authentication->primaryAccount().IsConnectedTo(*first.provider));

    auto& second = Device("second");
    StartAccounts(second);
    const auto guest = second.authentication->primaryAccount().firebaseAccountId();
    // The same identity leads to the account linked on the first device. It is added beside this
    // device's guest and does not replace it yet.
    auto signIn = second.authentication->LoginAndInitializeProvider(second.provider);
    ASSERT_TRUE(second.RunUntil([&] { return second.playGames->choosing(); }));
    second.playGames->Choose("gamer-ann");
    ASSERT_TRUE(second.Await(signIn));
    ASSERT_EQ(second.authentication->otherAccounts().size(), 1u);
    const auto linked = second.authentication->otherAccounts()[0];
    EXPECT_EQ(linked.firebaseAccountId(), first.authentication->primaryAccount().firebaseAccountId());
    EXPECT_NE(linked.firebaseAccountId(), guest);

    // Copied before the switch, because the switch empties the view that it is read from.
    const auto linkedId = linked.firebaseAccountId();
    ASSERT_TRUE(second.Await(second.authentication->SwitchToAccountAsync(linked)));
    EXPECT_EQ(second.authentication->primaryAccount().firebaseAccountId(), linkedId);
    EXPECT_FALSE(linked.firebaseAccountId()) << "the view of the dropped manager shows nobody";
    EXPECT_TRUE(second.authentication->otherAccounts().empty()) << "the guest had no provider to come back through";
    ASSERT_EQ(second.Register(), 1);
    EXPECT_EQ(second.LoadPlayer(), player);

    // Starting the second device put its preferences in use, so the first device's have to be put
    // back before it sends a request.
    first.UsePreferences();
    auto replaced = first.Request("getplayerdata");
    ASSERT_TRUE(replaced->serverResult());
    // The second device has since registered as the same player, so the first device's session is
    // turned down.
    EXPECT_EQ(static_cast<int>(replaced->serverResult()->id), 1020);
}

TEST_F(AccountsScenario, AFailedSwitchLeavesTheGuestSignedIn) {
    auto& device = Device("phone");
    StartAccounts(device);
    const auto guest = device.authentication->primaryAccount().firebaseAccountId();
    auto signIn = device.authentication->LoginAndInitializeProvider(device.provider);
    ASSERT_TRUE(device.RunUntil([&] { return device.playGames->choosing(); }));
    device.playGames->Choose("gamer-bo");
    ASSERT_TRUE(device.Await(signIn));
    ASSERT_EQ(device.authentication->otherAccounts().size(), 1u);

    // Scripted after the provider's own sign-in has finished, so the error hits the sign-in made
    // by the switch.
    device.accounts->FailNext("signin", 17020);
    EXPECT_FALSE(device.Await(device.authentication->SwitchToAccountAsync(device.authentication->otherAccounts()[0])));
    EXPECT_EQ(device.authentication->primaryAccount().firebaseAccountId(), guest);
    EXPECT_TRUE(device.authentication->primaryAccount().isGuestAccount());
    EXPECT_EQ(device.authentication->otherAccounts().size(), 1u) << "the target stays to switch to later";
}

TEST_F(AccountsScenario, AnIdentityOwnedByAnotherAccountIsNotLinked) {
    auto& owner = Device("owner");
    StartAccounts(owner);
    // Signing in with the provider gives the identity an account of its own, separate from the
    // guest; that account is what blocks the link below.
    auto signIn = owner.authentication->LoginAndInitializeProvider(owner.provider);
    ASSERT_TRUE(owner.RunUntil([&] { return owner.playGames->choosing(); }));
    owner.playGames->Choose("gamer-bo");
    ASSERT_TRUE(owner.Await(signIn));

    auto& other = Device("other");
    StartAccounts(other);
    // The identity's own account is not signed in on this device, so only the service can refuse the link.
    other.playGames->Activate({}, false);
    auto link = other.authentication->LinkLoginProviderToPrimaryAccountAsync(other.provider);
    ASSERT_TRUE(other.RunUntil([&] { return other.playGames->choosing(); }));
    other.playGames->Choose("gamer-bo");
    EXPECT_EQ(other.Await(link), LinkingResult::FirebaseException);
    EXPECT_TRUE(other.authentication->primaryAccount().isGuestAccount());
    EXPECT_EQ(CountLines("#AuthModule# FirebaseException:17025"), 1u);
}

TEST_F(AccountsScenario, UnavailablePlatformServicesFailTheStartSoThatItCanBeRetried) {
    auto& device = Device("phone");
    device.platform->SetDependencyStatus(2);
    std::vector<bool> completed;
    device.authentication->initializationCompleted.Add(&completed, [&](bool ready) { completed.push_back(ready); });
    // StartAccounts is not used here because it insists that the module becomes ready.
    device.GiveConsent();
    ASSERT_TRUE(device.RunUntil([&] { return !completed.empty(); }));
    // Exactly one report, and it is false: a failed start is announced too, so listeners are not
    // left waiting.
    EXPECT_EQ(completed, std::vector<bool>{false});
    EXPECT_EQ(CountLines("#AuthModule# Initialization of AuthModule has failed."), 1u);

    device.platform->SetDependencyStatus(0);
    // The retry is called directly; consent was given before the first attempt and is not asked
    // for again.
    EXPECT_TRUE(device.Await(device.authentication->InitializeAsync()));
    EXPECT_GE(device.platform->dependencyChecks(), 2) << "each attempt asks the device again";
    EXPECT_TRUE(device.loader->isFirebaseReady());
}

}  // namespace PhoneTests
