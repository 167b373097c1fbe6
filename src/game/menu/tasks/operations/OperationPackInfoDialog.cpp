/*
 * Shows one operation pack: its title, end time and picture, a pooled strip of steps with the
 * active operation first, and the objectives of that operation. Initialize reads the pack from
 * DialogCache and draws everything; later changes arrive as events that redraw a part or run
 * Initialize again. Taps on records come back through callbacks to ClaimOperation or TapObjective,
 * which start the reward dialog and then claim. The strip and the claim handling share the cached
 * config indices, and the expiry kept in m_EndTimeState decides whether taps still count.
 */
#include "game/menu/tasks/operations/OperationPackInfoDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "game/liveops/operations/ConfigOperation.h"
#include "game/liveops/operations/Operation.h"
#include "game/liveops/operations/OperationPack.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/NotAvailableNotice.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/menu/tasks/TasksScreen.h"
#include "game/menu/tasks/operations/ObjectiveGuiRecord.h"
#include "game/menu/tasks/operations/ObjectivesGuiManager.h"
#include "game/menu/tasks/operations/OperationActiveGuiRecord.h"
#include "game/menu/tasks/operations/OperationGuiRecord.h"
#include "game/model/objectives/Objective.h"

namespace Kelvo {

KELVO_REGISTER(OperationPackInfoDialog);

void OperationPackInfoDialog::Describe(Engine::Type<OperationPackInfoDialog>& type) {
    using D = OperationPackInfoDialog;
    type.Name("Kelvo::OperationPackInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &D::m_Title)
        .Field("m_EndTime", &D::m_EndTime)
        .Field("m_OperationImage", &D::m_OperationImage)
        .Field("m_Loading", &D::m_Loading)
        .Field("m_OperationPooledTable", &D::m_OperationPooledTable)
        .Field("m_ObjectiveRecords", &D::m_ObjectiveRecords)
        .Field("m_NoObjectives", &D::m_NoObjectives)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void OperationPackInfoDialog::Construct(
    Engine::Ref<OperationPacksManager> operationPacksManager, Engine::Ref<DialogCache> dialogCache,
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<ObjectivesGuiManager>> objectivesGuiManager,
    Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    // The manager and the cache are required and used without checks; the rest may be null and are
    // checked where they are used.
    m_OperationPacksManager = std::move(operationPacksManager);
    m_DialogCache = std::move(dialogCache);
    m_TexturesLoader = std::move(texturesLoader.value);
    m_Menu = std::move(menu.value);
    m_ObjectivesGuiManager = std::move(objectivesGuiManager.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_Pool = std::move(pool.value);
    // Without a menu there is no reward dialog to ask for: claims still go through, but
    // ShowRewards logs an error instead of showing them.
    if (m_Menu) m_RewardDialog = m_Menu->Reference<RewardDialog>();
}

void OperationPackInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &OperationPackInfoDialog::OnCloseClicked);
}

void OperationPackInfoDialog::Initialize() {
    GUIDialog::Initialize();
    m_UpdateInProgress = false;
    m_OperationPack = m_DialogCache->operationPack();
    // Ends here without an active operation, since the strip and the objectives both need one to
    // draw.
    if (!m_OperationPack || !m_OperationPack->activeOperation()) return;
    if (m_Title)
        m_Title->SetText(localization ? localization->Localize(m_OperationPack->localizationId())
                                      : m_OperationPack->localizationId());
    // Has to precede the strip and the objectives, because both pass hasExpired on to their
    // records.
    m_EndTimeState.Show(*m_OperationPack, m_EndTime.get(), localization.get());
    ShowPicture();
    FillStrip();
    FillObjectives();
}

namespace {
// The road's records: the active operation, a later one with the arrow to the next, the last one without it.
const Engine::Vector2 kActiveSize{648, 300}, kLaterSize{272, 300}, kLastSize{240, 300};
}  // namespace

// The strip starts at the active step, so item 0 stands for m_CurrentConfigIndex. With current 2
// and maximum 5 the table gets 4 items for steps 2 to 5, with widths 648, 272, 272 and 240.
void OperationPackInfoDialog::FillStrip() {
    // Cached even when there is no table, because OnOperationClaimed compares the two; the table
    // callbacks read them as well.
    m_CurrentConfigIndex = m_OperationPack->currentConfigIndex();
    m_MaxConfigIndex = m_OperationPack->maxConfigIndex();
    if (!m_OperationPooledTable) return;
    m_OperationPooledTable->MakeEmpty();
    const int32_t count = LaterCount() + 1;
    m_OperationPooledTable->Initialize(
        count, [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); },
        [this](int index) { return GetItemSize(index); });
}

// Refreshes the records now in the table without changing their number, so it suits changes that
// leave the active step where it is; a move to another step needs FillStrip.
void OperationPackInfoDialog::UpdateStrip() {
    if (!m_OperationPooledTable) return;
    for (const auto& [index, record] : m_OperationPooledTable->GetActiveRecords<OperationActiveGuiRecord>())
        InitializeActive(*record);
    for (const auto& [index, record] : m_OperationPooledTable->GetActiveRecords<OperationGuiRecord>())
        InitializeLater(*record, index);
}

// A negative current index means no later steps, and one past the maximum gives 0 rather than a
// negative count.
int32_t OperationPackInfoDialog::LaterCount() const {
    return m_CurrentConfigIndex < 0 ? 0 : std::max(m_MaxConfigIndex - m_CurrentConfigIndex, 0);
}

Engine::Ref<Engine::GameObject> OperationPackInfoDialog::GetItem(int index) {
    // LaterCount itself is a valid index, as item 0 is the active operation and the later ones run
    // from 1.
    if (!m_Pool || index < 0 || index > LaterCount()) return {};
    Engine::Transform* parent = &m_OperationPooledTable->transform();
    if (index == 0) {
        const auto record = m_Pool->Rent<OperationActiveGuiRecord>(parent);
        if (!record) return {};
        InitializeActive(*record);
        return Engine::Ref<Engine::GameObject>(&record->gameObject());
    }
    const auto record = m_Pool->Rent<OperationGuiRecord>(parent);
    if (!record) return {};
    InitializeLater(*record, index);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

// The table hands back a bare game object, so both record types it may carry are named to the
// pool.
void OperationPackInfoDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<OperationActiveGuiRecord, OperationGuiRecord>(item);
}

Engine::Vector2 OperationPackInfoDialog::GetItemSize(int index) const {
    if (index == 0) return kActiveSize;
    return m_CurrentConfigIndex + index >= m_MaxConfigIndex ? kLastSize : kLaterSize;
}

// Hands over the expiry as it is now; the record keeps that value until the next call, so an
// expired pack needs UpdateStrip.
void OperationPackInfoDialog::InitializeActive(OperationActiveGuiRecord& record) {
    record.Initialize(m_OperationPack->activeOperation(), m_CurrentConfigIndex >= m_MaxConfigIndex,
                      m_EndTimeState.hasExpired(),
                      [this](Engine::Ref<Operation> operation) { ClaimOperation(operation); });
}

void OperationPackInfoDialog::InitializeLater(OperationGuiRecord& record, int index) {
    const int32_t at = m_CurrentConfigIndex + index;
    const auto step = m_OperationPack->GetConfigOperation(at);
    // An index without a configured step leaves its record inactive; a reused record is switched
    // on again here before it is filled.
    record.gameObject().SetActive(static_cast<bool>(step));
    if (step) record.Initialize(*step, at >= m_MaxConfigIndex);
}

void OperationPackInfoDialog::FillObjectives() {
    const auto& operation = m_OperationPack->activeOperation();
    const bool bonus = operation->isBonus();
    if (m_NoObjectives) m_NoObjectives->SetActive(bonus);
    // A bonus lists no objectives: the empty list hides all the records, and m_NoObjectives is
    // shown instead.
    const auto objectives = bonus ? std::vector<Engine::Ref<Objective>>{} : operation->GetSortedObjectives();
    const bool expired = m_EndTimeState.hasExpired();
    // The list of records is fixed and filled in order: with 3 objectives and 5 records the last 2
    // get BeforeHide and then go inactive. Objectives beyond the number of records get no row.
    for (size_t at = 0; at < m_ObjectiveRecords.size(); ++at) {
        const bool shown = at < objectives.size();
        if (!shown) m_ObjectiveRecords[at]->BeforeHide();
        m_ObjectiveRecords[at]->gameObject().SetActive(shown);
        if (shown)
            m_ObjectiveRecords[at]->Initialize(objectives[at], expired,
                                               [this](Engine::Ref<Objective> objective) { TapObjective(objective); });
    }
}

void OperationPackInfoDialog::ShowPicture() {
    if (!m_TexturesLoader || !m_OperationImage || !m_Loading) return;
    m_TexturesLoader->SetRemoteTexture(m_OperationPack->imageName(), m_LoadedTexture, *m_OperationImage, *m_Loading);
}

void OperationPackInfoDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // Keeps the listeners from being added twice; WhenIdle also reads the flag to see whether the
    // dialog is still listening.
    if (std::exchange(m_Connected, true)) return;
    m_OperationPacksManager->OperationClaimed.Add(this, &OperationPackInfoDialog::OnOperationClaimed);
    m_OperationPacksManager->ObjectiveClaimed.Add(this, &OperationPackInfoDialog::OnObjectiveClaimed);
    m_OperationPacksManager->ObjectiveIncremented.Add(this, &OperationPackInfoDialog::OnObjectiveIncremented);
    m_OperationPacksManager->OperationPackExpired.Add(this, &OperationPackInfoDialog::OnOperationPackExpired);
    if (m_TexturesLoader) m_TexturesLoader->TextureReadyToShow.Add(this, &OperationPackInfoDialog::OnTextureReady);
}

