/*
 * Fills card faces and hero looks from model objects: item cards, catalysts, random card rewards
 * and an upgraded hero. Each Initialize returns at once when given null, which leaves the earlier
 * look in place, and otherwise overwrites the parts it has data for. Colour travels by two routes.
 * Plain images are recoloured but keep their own alpha, while particle graphics are tinted through
 * a copied material, so that one card's colour does not spread to others.
 */
#include "game/menu/heroes/cards/BigCards.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardDefinition.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

KELVO_REGISTER(ItemCardSimplified);
KELVO_REGISTER(CatalystCardSimplified);
KELVO_REGISTER(RandomCardGuiLook);
KELVO_REGISTER(UpgradedHeroLookGui);

namespace {
using Format = Tarnwick::Core::NumberFormatting;

void SetCardSprite(const Engine::Ref<Engine::Image>& image, const std::string& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    // The native size comes from the sprite, so it is applied after the sprite is set. An image
    // that preserves its aspect keeps the box its layout gave it.
    if (!image->preserveAspect()) image->SetNativeSize();
}

// Without a localization module the bare id is shown in place of the text.
std::string Localized(const Tarnwick::Core::LocalizationModule* localization, const std::string& id) {
    return localization ? localization->Localize(id) : id;
}

// Takes the colour but not its opacity: an image at alpha 0.4 given an opaque colour stays at 0.4,
// so a soft glow stays soft.
void KeepAlpha(const Engine::Ref<Engine::Image>& image, const Engine::Color& color) {
    if (image) image->SetColor(color.WithAlpha(image->alpha()));
}
}  // namespace

void TintWithOwnMaterial(const Engine::Ref<Engine::Graphic>& graphic, const Engine::Color& color) {
    if (!graphic) return;
    // The material may be shared with other graphics, and setting the colour on it directly would
    // tint them too. Each call makes a new copy from whatever material the graphic has at that
    // moment, so it must have one.
    auto material = graphic->material()->Copy();
    material->SetColor("_Color", color);
    graphic->SetMaterial(std::move(material));
}

void ItemCardSimplified::Describe(Engine::Type<ItemCardSimplified>& type) {
    type.Name("Kelvo::ItemCardSimplified")
        .Base<Engine::Component>()
        .Field("m_Background", &ItemCardSimplified::m_Background)
        .Field("m_Glow", &ItemCardSimplified::m_Glow)
        .Field("m_Name", &ItemCardSimplified::m_Name)
        .Field("m_Look", &ItemCardSimplified::m_Look)
        .Field("m_GradeText", &ItemCardSimplified::m_GradeText)
        .Field("m_UiParticle", &ItemCardSimplified::m_UiParticle)
        .Field("m_DotParticle", &ItemCardSimplified::m_DotParticle);
}

void ItemCardSimplified::Initialize(const ItemCard* card, const Tarnwick::Core::LocalizationModule* localization,
                                    bool showGlow) {
    if (!card) return;
    SetCardSprite(m_Background, CardsGui::GetBigBackgroundSpriteName(card->grade()));
    if (m_Glow) m_Glow->gameObject().SetActive(showGlow);
    // A card without a definition keeps the earlier name and picture, while the background and
    // grade text come from the grade and are set regardless.
    if (const auto& definition = card->cardDefinition()) {
        GuiParts::SetText(m_Name, Localized(localization, definition->cardNameId));
        SetCardSprite(m_Look, definition->cardLookSpriteName);
    }
    GuiParts::SetText(m_GradeText, Localized(localization, CardsGui::GetLocalizationName(card->grade())));
    // One material serves both effects, so that they always glow in the same colour.
    if (!m_UiParticle) return;
    // The tint has to come first: it installs a new material, and the dot effect below must be
    // given that one, not the one it replaced.
    TintWithOwnMaterial(m_UiParticle, CardsGui::GetColor(card->grade()));
    if (m_DotParticle) m_DotParticle->SetMaterial(m_UiParticle->material());
}

void CatalystCardSimplified::Describe(Engine::Type<CatalystCardSimplified>& type) {
    type.Name("Kelvo::CatalystCardSimplified")
        .Base<Engine::Component>()
        .Field("m_Name", &CatalystCardSimplified::m_Name)
        .Field("m_Look", &CatalystCardSimplified::m_Look)
        .Field("m_TierText", &CatalystCardSimplified::m_TierText)
        .Field("m_DotParticle", &CatalystCardSimplified::m_DotParticle)
        .Field("m_ElementParticle", &CatalystCardSimplified::m_ElementParticle);
}

void CatalystCardSimplified::Initialize(const CatalystCard* card,
                                        const Tarnwick::Core::LocalizationModule* localization) {
    if (!card) return;
    if (const auto& definition = card->cardDefinition()) {
        GuiParts::SetText(m_Name, Localized(localization, definition->cardNameId));
        SetCardSprite(m_Look, definition->cardLookSpriteName);
    }
    // The tier is shown in Roman numerals, so tier 4 reads IV.
    GuiParts::SetText(m_TierText, Format::FormatRoman(card->tier()));
    // A random element is ruled out before the element itself is looked at, so such a card shows
    // no colour of its own.
    const bool elemental = !card->isRandomElement() && card->element() != ElementType::None;
    // Set in both directions because one face is filled again for other catalysts: effects hidden
    // for a card without an element must return for one that has it.
    for (const auto& particle : {m_DotParticle, m_ElementParticle})
        if (particle) particle->gameObject().SetActive(elemental);
    if (!elemental) return;
    const Engine::Color color = ElementTypeGui::GetColor(card->element());
    // Here each effect gets its own copy in the same colour, so either may be missing without
    // affecting the other.
    TintWithOwnMaterial(m_DotParticle, color);
    TintWithOwnMaterial(m_ElementParticle, color);
}

