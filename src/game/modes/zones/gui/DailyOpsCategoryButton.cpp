/*
 * Shows one daily-ops category as a button and opens its missions on a tap. Initialize works out
 * the category's state once and keeps it in m_DailyOpState; colours, hero, wins, countdown, reward
 * and highlight follow from it. Afterwards Update refreshes the countdown, and the
 * ExtraWinsPurchased event refreshes the wins. OnDisable lets go of the event, the hero picture,
 * the pooled reward card and the highlight, so Initialize has to run again before the button is
 * shown anew.
 */
#include "game/modes/zones/gui/DailyOpsCategoryButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/modes/zones/gui/DailyOpsMissionsScreen.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpsCategoryButton);

namespace {

// A category not open today stands back: its hero is a shadow and its reward and border are dimmed.
constexpr float kDimmedAlpha = 0.5f;
constexpr float kShadowHeroAlpha = 0.18f;

}  // namespace

void DailyOpsCategoryButton::Describe(Engine::Type<DailyOpsCategoryButton>& type) {
    using B = DailyOpsCategoryButton;
    type.Name("Kelvo::DailyOpsCategoryButton")
        .Base<Engine::Component>()
        .Field("m_Button", &B::m_Button)
        .Field("m_Title", &B::m_Title)
        .Field("m_Icon", &B::m_Icon)
        .Field("m_Glow", &B::m_Glow)
        .Field("m_Border", &B::m_Border)
        .Field("m_HeroImage", &B::m_HeroImage)
        .Field("m_WinsGroup", &B::m_WinsGroup)
        .Field("m_WinsText", &B::m_WinsText)
        .Field("m_DurationGroup", &B::m_DurationGroup)
        .Field("m_DurationText", &B::m_DurationText)
        .Field("m_ActiveDaysText", &B::m_ActiveDaysText)
        .Field("m_RewardCanvasGroup", &B::m_RewardCanvasGroup)
        .Field("m_HighlightInner", &B::m_HighlightInner)
        .Field("m_HighlightInnerAlphaCurve", &B::m_HighlightInnerAlphaCurve)
        .Field("m_HighlightMiddle", &B::m_HighlightMiddle)
        .Field("m_HighlightMiddleAlphaCurve", &B::m_HighlightMiddleAlphaCurve)
        .Field("m_HighlightOuter", &B::m_HighlightOuter)
        .Field("m_HighlightOuterAlphaCurve", &B::m_HighlightOuterAlphaCurve);
}

void DailyOpsCategoryButton::Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                                       Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selection,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                       Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                       Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroTextures,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_DailyOpsManager = std::move(dailyOpsManager.value);
    m_Selection = std::move(selection.value);
    m_Localization = std::move(localization.value);
    // The menu itself is not kept, just a reference to the missions screen, whose value is looked
    // up on each tap.
    if (menu.value) m_MissionsScreen = menu.value->Reference<DailyOpsMissionsScreen>();
    m_HeroManager = std::move(heroManager.value);
    m_HeroPicture.Use(std::move(heroTextures.value));
    m_Pool = std::move(pool.value);
}

void DailyOpsCategoryButton::OnEnable() {
    // Unlike the purchase event, the click handler survives OnDisable, so the flag prevents a
    // second one on the next enable.
    if (!m_ClickConnected && m_Button) {
        m_Button->onClick.Add(this, &DailyOpsCategoryButton::OnButtonClicked);
        m_ClickConnected = true;
    }
}

void DailyOpsCategoryButton::Initialize(ElementType type, Engine::Ref<GameReward> reward) {
    // Without the manager there is no state to show, so the button keeps its previous look and
    // category.
    if (!m_DailyOpsManager) return;
    m_ElementCategory = type;
    // Category and state are stored before the calls below, because SetColours, ShowHero,
    // UpdateRemainingWins and UpdateTime read them from the members. A state that is neither
    // ActiveToday nor Locked gives a dimmed button that still has a countdown.
    m_DailyOpState = DailyOpsGui::GetCategoryState(*m_DailyOpsManager, type);
    const bool today = m_DailyOpState == DailyOpsGui::DailyOpState::ActiveToday;
    if (m_Title && m_Localization) m_Title->SetText(m_Localization->Localize(ElementTypeGui::GetCategoryTitle(type)));
    if (m_Icon) m_Icon->SetSprite(ElementTypeGui::GetIconSpriteName(type));
    SetColours(today);
    ShowHero(today);
    UpdateRemainingWins();
    if (m_DurationGroup) m_DurationGroup->SetActive(m_DailyOpState != DailyOpsGui::DailyOpState::Locked);
    // The update is forced because the text also depends on the state: the number may equal the
    // one shown last while the wording has changed.
    if (m_DailyOpState != DailyOpsGui::DailyOpState::Locked) UpdateTime(true);
    if (m_ActiveDaysText)
        m_ActiveDaysText->SetText(DailyOpsGui::GetActiveDays(*m_DailyOpsManager, m_Localization.get(), type));
    if (m_RewardCanvasGroup) m_RewardCanvasGroup->SetAlpha(today ? 1.0f : kDimmedAlpha);
    InitializeReward(reward);
    SetHighlightAnimation(today);
    // Repeated calls to Initialize must not add the handler again. OnDisable clears the flag, so
    // the next Initialize reconnects it; enabling the button alone does not.
    if (!m_EventConnected) {
        m_DailyOpsManager->data()->ExtraWinsPurchased.Add(this, &DailyOpsCategoryButton::UpdateRemainingWins);
        m_EventConnected = true;
    }
}

