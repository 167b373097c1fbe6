#pragma once
#include "engine/tween/Tween.h"
#include "game/mission/hud/progress/SmoothingMissionProgressGui.h"
#include "game/mission/runtime/progress/BubbleBossProgressReporter.h"
#include "game/mission/runtime/progress/KillCountProgressReporter.h"

namespace Engine {
class Text;
}
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// The kills still needed, over a bar that empties as they are made; the count pops on change, after a delay that
/// the scene may set.
template <class T>
class KillsLeftMissionProgressGuiOf : public SmoothingMissionProgressGuiBase<T> {
public:
    void Initialize() override;
    void BeforeHide() override { StopPop(); }

protected:
    void DoUpdate() override;

    Engine::Ref<Engine::Text> m_KillsRemaining;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    float m_TextAnimationDelay = 0;

private:
    void OnDestroy() override { StopPop(); }
    void WriteKills(int32_t kills);
    void Pop();
    void StopPop();

    int32_t m_Kills = -1;
    Engine::Tween m_ScaleTween;
};

/// The kills a kill-count mission still needs.
class KillMissionProgressGui : public KillsLeftMissionProgressGuiOf<KillCountProgressReporter> {
public:
    static void Describe(Engine::Type<KillMissionProgressGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        m_Localization = std::move(localization);
    }
};

/// The kills that still stand between the player and a protected boss's bubble.
class BubbleBossMissionProgressGui : public KillsLeftMissionProgressGuiOf<BubbleBossProgressReporter> {
public:
    static void Describe(Engine::Type<BubbleBossMissionProgressGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        m_Localization = std::move(localization);
    }
};

}  // namespace Kelvo
