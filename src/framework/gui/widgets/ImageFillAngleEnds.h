#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/UiMesh.h"

namespace Tarnwick::Core {

/// A UI image whose horizontal or vertical fill (a progress bar) is drawn as one slanted quad: both ends of the
/// filled part are cut at the same slant instead of square. `endAngle` is the slant as a fraction of the width
/// (of the height for a vertical fill); its sign picks the direction.
class ImageFillAngleEnds : public Engine::Image {
public:
    static void Describe(Engine::Type<ImageFillAngleEnds>& type) {
        type.Name("Tarnwick::Core::ImageFillAngleEnds")
            .Base<Engine::Image>()
            .Field("useCustomEndAngle", &ImageFillAngleEnds::m_UseCustomEndAngle)
            .Field("useFullArea", &ImageFillAngleEnds::m_UseFullArea)
            .Field("endAngle", &ImageFillAngleEnds::m_EndAngle);
    }

    void SetSlant(float endAngle, bool useCustomEndAngle = true, bool useFullArea = true);

protected:
    void PopulateMesh(Engine::UiMesh& mesh) override;

private:
    void GenerateCustomSprite(Engine::UiMesh& mesh) const;
    /// Where the sprite's pixels lie in the graphic's rectangle.
    Engine::Rect GetDrawingDimensions() const;
    /// The texture rectangle, bottom edge first: inside the sprite's borders, or all of it.
    Engine::Rect TextureRect(bool inner) const;
    int fillOrigin() const;

    bool m_UseCustomEndAngle = true;
    bool m_UseFullArea = true;
    float m_EndAngle = 0;
};

}  // namespace Tarnwick::Core