void DailyOpsCategoryButton::SetColours(bool today) {
    Engine::Color colour = today ? ElementTypeGui::GetColor(m_ElementCategory) : KelvoColors::transparent();
    if (m_Glow) m_Glow->SetColor(colour);
    // The middle and outer layers take the category's hue but start fully transparent, so they
    // stay unseen until the highlight raises their alpha. The glow above keeps the alpha of the
    // colour itself.
    colour.a = 0;
    for (const auto& layer : {m_HighlightMiddle, m_HighlightOuter})
        if (layer) layer->SetColor(colour);
    if (m_Border) m_Border->SetAlpha(today ? 1.0f : kDimmedAlpha);
}

void DailyOpsCategoryButton::ShowHero(bool today) {
    const auto hero = m_HeroManager ? m_HeroManager->GetHero(ElementTypeGui::GetHeroIdForButton(m_ElementCategory))
                                    : Engine::Ref<Hero>();
    // Show is called even for a null hero, so the picture is told about the change and not left
    // out of it. The alpha is set afterwards and holds for either case.
    m_HeroPicture.Show(hero, m_HeroImage);
    if (m_HeroImage) m_HeroImage->SetAlpha(today ? 1.0f : kShadowHeroAlpha);
}

void DailyOpsCategoryButton::InitializeReward(const Engine::Ref<GameReward>& reward) {
    // The card is rented on first need and then reused for later rewards. Without a pool or a
    // parent group no card appears, and the rest of the button still works.
    if (!m_RewardRecord && m_Pool && m_RewardCanvasGroup) {
        m_RewardRecord = m_Pool->Rent<RewardCardGui>(&m_RewardCanvasGroup->transform());
        if (m_RewardRecord) Tarnwick::Core::GuiTools::PlaceInCentre(*m_RewardRecord);
    }
    // A category without an item card among its open daily ops shows none rather than the last one's.
    if (m_RewardRecord) m_RewardRecord->gameObject().SetActive(static_cast<bool>(reward));
    if (m_RewardRecord && reward) m_RewardRecord->Initialize(reward);
}

void DailyOpsCategoryButton::ReturnReward() {
    if (m_Pool) m_Pool->ReturnItem(m_RewardRecord);
}

// Runs from Initialize and again after extra wins are bought, so it checks the state and the
// services itself. On a day when the category is not active the group is hidden and the text is
// left as it was.
void DailyOpsCategoryButton::UpdateRemainingWins() {
    const bool shown = m_DailyOpState == DailyOpsGui::DailyOpState::ActiveToday && m_Localization && m_DailyOpsManager;
    if (m_WinsGroup) m_WinsGroup->SetActive(shown);
    if (!m_WinsText || !shown) return;
    // The arguments fill the text in order: wins left first, then the category's maximum.
    m_WinsText->SetText(m_Localization->LocalizeFormat(
        "ID_WinsXOutY",
        {m_DailyOpsManager->data()->GetRemainingWins(m_ElementCategory), DailyOpsData::MAX_WINS_IN_CATEGORY}));
}

void DailyOpsCategoryButton::UpdateTime(bool forced) {
    if (!m_DailyOpsManager || !m_DurationText) return;
    const int32_t seconds = m_DailyOpsManager->timeRemaining();
    // Just the count of the relevant unit is compared, which spares rewriting the text each frame.
    // If that unit is 3600 seconds, 7300 and 7250 both give 2 and nothing is written; 7199 gives 1
    // and the text changes.
    const int32_t shown = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    if (shown == m_ShownTime && !forced) return;
    m_ShownTime = shown;
    m_DurationText->SetText(DailyOpsGui::CountdownText(m_Localization.get(), m_DailyOpState, seconds));
}

void DailyOpsCategoryButton::Update() {
    // A locked category has its duration group hidden, so its countdown is not kept up to date.
    if (m_DailyOpState != DailyOpsGui::DailyOpState::Locked) UpdateTime(false);
}

void DailyOpsCategoryButton::SetHighlightAnimation(bool animate) {
    // Stopping first means that a second Initialize restarts the highlight and does not run two on
    // the same images.
    StopHighlightAnimation();
    if (animate) StartHighlightAnimation();
}

void DailyOpsCategoryButton::StartHighlightAnimation() {
    m_Highlight.Start({m_HighlightInner, m_HighlightInnerAlphaCurve}, {m_HighlightMiddle, m_HighlightMiddleAlphaCurve},
                      {m_HighlightOuter, m_HighlightOuterAlphaCurve});
}

void DailyOpsCategoryButton::StopHighlightAnimation() {
    m_Highlight.Stop(m_HighlightInner, m_HighlightMiddle, m_HighlightOuter);
}

void DailyOpsCategoryButton::OnButtonClicked() {
    if (!m_Selection) return;
    // The selection is stored before the screen is asked for, so it is in place when ShowFor runs
    // and is kept even if there is no screen. The state is not tested here, so a tap on a category
    // that is closed today takes the same path.
    m_Selection->SetDailyOpsCategory(m_ElementCategory);
    if (const auto screen = m_MissionsScreen ? m_MissionsScreen->Value() : nullptr) screen->ShowFor(m_ElementCategory);
}

void DailyOpsCategoryButton::OnDisable() {
    // The event belongs to the manager's data, which can outlast this button, so the handler must
    // not stay behind.
    if (m_EventConnected && m_DailyOpsManager) m_DailyOpsManager->data()->ExtraWinsPurchased.RemoveAll(this);
    m_EventConnected = false;
    m_HeroPicture.Clear();
    ReturnReward();
    StopHighlightAnimation();
}

void DailyOpsCategoryButton::OnDestroy() {
    if (m_ClickConnected && m_Button) m_Button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
