/*
 * Draws one rank of a reward list and tells the caller whether the player holds it. The longer
 * ShowRank packs its arguments into a Rank, with the sprite names taken from the look, and passes
 * it to the shorter one, which sets the widgets. Both ask isCurrent, so the highlights and the
 * returned value agree. BeforeHide clears the cards that ShowRank put up.
 */
#include "game/modes/leaderboards/gui/RankRewardRecordGui.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/events/rewards/EventRewardCardsGui.h"
#include "game/model/ranks/RankDefinition.h"
#include "game/model/ranks/RankVisualDefinition.h"

namespace Kelvo {

KELVO_REGISTER(RankRewardRecordGui);

void RankRewardRecordGui::Describe(Engine::Type<RankRewardRecordGui>& type) {
    using R = RankRewardRecordGui;
    type.Name("Kelvo::RankRewardRecordGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &R::m_CanvasGroup)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_PurpleHighlight", &R::m_PurpleHighlight)
        .Field("m_BorderImage", &R::m_BorderImage)
        .Field("m_RankIcon", &R::m_RankIcon)
        .Field("m_RankText", &R::m_RankText)
        .Field("m_Rewards", &R::m_Rewards);
}

void RankRewardRecordGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

// A lower index is a better rank. With the player at index 3, index 1 gives 0.8, index 3 gives 1
// and index 5 gives 0.3. With no current rank the first test catches each index, so nothing fades
// to 0.3.
float RankRewardRecordGui::AlphaOf(int32_t rankIndex, int32_t referenceIndex, bool hasCurrent) {
    if (!hasCurrent || rankIndex < referenceIndex) return 0.8f;
    return rankIndex == referenceIndex ? 1.f : 0.3f;
}

void RankRewardRecordGui::ShowRank(const Rank& rank) {
    const bool current = isCurrent(rank);
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(AlphaOf(rank.rankIndex, rank.referenceIndex, rank.hasCurrent));
    if (m_Highlight) m_Highlight->SetActive(current);
    if (m_PurpleHighlight) m_PurpleHighlight->SetActive(current);
    if (m_BorderImage) {
        m_BorderImage->gameObject().SetActive(!rank.borderSprite.empty());
        if (!rank.borderSprite.empty()) m_BorderImage->SetSprite(rank.borderSprite);
    }
    // Kept in a variable because it decides both the icon's visibility and where the name starts
    // further down.
    const bool icon = !rank.iconSprite.empty();
    if (m_RankIcon) {
        m_RankIcon->gameObject().SetActive(icon);
        if (icon) m_RankIcon->SetSprite(rank.iconSprite);
    }
    if (m_RankText) {
        // A missing definition or localization writes an empty name, which also removes the text
        // of a rank shown earlier.
        m_RankText->SetText(rank.definition && m_Localization ? rank.definition->GetRankName(*m_Localization)
                                                              : std::string());
        // The name starts after the icon, or near the edge without one.
        auto& rect = m_RankText->rectTransform();
        // Only x changes; y is read back so that the vertical offset stays as laid out.
        rect.SetOffsetMin({icon ? 167.f : 30.f, rect.offsetMin().y});
    }
    if (m_Rewards && rank.rewards) m_Rewards->Show(*rank.rewards);
}

bool RankRewardRecordGui::ShowRank(int32_t rankIndex, int32_t currentIndex, const RankDefinition* definition,
                                   const RankVisualDefinition* look,
                                   const std::vector<Engine::Ref<GameReward>>& rewards) {
    // The values follow the order of Rank's fields, and the first two share a type, so swapping
    // those fields would compile and reverse the fading. The struct only points at the definition
    // and rewards, which is enough as it lives for this call alone.
    const Rank shown{rankIndex,
                     currentIndex,
                     currentIndex >= 0,
                     definition,
                     look ? look->rankBorderSpriteName : std::string(),
                     look ? look->rankIconSpriteName : std::string(),
                     &rewards};
    ShowRank(shown);
    return isCurrent(shown);
}

void RankRewardRecordGui::BeforeHide() {
    if (m_Rewards) m_Rewards->Clear();
}

}  // namespace Kelvo
