#pragma once
#include "game/mission/hud/progress/BaseMissionProgressGui.h"
#include "game/mission/runtime/progress/ArenaBossProgressReporter.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// An arena boss's fight: the time until it escapes, how many times it has come back, the damage dealt to it of its
/// whole health, over a bar that empties as it is worn down.
class ArenaBossMissionProgressGui : public BaseMissionProgressGuiBase<ArenaBossProgressReporter> {
public:
    static void Describe(Engine::Type<ArenaBossMissionProgressGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void Initialize() override;

protected:
    void DoUpdate() override;

private:
    void WriteTime(bool forced);
    void WriteDamage(bool forced);
    void UpdateBar();

    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Text> m_BossMultiplierText;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Text> m_DamageText;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    int64_t m_Damage = -1;
    int64_t m_MaxDamage = -1;
    int32_t m_ShownTime = -1;
};

}  // namespace Kelvo
