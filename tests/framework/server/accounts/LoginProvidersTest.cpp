#include "framework/server/accounts/AccountsFixture.h"
#include "framework/server/accounts/providers/GameCenterLoginProvider.h"
#include "framework/server/accounts/providers/PlayGamesLoginProvider.h"
#include "framework/server/consent/GDPRModule.h"

namespace AccountsTests {

/// A games service whose sign-ins a test answers, in the order they were asked.
class FakeGames : public Engine::Object, public IPlayGamesPlatform {
public:
    void Authenticate(AuthenticationCallback done) override { pending.push_back(std::move(done)); }
    bool authenticated() const override { return signedIn; }
    std::string localUserId() const override { return signedIn ? user : ""; }
    void RequestServerAuthCode(std::function<void(const std::string&)> done) override {
        done(signedIn ? "code-" + user : "");
    }
    void Activate(const ClientConfiguration& /*configuration*/, bool /*debugLogs*/) override { activated = true; }
    void AuthenticateSilently(AuthenticationCallback done) override {
        signedIn = knowsPlayer;
        done(signedIn, "silent");
    }
    void SignOut() override { signedIn = false; }
    void Answer(bool success) {
        signedIn = signedIn || success;
        auto done = pending.front();
        pending.erase(pending.begin());
        done(success, success ? "welcome" : "no");
    }

    std::vector<AuthenticationCallback> pending;
    std::string user = "gamer";
    bool signedIn = false;
    bool knowsPlayer = false;
    bool activated = false;
};

class LoginProvidersTest : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        gdpr = object->AddComponent<GDPRModule>();
        playGames = object->AddComponent<PlayGamesLoginProvider>();
        playGames->LoginProviderBase::Construct(playerLogin, persistence);
        playGames->Construct(gdpr, fake);
        gameCenter = object->AddComponent<GameCenterLoginProvider>();
        gameCenter->LoginProviderBase::Construct(playerLogin, persistence);
        gameCenter->Construct(fake);
    }
    Ref<FakeGames> fake = New<FakeGames>();
    Ref<GDPRModule> gdpr;
    Ref<PlayGamesLoginProvider> playGames;
    Ref<GameCenterLoginProvider> gameCenter;
};

TEST_F(LoginProvidersTest, UserIdsMatchByProvider) {
    struct Case {
        std::optional<std::string> id;
        bool gameCenter, playGames;
    };
    // Nothing stored: Play Games matches only no id at all.
    for (const Case& c : {Case{std::nullopt, false, true}, Case{"", false, false}, Case{"gamer", true, false}})
        EXPECT_EQ(std::pair(gameCenter->IsUserIdSame(c.id), playGames->IsUserIdSame(c.id)),
                  std::pair(c.gameCenter, c.playGames))
            << c.id.value_or("<null>");
    playerLogin->loginData()->AddLoggedProvider(PlayGamesLoginProvider::kProviderId, "gamer");
    EXPECT_TRUE(playGames->IsUserIdSame("gamer"));
    EXPECT_FALSE(playGames->IsUserIdSame("other"));
}

TEST_F(LoginProvidersTest, SignInsStoreTheEntryAndEachCallAsksTheService) {
    std::vector<std::string> heard;
    playGames->SubscribeLogged(&heard, [](const std::string&) { throw std::runtime_error("a listener broke"); });
    playGames->SubscribeLogged(&heard, [&](const std::string& id) { heard.push_back(id); });
    auto first = playGames->LoginAsync();
    auto second = playGames->LoginAsync();
    ASSERT_EQ(fake->pending.size(), 2u) << "overlapping sign-ins are not joined";
    fake->Answer(true);
    fake->Answer(false);
    ASSERT_TRUE(RunUntil([&] { return first.IsDone() && second.IsDone(); }));
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(heard, std::vector<std::string>{"gamer"});
    EXPECT_EQ(CountLines("a listener broke"), 1u);
    EXPECT_EQ(playGames->userId(), "gamer") << "a failed sign-in keeps the entry";
    EXPECT_NE(store->GetString("PlayerLoginData").find("gamer"), std::string::npos) << "saved at once";

    gameCenter->Logout();
    playGames->Logout();
    EXPECT_FALSE(playGames->isLogged());
    EXPECT_FALSE(playGames->userId());
    EXPECT_FALSE(fake->signedIn);
}

TEST_F(LoginProvidersTest, PlayGamesSignsInSilentlyOnlyAfterConsent) {
    fake->knowsPlayer = true;
    auto silent = playGames->SignInSilentlyAfterConsent();
    RunFrames(3);
    EXPECT_FALSE(fake->activated);
    gdpr->GiveConsent(7);
    ASSERT_TRUE(RunUntil([&] { return silent.IsDone(); }));
    EXPECT_TRUE(fake->activated);
    EXPECT_TRUE(playGames->isAuthenticated());
    EXPECT_EQ(playGames->userId(), "gamer");
    auto credential = Await(playGames->GenerateFirebaseCredentialAsync());
    ASSERT_TRUE(credential);
    EXPECT_EQ(credential->providerId, PlayGamesLoginProvider::kProviderId);
    EXPECT_EQ(credential->secret, "code-gamer");
}

TEST_F(LoginProvidersTest, NoCredentialWithoutASignIn) {
    auto credential = playGames->GenerateFirebaseCredentialAsync();
    ASSERT_EQ(fake->pending.size(), 1u);
    fake->Answer(false);
    EXPECT_FALSE(Await(credential));
    EXPECT_EQ(CountLines("GPGS authentication failed. Firebase credentials cannot be generated."), 1u);
}

TEST_F(LoginProvidersTest, TheLoginRecordKeepsEachEnvironment) {
    auto data = playerLogin->loginData();
    EXPECT_FALSE(data->GetLogin()->isAlreadyRegistered());
    data->GetLogin()->token = "secret";
    EXPECT_FALSE(data->GetLogin()->isAlreadyRegistered());
    data->GetLogin()->firebaseAccountId = "account-1";
    EXPECT_TRUE(data->GetLogin()->isAlreadyRegistered());
    persistence->Save(*data);

    data->Init("staging");
    EXPECT_TRUE(data->GetLogin()->token.empty());
    data->AddLoggedProvider("games.test", "a");
    data->AddLoggedProvider("games.test", "b");
    data->RemoveLoggedProvider("absent");
    EXPECT_EQ(data->GetLogin()->loggedProviders, (std::map<std::string, std::string>{{"games.test", "b"}}));
    persistence->Save(*data);

    auto reloaded = object->AddComponent<PlayerLogin>();
    reloaded->Load(*persistence, "test");
    EXPECT_EQ(reloaded->loginData()->GetLogin()->firebaseAccountId, "account-1");
    EXPECT_EQ(reloaded->loginData()->loginInfos.size(), 2u);
}

}  // namespace AccountsTests
