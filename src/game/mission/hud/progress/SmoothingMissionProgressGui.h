#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mission/hud/progress/BaseMissionProgressGui.h"
#include "game/mission/runtime/progress/HealthBasedProgressReporter.h"

namespace Kelvo {

/// One bar that blends towards each new value within a second. With smoothing on, a new value becomes the target
/// and the blend restarts; otherwise the bar shows the value at once and the blend starts from it, so that the next
/// frame does not pull the bar back to a stale value.
struct SmoothedFill {
    void Set(Engine::Image* fill, bool smoothing, float value) {
        if (smoothing && !Engine::Mathf::Approximately(value, desired)) {
            desired = value;
            time = 0;
            return;
        }
        if (smoothing) return;
        current = desired = value;
        if (fill) fill->SetFillAmount(value);
    }
    void Step(Engine::Image* fill) {
        time = std::clamp(time + Engine::Time::deltaTime(), 0.0f, 1.0f);
        current += (desired - current) * time;
        if (fill) fill->SetFillAmount(current);
    }

    float current = 0;
    float desired = 0;
    float time = 0;
};

/// The layer of the widgets with one bar that blends towards each new value.
template <class T>
class SmoothingMissionProgressGuiBase : public BaseMissionProgressGuiBase<T> {
public:
    void UpdateProgress(float progress) { m_Fill.Set(m_Progress.get(), m_Smoothing, progress); }
    void Smoothing(bool on) { m_Smoothing = on; }
    float shownProgress() const { return m_Progress ? m_Progress->fillAmount() : m_Fill.current; }

protected:
    void DoUpdate() override {
        BaseMissionProgressGuiBase<T>::DoUpdate();
        if (m_Smoothing) m_Fill.Step(m_Progress.get());
    }

    Engine::Ref<Engine::Image> m_Progress;
    bool m_Smoothing = false;
    SmoothedFill m_Fill;
};

/// The layer of the widgets with a health bar and an armour bar, each blending like the single bar; a health
/// reporter's own colour paints the health bar.
template <class T>
class HealthAndArmorMissionProgressGuiBase : public BaseMissionProgressGuiBase<T> {
public:
    void SetReporter(const Engine::Ref<Engine::Object>& reporter) override {
        BaseMissionProgressGuiBase<T>::SetReporter(reporter);
        m_HpWidth = m_HealthProgress ? m_HealthProgress->rectTransform().size().x : 0;
        m_ArmorWidth = m_ArmorProgress ? m_ArmorProgress->rectTransform().size().x : 0;
        if (auto health = reporter.As<HealthBasedProgressReporter>(); health && m_HealthProgress && this->isActive())
            m_HealthProgress->SetColor(health->progressBarColor());
    }
    void UpdateHealthProgress(float progress) { m_Health.Set(m_HealthProgress.get(), m_Smoothing, progress); }
    void UpdateArmorProgress(float progress) { m_Armor.Set(m_ArmorProgress.get(), m_Smoothing, progress); }
    void Smoothing(bool on) { m_Smoothing = on; }

protected:
    void DoUpdate() override {
        BaseMissionProgressGuiBase<T>::DoUpdate();
        if (!m_Smoothing) return;
        m_Health.Step(m_HealthProgress.get());
        m_Armor.Step(m_ArmorProgress.get());
    }

    Engine::Ref<Engine::Image> m_HealthProgress;
    Engine::Ref<Engine::Image> m_ArmorProgress;
    float m_HpWidth = 0;
    float m_ArmorWidth = 0;
    bool m_Smoothing = false;
    SmoothedFill m_Health;
    SmoothedFill m_Armor;
};

/// The share of a shrinking bar that is left: 1 - min(progress, 1), and a full bar for a negative progress.
inline float RemainingShare(float progress) { return progress < 0 ? 1.0f : 1.0f - std::min(progress, 1.0f); }

}  // namespace Kelvo
