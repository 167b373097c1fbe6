#include <string>
#include <vector>

#include "game/model/data/core/PlayerData.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/StartUpFixture.h"
#include "game/start/server/missions/MissionResults.h"

namespace StartUpTests {

/// A data manager that notes its name when it is fed, and what it was fed.
class NotingManager : public Engine::Object, public Kelvo::IKelvoDataManager {
public:
    static void Describe(Engine::Type<NotingManager>& type) { type.Name("StartUpTests::NotingManager"); }
    NotingManager(std::string name, std::vector<std::string>* fed) : m_Name(std::move(name)), m_Fed(fed) {}
    void ProcessPlayerData(Ref<Kelvo::GetKelvoDataResult> result) override {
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
    EXPECT_EQ(fed, (std::vector<std::string>{"B", "A", "D", "C"}));

    fed.clear();
    managers[1]->fails = true;
    auto ended = Engine::New<Kelvo::Results::EndGameResult>();
    ended->timeData = Engine::New<Kelvo::ServerTimeData>();
    ended->timeData->timestamp = 1700086400;
    playerManager()->UpdatePlayerData(ended);
    EXPECT_EQ(fed, (std::vector<std::string>{"A", "B", "C", "D"})) << "a failing manager stops nobody";
    const auto& partial = managers[0]->last->playerData;
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->playerId, "100001");
    EXPECT_TRUE(partial->time && !partial->player && !partial->wallet) << "only the id, the terms and the time";
    EXPECT_EQ(managers[0]->last->nextArenaTimestamp, -1);
    allowed = {"B does not read the reply"};
}

TEST_F(DataHubTest, OfflineCurrencyGoesAlongOnlyWhenThereIsSome) {
    for (int32_t amount : {-1, 0, 25}) {
        auto loaded = playerManager()->GetPlayerDataAsync(amount);
        ASSERT_TRUE(RunUntil([&] { return loaded.IsDone(); }));
    }
    std::lock_guard lock(mutex);
    std::vector<std::string> posted;
    for (const Seen& request : seen)
        if (request.endpoint == "getplayerdata") posted.push_back(request.Field("offlineSoftCurrency"));
    EXPECT_EQ(posted, (std::vector<std::string>{"<absent>", "<absent>", "<absent>", "25"}));
}

}  // namespace StartUpTests