void OperationPackInfoDialog::DisconnectEvents() {
    GUIDialog::DisconnectEvents();
    // OnDestroy calls this too, so a call after the listeners are gone has to do nothing more.
    if (!std::exchange(m_Connected, false)) return;
    m_OperationPacksManager->OperationClaimed.RemoveAll(this);
    m_OperationPacksManager->ObjectiveClaimed.RemoveAll(this);
    m_OperationPacksManager->ObjectiveIncremented.RemoveAll(this);
    m_OperationPacksManager->OperationPackExpired.RemoveAll(this);
    if (m_TexturesLoader) m_TexturesLoader->TextureReadyToShow.RemoveAll(this);
}

// Changes the text and the expiry but not the records; those follow in OnOperationPackExpired.
void OperationPackInfoDialog::Update() {
    if (m_OperationPack) m_EndTimeState.Tick(*m_OperationPack, m_EndTime.get(), localization.get());
}

// The indices are those of the last FillStrip, so they still name the step that was claimed even
// if the pack has moved on.
void OperationPackInfoDialog::OnOperationClaimed() {
    // The claim of the road's last step ends the pack: nothing is left to show.
    if (m_CurrentConfigIndex >= m_MaxConfigIndex) return OnCloseClicked();
    // Another step follows, so a full Initialize rebuilds the strip with its new count.
    WhenIdle(true).Forget();
}

