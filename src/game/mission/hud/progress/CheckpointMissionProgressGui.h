#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "game/mission/hud/progress/BaseMissionProgressGui.h"
#include "game/mission/runtime/progress/PathBasedProgressReporter.h"

namespace Engine {
class Image;
class RawImage;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class CheckpointGuiRecord;

/// The route bar of a mission along a path: a box per checkpoint, evenly spaced, and the hero's marker riding on
/// the bar. While the player holds at a checkpoint that is not cleared, the bar does not run ahead of it.
// TODO(hud): the hero's face in the marker, once mission screens load hero pictures.
class CheckpointMissionProgressGui : public BaseMissionProgressGuiOf<PathBasedProgressReporter> {
public:
    static void Describe(Engine::Type<CheckpointMissionProgressGui>& type);

    void SetReporter(const Engine::Ref<Engine::Object>& reporter) override;
    void Initialize() override;
    void ForceUpdate() override;

    /// Lays out n boxes, at least one, the last at the bar's end; spare boxes stay hidden for later.
    void CreateCheckpoints(int32_t count);
    void SetCheckpoints(int32_t activated, int32_t finished);
    /// The bar at p, held between the last checkpoint reached and the next one.
    void UpdateProgress(float progress);
    float shownProgress() const;
    const std::vector<Engine::Ref<CheckpointGuiRecord>>& boxes() const { return m_Checkpoints; }

protected:
    void DoUpdate() override;

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::RectTransform> m_MyPositionRectTransform;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<CheckpointGuiRecord> m_FirstCheckpoint;
    Engine::AnimationCurve m_ActivationScaleCurve;
    std::vector<Engine::Ref<CheckpointGuiRecord>> m_Checkpoints;
    int32_t m_FinishedCheckpoints = 0;
    int32_t m_ActivatedCheckpoints = 0;
    int32_t m_CheckpointCount = 0;
    bool m_ForceUpdatePathProgress = false;
    float m_Width = 0;
};

}  // namespace Kelvo