void RandomCardGuiLook::Describe(Engine::Type<RandomCardGuiLook>& type) {
    type.Name("Kelvo::RandomCardGuiLook")
        .Base<Engine::Component>()
        .Field("m_Title", &RandomCardGuiLook::m_Title)
        .Field("m_TierPart", &RandomCardGuiLook::m_TierPart)
        .Field("m_TierNumber", &RandomCardGuiLook::m_TierNumber)
        .Field("m_ElementPart", &RandomCardGuiLook::m_ElementPart)
        .Field("m_ElementGlow", &RandomCardGuiLook::m_ElementGlow)
        .Field("m_ElementGlow2", &RandomCardGuiLook::m_ElementGlow2)
        .Field("m_ElementBorder", &RandomCardGuiLook::m_ElementBorder)
        .Field("m_ElementIcon", &RandomCardGuiLook::m_ElementIcon)
        .Field("m_FactionPart", &RandomCardGuiLook::m_FactionPart)
        .Field("m_FactionIcon", &RandomCardGuiLook::m_FactionIcon)
        .Field("m_GradePart", &RandomCardGuiLook::m_GradePart)
        .Field("m_GradeBackground", &RandomCardGuiLook::m_GradeBackground);
}

std::string RandomCardGuiLook::Localize(const std::string& id) const { return Localized(m_Localization.get(), id); }

void RandomCardGuiLook::Initialize(const GameRewardRandomCard* reward) {
    if (!reward) return;
    using Type = GameRewardRandomCard::Type;
    const Type type = reward->cardType();
    // Each part is switched by its own comparison, so at most one stays active whatever was shown
    // before, and type None hides all four.
    GuiParts::SetActive(m_TierPart, type == Type::Tier);
    GuiParts::SetActive(m_ElementPart, type == Type::Element);
    GuiParts::SetActive(m_FactionPart, type == Type::Faction);
    GuiParts::SetActive(m_GradePart, type == Type::Grade);
    // Without a localization module the title shows the bare id and drops the argument.
    auto title = [this](const char* id, const std::string& argument) {
        if (m_Title)
            m_Title->SetText(m_Localization ? m_Localization->LocalizeFormat(id, {argument}) : std::string(id));
    };
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a type added later.
    switch (type) {
        case Type::Tier:
            title("ID_TierXHeroCards", Format::Format(reward->tier()));
            // The tier appears twice, in the title and as the large number, in plain digits rather
            // than the catalyst's Roman numerals.
            GuiParts::SetText(m_TierNumber, Format::Format(reward->tier()));
            break;
        case Type::Element: {
            // The definition is used without a test, so the reward's element must have one. The
            // faction and grade cases rely on the same.
            const auto preset = ElementTypeGui::GetDefinition(reward->element());
            title("ID_XHeroCards", Localize(preset->localizationId));
            // The two glows and the border share a colour but may differ in opacity, which
            // KeepAlpha preserves.
            for (const auto& image : {m_ElementGlow, m_ElementGlow2, m_ElementBorder})
                KeepAlpha(image, preset->gameElementColor);
            SetCardSprite(m_ElementIcon, preset->iconSpriteName);
            break;
        }
        case Type::Faction: {
            const auto preset = FactionGui::GetDefinition(reward->faction());
            title("ID_XHeroCards", Localize(preset->localizationId));
            SetCardSprite(m_FactionIcon, preset->iconSpriteName);
            break;
        }
        case Type::Grade: {
            const auto preset = CardsGui::GetDefinition(reward->grade());
            title("ID_XUpgradeCards", Localize(preset->localizationId));
            // Changes the sprite alone and keeps the image's size, unlike the icons above, which
            // go through SetCardSprite.
            if (m_GradeBackground) m_GradeBackground->SetSprite(preset->backgroundSmallSpriteName);
            break;
        }
        // The title is left as it was, since there is nothing to name.
        case Type::None:
            break;
    }
}

void UpgradedHeroLookGui::Describe(Engine::Type<UpgradedHeroLookGui>& type) {
    type.Name("Kelvo::UpgradedHeroLookGui")
        .Base<Engine::Component>()
        .Field("m_Glow", &UpgradedHeroLookGui::m_Glow)
        .Field("m_Portrait", &UpgradedHeroLookGui::m_Portrait)
        .Field("m_ElementParticle", &UpgradedHeroLookGui::m_ElementParticle)
        .Field("m_Name", &UpgradedHeroLookGui::m_Name);
}

void UpgradedHeroLookGui::Initialize(const Hero* hero) {
    if (!hero) return;
    KeepAlpha(m_Glow, hero->damageTypeColor());
    SetCardSprite(m_Portrait, hero->cardSpriteName());
    // Takes the same colour as the glow, but through a material of its own, so that other heroes'
    // effects keep theirs.
    TintWithOwnMaterial(m_ElementParticle, hero->damageTypeColor());
    GuiParts::SetText(m_Name, hero->name());
}

}  // namespace Kelvo
