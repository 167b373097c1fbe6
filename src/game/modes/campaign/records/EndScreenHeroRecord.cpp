/*
 * Shows a hero, or an empty slot, and runs the fade that follows the loss of a stamina point. The
 * public methods here fix the order of steps, while the derived record draws the stamina row
 * through the virtual methods. InitializeHero shows the row as it was before the play and notes
 * whether a point was spent; Animate then plays that loss, and UpdateLook replaces it with the
 * current state. m_IndexToAnimate, set by the derived record, links these steps: it picks the pip
 * to animate or stop.
 */
#include "game/modes/campaign/records/EndScreenHeroRecord.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

KELVO_REGISTER(EndScreenHeroRecord);

using GuiParts::SetActive;
using GuiParts::SetText;

void EndScreenHeroRecord::Describe(Engine::Type<EndScreenHeroRecord>& type) {
    using H = EndScreenHeroRecord;
    type.Name("Kelvo::EndScreenHeroRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &H::m_Button)
        .Field("m_LeaderPart", &H::m_LeaderPart)
        .Field("m_Background", &H::m_Background)
        .Field("m_CardHeroSmallCard", &H::m_CardHeroSmallCard)
        .Field("m_CardPortrait", &H::m_CardPortrait)
        .Field("m_CardName", &H::m_CardName)
        .Field("m_HeroTiredPart", &H::m_HeroTiredPart)
        .Field("m_ClassIcon", &H::m_ClassIcon)
        .Field("m_HeroPower", &H::m_HeroPower)
        .Field("m_Grid", &H::m_Grid);
}

void EndScreenHeroRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                    Engine::Optional<Engine::Ref<DialogCache>> dialogCache) {
    m_Pool = std::move(pool.value);
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
}

void EndScreenHeroRecord::InitializeHero(const Engine::Ref<Hero>& hero, bool isLeader) {
    if (!hero) return InitializeEmpty();
    // Stopping comes first because it finds the running pip through m_IndexToAnimate, which
    // ShowStaminaBeforeSpend below sets anew.
    StopAnimation();
    // The button already follows the state after the play, while the stamina row still shows the
    // point that is about to go out.
    ShowHero(hero, isLeader, isOutOfStamina(*hero));
    m_IsForAnimation = spendsStamina(*hero);
    ShowStaminaBeforeSpend(*hero);
}

void EndScreenHeroRecord::InitializeEmpty() {
    StopAnimation();
    ShowEmpty();
    ShowStaminaNow({});
}

void EndScreenHeroRecord::Animate(float dur, float delay) {
    if (!m_IsForAnimation) return;
    // The pip and the tired look are tested apart: index 0 brings the tired look in even when the
    // row holds no pip to animate.
    const auto pip = pipToAnimate();
    if (pip) AnimatePip(*pip, delay, dur);
    // The point spent was the last one: the hero turns tired as it goes out.
    if (m_IndexToAnimate == 0) FadeTiredIn(dur, delay);
}

void EndScreenHeroRecord::UpdateLook() {
    // InitializeEmpty clears m_Hero, so an empty slot stays as it is.
    if (!m_Hero) return;
    StopAnimation();
    ShowStaminaNow(m_Hero);
}

void EndScreenHeroRecord::StopAnimation() {
    if (const auto pip = pipToAnimate()) StopPip(*pip);
    StopTiredFade();
}

void EndScreenHeroRecord::BeforeHide() {
    // The pip has to be stopped while the row still holds it; after ClearStamina the index may no
    // longer point at one.
    StopAnimation();
    ClearStamina();
    ReleaseButton();
}

std::optional<size_t> EndScreenHeroRecord::pipToAnimate() const {
    // With three pips, indexes 0 to 2 are valid; -1 and 3 both give no pip.
    if (m_IndexToAnimate < 0 || static_cast<size_t>(m_IndexToAnimate) >= pipCount()) return std::nullopt;
    return static_cast<size_t>(m_IndexToAnimate);
}

