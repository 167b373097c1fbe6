/*
 * Draws a hero's dog tags as a row of pips and plays the spending of one.
 * MultiplayerOverlayDogTags decides from the hero's state what a card shows and hands the hero, or
 * null, to its MultiplayerDogTagRow. The row rents or returns pips until their number fits, fills
 * them from the front and remembers how many were filled. AnimateLastSpent relies on that number,
 * so it has to follow InitializeDogTags. Each pip holds its own tweens and ends them when it is
 * initialized again or disabled.
 */
#include "game/modes/versus/gui/MultiplayerDogTagGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/pools/GuiPool.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/zones/gui/DarkZoneStaminaRow.h"

namespace Kelvo::PVP {

KELVO_REGISTER(MultiplayerDogTagGui);
KELVO_REGISTER(MultiplayerOverlayDogTags);

void MultiplayerDogTagGui::Describe(Engine::Type<MultiplayerDogTagGui>& type) {
    type.Name("Kelvo::PVP::MultiplayerDogTagGui")
        .Base<Engine::Component>()
        .Field("m_DogTag", &MultiplayerDogTagGui::m_DogTag)
        .Field("m_AnimationDogTag", &MultiplayerDogTagGui::m_AnimationDogTag)
        .Field("m_DogTagUsedSound", &MultiplayerDogTagGui::m_DogTagUsedSound);
}

void MultiplayerDogTagGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_SoundsManager = std::move(soundsManager.value);
}

void MultiplayerDogTagGui::Initialize(bool activeDogTag) {
    StopAnimations();
    if (m_DogTag) m_DogTag->SetSprite(activeDogTag ? kFilledSprite : kEmptySprite);
}

void MultiplayerDogTagGui::StopAnimations() {
    // The list holds both the waiting delayed calls and the running fades, so a spending that has
    // not begun yet is cancelled as well.
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
    if (m_AnimationDogTag) m_AnimationDogTag->SetAlpha(0);
}

// Does not stop earlier animations; a caller that wants a fresh start calls Initialize first, as
// AnimateLastSpent does.
void MultiplayerDogTagGui::Animate(float delay, float dur) {
    m_TweenList.push_back(Engine::Tween::DelayedCall(delay, [this, dur] { Spend(dur); }, this, true));
}

void MultiplayerDogTagGui::Spend(float dur) {
    if (m_AnimationDogTag) {
        m_AnimationDogTag->SetSprite(kFilledSprite);
        m_AnimationDogTag->SetAlpha(1);
        // The fade takes ten times dur: the row's 0.05 gives half a second.
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_AnimationDogTag, 0, 10 * dur).SetUpdate(true));
    }
    // The pip empties at once beneath the filled copy, so the fading copy uncovers the empty
    // sprite.
    if (m_DogTag) m_DogTag->SetSprite(kEmptySprite);
    if (m_SoundsManager && m_DogTagUsedSound) m_SoundsManager->PlayMenuSound(m_DogTagUsedSound);
}

// The sprite itself is the state; there is no separate flag, so the answer turns false at the
// moment Spend swaps it.
bool MultiplayerDogTagGui::isFilled() const { return m_DogTag && m_DogTag->sprite() == kFilledSprite; }

// Pips go back to the pool bound at the time of their return, so the pool must stay the same while
// pips are rented.
void MultiplayerDogTagRow::Bind(Engine::Ref<Tarnwick::Core::GuiPool> pool, Engine::Ref<Engine::GameObject> grid,
                                Engine::Ref<Engine::GameObject> unlimited) {
    m_Pool = std::move(pool);
    m_Grid = std::move(grid);
    m_Unlimited = std::move(unlimited);
}

void MultiplayerDogTagRow::InitializeDogTags(const Hero* hero) {
    const bool unlimited = hero && hero->hasUnlimitedDogTags();
    if (m_Unlimited) m_Unlimited->SetActive(unlimited);
    // An unlimited hero gets no pips, as the mark stands in for them, and a negative maximum
    // counts as none.
    const int32_t count = hero && !unlimited ? std::max(0, hero->maxDogTags()) : 0;
    CreateOrUpdateDogTagsRecords(static_cast<size_t>(count));
    const int32_t left = hero ? hero->dogTags() : 0;
    // With a maximum of 3 and 2 tags left, pips 0 and 1 are filled and pip 2 is empty.
    for (size_t pip = 0; pip < m_Pips.size(); ++pip) m_Pips[pip]->Initialize(static_cast<int32_t>(pip) < left);
    m_ShownLeft = left;
}

