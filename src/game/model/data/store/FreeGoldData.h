#pragma once
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/FreeGoldDataRaw.h"

namespace Kelvo {

class ServerTime;

/// The data model of the player's record: the last free gold claim and how many were made on its server day. A
/// claim of an earlier day counts as none today.
class FreeGoldData : public Tarnwick::Core::DataAccessObject<FreeGoldData, FreeGoldDataRaw> {
public:
    static void Describe(Engine::Type<FreeGoldData>& type) { type.Name("Kelvo::FreeGoldData"); }

    void SetClock(Engine::Ref<ServerTime> clock) { m_Clock = std::move(clock); }

    int64_t claimedTimeStamp() const { return raw().claimedTs; }
    Engine::DateTime claimedTime() const;
    bool isOldClaimTime() const;
    int32_t claimedTodayCount() const { return isOldClaimTime() ? 0 : raw().claimedTodayCount; }
    void Claim();

private:
    Engine::Ref<ServerTime> m_Clock;
};

}  // namespace Kelvo
