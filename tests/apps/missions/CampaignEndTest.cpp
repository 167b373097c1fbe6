/*
 * Wins a campaign mission against an in-process game server and checks that its rewards reach the
 * wallet and the cards once, whether the player collects them or the reply's data already holds
 * them. What the client sends goes to the scripted loopback server, whose handler adds the session
 * token and passes the form on to the local server. Player data reaches the wallet and the cards
 * through one feed, which a reload calls directly. A test reloads first to have a balance to
 * compare with, then wins, then collects.
 */
#include <chrono>
#include <thread>

#include "engine/data/JsonSerializer.h"
#include "engine/net/HttpClient.h"
#include "framework/core/scenes/Scene.h"
#include "framework/server/ServerFixture.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/start/data/IKelvoDataManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/missions/EndGameActions.h"
#include "game/start/server/missions/MissionStartActions.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"
#include "local/server/players/PlayerClock.h"

namespace CampaignEndTests {
using namespace ServerTests;
using namespace Kelvo;

/// Feeds the player data of every reply to the wallet and the cards, as their managers do in the game.
class HoldingsFeed : public Engine::Object, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<HoldingsFeed>& type) {
        type.Name("CampaignEndTests::HoldingsFeed").Interface<IKelvoDataManager>();
    }
    HoldingsFeed(Ref<Wallet> wallet, Ref<CardInventory> cards)
        : m_Wallet(std::move(wallet)), m_Cards(std::move(cards)) {}
    void ProcessPlayerData(Ref<GetKelvoDataResult> result) override {
        m_Wallet->ProcessPlayerData(result->playerData);
        // The wallet is handed the player data even when it is null; the cards are read through
        // it, so they need the check.
        if (result->playerData) m_Cards->data()->Load(result->playerData->cards);
    }

private:
    // Both are the objects the fixture holds too, so data loaded here shows in the balances the
    // tests read.
    Ref<Wallet> m_Wallet;
    Ref<CardInventory> m_Cards;
};

KELVO_REGISTER(HoldingsFeed);

/// The client's server module speaking to the local game server through the scripted loopback server, which
/// counts what the client sends and adds the session token the player manager would add.
class CampaignEndTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        Kelvo::Local::GameServerSettings settings;
        // The sign-in token below is issued with this same key, which ties it to this server's
        // settings.
        settings.identityKey = "campaign end key";
        local = std::make_unique<Kelvo::Local::GameServer>(settings);
        ASSERT_TRUE(local->Start());
        Engine::HttpFields signIn = {
            {"password", "tenmokul"},
            {"firebaseToken", Kelvo::Local::IdentityToken::Issue(settings.identityKey, "ann")}};
        // The sign-in goes out through Forward, because the script below needs the token before it
        // can answer anything for the client.
        token = Engine::Json::Parse(Forward("registerorlogin", signIn)).Find("token")->AsString();
        Script([this](const TestHttpServer::Request& request) {
            // Keeps what follows the last slash: a path ending in /endgame gives endgame. Without
            // a slash, npos + 1 wraps to 0 and the whole path is kept.
            const std::string endpoint = request.path.substr(request.path.rfind('/') + 1);
            Engine::HttpFields form = Form(request);
            form.emplace_back("token", token);
            // The status is 200 whatever the local server answered, as Forward hands back the body
            // alone.
            return TestHttpServer::Reply{200, Forward(endpoint, form)};
        });

        wallet = object->AddComponent<Wallet>();
        cards = object->AddComponent<CardInventory>();
        rewardParsing = object->AddComponent<GameRewardParsing>();
        // Claims must change the same wallet and cards that the feed loads, or the balances before
        // and after a reload could not be compared.
        rewardParsing->Construct(wallet, cards, object->AddComponent<EnergyManager>());
        playerManager = object->AddComponent<PlayerManager>();
        // The scene only keeps its managers here; it never starts them.
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        playerManager->GameManager::Construct(sceneObject->AddComponent<Tarnwick::Core::Scene>(),
                                              core->eventAggregator());
        feed = Engine::New<HoldingsFeed>(wallet, cards);
        playerManager->AddDataObject(feed, 0);
    }
    void TearDown() override {
        sceneObject->SetActive(true);
        Engine::DestroyImmediate(*sceneObject);
        // The script's handler reads the local server's address, so no client request may be
        // handled from here on.
        local.reset();
        ServerTest::TearDown();
    }
    /// A form posted straight to the local server; its reply's body.
    std::string Forward(const std::string& endpoint, const Engine::HttpFields& form) {
        Engine::HttpClient client;
        // Being optional, it tells a reply with an empty body, which ends the wait, from no reply
        // yet.
        std::optional<std::string> body;
        client.Send(Engine::HttpRequest::PostForm(local->address() + "/0-1-0/" + endpoint, form),
                    [&](const Engine::HttpResponse& response) { body = response.body; });
        // The client is polled about every millisecond for at most ten seconds, measured on the
        // steady clock, which a change of the system time does not move.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             !body && std::chrono::steady_clock::now() < until;) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A time-out gives an empty string, just as a reply without a body does.
        return body.value_or("");
    }
    /// Loads the player data into the wallet and the cards, as a start-up or a reload does.
    void Reload() {
        // This request goes past the scripted server, so a reload does not raise the counts that
        // Sent gives.
        auto result =
            Engine::JsonSerializer::FromText<Ref<GetKelvoDataResult>>(Forward("getplayerdata", {{"token", token}}));
        feed->ProcessPlayerData(result);
    }
    /// Starts and wins the first campaign mission; gives the rewards as the end screen gets them.
    std::vector<Ref<GameReward>> WinMission(int64_t secondsPlayed) {
        auto energy = New<EnergyData>();
        auto started = Send(New<CreateGameAction>(energy, "1", false, false).As<ServerAction>());
        // The wait looks at the last task, so it has to follow its own Send and finish before the
        // next one.
        EXPECT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
        EXPECT_TRUE(started->isSuccess());
        // Moves the server's clock instead of waiting: 120 makes the mission last two minutes, and
        // a whole day carries its end past midnight whatever the time at its start.
        local->AddSeconds(secondsPlayed);

        // The action shares this list and fills it, so it is read only once the action is done.
        // The copy returned holds the same reward objects, claimed state included.
        auto rewards = std::make_shared<std::vector<Ref<GameReward>>>();
        EndGameAction::Outcome outcome;
        outcome.wasGameWon = true;
        outcome.heroId = "Gray";
        // The mission started above as the text "1" is ended here as the number 1.
        CampaignMission mission(1, false);
        auto ended =
            Send(New<EndGameAction>(playerManager, rewardParsing, rewards, outcome, mission).As<ServerAction>());
        EXPECT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
        EXPECT_TRUE(ended->isSuccess());
        return *rewards;
    }
    /// What the end screen does when the player collects: it claims what is not claimed yet.
    static void Collect(const std::vector<Ref<GameReward>>& rewards) {
        // Passing over claimed rewards is what lets the midnight test collect without changing the
        // balance.
        for (const Ref<GameReward>& reward : rewards)
            if (!reward->claimed()) reward->ClaimRewardLocally();
    }
    // Counts claimed and unclaimed rewards alike, so the sum is the same before and after
    // collecting. Without a reward of the type it is 0.
    static int32_t Sum(const std::vector<Ref<GameReward>>& rewards, RewardType type) {
        int32_t sum = 0;
        for (const Ref<GameReward>& reward : rewards)
            if (reward->databaseReward().type == type) sum += reward->amount();
        return sum;
    }
    size_t Sent(const std::string& endpoint) const {
        size_t count = 0;
        // The slash belongs to the match, so an endpoint whose longer name merely ends in the same
        // letters is not counted.
        for (const auto& request : server->received()) count += request.path.ends_with("/" + endpoint);
        return count;
    }

    Ref<Engine::GameObject> sceneObject;
    std::unique_ptr<Kelvo::Local::GameServer> local;
    std::string token;
    Ref<Wallet> wallet;
    Ref<CardInventory> cards;
    Ref<GameRewardParsing> rewardParsing;
    Ref<PlayerManager> playerManager;
    Ref<HoldingsFeed> feed;
};

