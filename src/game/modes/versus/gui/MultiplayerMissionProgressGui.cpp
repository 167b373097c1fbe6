/*
 * Draws the race of a versus match from the figures of the progress reporter. Initialize sets the
 * names and faces, forgets the kill counts and runs the first DoUpdate, which fills the bars,
 * moves the markers and hands the remaining kills to ShowKills. That method rewrites a counter
 * only when its number changes and, near the end, sets off the one-time switch to larger counters
 * and lit glows.
 */
#include "game/modes/versus/gui/MultiplayerMissionProgressGui.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerMissionProgressGui);

void MultiplayerMissionProgressGui::Describe(Engine::Type<MultiplayerMissionProgressGui>& type) {
    using S = MultiplayerMissionProgressGui;
    type.Name("Kelvo::MultiplayerMissionProgressGui")
        .Base<BaseMissionProgressGui>()
        .Field("m_MyProgress", &S::m_MyProgress)
        .Field("m_EnemyProgress", &S::m_EnemyProgress)
        .Field("m_MyKills", &S::m_MyKills)
        .Field("m_EnemyKills", &S::m_EnemyKills)
        .Field("m_MyName", &S::m_MyName)
        .Field("m_EnemyName", &S::m_EnemyName)
        .Field("m_BlueGlow", &S::m_BlueGlow)
        .Field("m_RedGlow", &S::m_RedGlow)
        .Field("m_MyPositionRectTransform", &S::m_MyPositionRectTransform)
        .Field("m_EnemyPositionRectTransform", &S::m_EnemyPositionRectTransform)
        .Field("m_MyHeroImage", &S::m_MyHeroImage)
        .Field("m_EnemyHeroImage", &S::m_EnemyHeroImage);
}

void MultiplayerMissionProgressGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    m_Localization = std::move(localization.value);
    m_HeroManager = std::move(heroManager.value);
}

void MultiplayerMissionProgressGui::Initialize() {
    // Everything below uses m_Reporter without a check and relies on isActive() for that.
    if (!isActive()) return;
    // The player's own name is only the fallback for when there is no localization.
    if (m_MyName) m_MyName->SetText(m_Localization ? m_Localization->Localize("ID_You") : m_Reporter->myName());
    if (m_EnemyName) m_EnemyName->SetText(m_Reporter->opponentName());
    ShowFace(m_MyHeroImage, m_Reporter->myHeroId());
    ShowFace(m_EnemyHeroImage, m_Reporter->opponentHeroId());
    // Resetting to -1, the mark for no count shown yet, lets the DoUpdate below write both
    // counters even if the new match starts with the same numbers.
    m_MyKillsCount = m_EnemyKillsCount = -1;
    DoUpdate();
}

void MultiplayerMissionProgressGui::DoUpdate() {
    // The player's share first: it refreshes the opponent's.
    const float mine = m_Reporter->myProgress();
    const float theirs = m_Reporter->opponentProgress();
    if (m_MyProgress) m_MyProgress->SetFillAmount(std::clamp(mine, 0.0f, 1.0f));
    if (m_EnemyProgress) m_EnemyProgress->SetFillAmount(std::clamp(theirs, 0.0f, 1.0f));
    if (m_MyPositionRectTransform) PlaceMarker(*m_MyPositionRectTransform, mine);
    if (m_EnemyPositionRectTransform) PlaceMarker(*m_EnemyPositionRectTransform, theirs);
    ShowKills(m_Reporter->myKillsRemaining(), m_Reporter->opponentKillsRemaining());
}

void MultiplayerMissionProgressGui::IncreaseSizeOfKillText() {
    // The exchange lets only the first call through. Nothing in this class clears the flag again,
    // so the enlarged state is final for this panel.
    if (std::exchange(m_TextIncreased, true)) return;
    for (const auto& counter : {m_MyKills, m_EnemyKills})
        if (counter) counter->SetFontSize(kNearEndFontSize);
    // A sent zombie may put the race back above the mark; the glows stay all the same.
    if (m_BlueGlow) m_BlueGlow->SetActive(true);
    if (m_RedGlow) m_RedGlow->SetActive(true);
}

void MultiplayerMissionProgressGui::PlaceMarker(Engine::RectTransform& marker, float progress) {
    const Engine::RectTransform* track = marker.parentRect();
    const float width = track ? track->rect().width : 0;
    // On a track 400 wide, a progress of 0.25 puts the marker at 100 and one of 1.3 at 400.
    // Without a parent rect the width is 0 and the marker stays at the start. Its height is kept.
    marker.SetAnchoredPosition({std::clamp(progress, 0.0f, 1.0f) * width, marker.anchoredPosition().y});
}

void MultiplayerMissionProgressGui::ShowFace(const Engine::Ref<Engine::Image>& image, const std::string& heroId) const {
    if (!image) return;
    // An empty id, a missing manager or a hero that is not found hides the image instead of
    // leaving an old face on it.
    const auto hero = m_HeroManager && !heroId.empty() ? m_HeroManager->GetHero(heroId) : Engine::Ref<Hero>();
    image->gameObject().SetActive(static_cast<bool>(hero));
    if (hero) image->SetSprite(hero->cardSpriteName());
}

void MultiplayerMissionProgressGui::ShowKills(int32_t mine, int32_t theirs) {
    using Tarnwick::Core::NumberFormatting;
    // A count below zero is shown as 0, but the raw number is what gets remembered and compared.
    if (mine != m_MyKillsCount && m_MyKills) m_MyKills->SetText(NumberFormatting::Format(std::max(mine, 0)));
    if (theirs != m_EnemyKillsCount && m_EnemyKills)
        m_EnemyKills->SetText(NumberFormatting::Format(std::max(theirs, 0)));
    // This must be worked out before the two fields are overwritten, or no change would ever be
    // seen. The reporter is asked about the final stretch only after a change.
    const bool changed = mine != m_MyKillsCount || theirs != m_EnemyKillsCount;
    m_MyKillsCount = mine;
    m_EnemyKillsCount = theirs;
    if (changed && m_Reporter->remainKillsCounterCanBeShown()) IncreaseSizeOfKillText();
}

}  // namespace Kelvo
