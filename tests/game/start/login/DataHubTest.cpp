/*
 * Starts the whole program against a scripted game server and checks what the player manager does
 * with its replies and its notifications. Noting managers join it after the sign-in and write
 * their names into one shared list, which makes the order of feeding visible. Other tests read the
 * requests that the server recorded, or compare the notifications with times worked out here.
 */
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/StartUpFixture.h"
#include "game/start/server/missions/MissionResults.h"

namespace StartUpTests {

/// A data manager that notes its name when it is fed, and what it was fed.
class NotingManager : public Engine::Object, public Kelvo::IKelvoDataManager {
public:
    static void Describe(Engine::Type<NotingManager>& type) { type.Name("StartUpTests::NotingManager"); }
    // The list belongs to the fixture and is shared by all the noting managers, so it shows the
    // order between them; it must outlive their last feeding.
    NotingManager(std::string name, std::vector<std::string>* fed) : m_Name(std::move(name)), m_Fed(fed) {}
    void ProcessPlayerData(Ref<Kelvo::GetKelvoDataResult> result) override {
        // The name is noted before the throw, so a failing manager still appears in the list.
        m_Fed->push_back(m_Name);
        last = result;
        if (fails) throw std::runtime_error(m_Name + " does not read the reply");
    }
    Ref<Kelvo::GetKelvoDataResult> last;
    bool fails = false;

private:
    std::string m_Name;
    std::vector<std::string>* m_Fed;
};

class DataHubTest : public StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        // A fatal failure inside StartSignedIn only leaves that function; this wrapper also ends
        // SetUp, before playerManager() is used. The managers are added after the sign-in, so its
        // player data never reaches `fed`.
        ASSERT_NO_FATAL_FAILURE(StartSignedIn());
        for (const auto& [name, order] :
             std::vector<std::pair<std::string, int32_t>>{{"A", 100}, {"B", 0}, {"C", 101}, {"D", 100}}) {
            managers.push_back(Engine::New<NotingManager>(name, &fed));
            playerManager()->AddDataObject(managers.back(), order);
        }
    }
    std::vector<std::string> fed;
    std::vector<Ref<NotingManager>> managers;
};

TEST_F(DataHubTest, AFullReplyFeedsByOrderAndAMissionEndByRegistration) {
    auto loaded = playerManager()->GetPlayerDataAsync(-1);
    ASSERT_TRUE(RunUntil([&] { return loaded.IsDone(); }));
    EXPECT_TRUE(loaded.Result());
    // Ascending order gives B (0), A and D (100), C (101). A and D tie and keep the order in which
    // they were registered.
    EXPECT_EQ(fed, (std::vector<std::string>{"B", "A", "D", "C"}));

    fed.clear();
    managers[1]->fails = true;
    auto ended = Engine::New<Kelvo::Results::EndGameResult>();
    ended->timeData = Engine::New<Kelvo::ServerTimeData>();
    ended->timeData->timestamp = 1700086400;
    // The end of a mission brings no full player data, so the managers get a result with most
    // sections empty. They must cope with null sections on this path.
    playerManager()->UpdatePlayerData(ended);
    EXPECT_EQ(fed, (std::vector<std::string>{"A", "B", "C", "D"})) << "a failing manager stops nobody";
    const auto& partial = managers[0]->last->playerData;
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->playerId, "100001");
    EXPECT_TRUE(partial->time && !partial->player && !partial->wallet) << "only the id, the terms and the time";
    EXPECT_EQ(managers[0]->last->nextArenaTimestamp, -1);
    // TearDown fails the test on any error line that isn't listed here, and B's exception is
    // logged.
    allowed = {"B does not read the reply"};
}

