/*
 * Cycles through a store's heroes on two stacked cards, fading from one to the next. The main card
 * shows the current hero while the animation card fades in with the next; the main card then takes
 * over that hero and the animation card is hidden again, ready for another round. SwitchHero
 * schedules itself, so the cycle runs until StopAnimation or a new Initialize kills the pending
 * tweens. A click opens the details of the hero at the current index.
 */
#include "game/menu/events/cycles/SecondaryCycleStoreHeroPresentationGui.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(SecondaryCycleStoreHeroPresentationGui);

namespace {

void SetAlpha(const Engine::Ref<Engine::CanvasGroup>& group, float alpha) {
    if (group) group->SetAlpha(alpha);
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

void SecondaryCycleStoreHeroPresentationGui::Describe(Engine::Type<SecondaryCycleStoreHeroPresentationGui>& type) {
    using P = SecondaryCycleStoreHeroPresentationGui;
    type.Name("Kelvo::SecondaryCycleStoreHeroPresentationGui")
        .Base<Engine::Component>()
        .Field("m_Button", &P::m_Button)
        .Field("m_CardCanvasGroup", &P::m_CardCanvasGroup)
        .Field("m_CardHeroSmallCard", &P::m_CardHeroSmallCard)
        .Field("m_AnimationCardCanvasGroup", &P::m_AnimationCardCanvasGroup)
        .Field("m_AnimationCardHeroSmallCard", &P::m_AnimationCardHeroSmallCard);
}

void SecondaryCycleStoreHeroPresentationGui::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                                       Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Details = RewardDetails::Of(std::move(dialogCache.value), std::move(guiModule), menu.value);
}

void SecondaryCycleStoreHeroPresentationGui::Initialize(const std::vector<Engine::Ref<Hero>>& heroes) {
    // Pending tweens go first: the settle step holds a plain pointer to a hero that m_Heroes keeps
    // alive, so it must be stopped before the list is cleared.
    StopTween();
    // Without this reset StartAnimation would return early on a repeated Initialize, and the new
    // heroes would not cycle.
    m_IsAnimating = false;
    SetAlpha(m_CardCanvasGroup, 1);
    SetAlpha(m_AnimationCardCanvasGroup, 0);
    SetInteractable(m_Button, true);
    m_Heroes.clear();
    // Null heroes are dropped here, so the later code can rely on every entry and on the count.
    for (const auto& hero : heroes)
        if (hero) m_Heroes.push_back(hero);
    m_HeroesIndex = 0;
    // An empty list hides the card and returns before a click handler is added. A handler left
    // from an earlier call does no harm, since currentHero then gives an empty reference.
    if (m_Heroes.empty()) {
        SetAlpha(m_CardCanvasGroup, 0);
        Engine::Log::Error("Secondary cycle store has no heroes in it -> hiding hero card animation.");
        return;
    }
    if (m_CardHeroSmallCard) m_CardHeroSmallCard->Initialize(m_Heroes[0].get());
    // A single hero stays on the main card with no timer running.
    if (m_Heroes.size() > 1) StartAnimation();
    if (m_Button && !m_ButtonInitialized) {
        m_Button->onClick.Add(this, &SecondaryCycleStoreHeroPresentationGui::OnButtonClicked);
        m_ButtonInitialized = true;
    }
}

void SecondaryCycleStoreHeroPresentationGui::StartAnimation() {
    if (m_IsAnimating) return;
    m_IsAnimating = true;
    m_TweenList.push_back(Engine::Tween::DelayedCall(kSwitchSeconds, [this] { SwitchHero(); }, this));
}

void SecondaryCycleStoreHeroPresentationGui::SwitchHero() {
    StopTween();
    if (!m_IsAnimating || m_Heroes.empty()) return;
    // Wraps around at the end: with three heroes the index goes 0, 1, 2, 0.
    m_HeroesIndex = (m_HeroesIndex + 1) % m_Heroes.size();
    const Hero* hero = m_Heroes[m_HeroesIndex].get();
    if (m_AnimationCardHeroSmallCard) m_AnimationCardHeroSmallCard->Initialize(hero);
    // The index already names the next hero while the old card is still fading out, so clicks are
    // held off until the settle step.
    SetInteractable(m_Button, false);
    if (m_CardCanvasGroup)
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_CardCanvasGroup, 0, kFadeSeconds).SetUpdate(true));
    if (m_AnimationCardCanvasGroup)
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_AnimationCardCanvasGroup, 1, kFadeSeconds).SetUpdate(true));
    // Puts the new hero on the main card and swaps the two alphas back. Both cards show the same
    // hero at that moment, so the change is not visible.
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        kSettleSeconds,
        [this, hero] {
            SetInteractable(m_Button, true);
            if (m_CardHeroSmallCard) m_CardHeroSmallCard->Initialize(hero);
            SetAlpha(m_CardCanvasGroup, 1);
            SetAlpha(m_AnimationCardCanvasGroup, 0);
        },
        this));
    // Timed from the start of this switch, not from the settle step. kSwitchSeconds therefore has
    // to be longer than kSettleSeconds, or the next call's StopTween would kill the settle step
    // before it ran.
    m_TweenList.push_back(Engine::Tween::DelayedCall(kSwitchSeconds, [this] { SwitchHero(); }, this));
}

void SecondaryCycleStoreHeroPresentationGui::StopAnimation() {
    // A single hero never starts the animation, so its card stays visible here; after a running
    // animation both cards are hidden until the next Initialize.
    if (!m_IsAnimating) return;
    StopTween();
    m_IsAnimating = false;
    SetAlpha(m_CardCanvasGroup, 0);
    SetAlpha(m_AnimationCardCanvasGroup, 0);
    SetInteractable(m_Button, true);
}

void SecondaryCycleStoreHeroPresentationGui::StopTween() {
    // The member list is emptied before the first tween is killed, so it never holds tweens that
    // have been dealt with.
    for (auto& tween : std::exchange(m_TweenList, {}))
        if (tween.IsActive()) tween.Kill();
}

void SecondaryCycleStoreHeroPresentationGui::BeforeHide() {
    StopAnimation();
    if (m_Button && m_ButtonInitialized)
        m_Button->onClick.Remove(this, &SecondaryCycleStoreHeroPresentationGui::OnButtonClicked);
    m_ButtonInitialized = false;
}

const Engine::Ref<Hero>& SecondaryCycleStoreHeroPresentationGui::currentHero() const {
    // Gives the function something to refer to when there is no hero. The index test covers the
    // empty list too, as 0 is not less than 0.
    static const Engine::Ref<Hero> none;
    return m_HeroesIndex < m_Heroes.size() ? m_Heroes[m_HeroesIndex] : none;
}

void SecondaryCycleStoreHeroPresentationGui::OnButtonClicked() {
    if (const auto& hero = currentHero()) OpenHeroFullDetail(m_Details, hero).Forget();
}

}  // namespace Kelvo
