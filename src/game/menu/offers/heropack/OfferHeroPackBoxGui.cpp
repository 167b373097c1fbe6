/*
 * Fills one item box and runs its tweens. InitializeAsync sets the name and rays at once and keeps
 * the picture hidden until its texture has loaded. The animation methods change alpha, scale and
 * height but not the picture's active state, so a late texture does not upset a show under way.
 * PrepareForAnimation sets the hidden pose that Animate starts from, and ShowEnd sets the pose
 * that Animate finishes in. The tweens share m_TweenList, so one StopAnimation ends whichever of
 * them is running.
 */
#include "game/menu/offers/heropack/OfferHeroPackBoxGui.h"

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/DownloadEvents.h"
#include "game/menu/heroes/detail/NewHeroDialog.h"
#include "game/menu/heroes/slots/HeroSlotGui.h"
#include "game/menu/widgets/FrameTimeline.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/items/IItem.h"

namespace Kelvo {

KELVO_REGISTER(OfferHeroPackBoxGui);

void OfferHeroPackBoxGui::Describe(Engine::Type<OfferHeroPackBoxGui>& type) {
    type.Name("Kelvo::OfferHeroPackBoxGui")
        .Base<Engine::Component>()
        .Field("m_Sunburst", &OfferHeroPackBoxGui::m_Sunburst)
        .Field("m_ItemName", &OfferHeroPackBoxGui::m_ItemName)
        .Field("m_Image", &OfferHeroPackBoxGui::m_Image)
        .Field("m_Border", &OfferHeroPackBoxGui::m_Border)
        .Field("m_Title", &OfferHeroPackBoxGui::m_Title)
        .Field("m_SunburstCanvasGroup", &OfferHeroPackBoxGui::m_SunburstCanvasGroup)
        .Field("m_MaxSize", &OfferHeroPackBoxGui::m_MaxSize);
}

void OfferHeroPackBoxGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
    Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader) {
    // Either loader may be null here; the code that uses them tests for that first.
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    m_AssetsLoader = std::move(assetsLoader.value);
}

// Not a coroutine itself, so the item is read before the call returns and need not outlive it.
// Only the sprite reference goes on into the load, by value.
Engine::Task<> OfferHeroPackBoxGui::InitializeAsync(const IItem& item, Engine::Color heroColor) {
    if (m_Sunburst) m_Sunburst->SetColor(heroColor);
    if (m_ItemName) m_ItemName->SetText(item.name());
    m_SpriteSize = item.spriteSize();
    if (m_Image) {
        // A first size from the item's own sprite size; LoadItemTexture replaces it once the real
        // texture is known.
        const float side = NewHeroDialog::ItemPictureSide(m_MaxSize, m_SpriteSize);
        m_Image->rectTransform().SetSizeDelta({side, side});
    }
    return LoadItemTexture(item.sprite());
}

Engine::Task<> OfferHeroPackBoxGui::LoadItemTexture(Engine::AssetReference sprite) {
    if (!m_Image) co_return;
    m_Image->gameObject().SetActive(false);
    // The component can be destroyed during a wait, so self is tested after each co_await before a
    // member is touched.
    const Engine::Ref<OfferHeroPackBoxGui> self(this);
    if (m_AssetsLoader) {
        const int64_t size = co_await m_AssetsLoader->GetDownloadSize({sprite.key});
        if (!self) co_return;
        // With nothing left to fetch, the download step is skipped and the texture is asked for
        // directly.
        if (size > 0) {
            auto options = Engine::New<Tarnwick::Core::DownloadArgs>();
            options->backgroundDownload = true;
            co_await m_AssetsLoader->PreDownload({sprite.key}, options);
            if (!self) co_return;
        }
    }
    // Without a texture loader the picture stays hidden, but the task still finishes, so a caller
    // waiting on it is not held up.
    if (!m_MenuTexturesLoader) co_return;
    co_await m_MenuTexturesLoader->SetTextureTask(sprite, m_LoadedTexture, m_Image);
    if (!self || !m_Image) co_return;
    // A picture that is only its item, smaller than the usual square, is sized by its own size, or it would spill
    // out of its box.
    if (const auto& texture = m_Image->texture())
        m_Image->rectTransform().SetSizeDelta(HeroSlotGui::PictureSize(
            m_MaxSize, m_SpriteSize, {static_cast<float>(texture->Size().x), static_cast<float>(texture->Size().y)}));
    // Shown only after it has been resized, so the picture is never seen at the first, estimated
    // size.
    m_Image->gameObject().SetActive(true);
}

