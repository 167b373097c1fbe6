/*
 * Switches the quick-play panel between its closed and opened parts. Show sets both parts at once,
 * for a new operation or for cleaning up, while OpenButtons and CloseButtons cross-fade them. Each
 * of these paths first stops the tweens in m_TweenList, so that an older fade does not work
 * against the new state. The star requirement is tested both in Initialize and in OpenButtons, and
 * a tap that fails it leads to a dialog instead.
 */
#include "game/modes/zones/gui/DailyOpQuickPlayGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/NotEnoughStarsDialog.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpQuickPlayGui);

void DailyOpQuickPlayGui::Describe(Engine::Type<DailyOpQuickPlayGui>& type) {
    using G = DailyOpQuickPlayGui;
    type.Name("Kelvo::DailyOpQuickPlayGui")
        .Base<Engine::Component>()
        .Field("m_ClosedPart", &G::m_ClosedPart)
        .Field("m_OpenedPart", &G::m_OpenedPart)
        .Field("m_OpenButton", &G::m_OpenButton)
        .Field("m_CloseButton", &G::m_CloseButton);
}

void DailyOpQuickPlayGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                    Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    if (menu.value) m_NotEnoughStarsDialog = menu.value->Reference<NotEnoughStarsDialog>();
}

// The buttons react to taps after this has run once; the flag makes further calls harmless, and
// OnDestroy removes the handlers.
void DailyOpQuickPlayGui::FirstInitialize() {
    if (m_Connected) return;
    if (m_OpenButton) m_OpenButton->onClick.Add(this, &DailyOpQuickPlayGui::OpenButtons);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &DailyOpQuickPlayGui::CloseButtons);
    m_Connected = true;
}

void DailyOpQuickPlayGui::Initialize(Engine::Ref<DailyOpMission> dailyOp) {
    m_DailyOp = std::move(dailyOp);
    // A null mission shows the closed part.
    Show(m_DailyOp && m_DailyOp->stars() >= DailyOpsManager::MAX_DAILY_OP_STARS);
}

void DailyOpQuickPlayGui::StopTweens() { MapParts::KillAll(m_TweenList); }

void DailyOpQuickPlayGui::Show(bool quickPlayOpened) {
    StopTweens();
    m_Open = quickPlayOpened;
    // Active state, alpha and interactability are set together, because a fade cut short can leave
    // a part with any mix of them.
    for (const auto& [part, shown] :
         {std::pair{m_ClosedPart, !quickPlayOpened}, std::pair{m_OpenedPart, quickPlayOpened}}) {
        if (!part) continue;
        part->gameObject().SetActive(shown);
        part->SetAlpha(shown ? 1.0f : 0.0f);
        part->SetInteractable(shown);
    }
}

void DailyOpQuickPlayGui::Fade(const Engine::Ref<Engine::CanvasGroup>& part, bool in) {
    if (!part) return;
    // Taps are refused from the start of a fade in either direction, so a part that is half
    // visible cannot be used.
    part->SetInteractable(false);
    // A part fading in has to be transparent before it is switched on, or it would flash at its
    // old alpha. A part fading out starts from the alpha it has.
    if (in) {
        part->SetAlpha(0);
        part->gameObject().SetActive(true);
    }
    auto tween = MapParts::Fade(part, in ? 1.0f : 0.0f, kFade).SetUpdate(true);
    // The handler captures the part by value and so keeps its own reference until the fade is
    // done.
    tween.OnComplete([part, in] {
        if (in)
            part->SetInteractable(true);
        else
            part->gameObject().SetActive(false);
    });
    m_TweenList.push_back(tween);
}

void DailyOpQuickPlayGui::OpenButtons() {
    StopTweens();
    if (!m_DailyOp) return;
    if (m_DailyOp->stars() < DailyOpsManager::MAX_DAILY_OP_STARS) {
        const auto dialog = m_NotEnoughStarsDialog ? m_NotEnoughStarsDialog->Value() : nullptr;
        // When the dialog or a service is missing, the tap has no visible result and m_Open keeps
        // its value.
        if (!dialog || !m_DialogCache || !m_GuiModule) return;
        // The cache is filled before ShowDialog, so the values are in place when the dialog opens.
        m_DialogCache->SetNotEnoughStarsDialogType(
            static_cast<int32_t>(NotEnoughStarsDialog::Type::NotEnoughMissionStars));
        m_DialogCache->SetNotEnoughStarsMissionDialogRequiredStars(m_DailyOp->stars());
        m_GuiModule->ShowDialog(dialog);
        return;
    }
    // The flag changes as the fade starts, so isOpen tells where the panel is heading and not
    // whether the fade has ended.
    m_Open = true;
    Fade(m_ClosedPart, false);
    Fade(m_OpenedPart, true);
}

void DailyOpQuickPlayGui::CloseButtons() {
    StopTweens();
    m_Open = false;
    Fade(m_OpenedPart, false);
    Fade(m_ClosedPart, true);
}

void DailyOpQuickPlayGui::OnDestroy() {
    // The fades and their completion handlers work on the parts, so they are stopped before the
    // component goes.
    StopTweens();
    if (m_OpenButton) m_OpenButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
