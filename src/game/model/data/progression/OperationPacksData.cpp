/*
 * Builds the operation packs from the player's record and lists those that are running. A load
 * releases the old packs, keeps the new ones whose configs are complete and disposes those that
 * are not active. Disposed packs stay in the map, so GetOperationPack still finds them while
 * GetOperations leaves them out.
 */
#include "game/model/data/progression/OperationPacksData.h"

#include <algorithm>
#include <limits>

#include "engine/core/StableSort.h"

#include "game/liveops/operations/Operation.h"
#include "game/liveops/operations/OperationPack.h"

namespace Kelvo {

KELVO_REGISTER(OperationPacksData);

namespace {

bool ComesBefore(const Engine::Ref<OperationPack>& a, const Engine::Ref<OperationPack>& b) {
    // Unfinished packs come first, then timed ones by the nearest end, then untimed ones by config
    // index. An unfinished pack without an end thus stands before a completed one that ends soon.
    if (a->isCompleted() != b->isCompleted()) return !a->isCompleted();
    const bool aTimed = a->endTimeStamp() > 0;
    const bool bTimed = b->endTimeStamp() > 0;
    if (aTimed && bTimed) return a->endTimeStamp() < b->endTimeStamp();
    if (!aTimed && !bTimed) return a->configIndex() < b->configIndex();
    return aTimed;
}

}  // namespace

void OperationPacksData::OnLoaded() {
    DataAccessObject::OnLoaded();
    DisposePacks();
    for (const auto& [id, raw] : rawData().operationPacks) {
        if (!raw) continue;
        auto pack = Engine::New<OperationPack>(raw, m_Services);
        // hasAllConfigs is asked only after Build; a pack that fails it is released and not
        // stored.
        pack->Build();
        if (pack->hasAllConfigs())
            m_Packs[raw->packId] = pack;
        else
            pack->Release();
    }
    UnhookNotActiveOperations();
}

void OperationPacksData::DisposePacks() {
    for (const auto& [id, pack] : m_Packs) pack->Release();
    m_Packs = {};
}

std::vector<Engine::Ref<OperationPack>> OperationPacksData::GetOperations() const {
    std::vector<Engine::Ref<OperationPack>> running;
    for (const auto& [id, pack] : m_Packs)
        if (pack->isOperationActive()) running.push_back(pack);
    // Packs with the same end time compare as equal, and the stable sort keeps them in the map's
    // order.
    Engine::StableSort(running.begin(), running.end(), ComesBefore);
    return running;
}

Engine::Ref<OperationPack> OperationPacksData::GetOperationPack(const std::string& packId) const {
    const auto found = m_Packs.find(packId);
    return found == m_Packs.end() ? nullptr : found->second;
}

void OperationPacksData::UnhookNotActiveOperations() {
    for (const auto& [id, pack] : m_Packs)
        if (!pack->isOperationActive()) pack->Dispose();
}

int32_t OperationPacksData::timeTillStateChange() const {
    int64_t soonest = std::numeric_limits<int64_t>::max();
    for (const auto& [id, pack] : m_Packs) {
        // Packs without an end never change state by time and are skipped, as are those already
        // past it.
        if (pack->endTimeStamp() < 1) continue;
        const int64_t left = pack->remainingSeconds();
        if (left > 0) soonest = std::min(soonest, left);
    }
    // The untouched maximum means that no pack has time left, reported as -1. Otherwise the value
    // is capped before it is narrowed to 32 bits.
    if (soonest == std::numeric_limits<int64_t>::max()) return -1;
    return static_cast<int32_t>(std::min<int64_t>(soonest, std::numeric_limits<int32_t>::max()));
}

}  // namespace Kelvo
