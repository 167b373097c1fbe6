/*
 * Fills one row of the rank list from values its caller hands over; it reads no manager itself.
 * Initialize switches the row on and sets the parts that are wired, with the standing deciding the
 * opacity and the two marks of the player's band. A row can be filled again after Hide, since
 * Initialize sets all these parts anew.
 */
#include "game/modes/arena/gui/HolidayArenaRankRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(HolidayArenaRankRecordGui);

void HolidayArenaRankRecordGui::Describe(Engine::Type<HolidayArenaRankRecordGui>& type) {
    using R = HolidayArenaRankRecordGui;
    type.Name("Kelvo::HolidayArenaRankRecordGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &R::m_CanvasGroup)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_YouAreHere", &R::m_YouAreHere)
        .Field("m_RankText", &R::m_RankText)
        .Field("m_RankIcon", &R::m_RankIcon)
        .Field("m_RankBorder", &R::m_RankBorder)
        .Field("m_RewardCards", &R::m_RewardCards);
}

namespace {
// An empty name switches the whole object off, so a reused row does not keep the picture of its
// last band.
void ShowSprite(const Engine::Ref<Engine::Image>& image, const std::string& sprite) {
    if (!image) return;
    image->gameObject().SetActive(!sprite.empty());
    if (!sprite.empty()) image->SetSprite(sprite);
}
}  // namespace

float HolidayArenaRankRecordGui::OpacityOf(Standing standing) {
    switch (standing) {
        case Standing::Current:
            return 1.0f;
        case Standing::Below:
            return 0.3f;
        // Above and None share this value: a row is drawn at 0.8 while the player has no band.
        default:
            return 0.8f;
    }
}

void HolidayArenaRankRecordGui::Initialize(const std::string& rankName,
                                           const std::vector<Engine::Ref<GameReward>>& rewards, Standing standing,
                                           const std::string& icon, const std::string& border) {
    gameObject().SetActive(true);
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(OpacityOf(standing));
    if (m_Highlight) m_Highlight->SetActive(standing == Standing::Current);
    if (m_YouAreHere) m_YouAreHere->SetActive(standing == Standing::Current);
    if (m_RankText) m_RankText->SetText(rankName);
    ShowSprite(m_RankIcon, icon);
    ShowSprite(m_RankBorder, border);
    for (size_t i = 0; i < m_RewardCards.size(); ++i) {
        if (!m_RewardCards[i]) continue;
        // Cards past the end of the rewards, or facing an empty reward, are switched off: with two
        // rewards and three cards the third is hidden.
        const bool shown = i < rewards.size() && rewards[i];
        m_RewardCards[i]->gameObject().SetActive(shown);
        if (shown) m_RewardCards[i]->Initialize(rewards[i]);
    }
}

void HolidayArenaRankRecordGui::Hide() { gameObject().SetActive(false); }

}  // namespace Kelvo
