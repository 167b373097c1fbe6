#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasItems.h"

namespace Engine {

/// Cuts everything under it to the shape of the image on its object: where the sprite is transparent, nothing
/// below shows (a hero's portrait cut to a badge). The sprite is taken whole over the image's rectangle. Pointers
/// are clipped to the rectangle only. With `showMaskGraphic` off the image cuts without being drawn itself, and
/// takes no pointers. An image without a sprite cuts to its rectangle. Of masks inside masks, the nearest cuts
/// and the others clip to their rectangles.
class Mask : public Component {
public:
    static void Describe(Type<Mask>& type) {
        type.Name("Engine::Mask").Base<Component>().Field("showMaskGraphic", &Mask::m_ShowMaskGraphic);
    }

    bool showMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_ShowMaskGraphic = show; }
    /// Fills `shape` from the image's sprite where it has one, and returns the screen bounds of the rectangle
    /// (xMin, yMin, xMax, yMax); a rectangle seen edge-on gives empty bounds.
    Vector4 Shape(CanvasMask& shape) const;

private:
    // Its rectangle exists before any walk over the object's components reads the shape.
    void Awake() override;

    bool m_ShowMaskGraphic = true;
};

}  // namespace Engine
