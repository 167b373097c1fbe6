#pragma once
#include "game/mission/hud/progress/SmoothingMissionProgressGui.h"
#include "game/mission/runtime/progress/HealthBasedProgressReporter.h"

namespace Engine {
class Text;
}
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// A boss fight's progress: the boss's name and how to beat it over its health and armour bars, which empty as it
/// is worn down.
class BossMissionProgressGui : public HealthAndArmorMissionProgressGuiOf<HealthBasedProgressReporter> {
public:
    static void Describe(Engine::Type<BossMissionProgressGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void Initialize() override;
    const Engine::Ref<Engine::Text>& ruleText() const { return m_Rule; }

protected:
    void DoUpdate() override;

private:
    std::string Localize(const std::string& id) const;

    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Rule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