void OperationPackInfoDialog::OnObjectiveClaimed() { WhenIdle(false).Forget(); }
void OperationPackInfoDialog::OnObjectiveIncremented() { WhenIdle(false).Forget(); }

void OperationPackInfoDialog::OnOperationPackExpired() {
    // The event names no pack, so the remaining time of the dialog's own pack tells whether it has
    // run out.
    if (!m_OperationPack || m_OperationPack->remainingSeconds() >= 1) return;
    // Forced, and ahead of the redraws: it sets hasExpired, which both of them read.
    m_EndTimeState.Write(-1, true, m_EndTime.get(), localization.get());
    UpdateStrip();
    FillObjectives();
}

// Runs across frames, so by the end the dialog may be destroyed, disconnected or without a pack;
// any of these ends the task without drawing.
Engine::Task<> OperationPackInfoDialog::WhenIdle(bool reinitialize) {
    // A claim opens the reward dialog first; the dialog follows once it stands still.
    while (!destroyed() && m_GuiModule && !m_GuiModule->isDialogInIdleState()) co_await Engine::Wait::NextFrame();
    if (destroyed() || !m_Connected || !m_OperationPack) co_return;
    if (reinitialize) co_return Initialize();
    UpdateStrip();
    FillObjectives();
}

void OperationPackInfoDialog::OnTextureReady(std::string name) {
    // The event carries a name, so a texture other than this pack's picture is ignored.
    if (m_OperationPack && name == m_OperationPack->imageName()) ShowPicture();
}

