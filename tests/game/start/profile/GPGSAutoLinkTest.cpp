/*
 * Raises sign-ins on the authentication module and checks when the automatic link joins a Play
 * Games account to the primary one. Linking happens only for a separate account that has a Play
 * Games sign-in and no game profile in its display name. Success is read from the log and from the
 * module's accounts.
 */
#include "framework/server/accounts/PlayGamesFixture.h"
#include "game/start/profile/GPGSAutoLink.h"
#include "game/start/profile/GameAccountInfoManager.h"

namespace AutoLinkTests {

using namespace AccountsTests;
using Kelvo::GameAccountInfoManager;

/// The authentication module with the Play Games provider alone, and the automatic link listening to it.
class GPGSAutoLinkTest : public PlayGamesTest {
protected:
    void SetUp() override {
        PlayGamesTest::SetUp();
        auth->Construct(loader, service, {playGames});
        Start();
        autoLink = object->AddComponent<Kelvo::GPGSAutoLink>();
        autoLink->Construct(auth, Ref<GameAccountInfoManager>(), playGames);
        // Waiting for the initialization ensures that the link is listening before a test raises
        // its first event.
        Await(autoLink->InitAsync());
    }
    void SignIn() {
        // The login is begun first and stays pending until the fake player answers; only then can
        // it be awaited.
        auto signIn = auth->LoginAndInitializeProvider(playGames);
        fake->Answer(true);
        EXPECT_TRUE(Await(signIn));
    }
    Ref<Kelvo::GPGSAutoLink> autoLink;
};

TEST_F(GPGSAutoLinkTest, AFreshPlayGamesAccountIsLinkedToThePrimaryOne) {
    auth->loggedIntoAccount.Raise(auth->primaryAccount());
    RunFrames(10);
    EXPECT_EQ(CountLines("Auto link"), 0u) << "the primary account is never linked to itself";
    auto guest = New<AccountManager>(service, std::make_shared<Engine::AsyncLock>(), std::string("guest.test"));
    ASSERT_TRUE(Await(guest->Initialize(true)));
    auth->loggedIntoAccount.Raise(Tarnwick::Core::FirebaseAccount(guest));
    RunFrames(10);
    EXPECT_EQ(CountLines("Auto link"), 0u) << "nor an account without a Play Games sign-in";

    SignIn();
    ASSERT_TRUE(RunUntil([&] { return CountLines("Auto linked GPGS account to primary account.") == 1; }));
    EXPECT_TRUE(auth->primaryAccount().IsConnectedTo(*playGames));
    // Once linked, the account is no longer listed as a separate one.
    EXPECT_TRUE(auth->otherAccounts().empty());
}

TEST_F(GPGSAutoLinkTest, APlayGamesAccountWithAProfileIsLeftToThePlayer) {
    auto own = service->cloud->NewAccount();
    own->providerData.push_back({PlayGamesLoginProvider::kProviderId, "gamer", ""});
    // The display name carries a serialized profile, which marks the account as one already played
    // with, so it is kept apart.
    own->displayName = GameAccountInfoManager::Serialize({"p-9", "Annika", "Nolan", 12});

    SignIn();
    RunFrames(10);
    EXPECT_EQ(auth->otherAccounts().size(), 1u);
    EXPECT_FALSE(auth->primaryAccount().IsConnectedTo(*playGames));

    autoLink->Dispose();
    // Without the profile this account would now qualify for linking, so the missing log line can
    // only be due to Dispose().
    own->displayName.clear();
    auth->loggedIntoAccount.Raise(auth->otherAccounts()[0]);
    RunFrames(10);
    EXPECT_EQ(CountLines("Auto link"), 0u) << "no event reaches a disposed manager";
}

}  // namespace AutoLinkTests
