#include "game/modes/zones/gui/DailyOpsMissionsScreen.h"
#include "game/modes/zones/gui/ZoneInfoDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/modes/zones/gui/CategoryIndicatorGui.h"
#include "game/modes/zones/gui/DailyOpDialog.h"
#include "game/modes/zones/gui/DailyOpGuiRecord.h"
#include "game/modes/zones/gui/DailyOpLook.h"
#include "game/modes/zones/gui/DailyOpsCategoryLockedGui.h"
#include "game/modes/zones/gui/DailyOpsGui.h"
#include "game/modes/zones/gui/DailyOpsScreen.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpsMissionsScreen);

namespace {
/// Where the presentation of what a run opened starts, after the screen's own show.
constexpr float kAnimationsAt = 0.35f;
}  // namespace

void DailyOpsMissionsScreen::Describe(Engine::Type<DailyOpsMissionsScreen>& type) {
    using S = DailyOpsMissionsScreen;
    type.Name("Kelvo::DailyOpsMissionsScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &S::m_CloseButton)
        .Field("m_InfoButton", &S::m_InfoButton)
        .Field("m_Title", &S::m_Title)
        .Field("m_WinsGroup", &S::m_WinsGroup)
        .Field("m_WinsText", &S::m_WinsText)
        .Field("m_TimeGroup", &S::m_TimeGroup)
        .Field("m_TimeText", &S::m_TimeText)
        .Field("m_Page", &S::m_Page)
        .Field("m_Indicators", &S::m_Indicators)
        .Field("m_Records", &S::m_Records)
        .Field("m_LockedCover", &S::m_LockedCover);
}

void DailyOpsMissionsScreen::Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                                       Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selection,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DailyOpsManager = std::move(dailyOpsManager.value);
    m_Selection = std::move(selection.value);
    if (menu.value) {
        m_DailyOpsScreen = menu.value->Reference<DailyOpsScreen>();
        m_DailyOpDialog = menu.value->Reference<DailyOpDialog>();
        m_InfoDialog = menu.value->Reference<DailyOpInfoDialog>();
    }
}

void DailyOpsMissionsScreen::ShowFor(ElementType /*category*/) {
    m_GuiModule->ShowScreen(Engine::Ref<Tarnwick::Core::GUIScreen>(this));
}

void DailyOpsMissionsScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (!m_Connected) {
        if (m_CloseButton) m_CloseButton->onClick.Add(this, &DailyOpsMissionsScreen::OnCloseClicked);
        if (m_InfoButton) m_InfoButton->onClick.Add(this, &DailyOpsMissionsScreen::OnInfoClicked);
        m_Connected = true;
    }
}

