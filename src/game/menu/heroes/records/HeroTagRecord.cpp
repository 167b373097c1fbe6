/*
 * Shows a hero tag, an icon and a text on a band, and animates its entrance. Initialize sets the
 * content, HideEverything makes it transparent, and then either Animate plays the full entrance or
 * AnimateSimple a plain fade with a two-part slide. The fades, the pops and the inner slide are
 * collected in m_TweenList for StopAnimations, and ShowEnd writes the finished look directly.
 * Movement is done by shifting horizontal anchors, so distances are fractions of the parent's
 * width.
 */
#include "game/menu/heroes/records/HeroTagRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kelvo {

KELVO_REGISTER(HeroTagRecord);

namespace {
// Only x changes; the vertical anchors are read back and kept.
void SetHorizontalAnchors(Engine::RectTransform& rect, float left, float right) {
    rect.SetAnchorMin({left, rect.anchorMin().y});
    rect.SetAnchorMax({right, rect.anchorMax().y});
}
void SetHorizontalAnchors(Engine::Component* component, float left, float right) {
    if (!component) return;
    if (auto rect = component->GetComponent<Engine::RectTransform>()) SetHorizontalAnchors(*rect, left, right);
}
// Reads the choice Initialize made through showBorder, so Initialize has to run before an
// animation starts.
bool BorderShown(const Engine::Ref<Engine::Image>& border) { return border && border->gameObject().activeSelf(); }
}  // namespace

void HeroTagRecord::Initialize(Engine::Color color, const std::string& sprite, const std::string& text,
                               bool showBorder) {
    if (m_Border) m_Border->gameObject().SetActive(showBorder);
    if (m_Icon) {
        m_Icon->SetSprite(sprite);
        m_Icon->SetNativeSize();
    }
    if (m_TagText) {
        m_TagText->SetText(text);
        // Takes over the colour but keeps the text's present alpha, so a text already hidden for
        // an entrance does not flash up.
        m_TagText->SetColor(color.WithAlpha(m_TagText->color().a));
    }
}

// Touches alpha only. Objects stay active, which lets BorderShown still tell whether the border is
// wanted. The casts give the list one common type.
void HeroTagRecord::HideEverything() {
    for (Engine::Graphic* graphic :
         {static_cast<Engine::Graphic*>(m_Border.get()), static_cast<Engine::Graphic*>(m_Icon.get()),
          static_cast<Engine::Graphic*>(m_TextBackground.get()), static_cast<Engine::Graphic*>(m_TagText.get()),
          static_cast<Engine::Graphic*>(m_Flash.get())})
        if (graphic) graphic->SetAlpha(0);
}

// Moves the whole tag without changing its width: 0.25 gives anchors 0.25 and 1.25, a quarter of
// the parent to the right.
void HeroTagRecord::Offset(float startOffset) {
    if (m_RectTransform) SetHorizontalAnchors(*m_RectTransform, startOffset, startOffset + 1);
}

void HeroTagRecord::SetInnerAnchors(float left, float right) {
    SetHorizontalAnchors(m_TextBackground.get(), left, right);
    SetHorizontalAnchors(m_TagText.get(), left, right);
}

Engine::Tween HeroTagRecord::FadeTo(const Engine::Ref<Engine::Image>& image, float alpha, float duration, float delay) {
    return Engine::Tween::To(
               this, [image] { return image->alpha(); }, [image](float a) { image->SetAlpha(a); }, alpha, duration)
        .SetDelay(delay);
}

Engine::Tween HeroTagRecord::FadeTo(const Engine::Ref<Engine::Text>& text, float alpha, float duration, float delay) {
    return Engine::Tween::To(
               this, [text] { return text->alpha(); }, [text](float a) { text->SetAlpha(a); }, alpha, duration)
        .SetDelay(delay);
}

// Waits for 10 units of dur, then fades in and shrinks from 1.5 to normal size within 5. The large
// scale is set at once, before the wait, so the image should be transparent by then.
void HeroTagRecord::PopIn(const Engine::Ref<Engine::Image>& image, float dur, float delay) {
    if (!image) return;
    m_TweenList.push_back(FadeTo(image, 1, 5 * dur, delay + 10 * dur));
    image->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    m_TweenList.push_back(Engine::Tween::To(
                              this, [image] { return image->transform().localScale(); },
                              [image](Engine::Vector3 s) { image->transform().SetLocalScale(s); },
                              Engine::Vector3(1, 1, 1), 5 * dur)
                              .SetDelay(delay + 10 * dur));
}

