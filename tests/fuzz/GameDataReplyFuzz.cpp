// The whole reply of a player-data request as the client reads it: the player's records with the definitions of
// the timed modes (the arena, the holiday arena, versus, the power fight), the alliance, the inbox, the offers,
// the sales and the event cycles. Reading never throws or crashes, and a reply that reads writes back to one that
// reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "engine/scene/GameObject.h"
#include "framework/server/actions/ServerAction.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/records/alliances/AlliancePowerFightDefinitionDataRaw.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/records/competition/HolidayArenaDefinitionDataRaw.h"
#include "game/model/records/competition/PlayerVsPlayerDefinitionDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/InboxDataRaw.h"
#include "game/model/records/store/OfferDataRaw.h"
#include "game/model/records/store/SaleDataRaw.h"
#include "game/start/data/GetKelvoDataResult.h"

namespace {

class ReadReply : public Tarnwick::Core::ServerActionOf<Kelvo::GetKelvoDataResult> {
public:
    std::string id() const override { return "getplayerdata"; }
    void OnSuccess() override {}
};

Tarnwick::Core::ServerModule& Module() {
    static Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Server");
    static Engine::Ref<Tarnwick::Core::ServerModule> module = object->AddComponent<Tarnwick::Core::ServerModule>();
    return *module;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto action = Engine::New<ReadReply>();
    action->OnResponse(std::string(reinterpret_cast<const char*>(data), size), Module());
    const Engine::Ref<Kelvo::GetKelvoDataResult>& reply = action->serverResult();
    if (!reply) return 0;
    const Engine::Json written = Engine::JsonSerializer::Write(*reply);
    auto again = Engine::JsonSerializer::Read<Engine::Ref<Kelvo::GetKelvoDataResult>>(written);
    if (Engine::JsonSerializer::Write(*again) != written) std::abort();
    return 0;
}
