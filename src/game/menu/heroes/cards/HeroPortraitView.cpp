/*
 * Shows a hero's card picture shifted so that the face sits in a small frame; m_Face has to be set
 * before either method is used.
 */
#include "game/menu/heroes/cards/HeroPortraitView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(HeroPortraitView);

void HeroPortraitView::Describe(Engine::Type<HeroPortraitView>& type) {
    type.Name("Kelvo::HeroPortraitView").Base<Engine::Component>().Field("m_Face", &HeroPortraitView::m_Face);
}

void HeroPortraitView::Show(const Hero* hero) {
    if (!hero) return;
    m_Face->SetSprite(hero->cardSpriteName());
    // The native size comes from the sprite, so it must follow SetSprite.
    m_Face->SetNativeSize();
    m_Face->rectTransform().SetAnchoredPosition(hero->faceOffsetForSmallCard());
}

void HeroPortraitView::SetAlpha(float alpha) { m_Face->SetAlpha(alpha); }

}  // namespace Kelvo
