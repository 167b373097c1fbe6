// A player-data reply from the server, read as the client reads every reply: the envelope and the player's
// records. Reading never throws or crashes; a reply that reads writes back to records that read the same, and a
// reply without a section leaves that section's model with the record it held.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "engine/scene/GameObject.h"
#include "framework/server/actions/ServerAction.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/core/DatabasePlayerData.h"

namespace {

/// The envelope with the player's records, as the player-data request receives it.
class PlayerDataReply : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<PlayerDataReply>& type) {
        type.Name("PlayerDataReply")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("playerData", &PlayerDataReply::playerData);
    }
    Engine::Ref<Kelvo::DatabasePlayerData> playerData;
};

class ReadReply : public Tarnwick::Core::ServerActionOf<PlayerDataReply> {
public:
    std::string id() const override { return "getplayerdata"; }
    void OnSuccess() override {}
};

Tarnwick::Core::ServerModule& Module() {
    static Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Server");
    static Engine::Ref<Tarnwick::Core::ServerModule> module = object->AddComponent<Tarnwick::Core::ServerModule>();
    return *module;
}

Kelvo::WalletData& Wallet() {
    static Engine::Ref<Kelvo::WalletData> wallet = [] {
        auto made = Engine::New<Kelvo::WalletData>();
        made->Load(Engine::New<Kelvo::WalletDataRaw>());
        return made;
    }();
    return *wallet;
}

void CheckRoundTrip(const Kelvo::DatabasePlayerData& data) {
    const Engine::Json written = Engine::JsonSerializer::Write(data);
    auto again = Engine::JsonSerializer::Read<Engine::Ref<Kelvo::DatabasePlayerData>>(written);
    if (Engine::JsonSerializer::Write(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto action = Engine::New<ReadReply>();
    action->OnResponse(std::string(reinterpret_cast<const char*>(data), size), Module());
    const Engine::Ref<PlayerDataReply>& reply = action->serverResult();
    if (!reply || !reply->playerData) return 0;
    CheckRoundTrip(*reply->playerData);

    const Kelvo::WalletDataRaw* held = &Wallet().raw();
    Wallet().Load(reply->playerData->wallet);
    if (!reply->playerData->wallet && &Wallet().raw() != held) std::abort();
    return 0;
}
