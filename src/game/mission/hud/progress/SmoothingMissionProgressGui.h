#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/mission/hud/progress/BaseMissionProgressGui.h"

namespace Engine {
class Image;
}

namespace Kelvo {

/// The layer of the widgets with one bar that blends towards each new value within a second.
template <class T>
class SmoothingMissionProgressGuiOf : public BaseMissionProgressGuiOf<T> {
public:
    /// Smoothing on: the value becomes the target and the blend restarts. Off: the bar shows the value at once and
    /// the blend starts from it, so that the next frame does not pull the bar back to a stale value.
    void UpdateProgress(float progress) {
        if (m_Smoothing && std::abs(progress - m_DesiredProgress) > 1e-6f) {
            m_DesiredProgress = progress;
            m_TimeProgress = 0;
            return;
        }
        if (m_Smoothing) return;
        m_ProgressCurrent = m_DesiredProgress = progress;
        if (m_Progress) m_Progress->SetFillAmount(progress);
    }
    void Smoothing(bool on) { m_Smoothing = on; }
    float shownProgress() const { return m_Progress ? m_Progress->fillAmount() : m_ProgressCurrent; }

protected:
    void DoUpdate() override {
        BaseMissionProgressGuiOf<T>::DoUpdate();
        if (!m_Smoothing) return;
        m_TimeProgress = std::min(1.0f, std::max(0.0f, m_TimeProgress + Engine::Time::deltaTime()));
        m_ProgressCurrent += (m_DesiredProgress - m_ProgressCurrent) * m_TimeProgress;
        if (m_Progress) m_Progress->SetFillAmount(m_ProgressCurrent);
    }

    Engine::Ref<Engine::Image> m_Progress;
    bool m_Smoothing = false;
    float m_ProgressCurrent = 0;
    float m_DesiredProgress = 0;
    float m_TimeProgress = 0;
};

/// The share of a shrinking bar that is left: 1 - min(progress, 1), and a full bar for a negative progress.
inline float RemainingShare(float progress) { return progress < 0 ? 1.0f : 1.0f - std::min(progress, 1.0f); }

}  // namespace Kelvo