TEST_F(CampaignEndTest, AWonMissionsRewardsAreCountedOnceBeforeAndAfterAReload) {
    Reload();
    const int32_t soft = wallet->data()->raw().soft;
    const auto rewards = WinMission(120);
    EXPECT_EQ(Sent("endgame"), 1u);
    // A win without soft currency would let the balance checks below pass without proving
    // anything, so the test stops here.
    ASSERT_GT(Sum(rewards, RewardType::Soft), 0);
    // Here the reply has left the rewards for the player to collect; the midnight test expects the
    // opposite.
    for (const auto& reward : rewards) EXPECT_FALSE(reward->claimed());
    Collect(rewards);
    const int32_t shown = wallet->data()->raw().soft;
    const int32_t nolanCards = cards->data()->GetCardAmount("card_Nolan");
    EXPECT_EQ(shown, soft + Sum(rewards, RewardType::Soft));
    // The reload puts the server's figures in place of those the client added up. With 100 at
    // first and a reward of 50, both must say 150; 100 would mean the server missed the reward,
    // 200 that it counted it twice.
    Reload();
    EXPECT_EQ(wallet->data()->raw().soft, shown);
    EXPECT_EQ(cards->data()->GetCardAmount("card_Nolan"), nolanCards);
}

TEST_F(CampaignEndTest, WhenMidnightPassesDuringTheMissionTheFreshDataAlreadyHoldsTheRewards) {
    Reload();
    const int32_t soft = wallet->data()->raw().soft;
    const auto rewards = WinMission(Kelvo::Local::PlayerClock::kDay);
    EXPECT_EQ(Sent("endgame"), 1u);
    ASSERT_GT(Sum(rewards, RewardType::Soft), 0);
    // The reply's data was applied with the rewards in it; collecting them grants nothing more.
    EXPECT_EQ(wallet->data()->raw().soft, soft + Sum(rewards, RewardType::Soft));
    // Checked before Collect, which would otherwise claim the rewards itself and hide that the
    // reply had not marked them.
    for (const auto& reward : rewards) EXPECT_TRUE(reward->claimed());
    Collect(rewards);
    const int32_t shown = wallet->data()->raw().soft;
    EXPECT_EQ(shown, soft + Sum(rewards, RewardType::Soft));
    Reload();
    EXPECT_EQ(wallet->data()->raw().soft, shown);
}

}  // namespace CampaignEndTests
