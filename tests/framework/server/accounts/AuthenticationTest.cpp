/*
 * Tests the authentication module as a whole: starting, signing in with providers, linking,
 * unlinking, switching the primary account and signing out. Providers hand over credentials,
 * instances turn them into users, and the module presents the result as one primary account and a
 * list of other accounts. Most tests call Start first, which leaves an anonymous guest as the
 * primary account unless the service still has a user. Outcomes are read from return values, the
 * log, the fakes' counters and the accounts in the shared cloud.
 */
#include "framework/server/accounts/AccountsFixture.h"

namespace AccountsTests {

KELVO_REGISTER(ScriptedProvider);

TEST_F(AccountsTest, ConsentStartsOneAttemptAndAReadyModuleStartsNoMore) {
    EXPECT_EQ(auth->GetModuleStateLog(), "#AuthModule# is not ready yet.");
    EXPECT_FALSE(auth->primaryAccount().firebaseAccountId());
    EXPECT_TRUE(auth->primaryAccount().isGuestAccount());
    std::vector<bool> completed;
    auth->initializationCompleted.Add(&completed, [&](bool ready) { completed.push_back(ready); });
    // Waiting begins before any consent is given, so the wait has to be ended by an attempt that
    // starts later.
    auto waiting = auth->WaitForInitializationAsync();

    auth->AcceptConsent(New<GdprConsent>(7));
    // The second consent arrives while the first attempt is under way and must join it, which the
    // single loader wait shows.
    auth->AcceptConsent(New<GdprConsent>(7));
    ASSERT_TRUE(RunUntil([&] { return waiting.IsDone(); }));
    EXPECT_EQ(completed, std::vector<bool>{true});
    EXPECT_EQ(loader->waits, 1);
    EXPECT_TRUE(auth->primaryAccount().isGuestAccount());

    auth->AcceptConsent(New<GdprConsent>(7));
    EXPECT_TRUE(Await(auth->InitializeAsync()));
    EXPECT_EQ(completed.size(), 1u);
    // The single line covers both calls above, the late consent and the explicit start, so just
    // one of them logs it.
    EXPECT_EQ(CountLines("#AuthModule# Authentication module was already initialized."), 1u);
    EXPECT_EQ(loader->waits, 1);
}

TEST_F(AccountsTest, ThePrimaryUserOfAnEarlierRunComesBack) {
    Start();
    const std::string first = PrimaryId();
    MakeModule();
    Start();
    EXPECT_EQ(PrimaryId(), first);
    // The default instance still holds its user. Another anonymous sign-in would have left two
    // accounts in the cloud.
    EXPECT_EQ(service->cloud->accounts.size(), 1u);
}

TEST_F(AccountsTest, AFailedStartIsReportedAndLeavesTheModuleStartable) {
    // Used up by the first start, so the third start can sign in anonymously without any clean-up.
    service->cloud->failures["anonymous"] = 17020;
    std::vector<bool> completed;
    auth->initializationCompleted.Add(&completed, [&](bool ready) { completed.push_back(ready); });
    EXPECT_FALSE(Await(auth->InitializeAsync()));
    EXPECT_EQ(CountLines("#AuthModule# Anonymous signin has failed. User has no account to play"), 1u);

    loader->ready = false;
    EXPECT_FALSE(Await(auth->InitializeAsync()));
    EXPECT_EQ(CountLines("#AuthModule# Initialization of AuthModule has failed."), 1u);
    EXPECT_FALSE(auth->isBusy()) << "the lock is released on every path";

    loader->ready = true;
    EXPECT_TRUE(Await(auth->InitializeAsync()));
    // Each finished attempt reports once, failed or not: the refused sign-in, the loader that was
    // not ready, then the success.
    EXPECT_EQ(completed, (std::vector<bool>{false, false, true}));
}

TEST_F(AccountsTest, SignedInProvidersAreSortedAtTheStart) {
    // games belongs to the primary account; social is signed in and confirmed, with an account of its own.
    Start();
    auto primary = service->Instance("[DEFAULT]")->user;
    // This changes the user object shared with the cloud, so games.test with player-a counts as
    // linked without a link call.
    primary->providerData.push_back({games->id, games->player, ""});
    // Remember only writes the login record. The test leaves games unauthenticated on purpose: the
    // primary account carries its identity, and the check on its logouts shows that it is not
    // logged out.
    games->Remember(games->player);
    social->Remember(social->player);
    social->authenticated = true;
    const auto socialAccount = OwnAccountOf(*social);

    MakeModule();
    Start();
    ASSERT_EQ(auth->otherAccounts().size(), 1u);
    EXPECT_EQ(auth->otherAccounts()[0].firebaseAccountId(), socialAccount->userId);
    EXPECT_TRUE(auth->otherAccounts()[0].IsConnectedTo(*social));
    EXPECT_EQ(service->instances.count("social_test"), 1u) << "the instance is named after the provider";
    EXPECT_EQ(games->logouts, 0);

    // A remembered sign-in that its service does not confirm is logged out.
    MakeModule();
    // Changed after the module is made but before it starts, since providers are sorted during the
    // start.
    social->authenticated = false;
    Start();
    EXPECT_EQ(social->logouts, 1);
    EXPECT_FALSE(social->isLogged());
}

TEST_F(AccountsTest, ASignInAfterTheStartBringsAnOtherAccountOnce) {
    Start();
    const auto own = OwnAccountOf(*social);
    std::vector<std::string> raised;
    auth->loggedIntoAccount.Add(
        &raised, [&](FirebaseAccount account) { raised.push_back(account.firebaseAccountId().value_or("")); });
    EXPECT_TRUE(Await(auth->LoginAndInitializeProvider(social)));
    ASSERT_TRUE(RunUntil([&] { return !raised.empty(); }));
    // The first event has arrived; these frames give a duplicate the chance to appear before the
    // exact comparison.
    RunFrames(5);
    EXPECT_EQ(raised, std::vector<std::string>{own->userId});
    ASSERT_EQ(auth->otherAccounts().size(), 1u);

    // Signing in again with a provider whose account is listed succeeds without adding a second
    // entry.
    EXPECT_TRUE(Await(auth->LoginAndInitializeProvider(social))) << "already carried";
    EXPECT_EQ(auth->otherAccounts().size(), 1u);
}

TEST_F(AccountsTest, SigningInWithAProviderEndsWhenNoAccountCanBeSignedIn) {
    Start();
    // Three different ways to fail follow: the provider refuses the sign-in, there is no provider
    // at all, and the provider signs in but gives no credential.
    social->signInSucceeds = false;
    EXPECT_FALSE(Await(auth->LoginAndInitializeProvider(social)));
    EXPECT_FALSE(Await(auth->LoginAndInitializeProvider(Ref<ILoginProvider>())));

    // The provider signs in, but no account can be signed in with it.
    social->signInSucceeds = true;
    social->makesCredential = false;
    EXPECT_FALSE(Await(auth->LoginAndInitializeProvider(social)));
    // Lets any work that goes on after the result finish before the list and the busy state are
    // read.
    RunFrames(5);
    EXPECT_TRUE(auth->otherAccounts().empty()) << "an account without a user is not listed";
    EXPECT_FALSE(auth->isBusy());

    // The provider's account is listed; then the provider stands for another player whose account cannot be
    // signed in, and the manager that loses its user leaves the list too.
    social->makesCredential = true;
    ASSERT_TRUE(Await(auth->LoginAndInitializeProvider(social)));
    ASSERT_EQ(auth->otherAccounts().size(), 1u);
    social->player = "friend-b";
    social->makesCredential = false;
    EXPECT_FALSE(Await(auth->LoginAndInitializeProvider(social)));
    RunFrames(5);
    EXPECT_TRUE(auth->otherAccounts().empty()) << "a manager that lost its user is not listed";
}

TEST_F(AccountsTest, LinkingGivesItsOutcome) {
    Start();
    const auto primaryInstance = service->Instance("[DEFAULT]");

    EXPECT_EQ(Await(auth->LinkLoginProviderToPrimaryAccountAsync(games)), LinkingResult::Succeeded);
    EXPECT_FALSE(auth->primaryAccount().isGuestAccount());
    const int asked = games->credentials;
    EXPECT_EQ(Await(auth->LinkLoginProviderToPrimaryAccountAsync(games)), LinkingResult::Succeeded);
    // The counter is compared with its earlier value because the first link did ask for a
    // credential.
    EXPECT_EQ(games->credentials, asked) << "an account that carries the provider needs no credential";

    games->player = "player-b";
    // Both values change so that the provider consistently stands for player-b, while the account
    // still carries player-a. One account cannot hold two identities of the same provider, so the
    // link is turned down.
    games->Remember("player-b");
    EXPECT_EQ(Await(auth->LinkLoginProviderToPrimaryAccountAsync(games)), LinkingResult::AlreadyContainsSameProvider);

    social->makesCredential = false;
    EXPECT_EQ(Await(auth->LinkLoginProviderToPrimaryAccountAsync(social)), LinkingResult::CantLoginToService);

    social->makesCredential = true;
    // The scripted failure throws before the instance looks for an owner, so the link is refused
    // although social's identity belongs to nobody.
    service->cloud->failures["link"] = 17025;
    EXPECT_EQ(Await(auth->LinkLoginProviderToPrimaryAccountAsync(social)), LinkingResult::FirebaseException);
    // The two spaces before "on user" are part of the expected text.
    EXPECT_EQ(CountLines("#AuthModule# Linking has failed for provider social.test  on user " + PrimaryId() + "."), 1u);
    EXPECT_EQ(CountLines("#AuthModule# FirebaseException:17025"), 1u);

    // Signs out behind the module's back. Without a primary user there is nothing to link to, and
    // the result is Unknown.
    primaryInstance->SignOut();
    EXPECT_EQ(Await(auth->LinkLoginProviderToPrimaryAccountAsync(social)), LinkingResult::Unknown);
}

TEST_F(AccountsTest, AnotherProvidersEntryIsNoReasonToSkipALink) {
    Start();
    ASSERT_EQ(Await(auth->LinkLoginProviderToPrimaryAccountAsync(games)), LinkingResult::Succeeded);
    // With this set, social takes player-a of the games entry for its own user id. Comparing user
    // ids alone would therefore treat social as linked already; the provider id has to match as
    // well.
    social->acceptsAnyId = true;
    EXPECT_EQ(Await(auth->LinkLoginProviderToPrimaryAccountAsync(social)), LinkingResult::Succeeded);
    EXPECT_TRUE(auth->primaryAccount().IsConnectedTo(*social)) << "the games entry is not the social identity";
    EXPECT_EQ(CountLines("it's own firebase account"), 0u);
}

TEST_F(AccountsTest, LinkingAnIdentityOfAnOtherAccountMovesItToThePrimary) {
    Start();
    OwnAccountOf(*social);
    ASSERT_TRUE(Await(auth->LoginAndInitializeProvider(social)));
    ASSERT_EQ(auth->otherAccounts().size(), 1u);

    // The instance refuses an identity that another account carries, so success means that the
    // entry was taken off the old account first. The guest, account-1, ends up with what account-2
    // had.
    EXPECT_EQ(Await(auth->LinkLoginProviderToPrimaryAccountAsync(social)), LinkingResult::Succeeded);
    EXPECT_TRUE(auth->primaryAccount().IsConnectedTo(*social));
    EXPECT_TRUE(auth->otherAccounts().empty()) << "no signed-in provider leads to the old account any more";
}

TEST_F(AccountsTest, UnlinkingNeedsALinkedProviderAndALiveView) {
    Start();
    ASSERT_EQ(Await(auth->LinkLoginProviderToPrimaryAccountAsync(games)), LinkingResult::Succeeded);
    EXPECT_FALSE(Await(auth->UnlinkProviderFromAccountAsync(auth->primaryAccount(), "social.test", false)));
    EXPECT_EQ(CountLines("#AuthModule# Given FirebaseAccount is not linked to social.test."), 1u);

    // Removing its only provider turns the primary account back into a guest; the account itself
    // remains.
    EXPECT_TRUE(Await(auth->UnlinkProviderFromAccountAsync(auth->primaryAccount(), "games.test", false)));
    EXPECT_TRUE(auth->primaryAccount().isGuestAccount());

    // This manager is not one of the module's, has a lock of its own, and its instance "nobody"
    // never signed in. Both calls must answer false for it.
    FirebaseAccount stale(New<AccountManager>(service, std::make_shared<Engine::AsyncLock>(), "nobody"));
    EXPECT_FALSE(Await(auth->UnlinkProviderFromAccountAsync(stale, "games.test", false)));
    EXPECT_FALSE(Await(auth->SwitchToAccountAsync(stale)));
}

TEST_F(AccountsTest, SwitchingMakesTheOtherAccountPrimaryAndKeepsTheOldOneReachable) {
    Start();
    // The link is what makes the old primary reachable later: after the switch, the games
    // credential can sign in to it again. A guest has no provider that could do so.
    ASSERT_EQ(Await(auth->LinkLoginProviderToPrimaryAccountAsync(games)), LinkingResult::Succeeded);
    const std::string before = PrimaryId();
    const auto own = OwnAccountOf(*social);
    ASSERT_TRUE(Await(auth->LoginAndInitializeProvider(social)));

    // Switching to the current primary account counts as success and changes nothing.
    EXPECT_TRUE(Await(auth->SwitchToAccountAsync(auth->primaryAccount())));
    EXPECT_EQ(CountLines("#AuthModule# Given account is already the primary account. No actions needed."), 1u);

    EXPECT_TRUE(Await(auth->SwitchToAccountAsync(auth->otherAccounts()[0])));
    EXPECT_EQ(PrimaryId(), own->userId);
    ASSERT_EQ(auth->otherAccounts().size(), 1u) << "the provider that carried the old primary brings it back";
    EXPECT_EQ(auth->otherAccounts()[0].firebaseAccountId(), before);
}

TEST_F(AccountsTest, AFailedSwitchKeepsBothAccounts) {
    Start();
    const std::string guest = PrimaryId();
    OwnAccountOf(*social);
    ASSERT_TRUE(Await(auth->LoginAndInitializeProvider(social)));

    // The guest carries no provider, so no credential could bring it back once it was signed out.
    // The target's sign-in must therefore fail without costing the primary its user.
    service->cloud->failures["signin"] = 17020;
    EXPECT_FALSE(Await(auth->SwitchToAccountAsync(auth->otherAccounts()[0])));
    EXPECT_EQ(PrimaryId(), guest);
    EXPECT_EQ(auth->otherAccounts().size(), 1u);

    // The second failure comes earlier: without a credential no sign-in is attempted, and the
    // primary again stays.
    social->makesCredential = false;
    EXPECT_FALSE(Await(auth->SwitchToAccountAsync(auth->otherAccounts()[0])));
    EXPECT_EQ(PrimaryId(), guest);
}

TEST_F(AccountsTest, SigningOutOfAllAccountsKeepsTheirPlaces) {
    Start();
    OwnAccountOf(*social);
    ASSERT_TRUE(Await(auth->LoginAndInitializeProvider(social)));
    Await(auth->SignoutOfAllAccountsAsync());
    EXPECT_FALSE(auth->primaryAccount().firebaseAccountId());
    // The entry stays in the list although it has no user any more, so the views remain but give
    // no account id. The module also remains ready, so signing out does not undo the start.
    ASSERT_EQ(auth->otherAccounts().size(), 1u);
    EXPECT_FALSE(auth->otherAccounts()[0].firebaseAccountId());
    EXPECT_TRUE(auth->isModuleReady());
}

TEST_F(AccountsTest, TheStateLogNamesEveryAccountAndProvider) {
    Start();
    ASSERT_EQ(Await(auth->LinkLoginProviderToPrimaryAccountAsync(games)), LinkingResult::Succeeded);
    // Compared as a whole, so spacing, order and wording all count, including "no" for the module
    // but "False" for the account. The instance appears as <default> although the service calls it
    // [DEFAULT]. Providers come in the order given to Construct, social first, and games is
    // authenticated because linking made it sign in.
    const std::string expected =
        "#AuthModule# is ready.\nIs busy: no\nPrimary Account:\n\tInstance Name: <default>"
        "\n\t\tIs Busy: False\n\t\tLogged in: yes\n\t\tAccount Id: " +
        PrimaryId() +
        "\n\t\tLogin Method: firebase\n\t\tDisplay name: \n\t\tAll logins (1):"
        "\n\t\t\tProvider: games.test\n\t\t\t\tUser Id: player-a\n\t\t\t\tDisplay Name: "
        "\nOther accounts: <none>\nLogin Providers (2):\n\tsocial.test\n\t\tLogged In: False"
        "\n\t\tAuthenticated: False\n\t\tUser Id: \n\tgames.test\n\t\tLogged In: True"
        "\n\t\tAuthenticated: True\n\t\tUser Id: player-a";
    EXPECT_EQ(auth->GetModuleStateLog(), expected);
}

}  // namespace AccountsTests