void EndScreenHeroRecord::ShowHero(const Engine::Ref<Hero>& hero, bool isLeader, bool buttonShown) {
    m_Hero = hero;
    SetSlotLook(isLeader, 1);
    SetActive(m_CardHeroSmallCard, true);
    if (m_CardPortrait) m_CardPortrait->SetSprite(hero->cardSpriteName());
    SetText(m_CardName, hero->name());
    SetActive(m_ClassIcon, true);
    if (m_ClassIcon) m_ClassIcon->SetSprite(hero->weaponTypeIconSpriteName());
    SetText(m_HeroPower, Tarnwick::Core::NumberFormatting::Format(hero->totalPower()));
    ShowButton(buttonShown);
}

void EndScreenHeroRecord::ShowEmpty() {
    m_Hero = {};
    SetSlotLook(false, 0.5f);
    SetActive(m_CardHeroSmallCard, false);
    SetActive(m_ClassIcon, false);
    SetText(m_HeroPower, "");
    m_IsForAnimation = false;
    ShowButton(false);
}

// A filled slot is drawn at alpha 1 and an empty one at 0.5. An empty slot is not a leader's, so
// it takes the wingman frame and its height of 269.
void EndScreenHeroRecord::SetSlotLook(bool isLeader, float alpha) {
    SetActive(m_LeaderPart, isLeader);
    if (!m_Background) return;
    m_Background->SetAlpha(alpha);
    m_Background->SetSprite(isLeader ? "kelvo-menu-hero-slot-leader" : "kelvo-menu-hero-slot");
    if (auto rect = m_Background->gameObject().GetComponent<Engine::RectTransform>())
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                        isLeader ? kLeaderHeight : kWingmanHeight);
}

void EndScreenHeroRecord::ShowButton(bool shown) {
    SetActive(m_Button, shown);
    // The exchange runs last, so the flag is set only when a button is there to connect. Further
    // calls find it true and don't add a second handler, which would open the dialog twice.
    if (shown && m_Button && !std::exchange(m_ConnectedEvents, true))
        m_Button->onClick.Add(this, &EndScreenHeroRecord::OnButtonClicked);
}

void EndScreenHeroRecord::ShowTired(bool tired) {
    SetActive(m_HeroTiredPart, tired);
    // FadeTiredIn sets the alpha to 0 and may be stopped before it ends, so the full value is
    // restored here.
    if (m_HeroTiredPart) m_HeroTiredPart->SetAlpha(1);
}

void EndScreenHeroRecord::FadeTiredIn(float dur, float delay) {
    if (!m_HeroTiredPart) return;
    // Made transparent before it is activated, or the tired look would show at once during the
    // delay. With dur 0.1 the fade lasts 1 s.
    m_HeroTiredPart->SetAlpha(0);
    SetActive(m_HeroTiredPart, true);
    m_TiredAlphaTween = Engine::UiTweens::Fade(*m_HeroTiredPart, 1, 10 * dur).SetDelay(delay).SetUpdate(true);
}

void EndScreenHeroRecord::StopTiredFade() {
    if (m_TiredAlphaTween) m_TiredAlphaTween.Kill();
    m_TiredAlphaTween = {};
}

bool EndScreenHeroRecord::isTiredButtonShown() const { return m_Button && m_Button->gameObject().activeSelf(); }

void EndScreenHeroRecord::ReleaseButton() {
    // Clearing the flag lets BeforeHide run again from OnDestroy without a second removal, and
    // lets ShowButton connect anew if the record is reused.
    if (m_Button && std::exchange(m_ConnectedEvents, false))
        m_Button->onClick.Remove(this, &EndScreenHeroRecord::OnButtonClicked);
}

void EndScreenHeroRecord::OnButtonClicked() {
    const auto dialog = heroDialog();
    if (!m_Hero || !dialog || !m_DialogCache || !m_GuiModule) return;
    // The hero is stored before the dialog is shown, so that the cache already holds it when the
    // dialog opens.
    m_DialogCache->SetAttemptedUsedHero(m_Hero);
    m_GuiModule->ShowDialog(dialog);
}

}  // namespace Kelvo
