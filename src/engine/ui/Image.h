#pragma once
#include <optional>
#include <string>

#include "engine/assets/SpriteAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

enum class ImageType : uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial360 };
void Describe(EnumType<ImageType>& type);
void Describe(EnumType<FillMethod>& type);

/// A sprite of an atlas, found by name, drawn in one of four ways: stretched (optionally keeping its aspect),
/// sliced by its nine-slice border so the corners keep their size, tiled, or filled part way along an axis or
/// round a corner or the centre. One canvas unit is one sprite pixel, times `pixelsPerUnitMultiplier`.
/// A sliced image with a `borderReferenceSize` scales its borders with its rectangle: at that length of its shorter
/// side they are as the multiplier makes them, and a card half that size has corners half as big.
/// A sprite name that no atlas holds is an error line naming it, and the image draws nothing.
class Image : public Graphic, public ILayoutElement {
public:
    static void Describe(Type<Image>& type) {
        type.Name("Engine::Image")
            .Base<Graphic>()
            .Field("sprite", &Image::m_SpriteName)
            .Field("imageType", &Image::m_Type)
            .Field("preserveAspect", &Image::m_PreserveAspect)
            .Field("fillCenter", &Image::m_FillCenter)
            .Field("fillMethod", &Image::m_FillMethod)
            .Field("fillAmount", &Image::m_FillAmount)
            .Field("fillOrigin", &Image::m_FillOrigin)
            .Field("fillClockwise", &Image::m_FillClockwise)
            .Field("pixelsPerUnitMultiplier", &Image::m_PixelsPerUnit)
            .Field("borderReferenceSize", &Image::m_BorderReferenceSize);
    }

    const std::string& sprite() const { return m_SpriteName; }
    void SetSprite(std::string name);
    /// A sprite drawn in place of `sprite()` while set (a button's pressed or disabled look), so that whoever
    /// changes the image's own sprite meanwhile still finds it there once the override is cleared.
    const std::string& overrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(std::string name);
    ImageType type() const { return m_Type; }
    void SetType(ImageType type);
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool on);
    void SetFillCenter(bool on);
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return m_FillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    /// Where filling starts: for the axes 0 is left or bottom, 1 right or top; round a corner 0..3 are bottom
    /// left, top left, top right, bottom right; round the centre 0..3 are bottom, right, top, left.
    void SetFillOrigin(int origin);
    void SetFillClockwise(bool clockwise);
    void SetPixelsPerUnitMultiplier(float multiplier);

    /// The sprite's size in canvas units; zero when there is none.
    Vector2 nativeSize() const;
    /// Sizes the rectangle to the sprite.
    void SetNativeSize();
    bool hasSprite() const { return Resolve() != nullptr; }
    /// Where the sprite lies in `texture()`, as a rectangle whose corners go with the image's lower-left and
    /// upper-right (its height is negative, since textures keep their top row first); none without a sprite.
    std::optional<Rect> spriteUv() const;
    Ref<Texture> texture() const override;

    /// In a layout it asks for its sprite's size (a sliced one, its borders), and no more than that.
    float minSize(int /*axis*/) const override { return 0; }
    float preferredSize(int axis) const override;
    float flexibleSize(int /*axis*/) const override { return -1; }

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    const SpriteFrame* Resolve() const;
    Rect DrawnRect(const Rect& area, Vector2 spriteSize) const;
    void AddSimple(UiMesh& mesh, const Rect& area, const Rect& uv) const;
    void AddSliced(UiMesh& mesh, const Rect& area, const Rect& uv) const;
    /// Canvas units per border pixel of a sliced sprite drawn over `area`.
    float BorderScale(const Rect& area) const;
    void AddTiled(UiMesh& mesh, const Rect& area, const Rect& uv) const;
    void AddFilled(UiMesh& mesh, const Rect& area, const Rect& uv) const;
    void AddRadial(UiMesh& mesh, const Rect& area, const Rect& uv, Vector2 center, float start, float sweep) const;

    const std::string& shownSprite() const { return m_OverrideSprite.empty() ? m_SpriteName : m_OverrideSprite; }

    std::string m_SpriteName;
    std::string m_OverrideSprite;
    ImageType m_Type = ImageType::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    float m_PixelsPerUnit = 1;
    float m_BorderReferenceSize = 0;  // none: the borders keep their size whatever the rectangle's

    mutable std::string m_ResolvedName;
    mutable SpriteAtlases::Found m_Found;
    mutable bool m_Reported = false;
};

}  // namespace Engine
