#pragma once
#include "engine/tween/Tween.h"
#include "game/mission/hud/progress/SmoothingMissionProgressGui.h"
#include "game/mission/runtime/progress/KillCountProgressReporter.h"

namespace Engine {
class Text;
}
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// The kills a kill-count mission still needs, over a bar that empties as they are made; the count pops on change.
class KillMissionProgressGui : public SmoothingMissionProgressGuiOf<KillCountProgressReporter> {
public:
    static void Describe(Engine::Type<KillMissionProgressGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        m_Localization = std::move(localization);
    }

    void Initialize() override;
    void BeforeHide() override { StopPop(); }

protected:
    void DoUpdate() override;

private:
    void OnDestroy() override { StopPop(); }
    void WriteKills(int32_t kills);
    void Pop();
    void StopPop();

    Engine::Ref<Engine::Text> m_KillsRemaining;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    int32_t m_Kills = -1;
    Engine::Tween m_ScaleTween;
};

}  // namespace Kelvo
