#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo::PVP {

/// A ready-made bot name in use, and how many more name requests it stays locked.
class PlayerVsBotNameLock : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerVsBotNameLock>& type) {
        type.Name("Kelvo::PVP::PlayerVsBotNamesRawData::NameLock")
            .Field("name", &PlayerVsBotNameLock::name)
            .Field("roundsToExpire", &PlayerVsBotNameLock::roundsToExpire);
    }
    std::string name;
    int32_t roundsToExpire = 0;
};

/// The bot names kept on the device: the ready-made names locked for a few more bots.
class PlayerVsBotNamesRawData : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerVsBotNamesRawData>& type) {
        type.Name("Kelvo::PVP::PlayerVsBotNamesRawData")
            .Field("blacklistedNames", &PlayerVsBotNamesRawData::blacklistedNames);
    }
    std::vector<Engine::Ref<PlayerVsBotNameLock>> blacklistedNames;
};

}  // namespace Kelvo::PVP
