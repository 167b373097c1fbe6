/*
 * Declares a dialog that draws everything in Initialize and is then kept current by the cache's
 * update event, the manager's loading flag and a per-frame countdown.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class AlliancePowerFightRankRewardRecordGui;
class WaitingGui;

namespace Alliances {
class AlliancePowerFightCache;
class AlliancePowerFightManager;
class PowerFightRank;
}  // namespace Alliances

/// The ranks of the alliance's power-fight group with their rewards, the rank the alliance holds now marked, and
/// how long the fight still runs.
class AlliancePowerFightRewardsDialog : public AllianceActivityDialog {
public:
    static void Describe(Engine::Type<AlliancePowerFightRewardsDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightCache>> cache);

    // Rewrites the subtitle when the displayed step changes, or regardless of that when forced;
    // negative times count as zero.
    void UpdateTime(int32_t remainingSeconds, bool forced);

protected:
    void Initialize() override;
    void Update() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;

private:
    void OnDataUpdated(const std::string& groupId);
    void ReadCurrentRank();
    void ClearRows();

    Engine::Ref<Engine::Text> m_Subtitle;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<WaitingGui> m_Waiting;
    Engine::Ref<Engine::RectTransform> m_Grid;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    Engine::Ref<Alliances::AlliancePowerFightCache> m_Cache;
    // The ranks as they were at the last full draw, in the order of the rows; a cache update does
    // not reread them.
    std::vector<Engine::Ref<Alliances::PowerFightRank>> m_Data;
    // Null while there is no current group.
    Engine::Ref<Alliances::PowerFightRank> m_Current;
    // Borrowed from m_Pool, and handed back by ClearRows.
    std::vector<Engine::Ref<AlliancePowerFightRankRewardRecordGui>> m_Rows;
    Engine::Disposable m_LoadingSubscription;
    // The last step count drawn, not seconds; -1 matches no clamped time, so the first draw goes
    // through.
    int32_t m_Time = -1;
    // The loading state last drawn, not necessarily the manager's present one.
    bool m_IsLoading = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