void OfferHeroPackBoxGui::BeforeHide() {
    if (m_MenuTexturesLoader && m_Image) m_MenuTexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_Image);
    StopAnimation();
}

namespace {

// Rest heights shared by Animate and ShowEnd, so both ways end in the same place. The title, for
// example, goes from -69 up past its goal to -20 and settles at -41.
constexpr float kTitleY = -41;
constexpr float kNameY = -86;

}  // namespace

void OfferHeroPackBoxGui::PrepareForAnimation() {
    if (m_Border) {
        m_Border->SetAlpha(0);
        FrameTimeline::SetScale(m_Border->transform(), 0.001f);
    }
    if (m_Title) {
        m_Title->SetAlpha(0);
        FrameTimeline::SetY(m_Title->rectTransform(), -69);
    }
    if (m_ItemName) {
        m_ItemName->SetAlpha(0);
        FrameTimeline::SetY(m_ItemName->rectTransform(), -107);
    }
    if (m_SunburstCanvasGroup) m_SunburstCanvasGroup->SetAlpha(0);
    if (m_Image) FrameTimeline::SetScale(m_Image->transform(), 0.001f);
}

// Times are in frames from the call. The name finishes last: it starts at 6, rises for 8 and
// settles for 16, so the box is at rest after 30 frames.
void OfferHeroPackBoxGui::Animate(float frame) {
    FrameTimeline timeline(this, frame, m_TweenList);
    if (m_Border) {
        timeline.Play(timeline.Fade(*m_Border, 1, 4));
        timeline.Chain(
            {timeline.Scale(m_Border->transform(), 1.22f, 10), timeline.Scale(m_Border->transform(), 1, 12)});
    }
    if (m_Title) {
        timeline.Play(timeline.Fade(*m_Title, 1, 14));
        timeline.Chain(
            {timeline.Y(m_Title->rectTransform(), -20, 10), timeline.Y(m_Title->rectTransform(), kTitleY, 16)});
    }
    if (m_ItemName) {
        timeline.Play(timeline.Fade(*m_ItemName, 1, 14), 6);
        timeline.Chain(
            {timeline.Y(m_ItemName->rectTransform(), -66, 8), timeline.Y(m_ItemName->rectTransform(), kNameY, 16)}, 6);
    }
    if (m_SunburstCanvasGroup) timeline.Play(timeline.Fade(*m_SunburstCanvasGroup, 1, 14));
    if (m_Image)
        timeline.Chain({timeline.Scale(m_Image->transform(), 1.22f, 10), timeline.Scale(m_Image->transform(), 1, 12)},
                       4);
}

void OfferHeroPackBoxGui::ShowEnd() {
    // A tween still running would write over the values set below.
    StopAnimation();
    if (m_Border) {
        m_Border->SetAlpha(1);
        FrameTimeline::SetScale(m_Border->transform(), 1);
    }
    if (m_Title) {
        m_Title->SetAlpha(1);
        FrameTimeline::SetY(m_Title->rectTransform(), kTitleY);
    }
    if (m_ItemName) {
        m_ItemName->SetAlpha(1);
        FrameTimeline::SetY(m_ItemName->rectTransform(), kNameY);
    }
    if (m_SunburstCanvasGroup) m_SunburstCanvasGroup->SetAlpha(1);
    if (m_Image) FrameTimeline::SetScale(m_Image->transform(), 1);
}

void OfferHeroPackBoxGui::AnimateCycle(float frame) {
    // Ends the pop-in or an earlier pulse first, so that two tweens do not pull at the picture's
    // scale together.
    StopAnimation();
    if (!m_Image) return;
    FrameTimeline timeline(this, frame, m_TweenList);
    timeline.Chain({timeline.Scale(m_Image->transform(), 1.1f, 10), timeline.Scale(m_Image->transform(), 1, 22)});
}

void OfferHeroPackBoxGui::StopAnimation() { FrameTimeline::Stop(m_TweenList); }

}  // namespace Kelvo
