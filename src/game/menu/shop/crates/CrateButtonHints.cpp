/*
 * Fills two small hints and sizes them to their localized text. Both follow the same path:
 * Initialize switches the whole object on or off, sets the text, and then calls SetSize, which
 * measures that text and caps the width. The order matters, because a width taken before the text
 * is set would fit the previous wording. Without localization neither hint changes its text or its
 * width.
 */
#include "game/menu/shop/crates/CrateButtonHints.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/crates/CrateGuaranteed.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

KELVO_REGISTER(GuaranteedCrateGui);
KELVO_REGISTER(DiscountHintGui);

namespace {
constexpr float kIconOffset = 68, kTierOffset = 106, kRightOffset = 14;
constexpr float kDiscountInsets = 42 + 10;

// Keeps the height as it is and accepts a null rect, so callers can pass an unassigned one.
void SetWidth(Engine::RectTransform* rect, float width) {
    if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
}
}  // namespace

void GuaranteedCrateGui::Describe(Engine::Type<GuaranteedCrateGui>& type) {
    using G = GuaranteedCrateGui;
    type.Name("Kelvo::GuaranteedCrateGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &G::m_RectTransform)
        .Field("m_GuaranteedText", &G::m_GuaranteedText)
        .Field("m_TierPart", &G::m_TierPart)
        .Field("m_TierNumber", &G::m_TierNumber)
        .Field("m_ElementImage", &G::m_ElementImage)
        .Field("m_FactionImage", &G::m_FactionImage)
        .Field("m_MaxWidth", &G::m_MaxWidth);
}

void GuaranteedCrateGui::Initialize(const CrateGuaranteed& data) {
    using Type = CrateGuaranteed::Type;
    // Set in both directions, so a hint hidden for one crate comes back when it is filled for the
    // next.
    gameObject().SetActive(data.type != Type::None);
    if (data.type == Type::None) return;
    // The three parts are switched together, which clears the icon left by an earlier guarantee of
    // another type.
    if (m_TierPart) m_TierPart->SetActive(data.type == Type::Tier);
    if (m_ElementImage) m_ElementImage->gameObject().SetActive(data.type == Type::Element);
    if (m_FactionImage) m_FactionImage->gameObject().SetActive(data.type == Type::Faction);
    // The parts above are already right at this point; what follows needs both the text and the
    // localization.
    if (!m_Localization || !m_GuaranteedText) return;
    float offset = kIconOffset;
    if (data.type == Type::Faction) {
        m_GuaranteedText->SetText(m_Localization->LocalizeFormat(
            "ID_XGuaranteed", {KelvoColors::blueFactionString(),
                               m_Localization->Localize(FactionGui::GetLocalizationName(data.faction))}));
        if (m_FactionImage) {
            m_FactionImage->SetSprite(FactionGui::GetIconSpriteName(data.faction));
            // The native size is that of the current sprite, so it has to be taken after the
            // sprite is set.
            m_FactionImage->SetNativeSize();
        }
    } else if (data.type == Type::Element) {
        const auto element = ElementTypeGui::GetDefinition(data.element);
        m_GuaranteedText->SetText(m_Localization->LocalizeFormat(
            "ID_XGuaranteed", {element->elementStringColor, m_Localization->Localize(element->localizationId)}));
        if (m_ElementImage) {
            m_ElementImage->SetSprite(element->iconSpriteName);
            m_ElementImage->SetNativeSize();
        }
    } else {
        // The tier is drawn as a number in its own part and not worked into the sentence, so this
        // text has no argument and starts further right, at 106 instead of 68.
        m_GuaranteedText->SetText(m_Localization->Localize("ID_Guaranteed"));
        if (m_TierNumber) m_TierNumber->SetText(Tarnwick::Core::NumberFormatting::Format(data.tier));
        offset = kTierOffset;
    }
    SetSize(offset, kRightOffset);
}

void GuaranteedCrateGui::SetSize(float offsetLeft, float offsetRight) {
    if (!m_GuaranteedText) return;
    auto& text = m_GuaranteedText->rectTransform();
    text.SetOffsetMin({offsetLeft, text.offsetMin().y});
    // A text 150 wide with insets 68 and 14 gives 232. One 330 wide would give 412 and is held to
    // the default limit of 400. The left inset is applied even when the limit cuts the width.
    SetWidth(m_RectTransform.get(),
             std::min(m_GuaranteedText->preferredWidth() + offsetLeft + offsetRight, m_MaxWidth));
}

void DiscountHintGui::Describe(Engine::Type<DiscountHintGui>& type) {
    type.Name("Kelvo::DiscountHintGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &DiscountHintGui::m_RectTransform)
        .Field("m_SaleText", &DiscountHintGui::m_SaleText)
        .Field("m_MaxWidth", &DiscountHintGui::m_MaxWidth);
}

void DiscountHintGui::Initialize(float discount) {
    gameObject().SetActive(discount > 0);
    // The object is already hidden for a discount of 0 or less, so its old text can stay.
    if (discount <= 0 || !m_SaleText || !m_Localization) return;
    m_SaleText->SetText(
        m_Localization->LocalizeFormat("ID_SaveX", {Tarnwick::Core::NumberFormatting::FormatPercent(discount)}));
    SetSize();
}

void DiscountHintGui::SetSize() {
    if (m_SaleText)
        SetWidth(m_RectTransform.get(), std::min(m_SaleText->preferredWidth() + kDiscountInsets, m_MaxWidth));
}

}  // namespace Kelvo
