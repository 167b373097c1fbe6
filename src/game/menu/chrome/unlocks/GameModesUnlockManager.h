#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/model/tables/client/GameModesUnlockConfig.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
class PersistenceModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManager;
class CampaignMission;
template <class TMission>
class NewCampaignMissionOpenedEventOf;
using NewCampaignMissionOpenedEvent = NewCampaignMissionOpenedEventOf<CampaignMission>;

/// The one place that says which campaign mission opens each side mode and whether it is still locked. The lock
/// is worked out afresh on every read from the table and the campaign's progress; only the notices the player was
/// given are stored, on the device. It also carries what the mode dialogs are opened with.
class GameModesUnlockManager : public Tarnwick::Core::GameManager {
public:
    using GameMode = GameModesGui::GameMode;
    using Ids = GameModesUnlockConfig::Ids;

    /// A mode's place in the order the campaign opens the modes.
    struct SortingGameMode {
        SortingGameMode(GameMode mode, int32_t world, int32_t district, int32_t mission)
            : gameMode(mode),
              worldNumber(world),
              districtNumber(district),
              missionNumber(mission),
              sorting(world * 1000 + district * 100 + mission) {}
        GameMode gameMode;
        int32_t worldNumber, districtNumber, missionNumber;
        /// Assumes fewer than 10 districts a world and 100 missions a district.
        int32_t sorting;
    };

    static void Describe(Engine::Type<GameModesUnlockManager>& type) {
        type.Name("Kelvo::GameModesUnlockManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The campaign mission of a row; none when no mission has its id or the campaign is not built yet.
    Engine::Ref<CampaignMission> GetLockMission(Ids row) const;
    /// The id of the campaign mission a row names; -1 without the table or the row.
    int32_t GetLockMissionId(Ids row) const;
    /// Locked while the row's mission is missing or has no normal star.
    bool IsLocked(Ids row) const;

    Engine::Ref<CampaignMission> dailyOpsLockMission() const {
        return GetLockMission(Ids::DailyOpsUnlockCampaignMission);
    }
    Engine::Ref<CampaignMission> raidLockMission() const { return GetLockMission(Ids::RaidsUnlockCampaignMission); }
    Engine::Ref<CampaignMission> darkZoneLockMission() const {
        return GetLockMission(Ids::DarkZoneUnlockCampaignMission);
    }
    Engine::Ref<CampaignMission> autoPlayLockMission() const {
        return GetLockMission(Ids::AutoPlayEnabledCampaignMission);
    }
    Engine::Ref<CampaignMission> hardModeLockMission() const {
        return GetLockMission(Ids::HardModeUnlockCampaignMission);
    }
    Engine::Ref<CampaignMission> eventsLockMission() const {
        return GetLockMission(Ids::EventModeUnlockCampaignMission);
    }
    Engine::Ref<CampaignMission> arenaLockMission() const {
        return GetLockMission(Ids::ArenaModeUnlockCampaignMission);
    }
    Engine::Ref<CampaignMission> allianceLockMission() const {
        return GetLockMission(Ids::AllianceUnlockCampaignMission);
    }
    Engine::Ref<CampaignMission> multiplayerLockMission() const {
        return GetLockMission(Ids::VersusUnlockCampaignMission);
    }

    bool isDailyOpsLocked() const { return IsLocked(Ids::DailyOpsUnlockCampaignMission); }
    bool isRaidsLocked() const { return IsLocked(Ids::RaidsUnlockCampaignMission); }
    bool isDarkZoneLocked() const { return IsLocked(Ids::DarkZoneUnlockCampaignMission); }
    bool isAutoPlayLocked() const { return IsLocked(Ids::AutoPlayEnabledCampaignMission); }
    bool isHardModeLocked() const { return IsLocked(Ids::HardModeUnlockCampaignMission); }
    bool isEventsLocked() const { return IsLocked(Ids::EventModeUnlockCampaignMission); }
    bool isArenaModeLocked() const { return IsLocked(Ids::ArenaModeUnlockCampaignMission); }
    bool isAllianceLocked() const { return IsLocked(Ids::AllianceUnlockCampaignMission); }
    bool isMultiplayerLocked() const { return IsLocked(Ids::VersusUnlockCampaignMission); }

    /// The row that opens a mode; none for the modes no mission opens.
    static std::optional<Ids> RowOf(GameMode mode);
    /// Whether the mode's lock is the one `forMission` opens; if so, `titleId` gets the map's label for it.
    bool SetMissionRecordUnlockTitle(std::string& titleId, const Engine::Ref<CampaignMission>& forMission) const;
    /// Whether the mode is the next the campaign will open, so that its hint stands out.
    bool IsNextUnlock(GameMode mode) const;
    /// Records and announces the modes that a mission finished for the first time (on either difficulty) opens.
    void UnlockModesOf(const Engine::Ref<CampaignMission>& finishedMission);
    /// Rebuilds the order of the modes by their lock missions; the campaign calls it when its missions are built.
    void BuildUnlockOrder();
    const std::vector<SortingGameMode>& unlockOrder() const { return m_UnlockOrder; }

    const Engine::Ref<GameModesUnlockData>& data() const { return m_Data; }
    /// A mission finished for the first time opened this mode (again after a hard first win).
    Engine::Event<GameMode> ModeUnlocked;

    // What the mode dialogs are opened with; the caller sets them first.
    GameMode requestedGameMode = GameMode::Undefined;
    bool overrideLocalizations = false;
    std::string titleLocId;
    std::string descriptionLocId;
    std::string completeDescriptionLocId;
    int32_t bottomButtonMissionId = -1;
    GameMode unlockedMode = GameMode::Undefined;
    Engine::Ref<CampaignMission> overrideMission() const;

private:
    void ReadTable();
    void OnNewCampaignMissionOpened(const Engine::Ref<NewCampaignMissionOpenedEvent>& event);

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<GameModesUnlockConfig> m_Config;
    Engine::Ref<GameModesUnlockData> m_Data;
    std::vector<SortingGameMode> m_UnlockOrder;
};

}  // namespace Kelvo
