#pragma once
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// A countdown's step popping in the middle of the HUD: the text fades in and back out along its alpha curve while
/// it grows from a hundredth of its size along its scale curve, and a number ticks with its sound.
class CountdownPop {
public:
    static constexpr float kSeconds = 0.9f;

    /// `ignoreTimeScale` keeps the pop moving while the game stands still.
    void Pop(Engine::Text& text, const std::string& shown, const Engine::AnimationCurve& alpha,
             const Engine::AnimationCurve& scale, bool ignoreTimeScale);
    /// The tick, unless it is playing already.
    static void Tick(Tarnwick::Core::SoundsManager* sounds, const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound);
    /// Stops the pop and hides its text.
    void Stop(Engine::Text* text);

private:
    void KillTweens();

    std::vector<Engine::Tween> m_Tweens;
};

}  // namespace Kelvo
