#include "game/menu/offers/factionmonth/OfferFactionMonthHeroBoxGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/heroes/detail/NewHeroDialog.h"
#include "game/model/items/IItem.h"

namespace Kelvo {

KELVO_REGISTER(OfferFactionMonthHeroBoxGui);

void OfferFactionMonthHeroBoxGui::Describe(Engine::Type<OfferFactionMonthHeroBoxGui>& type) {
    using G = OfferFactionMonthHeroBoxGui;
    type.Name("Kelvo::OfferFactionMonthHeroBoxGui")
        .Base<Engine::Component>()
        .Field("m_Glow", &G::m_Glow)
        .Field("m_ItemName", &G::m_ItemName)
        .Field("m_Image", &G::m_Image)
        .Field("m_PassiveSkillImage", &G::m_PassiveSkillImage)
        .Field("m_MaxSize", &G::m_MaxSize);
}

void OfferFactionMonthHeroBoxGui::Initialize(const IItem& item, Engine::Color heroColor) {
    if (m_Glow) m_Glow->SetColor(heroColor.WithAlpha(m_Glow->color().a));
    if (m_ItemName) m_ItemName->SetText(item.name());
    if (m_PassiveSkillImage) m_PassiveSkillImage->gameObject().SetActive(false);
    if (!m_Image) return;
    m_Image->gameObject().SetActive(true);
    const float side = NewHeroDialog::ItemPictureSide(m_MaxSize, item.spriteSize());
    m_Image->rectTransform().SetSizeDelta({side, side});
    if (m_MenuTexturesLoader) m_MenuTexturesLoader->SetTexture(item.sprite(), m_LoadedTexture, m_Image);
}

void OfferFactionMonthHeroBoxGui::BeforeHide() {
    if (m_MenuTexturesLoader && m_Image) m_MenuTexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_Image);
}

}  // namespace Kelvo
