#pragma once
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Core {

/// The settings of an on-screen overlay of the counters' texts: offset from its corner, font size and
/// whether it draws above everything.
class GuiFpsDisplay : public Engine::Component {
public:
    static void Describe(Engine::Type<GuiFpsDisplay>& type) {
        type.Name("Tarnwick::Core::GuiFpsDisplay")
            .Base<Engine::Component>()
            .Field("m_PixelOffset", &GuiFpsDisplay::m_PixelOffset)
            .Field("m_FontSize", &GuiFpsDisplay::m_FontSize)
            .Field("m_AlwaysOnTop", &GuiFpsDisplay::m_AlwaysOnTop);
    }

    Engine::Vector2 pixelOffset() const { return m_PixelOffset; }
    int fontSize() const { return m_FontSize; }
    bool alwaysOnTop() const { return m_AlwaysOnTop; }

private:
    Engine::Vector2 m_PixelOffset{0, 0};
    int m_FontSize = 20;
    bool m_AlwaysOnTop = false;
};

}  // namespace Tarnwick::Core
