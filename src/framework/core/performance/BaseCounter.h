#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Tarnwick::Core {

/// The screen corner an overlay shows a counter's text in.
enum class FPSAnchor { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
void Describe(Engine::EnumType<FPSAnchor>& type);

/// A diagnostics counter: it measures on its own schedule and keeps a rich-text description of its values
/// ready for an overlay, flagging when the text changed.
class BaseCounter : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseCounter>& type) {
        type.Name("Tarnwick::Core::BaseCounter").Base<Engine::Component>().Field("alignment", &BaseCounter::alignment);
    }

    /// Makes the text buffer and the colour prefixes.
    void Initialize();
    /// Resets the values; an active counter starts again from its initial text.
    void SetActive(bool active);
    /// The text; it counts as taken.
    const std::string& getUpdatedText() {
        m_ShouldUpdate = false;
        return m_Text;
    }
    bool shouldUpdate() const { return m_ShouldUpdate; }
    bool counterEnabled() const { return m_CounterEnabled; }
    /// The measuring routine; the base has none.
    virtual Engine::Task<> UpdateCounterAsync() { return Engine::CompletedTask(); }

    FPSAnchor alignment = FPSAnchor::TopLeft;

protected:
    virtual void CacheCurrentColor() {}
    virtual void ResetValues() {}
    virtual void InitialText() { UpdateValue(true); }
    virtual void UpdateValue(bool /*force*/) {}
    virtual void CreateText() {}

    /// "<color=#RRGGBB><b>", upper-case hexadecimal digits.
    static std::string ColorPrefix(const Engine::Color& color);
    static Engine::Color FromHex(uint32_t rgb);

    std::string m_Text;
    bool m_CounterEnabled = false;
    bool m_ShouldUpdate = false;
};

}  // namespace Tarnwick::Core
