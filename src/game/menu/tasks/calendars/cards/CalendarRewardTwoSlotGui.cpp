/*
 * Shows a day as a hero's picture and name with the number of cards, over the shared day look.
 * Initialize picks the hero from the first reward, ShowHero updates the picture, and ShowDay
 * paints the rest. The hero whose picture was last requested is remembered between calls and has
 * to be forgotten whenever the picture is cleared.
 */
#include "game/menu/tasks/calendars/cards/CalendarRewardTwoSlotGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/calendars/CalendarDay.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

KELVO_REGISTER(CalendarRewardTwoSlotGui);

void CalendarRewardTwoSlotGui::Describe(Engine::Type<CalendarRewardTwoSlotGui>& type) {
    type.Name("Kelvo::CalendarRewardTwoSlotGui")
        .Base<CalendarDayCardGui>()
        .Field("m_HeroImage", &CalendarRewardTwoSlotGui::m_HeroImage)
        .Field("m_Loading", &CalendarRewardTwoSlotGui::m_Loading)
        .Field("m_HeroName", &CalendarRewardTwoSlotGui::m_HeroName)
        .Field("m_CardAmount", &CalendarRewardTwoSlotGui::m_CardAmount);
}

void CalendarRewardTwoSlotGui::Construct(Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager) {
    m_Picture.Use(std::move(heroBigTextureManager.value));
}

void CalendarRewardTwoSlotGui::Initialize(const CalendarDay& day, int32_t calendarCurrentDayIndex) {
    const auto reward = day.firstReward();
    // Set before ShowHero, which reads it, and kept for the tap.
    m_Hero = HeroOf(reward);
    ShowHero();
    if (m_CardAmount) {
        // A day without a reward shows the amount 0; without localization the bare number stands
        // alone.
        const std::string amount = Tarnwick::Core::NumberFormatting::Format(reward ? reward->amount() : 0);
        m_CardAmount->SetText(localization() ? localization()->LocalizeFormat("ID_YHeroCards", {amount}) : amount);
    }
    // The reward is passed on even when it gives no hero, so the question mark appears only on a
    // day with no reward at all.
    ShowDay({day.dayNumber(), calendarCurrentDayIndex, day.claimed(), false, day.rarity()}, reward);
}

void CalendarRewardTwoSlotGui::ShowHero() {
    if (m_HeroImage) m_HeroImage->gameObject().SetActive(static_cast<bool>(m_Hero));
    if (!m_Hero) {
        if (m_HeroName) m_HeroName->SetText("");
        // This branch does not reach the picture's Show, which is handed the loading mark, so the
        // mark is hidden here.
        if (m_Loading) m_Loading->SetActive(false);
        return;
    }
    if (m_PictureHero && m_PictureHero->textureAsset() == m_Hero->textureAsset()) return;
    m_PictureHero = m_Hero;
    m_Picture.Show(m_Hero, m_HeroImage, m_Loading);
    if (m_HeroName) m_HeroName->SetText(m_Hero->name());
}

void CalendarRewardTwoSlotGui::OnClick() {
    if (m_Hero) OpenHeroFullDetail(details(), m_Hero).Forget();
}

void CalendarRewardTwoSlotGui::BeforeHide() {
    CalendarDayCardGui::BeforeHide();
    m_Picture.Clear();
    // Has to go together with the clearing: if the hero were still remembered, ShowHero would
    // return early for the same hero and the card would come back without its picture.
    m_PictureHero = nullptr;
}

}  // namespace Kelvo