TEST_F(DataHubTest, OfflineCurrencyGoesAlongOnlyWhenThereIsSome) {
    for (int32_t amount : {-1, 0, 25}) {
        auto loaded = playerManager()->GetPlayerDataAsync(amount);
        ASSERT_TRUE(RunUntil([&] { return loaded.IsDone(); }));
    }
    // The server's thread appends to `seen` under this mutex. It is taken only after the loads are
    // done, because a lock held during RunUntil would keep the server from answering.
    std::lock_guard lock(mutex);
    std::vector<std::string> posted;
    for (const Seen& request : seen)
        if (request.endpoint == "getplayerdata") posted.push_back(request.Field("offlineSoftCurrency"));
    // Four requests for three loads: the first is the sign-in's own. Of the amounts -1, 0 and 25
    // only the last is posted.
    EXPECT_EQ(posted, (std::vector<std::string>{"<absent>", "<absent>", "<absent>", "25"}));
}

TEST_F(DataHubTest, TheNotificationsAnnounceTheServersMidnightAndCallALapsedPlayerBack) {
    auto notifications = Engine::GameObject::Find("Notifications")->GetComponent<Kelvo::NotificationManager>();
    const auto first = notifications->CollectNotifications();
    // Every registered source gives its own: the player manager five, and the energy, which is below ten here, the
    // moment it will be full.
    const auto fullEnergy = std::count_if(first.begin(), first.end(), [](const auto& notification) {
        return notification->type == Kelvo::NotificationType::FullEnergy;
    });
    EXPECT_EQ(fullEnergy, 1);
    // The energy's notification is taken off the total, and the indexing of `first` below relies
    // on the player manager's five coming before it.
    ASSERT_EQ(first.size() - static_cast<size_t>(fullEnergy), 5u) << "the player manager's own";
    const auto now = Engine::DateTime::FromSeconds(static_cast<double>(std::time(nullptr)));
    // The announcement comes a minute after the server's midnight, not on it.
    const double tillMidnight = playerManager()->serverTime()->timeTillMidnight() + 60.0;
    struct Expected {
        Kelvo::NotificationType type;
        double secondsAhead;
        std::string headline;
        bool important;
    };
    const std::vector<Expected> expected = {
        {Kelvo::NotificationType::LocalMidnight, tillMidnight, "A new day has begun", false},
        {Kelvo::NotificationType::LapsedPlayer, 3 * 86400.0, "The city needs you", true},
        {Kelvo::NotificationType::LapsedPlayer, 7 * 86400.0, "Your squad is waiting", true},
        {Kelvo::NotificationType::LapsedPlayer, 14 * 86400.0, "The streets are falling", true},
        {Kelvo::NotificationType::LapsedPlayer, 30 * 86400.0, "Commander, come back", true},
    };
    // This list comes from the player manager alone, so its size needs no correction for the
    // energy.
    const auto second = playerManager()->GetNotificationRequests();
    ASSERT_EQ(second.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].headline);
        EXPECT_EQ(first[i]->type, expected[i].type);
        EXPECT_EQ(first[i]->headline, expected[i].headline);
        EXPECT_FALSE(first[i]->message.empty() || first[i]->message.starts_with("ID_"));
        EXPECT_EQ(first[i]->important, expected[i].important);
        EXPECT_TRUE(!first[i]->screenToOpen && first[i]->extraData.empty());
        // On the device's own clock, which the local offset moves away from the universal one.
        std::tm local{};
        const std::time_t raw = std::time(nullptr);
        localtime_r(&raw, &local);
        // tm_gmtoff is the local offset in seconds east of UTC. At two hours east the three-day
        // call is expected 259200 + 7200 = 266400 s after `now`. The 2 s of tolerance cover the
        // time that passes between the collection and these clock readings.
        EXPECT_NEAR(first[i]->displayTime.SecondsSince(now), expected[i].secondsAhead + local.tm_gmtoff, 2.0);
        EXPECT_EQ(second[i]->headline, first[i]->headline) << "each enumeration builds the same ones";
        // References compare by object, so equal headlines with unequal references mean new
        // notifications for every request.
        EXPECT_NE(second[i], first[i]);
    }
}

}  // namespace StartUpTests
