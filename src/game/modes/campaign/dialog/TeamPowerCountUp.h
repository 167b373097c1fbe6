#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

namespace Kelvo {

/// A team's power in a mode screen's text. When a boosted hero of the team has just flashed, it first shows the
/// power without the element bonus and counts up to the whole once the flash has played; otherwise the whole at once.
class TeamPowerCountUp {
public:
    static constexpr float kDuration = 1.0f;

    /// Kills a count still running, then shows `power` and `bonus`; the count lives as long as `owner`.
    void Show(Engine::Object* owner, Engine::Ref<Engine::Text> text, int32_t power, int32_t bonus, bool counted,
              float delay);
    void Stop();
    /// The number the text shows now.
    int32_t shown() const { return m_Value; }

private:
    void Write(const Engine::Ref<Engine::Text>& text, int32_t value);

    Engine::Tween m_Tween;
    int32_t m_Value = 0;
};

}  // namespace Kelvo
