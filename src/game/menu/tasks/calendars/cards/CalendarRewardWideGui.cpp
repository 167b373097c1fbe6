/*
 * Shows a day as a wide hero card with picture, name, stars and tags. Both calendars' entry points
 * end in Initialize, which takes the hero from the reward and lets that hero decide what appears:
 * without one the hero part and tags are hidden, the button is disabled and the shared look is
 * painted as for a day without a reward. The stars are placed after the name, so their position
 * depends on the text set just before.
 */
#include "game/menu/tasks/calendars/cards/CalendarRewardWideGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/upgrade/HeroInformationGui.h"
#include "game/model/calendars/CalendarDay.h"
#include "game/model/calendars/mysterious/MysteriousCalendarDay.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(CalendarRewardWideGui);

namespace {
// Space between the end of the hero's name and the stars.
constexpr float kStarsGap = 12;
}  // namespace

void CalendarRewardWideGui::Describe(Engine::Type<CalendarRewardWideGui>& type) {
    type.Name("Kelvo::CalendarRewardWideGui")
        .Base<CalendarDayCardGui>()
        .Field("m_HeroPart", &CalendarRewardWideGui::m_HeroPart)
        .Field("m_HeroImage", &CalendarRewardWideGui::m_HeroImage)
        .Field("m_Loading", &CalendarRewardWideGui::m_Loading)
        .Field("m_HeroName", &CalendarRewardWideGui::m_HeroName)
        .Field("m_StarsParentRectTransform", &CalendarRewardWideGui::m_StarsParentRectTransform)
        .Field("m_Stars", &CalendarRewardWideGui::m_Stars)
        .Field("m_Tags", &CalendarRewardWideGui::m_Tags)
        .Field("m_NameStart", &CalendarRewardWideGui::m_NameStart);
}

void CalendarRewardWideGui::Construct(Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager) {
    m_Picture.Use(std::move(heroBigTextureManager.value));
}

void CalendarRewardWideGui::InitializeCalendarDay(const CalendarDay& day, int32_t calendarCurrentDayIndex) {
    Initialize(day.firstReward(), {day.dayNumber(), calendarCurrentDayIndex, day.claimed(), false, day.rarity()});
}

void CalendarRewardWideGui::InitializeMysteryCalendarDay(const MysteriousCalendar::MysteriousCalendarDay& day,
                                                         int32_t calendarCurrentDayIndex) {
    // Missed is false for this calendar too, unlike on the medium card, so a past day without a
    // hero is not crossed out here.
    Initialize(day.reward(), {day.dayNumber(), calendarCurrentDayIndex, day.isClaimed(), false, day.minimalRarity()});
}

void CalendarRewardWideGui::Initialize(const Engine::Ref<GameReward>& reward, const Day& day) {
    m_Hero = HeroOf(reward);
    if (m_HeroPart) m_HeroPart->SetActive(static_cast<bool>(m_Hero));
    // The question mark stands for a day without a hero, whatever else it gives.
    ShowDay(day, m_Hero ? reward : nullptr);
    // Without a hero the picture, name and stars keep their old content, which the hidden hero
    // part is meant to cover.
    if (m_Hero) {
        m_Picture.Show(m_Hero, m_HeroImage, m_Loading);
        SetStars(m_Hero->tier(), m_Hero->maxTier(), m_Hero->name());
    }
    SetTags(m_Hero.get());
    // A card without a hero has no details to open, so it does not react to taps.
    if (m_Button) m_Button->SetInteractable(static_cast<bool>(m_Hero));
}

void CalendarRewardWideGui::SetStars(int32_t tier, int32_t maxTier, const std::string& heroName) {
    // With tier 3, a maximum of 5 and six images, the first three get the full star, the next two
    // the gray one and the sixth is hidden. An empty slot is skipped but still counts as a
    // position.
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        const auto& star = m_Stars[i];
        if (!star) continue;
        const auto index = static_cast<int32_t>(i);
        star->gameObject().SetActive(index < maxTier);
        if (index < maxTier) star->SetSprite(index < tier ? HeroStarRecord::kStar : HeroStarRecord::kStarGray);
    }
    if (!m_HeroName) return;
    // The name is measured as it is set, so the stars can follow it.
    m_HeroName->SetText(heroName);
    if (!m_StarsParentRectTransform) return;
    const Engine::Vector2 at = m_StarsParentRectTransform->anchoredPosition();
    // A name 100 wide with a name start of 20 puts the stars at x 132, gap included; the height is
    // left as it was.
    m_StarsParentRectTransform->SetAnchoredPosition({m_HeroName->preferredWidth() + m_NameStart + kStarsGap, at.y});
}

// Null stands for a day without a hero and hides the tags. Otherwise slots and tags are paired by
// index up to the shorter list, so tags beyond the slots are not shown.
void CalendarRewardWideGui::SetTags(const Hero* hero) {
    for (const auto& tag : m_Tags)
        if (tag) tag->gameObject().SetActive(hero != nullptr);
    if (!hero) return;
    const auto tags = HeroInformationGui::TagsOf(*hero);
    for (size_t i = 0; i < m_Tags.size() && i < tags.size(); ++i)
        if (m_Tags[i]) m_Tags[i]->Initialize(tags[i].color, tags[i].icon, tags[i].text, tags[i].border);
}

void CalendarRewardWideGui::OnClick() {
    // The result is dropped with Forget, so nothing here waits for the details to open.
    if (m_Hero) OpenHeroFullDetail(details(), m_Hero).Forget();
}

void CalendarRewardWideGui::BeforeHide() {
    // The base detaches the click, so the hero still held here can't be opened by a tap until the
    // card is shown again.
    CalendarDayCardGui::BeforeHide();
    m_Picture.Clear();
}

}  // namespace Kelvo
