/*
 * Holds a counted objective's state and exposes it through IObjectiveData, so that code written
 * against the interface can read the target, move the count and set the claimed flag without
 * knowing the concrete record. ObjectiveDataRaw builds on it through Base and adds only its own
 * "id" key.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/progression/IObjectiveData.h"

namespace Kelvo {

/// The members of a counted objective under their short keys, shared by the records that are one: an
/// operation's objective and an alliance task.
class CountedObjectiveRaw : public Engine::Object, public IObjectiveData {
public:
    static void Describe(Engine::Type<CountedObjectiveRaw>& type) {
        type.Name("Kelvo::CountedObjectiveRaw")
            .Interface<IObjectiveData>()
            .IgnoreCase()
            .Field("x", &CountedObjectiveRaw::m_X)
            .Field("y", &CountedObjectiveRaw::m_Y)
            .Field("c", &CountedObjectiveRaw::m_Claimed)
            .Field("val", &CountedObjectiveRaw::m_Current)
            .Field("r", &CountedObjectiveRaw::m_Rewards);
    }

    int32_t targetX() const override { return m_X; }
    const std::string& targetY() const override { return m_Y; }
    bool claimed() const override { return m_Claimed; }
    void SetClaimed(bool value) override { m_Claimed = value; }
    int32_t current() const override { return m_Current; }
    // Stores the count as given, without comparing it with the target, and leaves the claimed flag
    // alone.
    void SetCurrent(int32_t value) override { m_Current = value; }
    // Gives a reference into this record, not a copy, so it must not outlive the record.
    const std::vector<Engine::Ref<DatabaseReward>>& rewards() const override { return m_Rewards; }

private:
    int32_t m_X = 0;
    std::string m_Y;
    bool m_Claimed = false;
    int32_t m_Current = 0;
    std::vector<Engine::Ref<DatabaseReward>> m_Rewards;
};

}  // namespace Kelvo