void MultiplayerDogTagRow::AnimateLastSpent(float delay) {
    constexpr float kDur = 0.05f;
    // With 2 of 3 left, index 2 is the first empty pip. A full row gives index 3, which is past
    // the end, so nothing plays; the same holds for a row without pips, as for an unlimited hero
    // or none.
    if (m_ShownLeft < 0 || m_ShownLeft >= static_cast<int32_t>(m_Pips.size())) return;
    const auto& pip = m_Pips[static_cast<size_t>(m_ShownLeft)];
    // Ends a spending still under way on this pip and fills it, so that there is a tag to be seen
    // spent.
    pip->Initialize(true);
    pip->Animate(delay, kDur);
}

void MultiplayerDogTagRow::CreateOrUpdateDogTagsRecords(size_t count) {
    while (m_Pips.size() > count) {
        if (m_Pool) m_Pool->ReturnItem(m_Pips.back());
        m_Pips.pop_back();
    }
    while (m_Pips.size() < count && m_Pool && m_Grid) {
        auto pip = m_Pool->Rent<MultiplayerDogTagGui>(&m_Grid->transform());
        // The row stays shorter than asked when the pool has nothing to give; later code goes by
        // m_Pips.size(), not by the count.
        if (!pip) break;
        pip->transform().SetLocalScale({1, 1, 1});
        // Keeps the order in the grid the same as in m_Pips, which puts the filled pips first.
        pip->transform().SetAsLastSibling();
        m_Pips.push_back(std::move(pip));
    }
    FitGrid();
}

void MultiplayerDogTagRow::FitGrid() {
    // One pip's room even for none, so that the row keeps its place under the card.
    constexpr float kPipWidth = 48;
    const auto rect = m_Grid ? Engine::RectTransform::Of(*m_Grid) : nullptr;
    if (!rect) return;
    // Three pips make the grid 144 wide and none leaves it at 48; the height is kept.
    rect->SetSizeDelta({kPipWidth * static_cast<float>(std::max<size_t>(1, m_Pips.size())), rect->sizeDelta().y});
}

void MultiplayerOverlayDogTags::Describe(Engine::Type<MultiplayerOverlayDogTags>& type) {
    using S = MultiplayerOverlayDogTags;
    type.Name("Kelvo::PVP::MultiplayerOverlayDogTags")
        .Base<Engine::Component>()
        .Field("m_Grid", &S::m_Grid)
        .Field("m_UnlimitedDogTags", &S::m_UnlimitedDogTags)
        .Field("m_HeroTiredPart", &S::m_HeroTiredPart);
}

void MultiplayerOverlayDogTags::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_Pool = std::move(pool.value);
}

void MultiplayerOverlayDogTags::Initialize(const Hero* hero) {
    // Dog tags are a stamina like the zones': a locked hero has none to show, and one with none left is tired.
    const auto look = hero ? DarkZoneStaminaRow::LookOf(hero->isLockedHero(), hero->hasUnlimitedDogTags(),
                                                        hero->maxDogTags(), hero->dogTags())
                           : DarkZoneStaminaRow::Look{};
    m_Row.Bind(m_Pool, m_Grid, m_UnlimitedDogTags);
    // A null hero empties the row, so pips left from the hero shown before return to the pool.
    m_Row.InitializeDogTags(look.marks > 0 || look.unlimited ? hero : nullptr);
    if (m_HeroTiredPart) m_HeroTiredPart->SetActive(look.tired);
}

// Reads the mark's own active flag, so it answers for the last Initialize, even while a parent is
// hidden.
bool MultiplayerOverlayDogTags::isTired() const { return m_HeroTiredPart && m_HeroTiredPart->activeSelf(); }

}  // namespace Kelvo::PVP
