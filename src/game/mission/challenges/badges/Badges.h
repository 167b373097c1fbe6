#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"
#include "game/mission/enemies/DamageInfo.h"

namespace Kelvo {

class ChainKillCounter;

/// A short award the HUD shows when a kill completes its rule.
class Badge : public Engine::Object {
public:
    static void Describe(Engine::Type<Badge>& type) {
        type.Name("Kelvo::Badge")
            .Field("iconSpriteName", &Badge::m_IconSpriteName)
            .Field("displayTextLoc", &Badge::m_DisplayTextLoc)
            .Field("activationCount", &Badge::m_ActivationCount);
    }
    const std::string& iconSpriteName() const { return m_IconSpriteName; }
    const std::string& displayTextLoc() const { return m_DisplayTextLoc; }
    int32_t activationCount() const { return m_ActivationCount; }
    void activationCount(int32_t count) { m_ActivationCount = count; }

    virtual void OnMissionStarted(const Engine::Ref<ChainKillCounter>& counter) = 0;
    virtual void OnMissionEnded() = 0;
    /// Whether the kill acquires the badge.
    virtual bool AcquireCheck(const std::optional<DamageInfo>& kill) = 0;
    virtual void Reset() = 0;

protected:
    std::string m_IconSpriteName;
    std::string m_DisplayTextLoc;
    int32_t m_ActivationCount = 3;
};

/// Several explosive kills by the leader within a short time; once a mission.
class BoomBadge : public Badge {
public:
    static void Describe(Engine::Type<BoomBadge>& type) {
        type.Name("Kelvo::BoomBadge").Base<Badge>().Field("lifetime", &BoomBadge::m_Lifetime);
    }
    void OnMissionStarted(const Engine::Ref<ChainKillCounter>&) override { Reset(); }
    void OnMissionEnded() override {}
    bool AcquireCheck(const std::optional<DamageInfo>& kill) override;
    void Reset() override;
    void lifetime(float seconds) { m_Lifetime = seconds; }

private:
    float m_Lifetime = 2;
    int32_t m_KillIndex = 0;
    bool m_IsAcquired = false;
    std::vector<float> m_KillTimes;
};

/// Every run of headshot kills of the threshold's length within one chain.
class BullseyeBadge : public Badge {
public:
    static void Describe(Engine::Type<BullseyeBadge>& type) { type.Name("Kelvo::BullseyeBadge").Base<Badge>(); }
    void OnMissionStarted(const Engine::Ref<ChainKillCounter>& counter) override;
    void OnMissionEnded() override;
    bool AcquireCheck(const std::optional<DamageInfo>& kill) override;
    void Reset() override;

private:
    Engine::Ref<ChainKillCounter> m_ChainKillCounter;
    int32_t m_AcquirementKillOffset = 0;
};

/// A chain reaching the threshold; once a chain.
class ChainKillBadge : public Badge {
public:
    static void Describe(Engine::Type<ChainKillBadge>& type) { type.Name("Kelvo::ChainKillBadge").Base<Badge>(); }
    void OnMissionStarted(const Engine::Ref<ChainKillCounter>& counter) override;
    void OnMissionEnded() override;
    bool AcquireCheck(const std::optional<DamageInfo>& kill) override;
    void Reset() override {}

private:
    void ChainEnded() { m_IsAcquired = false; }

    Engine::Ref<ChainKillCounter> m_ChainKillCounter;
    bool m_IsAcquired = false;
};

/// The mission's badges: which kills acquire them, in the order the HUD shows them.
class BadgesHolder : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<BadgesHolder>& type) {
        type.Name("Kelvo::BadgesHolder")
            .Base<Engine::DataAsset>()
            .Owned("boomBadge", &BadgesHolder::m_BoomBadge)
            .Owned("bullseyeBadge", &BadgesHolder::m_BullseyeBadge)
            .Owned("chainKillBadges", &BadgesHolder::m_ChainKillBadges);
    }
    void OnMissionStarted(const Engine::Ref<ChainKillCounter>& counter);
    void OnMissionEnded();
    /// Appends every badge the kill acquires: the boom badge, the bullseye badge, then the chain badges.
    void ProcessBadges(const std::optional<DamageInfo>& kill, std::deque<Engine::Ref<Badge>>& queue);
    /// Development aid: a badge to show on demand.
    const Engine::Ref<BullseyeBadge>& GetBadgeForTest() const { return m_BullseyeBadge; }

    Engine::Ref<BoomBadge> m_BoomBadge;
    Engine::Ref<BullseyeBadge> m_BullseyeBadge;
    std::vector<Engine::Ref<ChainKillBadge>> m_ChainKillBadges;

private:
    /// The badges in the order they are asked.
    std::vector<Engine::Ref<Badge>> All() const;

    bool m_MissionIsPlaying = false;
};

}  // namespace Kelvo
