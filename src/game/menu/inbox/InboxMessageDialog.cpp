/*
 * Shows one inbox message at a time and lets the player claim its rewards. Each show looks the
 * message up by the id in the dialog cache, writes its texts, fills the reward grid if there are
 * rewards, and sizes the text panel a frame later. After that `Update` drives the countdown,
 * closes the dialog once the message has expired and opens tapped links. A claim goes through the
 * message object, then the reward display, and ends by redrawing the reward part from the
 * message's new state. Reward tiles are borrowed from a pool and go back when the grid is emptied.
 */
#include "game/menu/inbox/InboxMessageDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/inbox/ClientMessage.h"
#include "game/menu/inbox/InboxGuiManager.h"
#include "game/menu/inbox/InboxManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"

namespace Kelvo {

KELVO_REGISTER(InboxMessageDialog);

// The widget references are registered by name here. The code below checks each of them for null
// before use, so a layout without one of them loses that part and the rest still works.
void InboxMessageDialog::Describe(Engine::Type<InboxMessageDialog>& type) {
    using T = InboxMessageDialog;
    type.Name("Kelvo::InboxMessageDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_TitleText", &T::m_TitleText)
        .Field("m_SourceText", &T::m_SourceText)
        .Field("m_MessageIcon", &T::m_MessageIcon)
        .Field("m_ContentText", &T::m_ContentText)
        .Field("m_MessageLayout", &T::m_MessageLayout)
        .Field("m_MessageScroll", &T::m_MessageScroll)
        .Field("m_RewardsPart", &T::m_RewardsPart)
        .Field("m_RewardCanvasGroup", &T::m_RewardCanvasGroup)
        .Field("m_RewardTitle", &T::m_RewardTitle)
        .Field("m_RewardPooledGrid", &T::m_RewardPooledGrid)
        .Field("m_ClaimButton", &T::m_ClaimButton)
        .Field("m_ClaimButtonBackground", &T::m_ClaimButtonBackground)
        .Field("m_ClaimButtonTitle", &T::m_ClaimButtonTitle)
        .Field("m_ExpiresInText", &T::m_ExpiresInText)
        .Field("m_CloseButton", &T::m_CloseButton);
}

// The pool alone is optional: without it `RentTile` gives empty references and no reward tiles
// appear. The other services are used without a null check and must be there before `Initialize`
// runs.
void InboxMessageDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                   Engine::Ref<InboxManager> inboxManager,
                                   Engine::Ref<InboxGuiManager> inboxGuiManager) {
    m_DialogCache = std::move(dialogCache);
    m_Pool = std::move(pool.value);
    m_InboxManager = std::move(inboxManager);
    m_InboxGuiManager = std::move(inboxGuiManager);
}

// Click handlers are added here and not in `Initialize`, which runs for each message shown; adding
// them there would stack handlers, and one tap would then run them several times.
void InboxMessageDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &InboxMessageDialog::OnClose);
    if (m_ClaimButton) m_ClaimButton->onClick.Add(this, &InboxMessageDialog::OnClaim);
}

// The message is looked up once per show and then held in `m_Message`, which the other methods
// read. When the id finds nothing, `m_Message` stays null, so `Update`, `WriteCountdown` and
// `OnClaim` do nothing, while the close button still works.
void InboxMessageDialog::Initialize() {
    GUIDialog::Initialize();
    m_Message = m_InboxManager->GetMessage(m_DialogCache->messageIdToShow());
    m_UpdatingExpireTime = false;
    if (!m_Message) {
        Engine::Log::Error("InboxMessageDialog no message {}", m_DialogCache->messageIdToShow());
        return;
    }
    const auto& message = *m_Message;
    // The characters of all three texts are requested before any of them is set on a widget.
    m_InboxGuiManager->RequestCharacters(
        message.title() + localization->LocalizeFormat("ID_FromX", {message.source()}) + message.longMessage());
    const bool hasRewards = !message.rewards().empty();
    if (m_MessageIcon) m_MessageIcon->SetColor(message.isImportant() ? KelvoColors::gold() : KelvoColors::azure());
    m_Rewards = message.rewards();
    if (m_TitleText) m_TitleText->SetText(message.title());
    if (m_SourceText) m_SourceText->SetText(m_InboxGuiManager->FromLine(message));
    if (m_ContentText) m_ContentText->SetText(message.longMessage());
    if (m_RewardsPart) m_RewardsPart->SetActive(hasRewards);
    if (hasRewards) FillRewards();
    LayOut(hasRewards).Forget();
    // Whether the countdown runs is decided once per show. The first write is forced because
    // `m_ShownExpireTime` still holds the number of the message shown before, which may equal the
    // new one and would leave the old text standing.
    m_UpdatingExpireTime = message.expirationSeconds() < kLongestCountdown;
    if (m_UpdatingExpireTime)
        WriteCountdown(true);
    else if (m_ExpiresInText)
        m_ExpiresInText->SetText("");
}

// Fits the text panel to its text within the space the other parts leave. On a height of 1920 with
// rewards the room is 1920 - 60 - 196 - 832 = 832, so a text 400 high gets 448 and one 1000 high
// gets 832 and has to scroll. Without rewards the room is 1562.
Engine::Task<> InboxMessageDialog::LayOut(bool hasRewards) {
    // The text's height is known once it has been laid out, a frame after the show.
    co_await Engine::Wait::NextFrame();
    const auto screen = gameObject().GetComponent<Engine::RectTransform>();
    if (!screen || !m_MessageLayout || !m_ContentText) co_return;
    const float room = screen->rect().height - kScreenMargin - kFixedParts - (hasRewards ? kRewardsPart : kNoRewards);
    const float wanted = m_ContentText->preferredHeight() + kTextPadding;
    // The minimum is applied last and so wins over the room: on a height of 1200 with rewards the
    // room is only 112, yet the panel gets 180.
    m_MessageLayout->SetPreferredSize(1, std::max(kShortestText, std::min(wanted, room)));
    if (m_MessageScroll) m_MessageScroll->SetNormalizedPosition({0, 1});
}

