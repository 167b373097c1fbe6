/*
 * Draws one operation pack as a row and keeps it current while it is shown. Initialize stores the
 * pack, fills the widgets from it and subscribes to the texture loader; from then on Update moves
 * only the end time, and a texture event repeats only the picture. BeforeHide undoes the picture
 * and the subscription, so it has to run before the row is given up, and OnDestroy runs it as
 * well. A click puts the pack into the dialog cache before the dialog is opened.
 */
#include "game/menu/tasks/operations/OperationPackRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/operations/Operation.h"
#include "game/liveops/operations/OperationPack.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/tasks/operations/OperationPackInfoDialog.h"
#include "game/menu/tasks/operations/OperationStars.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(OperationPackRecordGui);

// The widgets listed here are assigned nowhere in this class. One missing from the list would stay
// empty, and the null checks below would silently skip it.
void OperationPackRecordGui::Describe(Engine::Type<OperationPackRecordGui>& type) {
    type.Name("Kelvo::OperationPackRecordGui")
        .Base<Engine::Component>()
        .Field("m_Button", &OperationPackRecordGui::m_Button)
        .Field("m_Notification", &OperationPackRecordGui::m_Notification)
        .Field("m_OperationImage", &OperationPackRecordGui::m_OperationImage)
        .Field("m_Loading", &OperationPackRecordGui::m_Loading)
        .Field("m_Title", &OperationPackRecordGui::m_Title)
        .Field("m_OperationProgressPart", &OperationPackRecordGui::m_OperationProgressPart)
        .Field("m_OperationsProgress", &OperationPackRecordGui::m_OperationsProgress)
        .Field("m_CurrentOperationName", &OperationPackRecordGui::m_CurrentOperationName)
        .Field("m_Stars", &OperationPackRecordGui::m_Stars)
        .Field("m_OperationRewardCard", &OperationPackRecordGui::m_OperationRewardCard)
        .Field("m_OperationCompletedPart", &OperationPackRecordGui::m_OperationCompletedPart)
        .Field("m_EndTime", &OperationPackRecordGui::m_EndTime)
        .Field("m_OperationsTopRewardCard", &OperationPackRecordGui::m_OperationsTopRewardCard)
        .Field("m_RewardCompletedPart", &OperationPackRecordGui::m_RewardCompletedPart)
        .Field("m_HeroRewardPart", &OperationPackRecordGui::m_HeroRewardPart)
        .Field("m_HeroButton", &OperationPackRecordGui::m_HeroButton)
        .Field("m_HeroCardLook", &OperationPackRecordGui::m_HeroCardLook);
}

// Every service is optional. A missing one leaves its reference empty, and the methods that use it
// check for that; the menu itself is not kept, only what is taken from it here.
void OperationPackRecordGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu, Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    m_TexturesLoader = std::move(texturesLoader.value);
    // Has to follow the assignments above: the parameters have been moved from by now, so the
    // members are what must be passed on.
    m_Details = RewardDetails::Of(m_DialogCache, m_GuiModule, menu.value);
    if (menu.value) m_OperationPackInfoDialog = menu.value->Reference<OperationPackInfoDialog>();
}

void OperationPackRecordGui::Awake() {
    if (m_Button) m_Button->onClick.Add(this, &OperationPackRecordGui::OnButtonClicked);
    if (m_HeroButton) m_HeroButton->onClick.Add(this, &OperationPackRecordGui::OnHeroClicked);
}

void OperationPackRecordGui::OnDestroy() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
    if (m_HeroButton) m_HeroButton->onClick.RemoveAll(this);
    // Covers a row that is destroyed without having been hidden, so that the loader keeps no
    // handler to it.
    BeforeHide();
}

// Without a localization module the id itself is returned, so the label shows the key instead of
// staying blank.
std::string OperationPackRecordGui::Localize(const char* id) const {
    return m_Localization ? m_Localization->Localize(id) : std::string(id);
}

// The pack must not be null, as it is used at once. A row already on screen may be initialised
// again, which is how the tab shows progress after a claim, so every part is set both ways, on or
// off.
void OperationPackRecordGui::Initialize(Engine::Ref<OperationPack> pack) {
    m_Data = std::move(pack);
    const bool finished = m_Data->isCompleted();
    if (m_Notification) m_Notification->SetActive(m_Data->numberOfNotifications() > 0);
    ShowPicture();
    if (m_Title) m_Title->SetText(Localize(m_Data->localizationId().c_str()));
    if (m_OperationProgressPart) m_OperationProgressPart->SetActive(!finished);
    if (m_OperationCompletedPart) m_OperationCompletedPart->SetActive(finished);
    // A finished pack leaves the progress widgets with their former contents, which is harmless
    // because the part holding them has just been switched off.
    if (!finished) ShowOperationProgress();
    m_EndTimeState.Show(*m_Data, m_EndTime.get(), m_Localization.get());
    ShowFinalReward(finished);
    if (m_Button) m_Button->SetInteractable(!finished);
    // The flag holds the row to one handler however often Initialize runs; without it each repeat
    // would add another and one texture event would redraw the picture several times.
    if (!m_ConnectedEvents && m_TexturesLoader) {
        m_TexturesLoader->TextureReadyToShow.Add(this, &OperationPackRecordGui::OnTextureReady);
        m_ConnectedEvents = true;
    }
}

