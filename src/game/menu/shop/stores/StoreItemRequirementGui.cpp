/*
 * Fills one level badge of a locked slot and measures how much room it takes. The three public
 * initialisers pick the text, sprite and vertical offset for their kind of level and share one
 * private Initialize. StoreLockLook calls one of them first, then reads width() and sets the
 * position, since the width is only known once the text is in place.
 */
#include "game/menu/shop/stores/StoreItemRequirementGui.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

KELVO_REGISTER(StoreItemRequirementGui);

namespace {
/// Room for the level's badge beside the text.
constexpr float kBadgeRoom = 58;
}  // namespace

void StoreItemRequirementGui::Describe(Engine::Type<StoreItemRequirementGui>& type) {
    using G = StoreItemRequirementGui;
    type.Name("Kelvo::StoreItemRequirementGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &G::m_RectTransform)
        .Field("m_RequirementText", &G::m_RequirementText)
        .Field("m_LevelBackground", &G::m_LevelBackground)
        .Field("m_LevelText", &G::m_LevelText);
}

void StoreItemRequirementGui::InitializePlayerLevel(int32_t level) {
    Initialize("ID_PlayerLevel", "kelvo-menu-team-level-required-bg", -2, level);
}

void StoreItemRequirementGui::InitializeAllianceLevel(int32_t level) {
    Initialize("ID_AllianceLevel", "kelvo-menu-alliance-level-required-bg", -5, level);
}

void StoreItemRequirementGui::InitializeVipLevel(int32_t level) {
    Initialize("ID_VIPLevel", "kelvo-menu-vip-star-bg", -2, level);
}

// A missing widget is skipped.
void StoreItemRequirementGui::Initialize(const std::string& textId, const std::string& background, float backgroundY,
                                         int32_t level) {
    if (m_LevelBackground) {
        m_LevelBackground->SetSprite(background);
        // The native size comes from the sprite, so the sprite must be set first.
        m_LevelBackground->SetNativeSize();
        if (auto rect = m_LevelBackground->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, backgroundY});
    }
    if (m_LevelText) m_LevelText->SetText(Tarnwick::Core::NumberFormatting::Format(level));
    m_Width = kBadgeRoom;
    if (!m_RequirementText) return;
    // Without localization the raw id is shown.
    m_RequirementText->SetText(m_Localization ? m_Localization->Localize(textId) : textId);
    const auto rect = m_RequirementText->GetComponent<Engine::RectTransform>();
    const float box = rect ? rect->size().x : m_RequirementText->preferredWidth();
    // The text counts with its preferred width but no more than its box: a text of 140 in a box of
    // 120 gives 58 + 120 = 178, one of 90 gives 148.
    m_Width += std::min(box, m_RequirementText->preferredWidth());
}

// Moves the badge sideways only; its height in the layout stays.
void StoreItemRequirementGui::InitializePosition(float positionX) {
    if (m_RectTransform) m_RectTransform->SetAnchoredPosition({positionX, m_RectTransform->anchoredPosition().y});
}

}  // namespace Kelvo