// Runs on showing the message and again after a claim, so it must set both looks in full. The
// claimed state is read from the message each time, not kept in the dialog.
void InboxMessageDialog::FillRewards() {
    const bool claimed = m_Message->areRewardsClaimed();
    if (m_RewardCanvasGroup) m_RewardCanvasGroup->SetAlpha(claimed ? 0.5f : 1.f);
    if (m_RewardTitle) m_RewardTitle->SetText(localization->Localize(claimed ? "ID_Rewards" : "ID_UnclaimedRewards"));
    if (m_RewardPooledGrid) {
        // The grid is emptied before it is filled again, so a second run does not build on the
        // tiles of the first. Both callbacks capture `this`; `OnDisable` empties the grid while
        // the dialog still exists.
        m_RewardPooledGrid->MakeEmpty();
        m_RewardPooledGrid->Initialize(
            static_cast<int>(m_Rewards.size()), [this](int index) { return RentTile(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { ReleaseTile(item); });
    }
    if (m_ClaimButton) m_ClaimButton->SetInteractable(!claimed);
    if (m_ClaimButtonBackground) m_ClaimButtonBackground->SetActive(!claimed);
    if (m_ClaimButtonTitle) m_ClaimButtonTitle->SetText(localization->Localize(claimed ? "ID_Claimed" : "ID_Claim"));
}

Engine::Ref<Engine::GameObject> InboxMessageDialog::RentTile(int index) {
    if (index < 0 || index >= static_cast<int>(m_Rewards.size()) || !m_Pool || !m_RewardPooledGrid) return {};
    auto tile = m_Pool->Rent<EndRewardGUI>(&m_RewardPooledGrid->transform());
    if (!tile) return {};
    // A pooled tile may have been used elsewhere, so its scale is set on each rent.
    tile->transform().SetLocalScale({1, 1, 1});
    tile->Initialize(m_Rewards[static_cast<size_t>(index)], true);
    return Engine::Ref<Engine::GameObject>(&tile->gameObject());
}

void InboxMessageDialog::ReleaseTile(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<EndRewardGUI>(item);
}

// Rewrites the label only when the leading number changes, sparing the text a new layout each
// frame. With a unit of 60 seconds, 125 and 121 both give 2 and the label stays; 119 gives 1 and
// it is written. The clamp keeps a passed expiry at 0 and a very distant one within `int`.
void InboxMessageDialog::WriteCountdown(bool force) {
    if (!m_Message || !m_ExpiresInText) return;
    const auto seconds = static_cast<int>(std::clamp<int64_t>(m_Message->expirationSeconds(), 0, INT32_MAX));
    const int32_t shown = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    if (shown == m_ShownExpireTime && !force) return;
    m_ShownExpireTime = shown;
    m_ExpiresInText->SetText(localization->LocalizeFormat(
        "ID_ExpiresInX", {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *localization)}));
}

void InboxMessageDialog::Update() {
    if (!m_Message) return;
    if (m_UpdatingExpireTime) WriteCountdown(false);
    // The busy state is asked before closing, so the hide is not requested again on each frame
    // while the dialog is busy. The next line asks anew, as the close may have changed it.
    if (!isBusy() && m_Message->isExpired()) OnClose();
    if (!isBusy() && isOnTop()) OpenTappedLink();
}

// The test goes by the type of the last visible dialog, not by this instance. An empty list counts
// as being on top.
bool InboxMessageDialog::isOnTop() const {
    if (!m_GuiModule || !m_GuiModule->isDialogInIdleState()) return false;
    const auto& shown = m_GuiModule->visibleDialogs;
    return shown.empty() || shown.back().Lock().Is<InboxMessageDialog>();
}

// Acts only in the frame in which the first touch ends; other fingers are ignored, and a lift away
// from any link does nothing.
void InboxMessageDialog::OpenTappedLink() {
    if (!m_ContentText || Engine::InputSystem::touchCount() < 1) return;
    const Engine::Touch& touch = Engine::InputSystem::GetTouch(0);
    if (touch.phase != Engine::TouchPhase::Ended) return;
    const std::string link = m_ContentText->LinkAt(touch.position);
    if (link.empty()) return;
    Engine::Log::Info("Clicked on link in inbox message:\n{}", link);
    // The opener takes web addresses only, whatever the server's text names.
    Engine::Device::OpenUrl(link);
}

// The claimed check keeps a second tap from claiming and showing the rewards twice. `FillRewards`
// has to come after the claim, since it reads the claimed state to grey the tiles and switch the
// button off.
void InboxMessageDialog::OnClaim() {
    if (!m_Message || m_Message->areRewardsClaimed()) return;
    m_Message->ClaimRewards();
    m_InboxGuiManager->ShowClaimedRewards(m_Rewards);
    FillRewards();
}

void InboxMessageDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Emptying the grid hands the tiles back while the dialog is hidden. `m_Message` and `m_Rewards`
// stay until the next `Initialize` replaces them.
void InboxMessageDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_RewardPooledGrid) m_RewardPooledGrid->MakeEmpty();
    m_UpdatingExpireTime = false;
}

void InboxMessageDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    if (m_ClaimButton) m_ClaimButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