// All times are multiples of dur. With dur 0.02 and no delay, band and text fade in over 0.16 s
// and slide until 0.3 s, while the icon, border and flash start at 0.2 s and end together with the
// slide.
void HeroTagRecord::Animate(float dur, float delay) {
    if (m_TextBackground) m_TweenList.push_back(FadeTo(m_TextBackground, kBandAlpha, 8 * dur, delay));
    if (m_TagText) m_TweenList.push_back(FadeTo(m_TagText, 1, 8 * dur, delay));
    SetInnerAnchors(-0.5f, 0.5f);
    // The slide has no single property to read back, so the tween's getter and setter share this
    // value, which lives as long as their lambdas.
    auto slide = std::make_shared<float>(0.f);
    m_TweenList.push_back(Engine::Tween::To(
                              this, [slide] { return *slide; },
                              [this, slide](float v) {
                                  *slide = v;
                                  // Band and text start half a width to the left and keep their
                                  // width: v = 0 gives -0.5 to 0.5, v = 0.5 gives -0.25 to 0.75,
                                  // and v = 1 gives 0 to 1.
                                  SetInnerAnchors(0.5f * v - 0.5f, 0.5f * v + 0.5f);
                              },
                              1.f, 15 * dur)
                              .SetDelay(delay)
                              .SetEase(m_HopAnimationCurve));
    if (m_Flash) {
        // The flash waits on a delayed call that the tween list owns, so stopping before it starts cancels it.
        auto flash = m_Flash;
        m_TweenList.push_back(Engine::Tween::DelayedCall(
            10 * dur + delay,
            [this, flash, dur] {
                flash->SetAlpha(0.9f);
                // Created only when the call fires, so it joins the list then and a later stop
                // reaches it too.
                m_TweenList.push_back(FadeTo(flash, 0, 5 * dur, 0));
            },
            this));
    }
    if (BorderShown(m_Border)) PopIn(m_Border, dur, delay);
    PopIn(m_Icon, dur, delay);
}

Engine::Tween HeroTagRecord::SlideOffset(float from, float to, float duration) {
    auto value = std::make_shared<float>(from);
    return Engine::Tween::To(
        this, [value] { return *value; },
        [this, value](float v) {
            *value = v;
            Offset(v);
        },
        to, duration);
}

// Durations are counted in frames and multiplied by the length of one: frame 0.05 and alphaDur 4
// fade for 0.2 s. The icon and border only fade here, without the pop.
void HeroTagRecord::AnimateSimple(float frame, float alphaDur, float offsetDur1, float offsetDur2, float offsetStart,
                                  float offsetMiddle, float offsetEnd) {
    const float fade = frame * alphaDur;
    if (m_TextBackground) m_TweenList.push_back(FadeTo(m_TextBackground, kBandAlpha, fade, 0));
    if (m_TagText) m_TweenList.push_back(FadeTo(m_TagText, 1, fade, 0));
    if (BorderShown(m_Border)) m_TweenList.push_back(FadeTo(m_Border, 1, fade, 0));
    if (m_Icon) m_TweenList.push_back(FadeTo(m_Icon, 1, fade, 0));
    const float second = frame * offsetDur2;
    // The second leg starts from the middle offset once the first has completed, so the two never
    // write the anchors at the same time.
    SlideOffset(offsetStart, offsetMiddle, frame * offsetDur1).OnComplete([this, offsetMiddle, offsetEnd, second] {
        SlideOffset(offsetMiddle, offsetEnd, second);
    });
}

void HeroTagRecord::StopAnimations() {
    // The list is emptied before the loop, so a tween added meanwhile goes into the new list and
    // cannot disturb the iteration.
    for (auto& tween : std::exchange(m_TweenList, {}))
        if (tween.IsActive()) tween.Kill();
}

// Writes the end values once and stops nothing, so running tweens have to be stopped first or they
// would overwrite them. An inactive border stays unseen despite its full alpha.
void HeroTagRecord::ShowEnd() {
    for (const auto& image : {m_Border, m_Icon}) {
        if (!image) continue;
        image->SetAlpha(1);
        image->transform().SetLocalScale({1, 1, 1});
    }
    if (m_TextBackground) m_TextBackground->SetAlpha(kBandAlpha);
    if (m_TagText) m_TagText->SetAlpha(1);
    SetInnerAnchors(0, 1);
}

}  // namespace Kelvo
