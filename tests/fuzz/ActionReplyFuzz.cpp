// The replies of the game's requests besides the player data, as the client reads them: purchases, offers and
// deals, crates, store and calendar claims, the alien gift, the exchange, operations, the dark zone's and the raids'
// refreshes, missions' starts and raids' ends, titan intel, the inbox and the leaderboards of every mode. The first
// byte of the input picks the kind of reply, the rest is its text. Reading never throws or crashes, and a reply
// that reads writes back to one that reads the same.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "engine/scene/GameObject.h"
#include "framework/server/actions/ServerAction.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/records/core/ListOfRewardsDatabaseResult.h"
#include "game/modes/titans/requests/TitanRequests.h"
#include "game/start/server/claims/ClaimActions.h"
#include "game/start/server/claims/MysteriousCalendarActions.h"
#include "game/start/server/commands/objectives/ClaimOperationAction.h"
#include "game/start/server/crates/CrateActions.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/server/inbox/InboxActions.h"
#include "game/start/server/leaderboards/LeaderboardActions.h"
#include "game/start/server/missions/MissionResults.h"
#include "game/start/server/purchases/AlienGiftActions.h"
#include "game/start/server/purchases/CurrencyPurchaseActions.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace {

using namespace Kelvo;

template <class Result>
class ReadReply : public Tarnwick::Core::ServerActionOf<Result> {
public:
    std::string id() const override { return "reply"; }
    void OnSuccess() override {}
};

Tarnwick::Core::ServerModule& Module() {
    static Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Server");
    static Engine::Ref<Tarnwick::Core::ServerModule> module = object->AddComponent<Tarnwick::Core::ServerModule>();
    return *module;
}

template <class Result>
void ReadAndWriteBack(const std::string& text) {
    auto action = Engine::New<ReadReply<Result>>();
    action->OnResponse(text, Module());
    const Engine::Ref<Result>& reply = action->serverResult();
    if (!reply) return;
    const Engine::Json written = Engine::JsonSerializer::Write(*reply);
    auto again = Engine::JsonSerializer::Read<Engine::Ref<Result>>(written);
    if (Engine::JsonSerializer::Write(*again) != written) std::abort();
}

using Reader = void (*)(const std::string&);

constexpr std::array<Reader, 24> kReaders{
    &ReadAndWriteBack<ListOfRewardsDatabaseResult>,
    &ReadAndWriteBack<CrateRewardsDatabaseResult>,
    &ReadAndWriteBack<BuyGoldDatabaseResult>,
    &ReadAndWriteBack<BuyDailyGoldDatabaseResult>,
    &ReadAndWriteBack<ExchangeGoldResult>,
    &ReadAndWriteBack<PurchaseNameChangeResult>,
    &ReadAndWriteBack<OpenAlienGiftResult>,
    &ReadAndWriteBack<ClaimOperationResult>,
    &ReadAndWriteBack<ClaimCalendarRewardResult>,
    &ReadAndWriteBack<ListOfCalendarRewardsDatabaseResult>,
    &ReadAndWriteBack<RefreshDarkZoneResult>,
    &ReadAndWriteBack<RefreshRaidsResult>,
    &ReadAndWriteBack<Results::CreateGameResult>,
    &ReadAndWriteBack<Results::FinishRaidResult>,
    &ReadAndWriteBack<Alliances::SubmitIntelResult>,
    &ReadAndWriteBack<GetHolidayArenaDataResult>,
    &ReadAndWriteBack<GetAllMessagesResult>,
    &ReadAndWriteBack<GetHolidayArenaMessageActionResult>,
    &ReadAndWriteBack<GetArenaLeaderboardActionResult>,
    &ReadAndWriteBack<GetHolidayArenaLeaderboardActionResult>,
    &ReadAndWriteBack<GetEventLeaderboardActionResult>,
    &ReadAndWriteBack<GetMultiplayerLeaderboardActionResult>,
    &ReadAndWriteBack<GetAllianceEventLeaderboardActionResult>,
    &ReadAndWriteBack<GetPowerFightLeaderboardResult>,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Reader read = kReaders[data[0] % kReaders.size()];
    read(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
