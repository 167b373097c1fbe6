/*
 * Runs the skill-point counter and the hint that fades in beside it. SetUp reads the points and
 * writes both texts at once; later changes count towards the new total through Write, while
 * UpdateHint is called again and again to keep the time current. OnClick chooses between the
 * purchase dialog and the hint, and ShowHint and CloseHint share one tween, so only one fade runs
 * at a time. The hint's active flag is its open state, with no separate field for it.
 */
#include "game/menu/header/HeaderSkillGui.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/shop/skillpoints/SkillPointsPurchaseDialog.h"
#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"

namespace Kelvo {

KELVO_REGISTER(HeaderSkillGui);

namespace {
using Tarnwick::Core::NumberFormatting;
}

void HeaderSkillGui::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                               Engine::Ref<HeroSkillPointsManager> heroSkillPointsManager,
                               Engine::Ref<HeroManager> heroManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                               Engine::Optional<Engine::Ref<SkillPointsPurchaseDialog>> purchaseDialog) {
    m_GuiModule = std::move(guiModule.value);
    m_PurchaseDialog = std::move(purchaseDialog.value);
    m_EventAggregator = std::move(eventAggregator);
    m_HeroSkillPointsManager = std::move(heroSkillPointsManager);
    m_HeroManager = std::move(heroManager);
    m_Localization = std::move(localization.value);
}

bool HeaderSkillGui::hintShown() const {
    // Stays true during the closing fade, as the group is deactivated only when that fade
    // completes.
    return m_SkillPointsCanvasGroup && m_SkillPointsCanvasGroup->gameObject().activeSelf();
}

void HeaderSkillGui::OnEnable() {
    HeaderCurrencyGui::OnEnable();
    // The hint starts closed on each enable, whatever state it was left in.
    if (m_SkillPointsCanvasGroup) m_SkillPointsCanvasGroup->gameObject().SetActive(false);
    if (m_SkillPointsButton) m_SkillPointsButton->onClick.Add(this, &HeaderSkillGui::OnClick);
    disposables().Add(
        m_EventAggregator->Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &HeaderSkillGui::OnDataLoaded));
    m_HeroSkillPointsManager->data()->HeroSkillPointsChanged.Add(this, &HeaderSkillGui::OnSkillPointsChanged);
    SetUp();
}

void HeaderSkillGui::OnDisable() {
    HeaderCurrencyGui::OnDisable();
    // Stops a fade midway, so its completion callback does not run on a disabled counter.
    m_HintTween.Kill();
    if (m_SkillPointsButton) m_SkillPointsButton->onClick.RemoveAll(this);
    m_HeroSkillPointsManager->data()->HeroSkillPointsChanged.Remove(this, &HeaderSkillGui::OnSkillPointsChanged);
}

void HeaderSkillGui::SetUp() {
    // Ends a running count, which would otherwise write over the value read next.
    StopCounting();
    m_SkillPoints = m_HeroSkillPointsManager->data()->skillPoints();
    Write();
    // Forced, because fresh data can change the text, for example to the limit message, while the
    // remaining time gives the same count.
    UpdateHint(true);
}

void HeaderSkillGui::Write() {
    if (!m_HeroSkillPoints) return;
    // The tags colour only the points and the slash; the cap follows the last closing tag and
    // keeps the text's own colour.
    m_HeroSkillPoints->SetText("<color=#3FFFFC>" + NumberFormatting::Format(m_SkillPoints) +
                               "</color> <color=#999999>/</color> " +
                               NumberFormatting::Format(m_HeroSkillPointsManager->data()->maxSkillPoints()));
}

void HeaderSkillGui::UpdateHint(bool forced) {
    if (!m_SkillPointsHintText) return;
    const auto& data = *m_HeroSkillPointsManager->data();
    const int seconds = static_cast<int>(data.remainingTimeTillNextSkillPoint());
    const int step = Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    // Counts the remaining time in whole steps, so the text is rewritten only when that count
    // changes. With a step of 60, 125 seconds give 2, and so does every value from 120 to 179. A
    // step of 0 or less falls back to plain seconds, which also avoids dividing by zero.
    const int shown = step > 0 ? seconds / step : seconds;
    if (!forced && shown == m_RemainingSeconds) return;
    // Stored before the localization check, so without localization the same count is not worked
    // through again.
    m_RemainingSeconds = shown;
    if (!m_Localization) return;
    m_SkillPointsHintText->SetText(
        data.isFull() ? m_Localization->Localize("ID_SPLimitReached")
                      : m_Localization->LocalizeFormat("ID_MoreInX", {NumberFormatting::FormatTimeCountdown(seconds)}));
}

void HeaderSkillGui::OnSkillPointsChanged(int32_t) {
    // The total is read from the data, not from the event's argument, and the count starts at the
    // number now shown.
    CountTo(m_SkillPoints, m_HeroSkillPointsManager->data()->skillPoints(), [this] { Write(); });
}

void HeaderSkillGui::OnClick() {
    const auto hero = m_HeroManager->heroToShow();
    // With no hero to show, the price is taken as 1, so the check below asks for a single point.
    const int32_t price = hero ? hero->passiveSkill().skillPointPrice() : 1;
    if (!m_HeroSkillPointsManager->data()->HasSkillPointForUpgrade(price)) {
        // The hint is closed first, so it does not stay open under the purchase dialog.
        if (hintShown()) CloseHint();
        if (m_GuiModule && m_PurchaseDialog) m_GuiModule->ShowDialog(m_PurchaseDialog.As<Tarnwick::Core::GUIDialog>());
        return;
    }
    if (hintShown())
        CloseHint();
    else
        ShowHint();
}

void HeaderSkillGui::ShowHint() {
    if (!m_SkillPointsCanvasGroup) return;
    // Taps are off during the fade, so a second one cannot reverse it halfway; the completion
    // callback turns them on again.
    if (m_SkillPointsButton) m_SkillPointsButton->SetInteractable(false);
    // Set before the group is activated, or it could appear at its old alpha before the fade
    // begins.
    m_SkillPointsCanvasGroup->SetAlpha(0);
    m_SkillPointsCanvasGroup->gameObject().SetActive(true);
    m_HintTween.Kill();
    m_HintTween =
        Engine::Tween::To(
            this, [group = m_SkillPointsCanvasGroup] { return group->alpha(); },
            [group = m_SkillPointsCanvasGroup](float alpha) { group->SetAlpha(alpha); }, 1.f, m_WindowAnimationDuration)
            .OnComplete([this] {
                if (m_SkillPointsButton) m_SkillPointsButton->SetInteractable(true);
            });
}

void HeaderSkillGui::CloseHint() {
    if (!m_SkillPointsCanvasGroup) return;
    if (m_SkillPointsButton) m_SkillPointsButton->SetInteractable(false);
    m_HintTween.Kill();
    // Fades from the current alpha, not from 1, so there is no jump if the hint was not fully
    // opaque.
    m_HintTween =
        Engine::Tween::To(
            this, [group = m_SkillPointsCanvasGroup] { return group->alpha(); },
            [group = m_SkillPointsCanvasGroup](float alpha) { group->SetAlpha(alpha); }, 0.f, m_WindowAnimationDuration)
            .OnComplete([this] {
                // Deactivated only at the end; doing it earlier would hide the fade.
                m_SkillPointsCanvasGroup->gameObject().SetActive(false);
                if (m_SkillPointsButton) m_SkillPointsButton->SetInteractable(true);
            });
}

}  // namespace Kelvo
