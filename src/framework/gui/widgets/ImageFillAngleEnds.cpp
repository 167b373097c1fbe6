#include "framework/gui/widgets/ImageFillAngleEnds.h"

#include <array>
#include <cmath>

#include "engine/assets/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {
using Engine::Rect;
using Engine::UiMesh;
using Engine::Vector2;

KELVO_REGISTER(ImageFillAngleEnds);

void ImageFillAngleEnds::SetSlant(float endAngle, bool useCustomEndAngle, bool useFullArea) {
    m_EndAngle = endAngle;
    m_UseCustomEndAngle = useCustomEndAngle;
    m_UseFullArea = useFullArea;
    SetVerticesDirty();
}

void ImageFillAngleEnds::PopulateMesh(UiMesh& mesh) {
    const bool straight =
        fillMethod() == Engine::FillMethod::Horizontal || fillMethod() == Engine::FillMethod::Vertical;
    if (m_UseCustomEndAngle && type() == Engine::ImageType::Filled && straight) {
        GenerateCustomSprite(mesh);
        return;
    }
    Image::PopulateMesh(mesh);
}

int ImageFillAngleEnds::fillOrigin() const {
    // The image keeps its fill origin to its asset's field.
    for (const Engine::FieldInfo& field : Engine::TypeOf<Engine::Image>().fields)
        if (field.name == "fillOrigin") return *static_cast<const int*>(field.At(static_cast<const Image*>(this)));
    return 0;
}

Rect ImageFillAngleEnds::TextureRect(bool inner) const {
    const Engine::SpriteAtlases::Found found = Engine::SpriteAtlases::Find(sprite());
    if (sprite().empty()) return {0, 0, 1, 1};
    if (!found) return {0, 0, 0, 0};
    Rect up = found.atlas->UvOf(*found.frame);
    if (inner && found.frame->rect.width > 0 && found.frame->rect.height > 0) {
        const Engine::Vector4 border = found.frame->border;  // left, bottom, right, top in pixels
        const float su = up.width / found.frame->rect.width, sv = up.height / found.frame->rect.height;
        up = {up.x + border.x * su, up.y + border.y * sv, up.width - (border.x + border.z) * su,
              up.height - (border.y + border.w) * sv};
    }
    // Textures keep the image's top row at v = 0, while the atlas counts v upwards from the bottom row.
    return {up.x, 1 - up.y, up.width, -up.height};
}

Rect ImageFillAngleEnds::GetDrawingDimensions() const {
    // The atlases trim no padding from their sprites, so the sprite's drawing fills the graphic's rectangle.
    return rectTransform().rect();
}

void ImageFillAngleEnds::GenerateCustomSprite(UiMesh& mesh) const {
    mesh.Clear();
    const float amount = fillAmount();
    if (amount < 0.001f) return;
    const Rect area = m_UseFullArea ? rectTransform().rect() : GetDrawingDimensions();
    const Rect uv = TextureRect(m_UseFullArea);
    const float b = std::fabs(m_EndAngle);
    const bool vertical = fillMethod() == Engine::FillMethod::Vertical;
    const bool fromEnd = fillOrigin() == 1;
    // Along the fill axis: `near` is the edge at the axis's low side (bottom for a horizontal fill, left for a
    // vertical one), `far` the other; positive slants push the far segment ahead.
    const float extent = vertical ? area.height : area.width;
    const float low = vertical ? area.yMin() : area.xMin();
    const float high = vertical ? area.yMax() : area.xMax();
    const float length = extent * (1 - b) * amount;
    const float shift = extent * b;
    const bool farAhead = m_EndAngle >= 0;
    float nearStart, farStart;
    if (!fromEnd) {
        nearStart = farAhead ? low : low + shift;
        farStart = farAhead ? low + shift : low;
    } else {
        farStart = farAhead ? high - length : high - length - shift;
        nearStart = farAhead ? high - length - shift : high - length;
    }
    const Engine::Color color = this->color();
    auto corner = [&](float along, bool far) {
        UiMesh::Corner c;
        const float t = extent != 0 ? (along - low) / extent : 0;
        if (vertical) {
            c.position = {far ? area.xMax() : area.xMin(), along};
            c.uv = {far ? uv.xMax() : uv.xMin(), uv.y + uv.height * t};
        } else {
            c.position = {along, far ? area.yMax() : area.yMin()};
            c.uv = {uv.x + uv.width * t, far ? uv.yMax() : uv.yMin()};
        }
        c.color = color;
        return c;
    };
    // Lower-left, upper-left, upper-right, lower-right ends (a vertical fill: the left segment's lower and upper
    // ends, then the right segment's upper and lower ones).
    const std::array<UiMesh::Corner, 4> quad =
        vertical ? std::array{corner(nearStart, false), corner(nearStart + length, false),
                              corner(farStart + length, true), corner(farStart, true)}
                 : std::array{corner(nearStart, false), corner(farStart, true), corner(farStart + length, true),
                              corner(nearStart + length, false)};
    mesh.AddTriangle(quad[0], quad[1], quad[2]);
    mesh.AddTriangle(quad[2], quad[3], quad[0]);
}

}  // namespace Tarnwick::Core
