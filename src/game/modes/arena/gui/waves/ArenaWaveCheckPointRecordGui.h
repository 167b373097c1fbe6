#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

/// A checkpoint at one end of the arena's end bar: its wave number until it is passed, then a check mark.
class ArenaWaveCheckPointRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaWaveCheckPointRecordGui>& type);
    void Initialize(int32_t number);
    /// The number fades out and the check fades and shrinks in over `dur` seconds, after `delay`.
    void AnimateFinish(float dur, float delay);
    void SetFinished();
    void StopTweenAnimations();

private:
    void OnDestroy() override { StopTweenAnimations(); }
    void SetBackground(const char* sprite);

    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Check;
    Engine::Ref<Engine::Text> m_Number;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
