#include "game/menu/tasks/operations/OperationsTabGui.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/liveops/operations/OperationPack.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/tasks/heroassembly/HeroAssemblyOperationPackRecordGui.h"
#include "game/menu/tasks/operations/OperationPackRecordGui.h"
#include "game/menu/tasks/operations/OperationsInfoDialog.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"
#include "game/model/data/progression/OperationPacksData.h"

namespace Kelvo {

KELVO_REGISTER(OperationsTabGui);

void OperationsTabGui::Describe(Engine::Type<OperationsTabGui>& type) {
    type.Name("Kelvo::OperationsTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_HeroAssemblyRecord", &OperationsTabGui::m_HeroAssemblyRecord)
        .Field("m_Records", &OperationsTabGui::m_Records)
        .Field("m_InfoButton", &OperationsTabGui::m_InfoButton)
        .Field("m_NoOperations", &OperationsTabGui::m_NoOperations);
}

void OperationsTabGui::Construct(
    Engine::Ref<OperationPacksManager> operationPacksManager,
    Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> heroAssemblyOperationManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_OperationPacksManager = std::move(operationPacksManager);
    m_HeroAssemblyOperationManager = std::move(heroAssemblyOperationManager.value);
    if (menu.value) m_OperationsInfoDialog = menu.value->Reference<OperationsInfoDialog>();
}

void OperationsTabGui::OnEnable() {
    m_Enabled = true;
    if (m_InfoButton) m_InfoButton->onClick.Add(this, &OperationsTabGui::OnInfoClicked);
    Follow(true);
    Refresh();
}

void OperationsTabGui::OnDisable() {
    GUIScreenTab::OnDisable();
    m_Enabled = false;
    if (m_InfoButton) m_InfoButton->onClick.RemoveAll(this);
    Follow(false);
    for (const auto& record : m_Records) record->BeforeHide();
    if (m_HeroAssemblyRecord) m_HeroAssemblyRecord->BeforeHide();
}

void OperationsTabGui::Follow(bool on) {
    const auto follow = [this, on](Engine::Event<>& event, void (OperationsTabGui::*handler)()) {
        if (on)
            event.Add(this, handler);
        else
            event.RemoveAll(this);
    };
    follow(m_OperationPacksManager->ObjectiveIncremented, &OperationsTabGui::OnPacksChanged);
    follow(m_OperationPacksManager->ObjectiveClaimed, &OperationsTabGui::OnPacksChanged);
    follow(m_OperationPacksManager->OperationClaimed, &OperationsTabGui::OnPacksChanged);
    follow(m_OperationPacksManager->OperationPackExpired, &OperationsTabGui::Refresh);
    if (!m_HeroAssemblyOperationManager) return;
    follow(m_HeroAssemblyOperationManager->GaugeWasCompleted, &OperationsTabGui::OnPacksChanged);
    follow(m_HeroAssemblyOperationManager->GaugeRewardWasClaimed, &OperationsTabGui::OnPacksChanged);
    follow(m_HeroAssemblyOperationManager->GrandRewardWasClaimed, &OperationsTabGui::OnPacksChanged);
    follow(m_HeroAssemblyOperationManager->OperationWasSeen, &OperationsTabGui::OnPacksChanged);
    follow(m_HeroAssemblyOperationManager->OperationEnded, &OperationsTabGui::Refresh);
}

void OperationsTabGui::OnDestroy() { m_Enabled = false; }

void OperationsTabGui::Refresh() {
    m_UpdateRecordsInProgress = false;
    const auto& assembly = m_HeroAssemblyOperationManager ? m_HeroAssemblyOperationManager->data() : nullptr;
    const bool assemblyShown = assembly && assembly->isActive();
    if (m_HeroAssemblyRecord) {
        if (!assemblyShown) m_HeroAssemblyRecord->BeforeHide();
        m_HeroAssemblyRecord->gameObject().SetActive(assemblyShown);
        if (assemblyShown) m_HeroAssemblyRecord->Initialize();
    }
    const auto& data = m_OperationPacksManager->data();
    const auto packs = data ? data->GetOperations() : std::vector<Engine::Ref<OperationPack>>{};
    for (size_t at = 0; at < m_Records.size(); ++at) {
        const bool shown = at < packs.size();
        if (!shown) m_Records[at]->BeforeHide();
        m_Records[at]->gameObject().SetActive(shown);
        if (shown) m_Records[at]->Initialize(packs[at]);
    }
    if (packs.size() > m_Records.size())
        Engine::Log::Warning("Operations: {} packs, {} records", packs.size(), m_Records.size());
    if (m_NoOperations) m_NoOperations->gameObject().SetActive(packs.empty() && !assemblyShown);
}

void OperationsTabGui::OnPacksChanged() {
    if (!m_UpdateRecordsInProgress) UpdateRecordsAsync().Forget();
}

Engine::Task<> OperationsTabGui::UpdateRecordsAsync() {
    m_UpdateRecordsInProgress = true;
    // A claim's reward dialog opens first: the records follow once it stands still.
    while (m_Enabled && m_UpdateRecordsInProgress && m_GuiModule && !m_GuiModule->isDialogInIdleState())
        co_await Engine::Wait::NextFrame();
    if (m_Enabled && m_UpdateRecordsInProgress) Refresh();
}

void OperationsTabGui::OnInfoClicked() { ShowInfoAsync().Forget(); }

Engine::Task<> OperationsTabGui::ShowInfoAsync() {
    if (!m_OperationsInfoDialog || !m_GuiModule) co_return;
    const auto dialog = co_await m_OperationsInfoDialog->GetValueAsync();
    if (dialog && m_Enabled) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

}  // namespace Kelvo
