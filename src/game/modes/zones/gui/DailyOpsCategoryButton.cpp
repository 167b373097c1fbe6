#include "game/modes/zones/gui/DailyOpsCategoryButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/modes/zones/gui/DailyOpsMissionsScreen.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpsCategoryButton);

void DailyOpsCategoryButton::Describe(Engine::Type<DailyOpsCategoryButton>& type) {
    using B = DailyOpsCategoryButton;
    type.Name("Kelvo::DailyOpsCategoryButton")
        .Base<Engine::Component>()
        .Field("m_Button", &B::m_Button)
        .Field("m_Title", &B::m_Title)
        .Field("m_Icon", &B::m_Icon)
        .Field("m_Glow", &B::m_Glow)
        .Field("m_Border", &B::m_Border)
        .Field("m_Highlight", &B::m_Highlight)
        .Field("m_WinsGroup", &B::m_WinsGroup)
        .Field("m_WinsText", &B::m_WinsText)
        .Field("m_DurationGroup", &B::m_DurationGroup)
        .Field("m_DurationText", &B::m_DurationText)
        .Field("m_ActiveDaysText", &B::m_ActiveDaysText);
}

void DailyOpsCategoryButton::Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                                       Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selection,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_DailyOpsManager = std::move(dailyOpsManager.value);
    m_Selection = std::move(selection.value);
    m_Localization = std::move(localization.value);
}

void DailyOpsCategoryButton::OnEnable() {
    if (!m_ClickConnected && m_Button) {
        m_Button->onClick.Add(this, &DailyOpsCategoryButton::OnButtonClicked);
        m_ClickConnected = true;
    }
}

void DailyOpsCategoryButton::Initialize(ElementType type, Engine::Ref<DailyOpsMissionsScreen> missionsScreen) {
    if (!m_DailyOpsManager) return;
    m_ElementCategory = type;
    m_MissionsScreen = missionsScreen;
    m_DailyOpState = DailyOpsGui::GetCategoryState(*m_DailyOpsManager, type);
    const bool today = m_DailyOpState == DailyOpsGui::DailyOpState::ActiveToday;
    if (m_Title && m_Localization) m_Title->SetText(m_Localization->Localize(ElementTypeGui::GetCategoryTitle(type)));
    if (m_Icon) m_Icon->SetSprite(ElementTypeGui::GetIconSpriteName(type));
    Engine::Color glow = ElementTypeGui::GetColor(type);
    glow.a = today ? 0.85f : 0.0f;
    if (m_Glow) m_Glow->SetColor(glow);
    if (m_Highlight) {
        glow.a = 0;
        m_Highlight->SetColor(glow);
    }
    if (m_Border) m_Border->SetAlpha(today ? 1.0f : 0.5f);
    if (m_Icon) m_Icon->SetAlpha(today ? 1.0f : 0.45f);
    UpdateRemainingWins();
    if (m_DurationGroup) m_DurationGroup->SetActive(m_DailyOpState != DailyOpsGui::DailyOpState::Locked);
    if (m_DailyOpState != DailyOpsGui::DailyOpState::Locked) UpdateTime(true);
    if (m_ActiveDaysText)
        m_ActiveDaysText->SetText(DailyOpsGui::GetActiveDays(*m_DailyOpsManager, m_Localization.get(), type));
    SetHighlightAnimation(today);
    if (!m_EventConnected) {
        m_DailyOpsManager->data()->ExtraWinsPurchased.Add(this, &DailyOpsCategoryButton::UpdateRemainingWins);
        m_EventConnected = true;
    }
}

void DailyOpsCategoryButton::UpdateRemainingWins() {
    const bool shown = m_DailyOpState == DailyOpsGui::DailyOpState::ActiveToday && m_Localization && m_DailyOpsManager;
    if (m_WinsGroup) m_WinsGroup->SetActive(shown);
    if (!m_WinsText || !shown) return;
    m_WinsText->SetText(m_Localization->LocalizeFormat(
        "ID_WinsXOutY",
        {m_DailyOpsManager->data()->GetRemainingWins(m_ElementCategory), DailyOpsData::MAX_WINS_IN_CATEGORY}));
}

void DailyOpsCategoryButton::UpdateTime(bool forced) {
    if (!m_DailyOpsManager || !m_DurationText) return;
    const int32_t seconds = m_DailyOpsManager->timeRemaining();
    const int32_t shown = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    if (shown == m_ShownTime && !forced) return;
    m_ShownTime = shown;
    m_DurationText->SetText(DailyOpsGui::CountdownText(m_Localization.get(), m_DailyOpState, seconds));
}

void DailyOpsCategoryButton::Update() {
    if (m_DailyOpState != DailyOpsGui::DailyOpState::Locked) UpdateTime(false);
}

void DailyOpsCategoryButton::SetHighlightAnimation(bool animate) {
    for (auto& tween : m_HighlightTweenList) tween.Kill();
    m_HighlightTweenList.clear();
    if (m_Highlight) m_Highlight->SetAlpha(0);
    if (!animate || !m_Highlight) return;
    m_HighlightTweenList.push_back(
        Engine::UiTweens::Fade(*m_Highlight, 1, 1).SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(true));
}

void DailyOpsCategoryButton::OnButtonClicked() {
    if (!m_Selection) return;
    m_Selection->SetDailyOpsCategory(m_ElementCategory);
    if (const auto screen = m_MissionsScreen.Lock()) screen->ShowFor(m_ElementCategory);
}

void DailyOpsCategoryButton::OnDisable() {
    if (m_EventConnected && m_DailyOpsManager) m_DailyOpsManager->data()->ExtraWinsPurchased.RemoveAll(this);
    m_EventConnected = false;
    SetHighlightAnimation(false);
}

void DailyOpsCategoryButton::OnDestroy() {
    if (m_ClickConnected && m_Button) m_Button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
