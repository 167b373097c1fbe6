#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/modes/campaign/CampaignMissionBase.h"

namespace Kelvo {

class CampaignManagerOffline;

/// A mission of the offline campaign: Normal only, with its stars and lock read from the device's own progress
/// record and a single bucks reward, drawn once per campaign build, for each win.
class CampaignMissionOffline : public CampaignMissionBase {
public:
    static void Describe(Engine::Type<CampaignMissionOffline>& type) {
        type.Name("Kelvo::CampaignMissionOffline").Base<CampaignMissionBase>();
    }
    /// The campaign that made it, whose record and order it reads.
    void SetCampaignManager(const Engine::Ref<CampaignManagerOffline>& manager) { m_Manager = manager; }
    void Initialize() override;

    int32_t normalStars() const override;
    int32_t hardStars() const override { return 0; }
    int32_t resetsPurchased() const override { return 0; }
    int32_t remainingHardCampaigns() const override;
    int32_t GetChallengeComplete(int32_t challengeIndex, bool isHard) const override;
    using CampaignMissionBase::lockedHard;
    using CampaignMissionBase::lockedNormal;
    bool lockedHard() const override { return true; }
    /// Locked while the mission one id before it is there and has no star; the first is never locked.
    bool lockedNormal() const override;

    Engine::Ref<CampaignMissionOffline> previousOfflineMission() const;
    Engine::Ref<CampaignMissionOffline> nextOfflineMission() const;

    /// The mission's own content is on the device.
    bool isDownloaded = false;

private:
    const MissionManagerData* record() const;

    Engine::Weak<CampaignManagerOffline> m_Manager;
};

/// A district of the offline campaign.
class CampaignDistrictOffline : public CampaignDistrictBaseOf<CampaignMissionOffline> {
public:
    static void Describe(Engine::Type<CampaignDistrictOffline>& type) {
        type.Name("Kelvo::CampaignDistrictOffline").Base<CampaignDistrictBase>();
    }
    using CampaignDistrictBaseOf::CampaignDistrictBaseOf;
};

/// A world of the offline campaign.
class CampaignWorldOffline : public CampaignWorldBaseOf<CampaignDistrictOffline> {
public:
    static void Describe(Engine::Type<CampaignWorldOffline>& type) { type.Name("Kelvo::CampaignWorldOffline"); }
    using CampaignWorldBaseOf::CampaignWorldBaseOf;
};

}  // namespace Kelvo
