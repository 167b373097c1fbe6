#pragma once
#include "engine/tween/Tween.h"
#include "game/mission/hud/progress/BaseMissionProgressGui.h"
#include "game/mission/runtime/progress/MonstrosityTitanBossHealthReporter.h"
#include "game/mission/runtime/progress/TitanBossHealthReporter.h"

namespace Engine {
class Image;
}

namespace Kelvo {

class TitanBossHealthGui;

/// A titan's fight, shown by its health display. The monstrosity has a widget of its own, so this one refuses it.
class TitanBossHealthMissionProgressGui : public BaseMissionProgressGuiBase<TitanBossHealthReporter> {
public:
    static void Describe(Engine::Type<TitanBossHealthMissionProgressGui>& type);
    void Initialize() override;

protected:
    bool Accepts(const Engine::Ref<Engine::Object>& reporter) const override;
    void DoUpdate() override;

private:
    Engine::Ref<TitanBossHealthGui> m_TitanBossHealthGui;
};

/// The monstrosity's fight: its health display and a rage bar that fills with the damage it takes and turns red
/// while it is enraged.
class MonstrosityBossMissionProgressGui : public BaseMissionProgressGuiBase<MonstrosityTitanBossHealthReporter> {
public:
    static void Describe(Engine::Type<MonstrosityBossMissionProgressGui>& type);
    void Initialize() override;

protected:
    void DoUpdate() override;

private:
    void OnDestroy() override;
    void InitializeRage(float rage, bool isEnraged);
    void UpdateRage();
    void StartRage();
    void EndRage();
    void StopRageTweens();
    void ShowRage(float value);

    Engine::Ref<TitanBossHealthGui> m_TitanBossHealthGui;
    /// The rage bar, filled from the left.
    Engine::Ref<Engine::Image> m_RageProgressFill;
    Engine::Ref<Engine::Image> m_RageFlash;
    float m_ShownRageProgress = 0;
    bool m_IsEnraged = false;
    Engine::Tween m_ProgressMoveTween;
    std::vector<Engine::Tween> m_RageTweenList;
};

}  // namespace Kelvo