void DailyOpsMissionsScreen::OnInfoClicked() {
    if (const auto dialog = m_InfoDialog ? m_InfoDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void DailyOpsMissionsScreen::Initialize() {
    GUIScreen::Initialize();
    StopAnimations();
    FillPage();
    PlayPendingAnimations();
}

void DailyOpsMissionsScreen::ConnectEvents() {
    if (!m_DailyOpsManager) return;
    m_DailyOpsManager->CategoryUnlocked.Add(this, &DailyOpsMissionsScreen::RefreshCategory);
    m_DailyOpsManager->data()->ExtraWinsPurchased.Add(this, &DailyOpsMissionsScreen::Refresh);
    m_DailyOpsManager->DailyOpsCreated.Add(this, &DailyOpsMissionsScreen::Refresh);
}

void DailyOpsMissionsScreen::DisconnectEvents() {
    if (!m_DailyOpsManager) return;
    m_DailyOpsManager->CategoryUnlocked.RemoveAll(this);
    m_DailyOpsManager->data()->ExtraWinsPurchased.RemoveAll(this);
    m_DailyOpsManager->DailyOpsCreated.RemoveAll(this);
}

void DailyOpsMissionsScreen::FillPage() {
    if (!m_DailyOpsManager || !m_Selection) return;
    const auto& categories = SelectDailyOpsManager::categories;
    const int32_t index = m_Selection->indexCategories();
    if (index < 0 || index >= static_cast<int32_t>(categories.size())) m_Selection->SetCategory(0);
    const ElementType category = categories[static_cast<size_t>(std::max(0, m_Selection->indexCategories()))];
    if (m_Title && localization) m_Title->SetText(localization->Localize(ElementTypeGui::GetCategoryTitle(category)));
    for (size_t i = 0; i < m_Indicators.size(); ++i) {
        if (!m_Indicators[i]) continue;
        m_Indicators[i]->gameObject().SetActive(i < categories.size());
        if (i < categories.size())
            m_Indicators[i]->Initialize(categories[i], categories[i] == category,
                                        [this](ElementType type) { OnCategorySelected(type); });
    }
    const bool open = m_DailyOpsManager->IsCategoryActiveToday(category);
    if (m_WinsGroup) m_WinsGroup->SetActive(open);
    if (m_TimeGroup)
        m_TimeGroup->SetActive(DailyOpsGui::GetCategoryState(*m_DailyOpsManager, category) !=
                               DailyOpsGui::DailyOpState::Locked);
    if (m_WinsText && localization)
        m_WinsText->SetText(
            open ? localization->LocalizeFormat("ID_WinsXOutY", {m_DailyOpsManager->data()->GetRemainingWins(category),
                                                                 DailyOpsData::MAX_WINS_IN_CATEGORY})
                 : std::string());
    m_ShownTime = -1;
    Update();

    const auto opened = m_Selection->dailyOpOpened();
    const auto earned = m_Selection->starsEarned();
    const auto& ops = m_Selection->CategoryOps(category);
    for (size_t i = 0; i < m_Records.size(); ++i) {
        const auto& record = m_Records[i];
        if (!record) continue;
        record->gameObject().SetActive(i < ops.size());
        if (i >= ops.size()) continue;
        const auto& op = ops[i];
        // What a run opened is shown as it was, and then played.
        const bool lockShown = op->locked() || (opened && opened->newOpenedDailyOp &&
                                                opened->newOpenedDailyOp->dailyOpId() == op->dailyOpId());
        const int32_t stars = earned && earned->dailyOpId == op->dailyOpId() ? earned->beforeMissionStars : op->stars();
        record->Initialize(
            op, [this](const Engine::Ref<DailyOpMission>& chosen) { OnDailyOpSelected(chosen); }, stars, lockShown);
        if (auto rect = Engine::RectTransform::Of(record->gameObject())) {
            const DailyOpLook look = DailyOpLook::GetDefaultPosition(static_cast<int32_t>(i));
            rect->SetAnchorMin({look.positionX, look.positionY});
            rect->SetAnchorMax({look.positionX, look.positionY});
        }
    }
    if (m_LockedCover) {
        m_LockedCover->gameObject().SetActive(!open);
        if (!open) m_LockedCover->Initialize(category);
    }
}

void DailyOpsMissionsScreen::PlayPendingAnimations() {
    if (!m_Selection || !m_Selection->isSomethingToAnimate()) return;
    const auto opened = m_Selection->dailyOpOpened();
    const auto earned = m_Selection->starsEarned();
    float end = kAnimationsAt;
    for (const auto& record : m_Records) {
        if (!record || !record->gameObject().activeSelf() || !record->dailyOp()) continue;
        const int32_t id = record->dailyOp()->dailyOpId();
        if (earned && earned->dailyOpId == id)
            end = std::max(end, record->AnimateStars(earned->beforeMissionStars, end));
    }
    for (const auto& record : m_Records) {
        if (!record || !record->gameObject().activeSelf() || !record->dailyOp()) continue;
        if (opened && opened->newOpenedDailyOp &&
            opened->newOpenedDailyOp->dailyOpId() == record->dailyOp()->dailyOpId())
            end = std::max(end, record->AnimateUnlock(end));
    }
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        end,
        [this] {
            m_TweenList.clear();
            if (m_Selection) m_Selection->DailyOpsMissionsScreenAnimationsFinished();
        },
        this));
}

void DailyOpsMissionsScreen::Update() {
    if (!m_TimeText || !m_DailyOpsManager || !m_Selection) return;
    const int32_t seconds = m_DailyOpsManager->timeRemaining();
    const int32_t shown = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    if (shown == m_ShownTime) return;
    m_ShownTime = shown;
    const auto& categories = SelectDailyOpsManager::categories;
    const int32_t index = m_Selection->indexCategories();
    if (index < 0 || index >= static_cast<int32_t>(categories.size())) return;
    const auto state = DailyOpsGui::GetCategoryState(*m_DailyOpsManager, categories[static_cast<size_t>(index)]);
    m_TimeText->SetText(state == DailyOpsGui::DailyOpState::Locked
                            ? std::string()
                            : DailyOpsGui::CountdownText(localization.get(), state, seconds));
}

void DailyOpsMissionsScreen::OnCategorySelected(ElementType category) {
    if (animating() || !m_Selection) return;
    m_Selection->SetDailyOpsCategory(category);
    FillPage();
}

void DailyOpsMissionsScreen::OnDailyOpSelected(const Engine::Ref<DailyOpMission>& dailyOp) {
    if (animating() || !m_Selection || !dailyOp) return;
    m_Selection->SetDailyOp(dailyOp);
    if (const auto dialog = m_DailyOpDialog ? m_DailyOpDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void DailyOpsMissionsScreen::OnCloseClicked() {
    if (const auto screen = m_DailyOpsScreen ? m_DailyOpsScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void DailyOpsMissionsScreen::StopAnimations() {
    // A completed call may add to the list: walk it by index.
    for (size_t i = 0; i < m_TweenList.size(); ++i) m_TweenList[i].Kill(true);
    m_TweenList.clear();
    for (const auto& record : m_Records)
        if (record) record->FinishAnimations();
}

void DailyOpsMissionsScreen::OnDisable() {
    StopAnimations();
    GUIScreen::OnDisable();
}

void DailyOpsMissionsScreen::OnDestroy() {
    if (m_Connected)
        for (const auto& button : {m_CloseButton, m_InfoButton})
            if (button) button->onClick.RemoveAll(this);
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
