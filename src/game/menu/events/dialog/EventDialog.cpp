/*
 * Shows one regular event, solo or alliance, with its picture, time, tiers, rank and leaderboard.
 * ShowFor puts the event's id into the dialog cache and opens the dialog, and Initialize looks the
 * event up by that id. While the dialog is open, Update rewrites the two time texts when their
 * shown value changes, and signals about points, claims or rebuilt events run Initialize again
 * through Refill. OnDisable drops the event, which also quiets the per-frame checks and the
 * texture handler.
 */
#include "game/menu/events/dialog/EventDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/tools/GuiTools.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/alliance/AllianceEventCommands.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/EventPicture.h"
#include "game/menu/events/EventTimeTexts.h"
#include "game/menu/events/dialog/EventRankPartGui.h"
#include "game/menu/events/dialog/EventTierProgressGui.h"
#include "game/menu/events/leaderboards/AllianceEventLeaderBoardGui.h"
#include "game/menu/events/leaderboards/SoloEventLeaderBoardGui.h"
#include "game/menu/events/rules/EventRulesDialog.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/server/commands/events/EventCommands.h"

namespace Kelvo {

KELVO_REGISTER(EventDialog);

using RegularEvents::State;

// Lists the widget references only; the services come through Construct, and the event, the tween
// and the shown seconds are runtime state.
void EventDialog::Describe(Engine::Type<EventDialog>& type) {
    using D = EventDialog;
    type.Name("Kelvo::EventDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_SoloBackground", &D::m_SoloBackground)
        .Field("m_AllianceBackground", &D::m_AllianceBackground)
        .Field("m_TitleGlow", &D::m_TitleGlow)
        .Field("m_AllianceTitlePart", &D::m_AllianceTitlePart)
        .Field("m_TitleText", &D::m_TitleText)
        .Field("m_TimeText", &D::m_TimeText)
        .Field("m_EventImage", &D::m_EventImage)
        .Field("m_LoadingImage", &D::m_LoadingImage)
        .Field("m_DescriptionText", &D::m_DescriptionText)
        .Field("m_RulesButton", &D::m_RulesButton)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_RewardsExpireText", &D::m_RewardsExpireText)
        .Field("m_EventTierProgressGui", &D::m_EventTierProgressGui)
        .Field("m_SoloLeaderBoardGui", &D::m_SoloLeaderBoardGui)
        .Field("m_AllianceLeaderBoardGui", &D::m_AllianceLeaderBoardGui)
        .Field("m_EventRankGui", &D::m_EventRankGui);
}

void EventDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                            Engine::Ref<RegularEvents::EventsManager> eventsManager,
                            Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                            Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DialogCache = std::move(dialogCache);
    m_EventsManager = std::move(eventsManager);
    m_Localization = std::move(localization);
    m_EventAggregator = std::move(eventAggregator);
    m_TexturesLoader = std::move(texturesLoader.value);
    m_GuiModule = std::move(guiModule.value);
    if (menu.value) m_EventRulesDialog = menu.value->Reference<EventRulesDialog>();
}

// The id must be in the cache before ShowDialog, since Initialize reads it from there. If the
// reference yields no dialog, the result is false and the cache keeps its former id.
bool EventDialog::ShowFor(const std::string& eventId, DialogCache& dialogCache, Tarnwick::Core::GUIModule& guiModule,
                          Tarnwick::Core::GUIReference<EventDialog>& dialog) {
    const auto shown = dialog.Value();
    if (!shown) return false;
    dialogCache.SetEventId(eventId);
    guiModule.ShowDialog(shown);
    return true;
}

void EventDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_RulesButton) m_RulesButton->onClick.Add(this, &EventDialog::OnRulesClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &EventDialog::OnCloseClicked);
    // Only the alliance leaderboard is set up once here; it also gets a BeforeHide call in
    // OnDisable.
    if (m_AllianceLeaderBoardGui) m_AllianceLeaderBoardGui->FirstInitialize();
}

void EventDialog::Initialize() {
    GUIDialog::Initialize();
    const auto& data = m_EventsManager->data();
    // Looked up by id on every fill, so that after the events are rebuilt a refill picks up the
    // new object and does not hold on to the old one.
    m_RegularEvent = data ? data->GetEvent(m_DialogCache->eventId()) : nullptr;
    // The events were built anew without this one (it expired at the day's change, or its definition went).
    if (!m_RegularEvent) return OnCloseClicked();
    const auto& event = *m_RegularEvent;
    // The title and backgrounds know just two cases: what is not a solo event gets the alliance
    // look.
    const bool solo = static_cast<bool>(m_RegularEvent.As<RegularEvents::SoloRegularEvent>());
    if (m_SoloBackground) m_SoloBackground->SetActive(solo);
    if (m_AllianceBackground) m_AllianceBackground->SetActive(!solo);
    if (m_AllianceTitlePart) m_AllianceTitlePart->SetActive(!solo);
    ShowTitle(event.eventName(), !solo);
    // Forced, as the seconds kept from an earlier event could have the same shown value and the
    // old text would stay.
    CheckIfTimeNeedsUpdating(true);
    EventTimeTexts::ColorTitle(event, m_TitleText.get(), m_TitleGlow.get());
    LoadImage();
    if (m_DescriptionText) m_DescriptionText->SetText(event.eventDescription());
    FillParts();
    // Forced for the same reason, which also empties the line when the event has not ended.
    CheckIfExpireTimeNeedsUpdating(true);
}

