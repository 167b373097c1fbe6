#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRule.h"

namespace Kelvo {
class CrateData;
class CratesManager;
class ExchangeData;
class ExchangeManager;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// Points for each crate of type `paramX` bought, and for each such crate claimed free or for a district's stars.
class EventOpenCrateRule final : public EventRule {
public:
    static void Describe(Engine::Type<EventOpenCrateRule>& type) {
        type.Name("Kelvo::RegularEvents::EventOpenCrateRule").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<CratesManager>> cratesManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "openCrate"; }
    bool hasShortcut() const override { return true; }
    /// The crate of the rule's type; none when the shop has no such crate, and then the shortcut leads nowhere.
    const Engine::Ref<CrateData>& crate() const { return m_Crate; }

protected:
    std::vector<std::string> textArguments() const override;

private:
    void Count(const std::string& crateType, int32_t crates);

    Engine::Ref<CratesManager> m_CratesManager;
    std::string m_CrateId;
    Engine::Ref<CrateData> m_Crate;
};

/// Points for each `paramX` of soft currency that one spin of the wheel won, whole ones only.
class EventRuleLuckyStreak final : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleLuckyStreak>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleLuckyStreak").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<ExchangeManager>> exchangeManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    void Dispose() override;
    std::string GetId() const override { return "luckyStreak"; }
    bool hasShortcut() const override { return true; }
    /// The whole units of a win, truncated toward zero; a required amount of 0 makes none.
    static int64_t Streaks(int32_t softReward, int32_t requiredPoints);

protected:
    std::vector<std::string> textArguments() const override;

private:
    void OnReceivedReward();

    Engine::Ref<ExchangeManager> m_ExchangeManager;
    Engine::Ref<ExchangeData> m_Exchange;
    int32_t m_RequiredPoints = 0;
};

}  // namespace Kelvo::RegularEvents
