#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class ArenaWaveCheckPointRecordGui;
class ArenaWaveRecordGui;

/// The bar of an arena run's waves on the end screens, one stretch of five waves between two checkpoints at a
/// time: it fills with the waves reached, ticks the waves between and checks a passed checkpoint; a run that
/// passed more checkpoints slides the bar out and the next stretch in.
class ArenaEndWaveProgressGui : public Engine::Component {
public:
    static constexpr int32_t kStretch = 5;

    static void Describe(Engine::Type<ArenaEndWaveProgressGui>& type);
    const Engine::Ref<Engine::RectTransform>& rectTransform() const { return m_RectTransform; }

    /// The empty stretch that starts at `startWave`.
    void Initialize(int32_t startWave);
    /// Plays the run from the stretch last shown up to `endWave` after `delay` seconds, `dur` seconds a time
    /// unit; gives when the whole animation is estimated to end, in seconds from now.
    float Animate(int32_t endWave, float dur, float delay);
    void SetEndState(int32_t reachedWave);
    /// Puts the bar at `x` in its parent's layout.
    void SetX(float x);
    void StopTweenAnimations();

    /// The estimate `Animate` gives, for a run from `leftWave` to `endWave`.
    static float AnimationLength(int32_t leftWave, int32_t endWave, float dur, float delay);

private:
    void OnDestroy() override { StopTweenAnimations(); }
    void AnimateWave(int32_t start, int32_t end, float dur);
    void Fill(int32_t start, int32_t end, int32_t segmentEnd, float fill, float dur);
    void ShowFill(float fill);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_ProgressBar;
    Engine::Ref<ArenaWaveCheckPointRecordGui> m_LeftCheckpoint;
    Engine::Ref<ArenaWaveCheckPointRecordGui> m_RightCheckpoint;
    std::vector<Engine::Ref<ArenaWaveRecordGui>> m_WavePoints;
    std::vector<Engine::Tween> m_TweenList;
    int32_t m_CurrentLeftWave = 0;
};

}  // namespace Kelvo
