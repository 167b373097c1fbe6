/*
 * Fills one row of a rank list from two ranks: the one the row stands for and the one the alliance
 * holds. Comparing their indexes decides the fading, the highlight and the markers, while the
 * row's own rank supplies border, icon, name and rewards. The reward cards shown here are cleared
 * again in BeforeHide, which also runs on destruction.
 */
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightRankRewardRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/events/rewards/EventRewardCardsGui.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/PowerFightRank.h"
#include "game/social/alliances/activities/powerfight/PowerFightRankVisualDefinition.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightRankRewardRecordGui);

namespace {

// Left offsets of the rank name: with an icon the text starts 137 units further right, leaving
// room for it.
constexpr float kTextOffsetWithIcon = 167;
constexpr float kTextOffsetWithoutIcon = 30;

}  // namespace

void AlliancePowerFightRankRewardRecordGui::Describe(Engine::Type<AlliancePowerFightRankRewardRecordGui>& type) {
    using R = AlliancePowerFightRankRewardRecordGui;
    type.Name("Kelvo::AlliancePowerFightRankRewardRecordGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &R::m_CanvasGroup)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_PurpleHighlight", &R::m_PurpleHighlight)
        .Field("m_Border", &R::m_Border)
        .Field("m_RankIcon", &R::m_RankIcon)
        .Field("m_RankText", &R::m_RankText)
        .Field("m_AllianceIsHere", &R::m_AllianceIsHere)
        .Field("m_LowContribution", &R::m_LowContribution)
        .Field("m_Rewards", &R::m_Rewards);
}

void AlliancePowerFightRankRewardRecordGui::Initialize(const Engine::Ref<Alliances::PowerFightRank>& rank,
                                                       const Engine::Ref<Alliances::PowerFightRank>& current) {
    // Without a rank the row keeps whatever it showed before.
    if (!rank) return;
    const bool isCurrent = current && rank->rankIndex() == current->rankIndex();
    // A warning needs both: the row is the alliance's rank and the manager reports a low
    // contribution.
    const bool low = isCurrent && m_Manager && m_Manager->isLowContribution();
    // Without a rank for the alliance's place no row is marked, and all are drawn alike.
    const float alpha = !current || isCurrent ? 1.0f : rank->rankIndex() < current->rankIndex() ? 0.8f : 0.3f;
    // With the alliance at index 3, the row of index 2 gets 0.8, index 3 gets 1 and index 4 gets
    // 0.3.
    m_CanvasGroup->SetAlpha(alpha);
    m_Highlight->gameObject().SetActive(isCurrent);
    m_Highlight->SetColor(low ? KelvoColors::redLowContribution() : KelvoColors::azure());
    m_PurpleHighlight->SetActive(isCurrent);
    const auto& look = rank->visualDefinition();
    // A rank may lack a visual definition or a sprite name; the image is then hidden, so a sprite
    // set for an earlier rank cannot show through.
    const bool border = look && !look->rankBorderSpriteName.empty();
    m_Border->gameObject().SetActive(border);
    if (border) m_Border->SetSprite(look->rankBorderSpriteName);
    const bool icon = look && !look->rankIconSpriteName.empty();
    m_RankIcon->gameObject().SetActive(icon);
    if (icon) m_RankIcon->SetSprite(look->rankIconSpriteName);
    if (m_Localization) m_RankText->SetText(rank->GetRankName(*m_Localization));
    auto& textRect = m_RankText->rectTransform();
    // Moves the left edge alone; the bottom offset is read back and kept.
    textRect.SetOffsetMin({icon ? kTextOffsetWithIcon : kTextOffsetWithoutIcon, textRect.offsetMin().y});
    m_AllianceIsHere->SetActive(isCurrent);
    m_LowContribution->SetActive(low);
    if (m_Rewards) m_Rewards->Show(rank->rewards());
}

void AlliancePowerFightRankRewardRecordGui::BeforeHide() {
    if (m_Rewards) m_Rewards->Clear();
}

}  // namespace Kelvo