// Centres the name alone or together with the alliance's mark. The name is moved in one branch
// only: the return in the first keeps the second from using an emptied string.
void EventDialog::ShowTitle(std::string name, bool withAllianceMark) {
    if (!m_TitleText) return;
    // The alliance's mark stands before an alliance event's name, the two centred together.
    const auto mark = withAllianceMark && m_AllianceTitlePart
                          ? m_AllianceTitlePart->GetComponent<Engine::RectTransform>()
                          : Engine::Ref<Engine::RectTransform>();
    if (mark)
        return Tarnwick::Core::GuiTools::CenterRectTransformAndAmount(*mark, *m_TitleText, std::move(name), 15, 0);
    // The text is set before it is centred, because the centring depends on the width of the new
    // name.
    m_TitleText->SetText(std::move(name));
    Tarnwick::Core::GuiTools::CenterTextAnchoredToLeft(*m_TitleText);
}

// Hands the event to the parts below the description. The boards are typed, so each gets the event
// cast to its own kind; a failed cast gives null, which hides that board and skips its fill. A
// solo event thus shows the solo board and hides the alliance one.
void EventDialog::FillParts() {
    if (m_EventTierProgressGui) m_EventTierProgressGui->Initialize(m_RegularEvent);
    const auto solo = m_RegularEvent.As<RegularEvents::SoloRegularEvent>();
    if (m_SoloLeaderBoardGui) {
        m_SoloLeaderBoardGui->gameObject().SetActive(static_cast<bool>(solo));
        if (solo) m_SoloLeaderBoardGui->Initialize(solo);
    }
    const auto alliance = m_RegularEvent.As<RegularEvents::AllianceRegularEvent>();
    if (m_AllianceLeaderBoardGui) {
        m_AllianceLeaderBoardGui->gameObject().SetActive(static_cast<bool>(alliance));
        if (alliance) m_AllianceLeaderBoardGui->Initialize(alliance);
    }
    if (m_EventRankGui) m_EventRankGui->Initialize(m_RegularEvent);
}

void EventDialog::Update() {
    // There is no event after OnDisable or after a fill that did not find one, and the checks
    // below use it without a test.
    if (!m_RegularEvent) return;
    CheckIfTimeNeedsUpdating(false);
    CheckIfExpireTimeNeedsUpdating(false);
}

// Compares what would be shown now with what the text shows, so the string is not built anew on
// every frame.
void EventDialog::CheckIfTimeNeedsUpdating(bool forced) {
    const int32_t seconds = EventTimeTexts::StateSeconds(*m_RegularEvent);
    if (!forced && EventTimeTexts::ShownValue(seconds) == EventTimeTexts::ShownValue(m_EventSeconds)) return;
    // Stored only when the text is rewritten, so the next comparison is made against the text on
    // screen and not against the previous frame.
    m_EventSeconds = seconds;
    SetTime(seconds);
}

void EventDialog::SetTime(int32_t seconds) {
    const State state = m_RegularEvent->currentState();
    if (m_TimeText) m_TimeText->SetText(EventTimeTexts::StateText(*m_Localization, state, seconds));
    // The time pulses in the last hour of an active event: 3599 seconds left turns it on, 3600
    // does not, and in any other state even 100 seconds leave it steady.
    PulsateTime(state == State::Active && seconds < 3600);
}

// Starts or stops the pulse and may be called with the same value over and over, as SetTime does.
void EventDialog::PulsateTime(bool on) {
    if (!m_TimeText) return;
    if (!on) {
        if (m_Tween.IsActive()) m_Tween.Kill();
        m_Tween = {};
        // A killed fade stops wherever it was, so the alpha is put back to full.
        m_TimeText->SetAlpha(1);
        return;
    }
    // A running pulse is left alone; starting over at each text change would make the alpha jump
    // and put a second tween on the same text.
    if (m_Tween.IsActive()) return;
    m_TimeText->SetAlpha(1);
    // The fade loops back and forth without an end of its own, so it has to be stopped by
    // PulsateTime(false), as OnDisable does.
    m_Tween = Engine::UiTweens::Fade(*m_TimeText, 0.5f, 0.4f).SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(true);
}

