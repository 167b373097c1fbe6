#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/liveops/operations/OperationServices.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "game/start/updates/BackgroundUpdatableData.h"

namespace Kelvo {

class OperationPack;

/// The data model of the player's record: the operation packs by pack id, built anew from each record. A pack
/// whose sheets are missing is left out; one that is not running keeps its place but counts nothing.
class OperationPacksData : public Tarnwick::Core::DataAccessObject<OperationPacksData, OperationPacksDataRaw>,
                           public IStateChangeData {
public:
    static void Describe(Engine::Type<OperationPacksData>& type) { type.Name("Kelvo::OperationPacksData"); }
    void SetServices(OperationServices services) { m_Services = std::move(services); }

    /// The running packs: unfinished first, then those with an end by their end, then the others by their row.
    std::vector<Engine::Ref<OperationPack>> GetOperations() const;
    Engine::Ref<OperationPack> GetOperationPack(const std::string& packId) const;
    /// Stops the operations of every pack that is not running now.
    void UnhookNotActiveOperations();
    /// The seconds until the first running timed pack ends; -1 when none will.
    int32_t timeTillStateChange() const override;
    const Engine::OrderedMap<std::string, Engine::Ref<OperationPack>>& operationPacks() const { return m_Packs; }
    /// Stops every pack's operation and lets the packs go.
    void DisposePacks();

protected:
    void OnLoaded() override;

private:
    OperationServices m_Services;
    Engine::OrderedMap<std::string, Engine::Ref<OperationPack>> m_Packs;
};

}  // namespace Kelvo
