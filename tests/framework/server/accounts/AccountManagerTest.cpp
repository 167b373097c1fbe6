/*
 * Exercises one account manager at a time over the fake service, without starting the
 * authentication module that the fixture also builds. The managers of a test share one lock, so a
 * test can hold it and see whether a call needs it. Most calls finish as frames run, which Await
 * takes care of; one call here has to finish without any frame.
 */
#include "framework/server/accounts/AccountsFixture.h"

namespace AccountsTests {

class AccountManagerTest : public AccountsTest {
protected:
    Ref<AccountManager> Manager(std::optional<std::string> name) {
        return New<AccountManager>(service, lock, std::move(name));
    }
    std::shared_ptr<Engine::AsyncLock> lock = std::make_shared<Engine::AsyncLock>();
};

TEST_F(AccountManagerTest, InstancesAreNamedAfterTheProviderWithUnderscores) {
    auto first = Manager("games.test.id");
    auto second = Manager("games.test.id");
    EXPECT_EQ(first->authInstance()->name(), "games_test_id");
    EXPECT_EQ(first->authInstance(), second->authInstance());
    EXPECT_EQ(first->instanceName(), "games.test.id");
    EXPECT_EQ(Manager(std::nullopt)->authInstance()->name(), "[DEFAULT]");
}

TEST_F(AccountManagerTest, InitializingSignsInAnonymouslyOnlyWhenAskedAndNeeded) {
    auto manager = Manager(std::nullopt);
    EXPECT_TRUE(Await(manager->Initialize(false)));
    EXPECT_FALSE(manager->firebaseUser());
    EXPECT_TRUE(Await(manager->Initialize(true)));
    // A second anonymous sign-in would create account-2, so the unchanged id proves that the
    // signed-in user was kept.
    const std::string id = manager->firebaseUser()->userId;
    EXPECT_TRUE(Await(manager->Initialize(true)));
    EXPECT_EQ(manager->firebaseUser()->userId, id);
}

TEST_F(AccountManagerTest, ASignInOfAnAccountAlreadyHereNeedsNoLock) {
    auto manager = Manager("games.test");
    auto own = OwnAccountOf(*games);
    Await(manager->InitializeWithCredentialAsync(New<AccountCredential>(games->id, games->player), games->player));
    ASSERT_EQ(manager->firebaseUser()->userId, own->userId);

    auto held = lock->TryLock();
    ASSERT_TRUE(held);
    // No frame runs between this call and the check, so a wait for the held lock or for the
    // service would leave the task unfinished.
    auto again =
        manager->InitializeWithCredentialAsync(New<AccountCredential>(games->id, games->player), games->player);
    EXPECT_TRUE(again.IsDone());
    lock->Unlock();

    // The scripted failure hits the sign-in of player-b; the user of player-a is already gone by
    // then and is not put back.
    service->cloud->failures["signin"] = 17020;
    Await(manager->InitializeWithCredentialAsync(New<AccountCredential>(games->id, "player-b"), "player-b"));
    EXPECT_FALSE(manager->firebaseUser()) << "the other user was signed out first";
    EXPECT_EQ(CountLines("#AuthModule# Signin has failed for given credentials (games.test). User account might be "
                         "disabled."),
              1u);
}

TEST_F(AccountManagerTest, UnlinkingAndProfileChangesReportTheirOutcome) {
    auto manager = Manager(std::nullopt);
    EXPECT_FALSE(Await(manager->UnlinkLoginProvider("games.test"))) << "nobody signed in";
    EXPECT_FALSE(Await(manager->UpdateUserProfile("Ann", std::nullopt)));
    ASSERT_TRUE(Await(manager->Initialize(true)));
    // Unlinking a provider that the account does not carry counts as success and is only logged.
    EXPECT_TRUE(Await(manager->UnlinkLoginProvider("games.test")));
    EXPECT_EQ(CountLines("#AuthModule# This account isn't linked to given provider. Unlinking is not possible"), 1u);

    struct Case {
        std::optional<std::string> photo;
        bool succeeds;
    };
    // A missing photo is accepted, while ann.png has no scheme and ://nothing has an empty one, so
    // both are refused.
    for (const Case& c : {Case{std::nullopt, true}, Case{"https://pictures.invalid/ann.png", true},
                          Case{"ann.png", false}, Case{"://nothing", false}}) {
        EXPECT_EQ(Await(manager->UpdateUserProfile("Ann", c.photo)), c.succeeds) << c.photo.value_or("<null>");
        EXPECT_FALSE(manager->isBusy());
    }
    EXPECT_EQ(manager->firebaseUser()->displayName, "Ann");
}

}  // namespace AccountsTests