void EventDialog::CheckIfExpireTimeNeedsUpdating(bool forced) {
    // The value -1 stands for an event that has not ended, and it makes the text below empty. An
    // ended event with 7200 seconds till it expires goes through FormatTime instead.
    const int32_t seconds = m_RegularEvent->currentState() == State::Ended ? m_RegularEvent->secondsTillExpired() : -1;
    if (!forced && EventTimeTexts::ShownValue(seconds) == EventTimeTexts::ShownValue(m_ExpireSeconds)) return;
    m_ExpireSeconds = seconds;
    if (!m_RewardsExpireText) return;
    m_RewardsExpireText->SetText(
        seconds < 0
            ? std::string()
            : m_Localization->LocalizeFormat("ID_RewardsWillExpireInX",
                                             {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *m_Localization)}));
}

// Called at the fill and again from OnTextureReady, as the picture may not be there yet at the
// first call.
void EventDialog::LoadImage() {
    if (m_EventImage && m_LoadingImage && m_TexturesLoader)
        EventPicture::Load(*m_TexturesLoader, *m_RegularEvent, m_LoadedTexture, *m_EventImage, *m_LoadingImage);
}

void EventDialog::OnTextureReady(std::string textureId) {
    // The signal is shared by all users of the loader, so only this event's own texture leads to a
    // new load.
    if (m_RegularEvent && textureId == m_RegularEvent->textureId()) LoadImage();
}

// Runs the whole fill again, which finds the event anew and closes the dialog if it is gone. A
// dialog that is not active in the hierarchy is left alone; its next show fills it anyway.
void EventDialog::Refill() {
    if (gameObject().activeInHierarchy()) Initialize();
}

void EventDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // Only this class's own subscriptions are guarded; the base call above runs each time. Every
    // handler added below would otherwise run twice per signal.
    if (std::exchange(m_Connected, true)) return;
    if (m_TexturesLoader) m_TexturesLoader->TextureReadyToShow.Add(this, &EventDialog::OnTextureReady);
    m_EventsManager->TiersClaimed.Add(this, &EventDialog::OnTiersClaimed);
    m_EventsManager->EndRewardsClaimed.Add(this, &EventDialog::Refill);
    // The event data may not exist yet, so this signal is connected only when it does.
    if (m_EventsManager->data()) m_EventsManager->data()->EventsCreated.Add(this, &EventDialog::Refill);
    // Solo and alliance points are added by different commands, so both are listened to. These
    // subscriptions go into disposables(), unlike the signals above, which DisconnectEvents
    // removes by name.
    disposables().Add(m_EventAggregator->Subscribe<Tarnwick::Core::CommandAdded<AddEventPointsCommand>>(
        this, [this](const auto&) { Refill(); }));
    disposables().Add(
        m_EventAggregator->Subscribe<Tarnwick::Core::CommandAdded<Alliances::AddAllianceEventPointsCommand>>(
            this, [this](const auto&) { Refill(); }));
}

void EventDialog::DisconnectEvents() {
    // Reads and clears the flag in one step, so a disconnect without a connect before it removes
    // nothing and goes straight to the base class.
    if (std::exchange(m_Connected, false)) {
        if (m_TexturesLoader) m_TexturesLoader->TextureReadyToShow.Remove(this, &EventDialog::OnTextureReady);
        m_EventsManager->TiersClaimed.Remove(this, &EventDialog::OnTiersClaimed);
        m_EventsManager->EndRewardsClaimed.Remove(this, &EventDialog::Refill);
        if (m_EventsManager->data()) m_EventsManager->data()->EventsCreated.Remove(this, &EventDialog::Refill);
    }
    GUIDialog::DisconnectEvents();
}

void EventDialog::OnDisable() {
    if (m_TexturesLoader && m_EventImage) {
        std::string none;
        // The call needs an object in the place of the loading mark; when none is set, the image's
        // own object stands in, so a missing mark does not prevent the call.
        m_TexturesLoader->SetRemoteTexture(none, m_LoadedTexture, *m_EventImage,
                                           m_LoadingImage ? *m_LoadingImage : m_EventImage->gameObject());
    }
    // Kills the endless fade and leaves the text at full alpha for the next show.
    PulsateTime(false);
    if (m_AllianceLeaderBoardGui) m_AllianceLeaderBoardGui->BeforeHide();
    // From here on Update and OnTextureReady return at once, until the next Initialize finds an
    // event.
    m_RegularEvent = {};
    GUIDialog::OnDisable();
}

void EventDialog::OnRulesClicked() {
    if (!m_GuiModule || !m_EventRulesDialog) return;
    // The rules open through ShowDialog with no call to hide this dialog, and nothing happens if
    // the reference yields none.
    if (auto dialog = m_EventRulesDialog->Value()) m_GuiModule->ShowDialog(dialog);
}

// Used by the close button and also by Initialize when the event cannot be found.
void EventDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void EventDialog::OnDestroy() {
    // Takes off the handlers of FirstInitialize, which stay on through ordinary hides.
    if (m_RulesButton) m_RulesButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
