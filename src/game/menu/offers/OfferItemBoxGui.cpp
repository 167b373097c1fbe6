/*
 * Fills one box of a hero pack's dialog with either an item or a passive skill. ShowItem and
 * ShowPassiveSkill both go through ShowName, which writes the shared parts and swaps the two
 * pictures, so that one shows at a time. Only the item's picture is loaded through the textures
 * loader; m_LoadedTexture tracks it from ShowItem until BeforeHide.
 */
#include "game/menu/offers/OfferItemBoxGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/heroes/detail/NewHeroDialog.h"
#include "game/model/items/IItem.h"

namespace Kelvo {

void OfferItemBoxGui::Describe(Engine::Type<OfferItemBoxGui>& type) {
    using G = OfferItemBoxGui;
    type.Name("Kelvo::OfferItemBoxGui")
        .Base<Engine::Component>()
        .Field("m_Glow", &G::m_Glow)
        .Field("m_ItemName", &G::m_ItemName)
        .Field("m_Image", &G::m_Image)
        .Field("m_PassiveSkillImage", &G::m_PassiveSkillImage)
        .Field("m_MaxSize", &G::m_MaxSize);
}

void OfferItemBoxGui::ShowItem(const IItem& item, Engine::Color heroColor) {
    ShowName(item.name(), heroColor, true);
    if (!m_Image) return;
    const float side = NewHeroDialog::ItemPictureSide(m_MaxSize, item.spriteSize());
    // The picture is a square whose side is worked out from both the box's limit and the sprite's
    // own size.
    m_Image->rectTransform().SetSizeDelta({side, side});
    if (m_MenuTexturesLoader) m_MenuTexturesLoader->SetTexture(item.sprite(), m_LoadedTexture, m_Image);
}

void OfferItemBoxGui::ShowPassiveSkill(const std::string& localizedName, Engine::Color heroColor) {
    ShowName(localizedName, heroColor, false);
}

void OfferItemBoxGui::ShowName(const std::string& name, Engine::Color heroColor, bool item) {
    // Only the hue follows the hero; the glow keeps its present alpha.
    if (m_Glow) m_Glow->SetColor(heroColor.WithAlpha(m_Glow->alpha()));
    if (m_ItemName) m_ItemName->SetText(name);
    if (m_Image) m_Image->gameObject().SetActive(item);
    if (m_PassiveSkillImage) m_PassiveSkillImage->gameObject().SetActive(!item);
}

void OfferItemBoxGui::BeforeHide() {
    // No texture is asked for here, with the same m_LoadedTexture that ShowItem passed, so the
    // loader can tell which picture is given up.
    if (m_MenuTexturesLoader && m_Image) m_MenuTexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_Image);
}

}  // namespace Kelvo