void OperationPackInfoDialog::ClaimOperation(Engine::Ref<Operation> operation) {
    // The time can run out in Tick before the records are redrawn, so a button may still look
    // claimable when this is reached.
    if (m_EndTimeState.hasExpired()) return;
    const bool bonus = operation->isBonus();
    auto rewards = bonus ? operation->bonusRewards() : operation->rewards();
    const char* title = bonus ? "ID_OperationBonusReward" : "ID_OperationReward";
    // The rewards are taken and their dialog is started before Claim, so that the refresh in
    // WhenIdle comes behind that dialog.
    ShowRewards(std::move(rewards), localization ? localization->Localize(title) : title).Forget();
    operation->Claim();
}

void OperationPackInfoDialog::TapObjective(Engine::Ref<Objective> objective) {
    if (m_EndTimeState.hasExpired()) return;
    // A tap means a claim for a claimable objective and a shortcut for one in any other state.
    if (objective->state() != Objective::State::Claimable) return GoTo(objective);
    auto rewards = objective->rewards();
    ShowRewards(std::move(rewards), localization ? localization->Localize("ID_ObjectiveReward") : "ID_ObjectiveReward")
        .Forget();
    objective->Claim();
}

void OperationPackInfoDialog::GoTo(const Engine::Ref<Objective>& objective) {
    // Without the manager the tap still gets an answer, in the form of a notice.
    if (m_ObjectivesGuiManager) return m_ObjectivesGuiManager->ObjectiveShortcutClick(objective);
    ShowNotAvailableYet(m_ConfirmDialog.get(), localization.get());
}

// Takes both arguments by value because the coroutine can outlast the caller's statement while it
// waits for the dialog. After the wait it uses these and the local dialog, not the members.
Engine::Task<> OperationPackInfoDialog::ShowRewards(std::vector<Engine::Ref<GameReward>> rewards, std::string title) {
    const auto dialog = m_RewardDialog ? co_await m_RewardDialog->GetValueAsync() : Engine::Ref<RewardDialog>();
    if (!dialog) {
        Engine::Log::Error("Operations: no reward dialog for a claim");
        co_return;
    }
    dialog->ShowOnTop(std::move(rewards), std::move(title));
}

void OperationPackInfoDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void OperationPackInfoDialog::OnDisable() {
    GUIDialog::OnDisable();
    // The strip is emptied while the dialog is disabled; the next Initialize fills it again
    // through FillStrip.
    if (m_OperationPooledTable) m_OperationPooledTable->MakeEmpty();
    for (const auto& record : m_ObjectiveRecords) record->BeforeHide();
    if (m_TexturesLoader && m_OperationImage && m_Loading && !m_LoadedTexture.empty())
        m_TexturesLoader->SetRemoteTexture({}, m_LoadedTexture, *m_OperationImage, *m_Loading);
}

void OperationPackInfoDialog::OnDestroy() {
    // DisconnectEvents covers the manager and the texture loader but not the close button, which
    // was connected in FirstInitialize.
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    DisconnectEvents();
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
