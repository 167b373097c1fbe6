#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRule.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
template <class T>
class CommandAdded;
}

namespace Kelvo {
class HeroSkillPointsData;
class HeroSkillPointsManager;
class NanobotManager;
class NanobotsData;
class UseNanoBotCommand;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// Points for each nanobot of kind `paramX` used on a hero, and for each one gained.
class EventRuleNanobots final : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleNanobots>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleNanobots").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<NanobotManager>> nanobotManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    void Dispose() override;
    std::string GetId() const override { return "nanoBot"; }

protected:
    std::vector<std::string> textArguments() const override;

private:
    void OnUsed(const Engine::Ref<Tarnwick::Core::CommandAdded<UseNanoBotCommand>>& added);
    void OnAdded(const std::string& nanobotId, int32_t count);

    Engine::Ref<NanobotManager> m_NanobotManager;
    /// The data whose additions the rule follows, taken at `Initialize`.
    Engine::Ref<NanobotsData> m_Nanobots;
    Nanobot m_NanobotId = Nanobot::Id1;
    std::string m_NanobotStringId;
};

/// Points for each spending of skill points, however many it took.
class EventRuleSkillPoints final : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleSkillPoints>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleSkillPoints").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<HeroSkillPointsManager>> skillPointsManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    void Dispose() override;
    std::string GetId() const override { return "skillPoints"; }

private:
    void OnSpent();

    Engine::Ref<HeroSkillPointsManager> m_HeroSkillPointsManager;
    Engine::Ref<HeroSkillPointsData> m_SkillPoints;
};

}  // namespace Kelvo::RegularEvents
