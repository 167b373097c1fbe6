/*
 * Describes up to two event cycles, each with its id, seen flags and store slots. The outer record
 * refers to the cycles by fixed role, primary or secondary, rather than by id, so the id has to be
 * read from the cycle itself.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo {

/// One event cycle's store and seen flags, for the cycle of `cycleId`.
class EventCycleDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<EventCycleDataRaw>& type) {
        // The key "shown" fills storeShown, not cycleShown, which has a key of its own; the two
        // flags are easy to mix up when editing this list.
        type.Name("Kelvo::EventCycleDataRaw")
            .IgnoreCase()
            .Field("id", &EventCycleDataRaw::cycleId)
            .Field("cycleShown", &EventCycleDataRaw::cycleShown)
            .Field("shown", &EventCycleDataRaw::storeShown)
            .Field("slots", &EventCycleDataRaw::slots);
    }

    std::string cycleId;
    bool cycleShown = false;
    bool storeShown = false;
    std::vector<Engine::Ref<EventCycleStoreItemRaw>> slots;
};

/// The primary and secondary event cycles.
class EventCyclesDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<EventCyclesDataRaw>& type) {
        type.Name("Kelvo::EventCyclesDataRaw")
            .IgnoreCase()
            .Field("primaryCycleData", &EventCyclesDataRaw::primaryCycleData)
            .Field("secondaryCycleData", &EventCyclesDataRaw::secondaryCycleData);
    }

    // Both cycles are held through references rather than by value, so check that one is set
    // before reading its members.
    Engine::Ref<EventCycleDataRaw> primaryCycleData;
    Engine::Ref<EventCycleDataRaw> secondaryCycleData;
};

}  // namespace Kelvo