// Called only for an unfinished pack, because the active operation is used without a null check.
void OperationPackRecordGui::ShowOperationProgress() {
    using Tarnwick::Core::NumberFormatting;
    const auto& operation = m_Data->activeOperation();
    const bool bonus = operation->isBonus();
    // The bonus step has no number of its own, so its text is cleared. Otherwise operation 2 in a
    // pack of 5 passes 2 and 5 to the format.
    if (m_OperationsProgress)
        m_OperationsProgress->SetText(
            bonus ? std::string()
                  : (m_Localization ? m_Localization->LocalizeFormat(
                                          "ID_ActiveOperationXY", {NumberFormatting::Format(operation->operationId()),
                                                                   NumberFormatting::Format(m_Data->operationsCount())})
                                    : "ID_ActiveOperationXY"));
    if (m_CurrentOperationName) {
        m_CurrentOperationName->SetText(
            bonus ? Localize("ID_OperationBonusReward")
                  : (m_Localization ? m_Localization->LocalizeFormat("ID_OperationX", {operation->displayNumber()})
                                    : "ID_OperationX"));
        m_CurrentOperationName->SetColor(bonus ? KelvoColors::goldOperation() : KelvoColors::white());
    }
    // Zero objectives for the bonus makes ShowOperationStars hide every star, whatever number of
    // stars the operation reports.
    const auto objectives = bonus ? 0 : static_cast<int32_t>(operation->objectives().size());
    ShowOperationStars(m_Stars, objectives, operation->stars());
    const auto reward = bonus ? operation->bonusTopReward() : operation->topReward();
    if (!m_OperationRewardCard) return;
    // A step without a reward hides the card, so a row used again does not keep the card of an
    // earlier pack.
    m_OperationRewardCard->gameObject().SetActive(static_cast<bool>(reward));
    if (reward) m_OperationRewardCard->Initialize(reward);
}

// Shows at most one of three things: the completed part for a finished pack, the hero part for
// cards of a locked hero, or the plain reward card for other rewards. An unfinished pack without a
// final reward shows none of them.
void OperationPackRecordGui::ShowFinalReward(bool finished) {
    const auto reward = m_Data->topReward();
    const auto cards = reward.As<GameRewardCard>();
    // Assigned on every call, also to null, so that a click on a reused row cannot open the hero
    // of the pack shown before.
    m_Hero = cards && cards->isHeroCard() ? cards->hero() : nullptr;
    const bool locked = m_Hero && m_Hero->isLockedHero();
    if (m_RewardCompletedPart) m_RewardCompletedPart->SetActive(finished);
    if (m_HeroRewardPart) m_HeroRewardPart->SetActive(locked && !finished);
    if (locked && !finished && m_HeroCardLook) m_HeroCardLook->Initialize(m_Hero.get());
    if (!m_OperationsTopRewardCard) return;
    const bool shown = !finished && !locked && reward;
    m_OperationsTopRewardCard->gameObject().SetActive(shown);
    if (shown) m_OperationsTopRewardCard->Initialize(reward);
}

// All three objects are needed, since the loader works on the image and the loading sign together.
// No other method here passes the pack's image name to the loader, so first display and later
// arrival take the same path.
void OperationPackRecordGui::ShowPicture() {
    if (!m_TexturesLoader || !m_OperationImage || !m_Loading) return;
    m_TexturesLoader->SetRemoteTexture(m_Data->imageName(), m_LoadedTexture, *m_OperationImage, *m_Loading);
}

// The loader announces textures by name and not by row, so names other than that of the current
// pack's image are ignored.
void OperationPackRecordGui::OnTextureReady(std::string name) {
    if (m_Data && name == m_Data->imageName()) ShowPicture();
}

// There is no pack until the first Initialize. BeforeHide does not clear it, so the end time goes
// on ticking for as long as the row gets updates.
void OperationPackRecordGui::Update() {
    if (m_Data) m_EndTimeState.Tick(*m_Data, m_EndTime.get(), m_Localization.get());
}

void OperationPackRecordGui::BeforeHide() {
    // Runs only if a texture is recorded as loaded, so a row that never showed a picture asks
    // nothing of the loader.
    if (m_TexturesLoader && m_OperationImage && m_Loading && !m_LoadedTexture.empty())
        m_TexturesLoader->SetRemoteTexture({}, m_LoadedTexture, *m_OperationImage, *m_Loading);
    if (m_ConnectedEvents && m_TexturesLoader) m_TexturesLoader->TextureReadyToShow.RemoveAll(this);
    // Lets the next Initialize subscribe again; if it stayed true, a reused row would never hear
    // that its picture is ready.
    m_ConnectedEvents = false;
}

void OperationPackRecordGui::OnButtonClicked() {
    if (!m_Data || !m_DialogCache) return;
    // ShowDialogAsync takes no pack, so the cache has to hold it before the dialog can open.
    m_DialogCache->SetOperationPack(m_Data);
    ShowDialogAsync().Forget();
}

void OperationPackRecordGui::OnHeroClicked() {
    // The hero is empty unless the final reward is cards of a hero, and then the click does
    // nothing.
    if (m_Hero) OpenHeroFullDetail(m_Details, m_Hero).Forget();
}

Engine::Task<> OperationPackRecordGui::ShowDialogAsync() {
    if (!m_OperationPackInfoDialog || !m_GuiModule) co_return;
    const auto dialog = co_await m_OperationPackInfoDialog->GetValueAsync();
    // The wait can end without a dialog, in which case nothing opens.
    if (dialog) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

}  // namespace Kelvo
