#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/alliances/PlayerTitansDataRaw.h"
#include "game/model/records/alliances/TitansDataRaw.h"
#include "game/start/updates/BackgroundUpdatableData.h"

namespace Engine {
class Container;
}

namespace Kelvo::Alliances {

class TitanData;
class TitansManager;

/// The alliance's titans, one per rarity in rarity order, from the alliance's titans record and the player's own
/// record of each. The titans are made on the first load and reused by position, so that what listens to a titan
/// outlives the reloads.
class TitansData : public Tarnwick::Core::DataAccessObject<TitansData, PlayerTitansDataRaw>,
                   public IBackgroundUpdatableData {
public:
    static void Describe(Engine::Type<TitansData>& type) { type.Name("Kelvo::Alliances::TitansData"); }
    void Construct(Engine::Ref<Engine::Container> container) { m_DiContainer = std::move(container); }
    void SetManager(Engine::Weak<TitansManager> manager) { m_Manager = std::move(manager); }

    void LoadAllianceData(Engine::Ref<TitansDataRaw> allianceTitansData) {
        m_AllianceTitansData = std::move(allianceTitansData);
    }
    /// The first titan of that rarity; none when there is none.
    Engine::Ref<TitanData> GetTitan(int32_t rarity) const;
    /// The rarity of the first titan whose alliance level is exactly `allianceLevel`; -1 for none.
    int32_t GetUnlockRarityForLevel(int32_t allianceLevel) const;
    /// While a titan's fight time is over and the server has not finished it, fresh alliance data is asked for.
    bool shouldGetNewData() const override;
    const std::vector<Engine::Ref<TitanData>>& titans() const { return m_Titans; }

protected:
    void OnLoaded() override;

private:
    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Weak<TitansManager> m_Manager;
    Engine::Ref<TitansDataRaw> m_AllianceTitansData;
    std::vector<Engine::Ref<TitanData>> m_Titans;
};

}  // namespace Kelvo::Alliances
