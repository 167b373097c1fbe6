#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {

/// Tiles a moving background's image with copies, mirrored in turn so that neighbouring edges meet, until the
/// tiles cover the screen area and the tilt background's maximum offset on every side.
class MirrorImageForGyro : public Engine::Component {
public:
    static void Describe(Engine::Type<MirrorImageForGyro>& type) {
        type.Name("Tarnwick::Core::MirrorImageForGyro")
            .Base<Engine::Component>()
            .Field("screenRectTransform", &MirrorImageForGyro::m_ScreenRectTransform)
            .Field("image", &MirrorImageForGyro::m_Image)
            .Field("mirror", &MirrorImageForGyro::m_Mirror);
    }

    void SetUp(Engine::Ref<Engine::RectTransform> screen, Engine::Ref<Engine::Image> image, bool mirror = true) {
        m_ScreenRectTransform = std::move(screen);
        m_Image = std::move(image);
        m_Mirror = mirror;
    }

    /// Tiles on one side of the middle one: 0 when the tile has no size.
    static int HalfCount(float area, float border, float tile);

private:
    void Start() override;
    void PlaceTile(Engine::Image& tile, Engine::Vector2Int cell, Engine::Vector2Int middle, Engine::Vector2 size) const;

    Engine::Ref<Engine::RectTransform> m_ScreenRectTransform;
    Engine::Ref<Engine::Image> m_Image;
    bool m_Mirror = true;
};

}  // namespace Tarnwick::Core
