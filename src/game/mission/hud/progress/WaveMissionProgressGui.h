#pragma once
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/mission/hud/progress/SmoothingMissionProgressGui.h"
#include "game/mission/runtime/progress/ArenaProgressReporter.h"

namespace Kelvo {

/// One wave's icon on the arena's progress bar, with the pulsing border of the running wave.
class WaveGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<WaveGuiRecord>& type);

    void Initialize(bool isActive, bool isFinished);
    void StopTween();
    bool isCheckpoint() const { return m_IsCheckpoint; }

private:
    void OnDestroy() override { StopTween(); }

    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Image> m_Border;
    bool m_IsCheckpoint = false;
    Engine::Tween m_BorderTween;
};

/// The arena's group of five waves: the checkpoint that opened it, its waves and the checkpoint that closes it,
/// over a bar that fills as they pass. Into the next group the bar fills, the panel slides out, the next group is
/// laid out and the panel slides back.
class WaveMissionProgressGui : public SmoothingMissionProgressGuiBase<ArenaProgressReporter> {
public:
    static void Describe(Engine::Type<WaveMissionProgressGui>& type);

    void SetReporter(const Engine::Ref<Engine::Object>& reporter) override;
    void Initialize() override;
    void BeforeHide() override;
    Engine::Task<> Finish() override { return AnimateCheckpointReached(false); }

protected:
    void DoUpdate() override;

private:
    void SetWaves(bool instant);
    void SetIcon(size_t index, int32_t wave);
    Engine::Task<> AnimateCheckpointReached(bool initializeNextWave);
    Engine::Task<> MoveGui(Engine::Ref<Engine::RectTransform> rectTransform, float positionY);

    std::vector<Engine::Ref<WaveGuiRecord>> m_Waves;
    int32_t m_PreviousLeftCheckpoint = -1;
    int32_t m_CurrentWaveNumber = -1;
    int32_t m_ActiveWaveNumber = -1;
};

}  // namespace Kelvo
