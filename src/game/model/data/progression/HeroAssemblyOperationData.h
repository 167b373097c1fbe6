#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/HeroAssemblyOperationDataRaw.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class EventAggregator;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ElementGauge;
class GameReward;
class GameRewardParsing;
class Hero;
class HeroAssemblyOperationManager;
class HeroManager;
class ServerTime;

/// What the hero-assembly operation needs of the game.
struct HeroAssemblyServices {
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations;
    Engine::Ref<GameRewardParsing> parsing;
    Engine::Ref<HeroManager> heroManager;
    Engine::Ref<ServerTime> serverTime;
    Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator;
    Engine::Weak<HeroAssemblyOperationManager> manager;
};

/// The data model of the player's record: the hero assembly operation, one gauge a element in the order of its
/// table, the gold of a full gauge and the grand reward of a chosen hero's cards.
class HeroAssemblyOperationData
    : public Tarnwick::Core::DataAccessObject<HeroAssemblyOperationData, HeroAssemblyOperationDataRaw> {
public:
    enum class State : int32_t { InProgress = 0, Completed = 1, Claimed = 2 };

    static void Describe(Engine::Type<HeroAssemblyOperationData>& type) {
        type.Name("Kelvo::HeroAssemblyOperationData");
    }
    void SetServices(HeroAssemblyServices services) { m_Services = std::move(services); }

    bool isActive() const;
    bool hasTime() const { return raw().endTime > 0; }
    /// Whole seconds to the end, truncated; negative after it.
    int64_t remainingSeconds() const;
    State currentState() const;
    bool hasNotification() const;
    bool wasSeen() const { return raw().wasSeen; }
    bool isGrandRewardClaimed() const { return raw().grandRewardClaimed; }
    /// The gauges in the order of the table; an element it does not name is not shown.
    const std::vector<Engine::Ref<ElementGauge>>& guiSortedElementGauges() const { return m_SortedGauges; }
    std::vector<Engine::Ref<Hero>> heroes() const;
    const Engine::Ref<ElementGauge>& claimedGauge() const { return m_ClaimedGauge; }
    const Engine::Ref<GameReward>& gaugeCompleteReward() const { return m_GaugeCompleteReward; }
    int32_t goldRewardAmount() const;

    /// Marks the gauge claimed and gives its gold as a reward of its own.
    Engine::Ref<GameReward> ClaimGaugeRewardLocally(ElementGauge& gauge);
    Engine::Ref<GameReward> ClaimGrandRewardLocally(const Engine::Ref<ElementGauge>& gauge);
    void SetSeen() { rawData().wasSeen = true; }
    void DisposeGauges();
    void Dispose() override;

protected:
    void OnLoaded() override;

private:
    void ParseData();
    bool hasDefinitions() const { return !raw().elementDefinitions.empty(); }

    HeroAssemblyServices m_Services;
    std::map<ElementType, Engine::Ref<ElementGauge>> m_ElementGaugeInfo;
    std::vector<Engine::Ref<ElementGauge>> m_SortedGauges;
    Engine::Ref<ElementGauge> m_ClaimedGauge;
    Engine::Ref<GameReward> m_GaugeCompleteReward;
};

}  // namespace Kelvo
