/*
 * Turns a named sprite into textured quads or triangles for the UI mesh. The setters store state
 * and mark vertices, and for a sprite name also layout, as dirty. PopulateMesh later resolves the
 * name, takes the turned-over uv rectangle and hands both to the Add method for the image type.
 * Resolve caches its lookup in mutable members, and the uv, texture and Add methods read the atlas
 * and frame from that cache, so they depend on a successful Resolve beforehand.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTextures.h"

namespace Engine {

KELVO_REGISTER(Image);

void Describe(EnumType<ImageType>& type) { KELVO_ENUM_VALUES(type, ImageType, Simple, Sliced, Tiled, Filled); }

void Describe(EnumType<FillMethod>& type) {
    KELVO_ENUM_VALUES(type, FillMethod, Horizontal, Vertical, Radial90, Radial360);
}

namespace {
constexpr float kPi = 3.14159265f;

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return a + (b - a) * t; }

/// The texture coordinates of a point of the area, where the area maps onto the uv rectangle.
Vector2 UvAt(const Rect& area, const Rect& uv, Vector2 point) {
    // The tiny lower bound on the size avoids dividing by zero when the area has no width or
    // height.
    const Vector2 t = (point - area.position()) / glm::max(area.size(), Vector2(1e-6f));
    return Lerp(uv.position(), uv.position() + uv.size(), t);
}

/// Where a ray from a point inside the rectangle, at an angle (radians, 0 along +x, counter-clockwise), leaves it.
Vector2 EdgePoint(const Rect& area, Vector2 center, float angle) {
    const Vector2 direction(std::cos(angle), std::sin(angle));
    // Only the sides the ray heads towards are tried, and the nearest one wins. A component within
    // 1e-6 of zero is skipped, since a ray parallel to a side never meets it. From the centre (50,
    // 25) of a 100 by 50 area, angle 0 gives distance 50 and the point (100, 25).
    float distance = 1e30f;
    if (direction.x > 1e-6f) distance = std::min(distance, (area.xMax() - center.x) / direction.x);
    if (direction.x < -1e-6f) distance = std::min(distance, (area.xMin() - center.x) / direction.x);
    if (direction.y > 1e-6f) distance = std::min(distance, (area.yMax() - center.y) / direction.y);
    if (direction.y < -1e-6f) distance = std::min(distance, (area.yMin() - center.y) / direction.y);
    return center + direction * distance;
}
}  // namespace

void Image::SetSprite(std::string name) {
    if (name == m_SpriteName) return;
    m_SpriteName = std::move(name);
    SetVerticesDirty();
    SetLayoutDirty();
}

// An empty name clears the override, because shownSprite() then falls back to the image's own
// sprite. Layout is marked too, since preferredSize measures whichever sprite is shown.
void Image::SetOverrideSprite(std::string name) {
    if (name == m_OverrideSprite) return;
    m_OverrideSprite = std::move(name);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Image::SetType(ImageType type) {
    m_Type = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool on) {
    m_PreserveAspect = on;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool on) {
    m_FillCenter = on;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    m_FillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so setting 1.5 on an image that is already full counts
    // as no change and rebuilds nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == m_FillAmount) return;
    m_FillAmount = amount;
    SetVerticesDirty();
}

// The value is kept as given: the axis fills treat any non-zero origin as the far end, and the
// radial fills wrap it into 0..3.
void Image::SetFillOrigin(int origin) {
    m_FillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    m_FillClockwise = clockwise;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // Sizes are divided by this value, so the floor keeps a zero or negative argument from
    // reaching those divisions.
    m_PixelsPerUnit = std::max(multiplier, 0.01f);
    SetVerticesDirty();
}

// A successful lookup is reused until the shown name changes, while a failed one is repeated on
// every call, so a sprite that becomes available later is still picked up. m_Reported keeps those
// repeats from logging the error again.
const SpriteFrame* Image::Resolve() const {
    if (shownSprite().empty()) return nullptr;
    if (m_ResolvedName != shownSprite() || !m_Found) {
        m_ResolvedName = shownSprite();
        m_Found = SpriteAtlases::Find(shownSprite());
        if (!m_Found && !m_Reported) {
            m_Reported = true;
            Log::Error("#UI# no atlas has the sprite '{}' (image '{}')", shownSprite(),
                       IsAlive() ? gameObject().name() : std::string());
        }
    }
    return m_Found.frame;
}

Vector2 Image::nativeSize() const {
    const SpriteFrame* frame = Resolve();
    return frame ? frame->rect.size() / m_PixelsPerUnit : Vector2(0);
}

void Image::SetNativeSize() {
    const Vector2 size = nativeSize();
    // Without a sprite the rectangle keeps its present size instead of collapsing to zero.
    if (size == Vector2(0)) return;
    rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

// Sliced and tiled images can cover any size, so they ask just for their borders: left and right
// of 12 pixels each give 24 units at a multiplier of 1, and 12 at 2. The other types ask for the
// whole frame.
float Image::preferredSize(int axis) const {
    const SpriteFrame* frame = Resolve();
    if (!frame) return 0;
    if (m_Type != ImageType::Sliced && m_Type != ImageType::Tiled) return frame->rect.size()[axis] / m_PixelsPerUnit;
    const float border = axis == 0 ? frame->border.x + frame->border.z : frame->border.y + frame->border.w;
    return border / m_PixelsPerUnit;
}

std::optional<Rect> Image::spriteUv() const {
    const SpriteFrame* frame = Resolve();
    if (!frame) return std::nullopt;
    const Rect up = m_Found.atlas->UvOf(*frame);
    // An atlas rectangle with y 0.25 and height 0.5 becomes y 0.75 and height -0.5: the lower edge
    // samples v 0.75 and the upper edge v 0.25.
    return Rect{up.x, 1 - up.y, up.width, -up.height};
}

Ref<Texture> Image::texture() const {
    // No name means a plain coloured rectangle over the white texture; a name that cannot be
    // resolved gives a null texture, matching PopulateMesh, which then adds nothing.
    if (shownSprite().empty()) return UiTextures::White();
    return Resolve() ? UiTextures::Of(*m_Found.atlas) : Ref<Texture>();
}

void Image::PopulateMesh(UiMesh& mesh) {
    const Rect area = rectTransform().rect();
    if (shownSprite().empty()) {
        AddSimple(mesh, area, {0, 0, 1, 1});
        return;
    }
    const SpriteFrame* frame = Resolve();
    if (!frame) return;
    // Textures keep the image's top row at v = 0, while the atlas counts v upwards from the bottom row: the
    // rectangle is turned over, bottom edge first, and every mapping below works with its negative height.
    const Rect uv = *spriteUv();
    // Aspect fitting through DrawnRect applies to the simple and filled types; sliced and tiled
    // images cover the full area.
    switch (m_Type) {
        case ImageType::Simple:
            AddSimple(mesh, DrawnRect(area, frame->rect.size()), uv);
            break;
        case ImageType::Sliced:
            AddSliced(mesh, area, uv);
            break;
        case ImageType::Tiled:
            AddTiled(mesh, area, uv);
            break;
        case ImageType::Filled:
            AddFilled(mesh, DrawnRect(area, frame->rect.size()), uv);
            break;
    }
}

// Shrinks the side that is too long and shares the spare room out by the pivot. A square sprite in
// a 200 by 100 area is drawn 100 by 100, and at pivot x 0.5 it starts 50 from the left. Empty
// sizes return early because the aspect ratios divide by them.
Rect Image::DrawnRect(const Rect& area, Vector2 spriteSize) const {
    if (!m_PreserveAspect || spriteSize.x <= 0 || spriteSize.y <= 0 || area.width <= 0 || area.height <= 0) return area;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    Vector2 size = area.size();
    if (size.x / size.y > spriteAspect)
        size.x = size.y * spriteAspect;
    else
        size.y = size.x / spriteAspect;
    const Vector2 pivot = rectTransform().pivot();
    const Vector2 position = area.position() + (area.size() - size) * pivot;
    return {position.x, position.y, size.x, size.y};
}

void Image::AddSimple(UiMesh& mesh, const Rect& area, const Rect& uv) const {
    mesh.AddQuad(area.position(), area.position() + area.size(), uv.position(), uv.position() + uv.size(), color());
}

void Image::AddSliced(UiMesh& mesh, const Rect& area, const Rect& uv) const {
    const Vector4 border = m_Found.frame->border;  // left, bottom, right, top in pixels
    // The uv height is negative, so texel.y is too, and border offsets added to the lower edge
    // move towards the top of the sprite.
    const Vector2 texel = uv.size() / glm::max(m_Found.frame->rect.size(), Vector2(1));
    const float scale = BorderScale(area);
    Vector2 low = Vector2(border.x, border.y) * scale, high = Vector2(border.z, border.w) * scale;
    // A rectangle smaller than its borders shrinks them alike rather than fold them over.
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 20 and 20 in a width of 30 give k = 0.75, so each becomes 15 and the middle
        // column has no width left.
        const float sum = low[axis] + high[axis];
        if (sum > area.size()[axis] && sum > 0) {
            const float k = area.size()[axis] / sum;
            low[axis] *= k;
            high[axis] *= k;
        }
    }
    const float xs[4] = {area.xMin(), area.xMin() + low.x, area.xMax() - high.x, area.xMax()};
    const float ys[4] = {area.yMin(), area.yMin() + low.y, area.yMax() - high.y, area.yMax()};
    // These use the unscaled pixel borders, so a corner drawn smaller still shows its whole
    // artwork.
    const float us[4] = {uv.xMin(), uv.xMin() + border.x * texel.x, uv.xMax() - border.z * texel.x, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + border.y * texel.y, uv.yMax() - border.w * texel.y, uv.yMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !m_FillCenter) continue;
            // Drops cells without area, such as those of a zero border or a middle squeezed out by
            // the shrinking above.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color());
        }
}

float Image::BorderScale(const Rect& area) const {
    const float scale = 1 / m_PixelsPerUnit;
    if (m_BorderReferenceSize <= 0) return scale;
    return scale * std::max(0.0f, std::min(area.width, area.height)) / m_BorderReferenceSize;
}

void Image::AddTiled(UiMesh& mesh, const Rect& area, const Rect& uv) const {
    const Vector2 tile = m_Found.frame->rect.size() / m_PixelsPerUnit;
    if (tile.x <= 0 || tile.y <= 0 || area.width <= 0 || area.height <= 0) return;
    // Past a few thousand tiles a huge rectangle would cost more than it shows.
    const Vector2 step = glm::max(tile, area.size() / 64.0f);
    for (float y = area.yMin(); y < area.yMax(); y += step.y)
        for (float x = area.xMin(); x < area.xMax(); x += step.x) {
            // Tiles start at the lower left and the last ones are cut, uv included: a 40 wide tile
            // across 100 gives 40, 40 and 20, the last showing half the sprite. When the step was
            // raised above the tile size, each copy is stretched to the step.
            const Vector2 high(std::min(x + step.x, area.xMax()), std::min(y + step.y, area.yMax()));
            const Vector2 part = (high - Vector2(x, y)) / step;
            mesh.AddQuad({x, y}, high, uv.position(), uv.position() + uv.size() * part, color());
        }
}

void Image::AddFilled(UiMesh& mesh, const Rect& area, const Rect& uv) const {
    if (m_FillAmount <= 0) return;
    if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
        const int axis = m_FillMethod == FillMethod::Horizontal ? 0 : 1;
        Vector2 low = area.position(), high = area.position() + area.size();
        Vector2 uvLow = uv.position(), uvHigh = uv.position() + uv.size();
        // Position and uv are trimmed by the same fraction, so the sprite is uncovered rather than
        // squeezed: 0.25 from the left of a 200 wide area draws 50 units with the first quarter of
        // the uv.
        if (m_FillOrigin == 0) {
            high[axis] = low[axis] + area.size()[axis] * m_FillAmount;
            uvHigh[axis] = uvLow[axis] + uv.size()[axis] * m_FillAmount;
        } else {
            low[axis] = high[axis] - area.size()[axis] * m_FillAmount;
            uvLow[axis] = uvHigh[axis] - uv.size()[axis] * m_FillAmount;
        }
        mesh.AddQuad(low, high, uvLow, uvHigh, color());
        return;
    }
    if (m_FillMethod == FillMethod::Radial90) {
        // The remainder of a negative number is negative in C++, so 4 is added before the second
        // modulo: -1 becomes 3.
        const int corner = ((m_FillOrigin % 4) + 4) % 4;
        static const Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const Vector2 center = area.position() + area.size() * kCorners[corner];
        // Each corner sweeps the quarter that lies inside the rectangle, clockwise from its first side.
        static const float kStarts[4] = {90, 0, 270, 180};
        AddRadial(mesh, area, uv, center, kStarts[corner] * kPi / 180, 90 * kPi / 180);
        return;
    }
    static const float kStarts[4] = {270, 0, 90, 180};  // bottom, right, top, left
    AddRadial(mesh, area, uv, area.center(), kStarts[((m_FillOrigin % 4) + 4) % 4] * kPi / 180, 2 * kPi);
}

// Builds a fan of triangles from the centre to the area's outline; clockwise means decreasing
// angles. For the bottom-left corner at fill 0.5, clockwise runs from 90 to 45 degrees, and
// counter-clockwise from 0 to 45.
void Image::AddRadial(UiMesh& mesh, const Rect& area, const Rect& uv, Vector2 center, float start, float sweep) const {
    const float direction = m_FillClockwise ? -1.0f : 1.0f;
    float end = start + direction * sweep * m_FillAmount;
    if (m_FillMethod == FillMethod::Radial90 && !m_FillClockwise) {
        // Counter-clockwise round a corner starts from the quarter's other side.
        start += -sweep;
        end = start + sweep * m_FillAmount;
    }
    // Steps small enough that every corner of the rectangle falls on or near an edge of the fan.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(end - start) / (kPi / 32))));
    Vector2 previous = EdgePoint(area, center, start);
    for (int i = 1; i <= steps; ++i) {
        // Computed from i rather than by adding up steps, so rounding errors do not build up
        // towards the end angle.
        const float angle = start + (end - start) * static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 next = EdgePoint(area, center, angle);
        mesh.AddTriangle({center, UvAt(area, uv, center), color()}, {previous, UvAt(area, uv, previous), color()},
                         {next, UvAt(area, uv, next), color()});
        previous = next;
    }
}

}  // namespace Engine
