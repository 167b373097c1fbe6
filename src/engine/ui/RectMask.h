#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Clips everything under it to its rectangle, shrunk by a padding (left, bottom, right, top; negative grows
/// it), for drawing and for pointers alike. Clipping is by the rectangle's screen bounds, so it does not break
/// batches.
class RectMask : public Component {
public:
    static void Describe(Type<RectMask>& type) {
        type.Name("Engine::RectMask").Base<Component>().Field("padding", &RectMask::m_Padding);
    }

    const Vector4& padding() const { return m_Padding; }
    void SetPadding(const Vector4& padding) { m_Padding = padding; }
    /// The clip in screen pixels as (xMin, yMin, xMax, yMax).
    Vector4 ScreenClip() const;

private:
    // Its rectangle exists before any walk over the object's components reads the clip.
    void Awake() override;

    Vector4 m_Padding{0};
};

}  // namespace Engine
