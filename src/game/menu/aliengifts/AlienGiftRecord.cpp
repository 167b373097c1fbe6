/*
 * Drives the gift's place in the shop from the gift manager's state. Initialize reads that state,
 * redraws the parts and connects the handlers, and each later state change runs it again. Between
 * redraws Update counts the timer down while the gift is closed and shakes the icon while it is
 * open. A touch and a rewarded ad both end in OpenAndShow. Construct must come before Initialize;
 * BeforeHide undoes the connections, after which Initialize can connect them again.
 */
#include "game/menu/aliengifts/AlienGiftRecord.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/aliengifts/AlienGiftManager.h"
#include "game/menu/aliengifts/AlienGiftDialog.h"
#include "game/menu/aliengifts/AlienGiftGuiNotification.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

KELVO_REGISTER(AlienGiftRecord);

namespace {

constexpr const char* kOpenPlacement = "Alien_Gift_Open";
/// The timer's height: above the ad offer while there is one, else in the middle.
constexpr float kTimerOverAd = 41;
constexpr float kTimerAlone = 16;

}  // namespace

void AlienGiftRecord::Describe(Engine::Type<AlienGiftRecord>& type) {
    using R = AlienGiftRecord;
    // The managers and the dialog are left out of the fields because Construct supplies them.
    type.Name("Kelvo::AlienGiftRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Badge", &R::m_Badge)
        .Field("m_Sunburst", &R::m_Sunburst)
        .Field("m_GiftIcon", &R::m_GiftIcon)
        .Field("m_OpenPart", &R::m_OpenPart)
        .Field("m_TimerPart", &R::m_TimerPart)
        .Field("m_TimerText", &R::m_TimerText)
        .Field("m_AdPart", &R::m_AdPart)
        .Field("m_AdButton", &R::m_AdButton)
        .Field("m_WatchAdIcon", &R::m_WatchAdIcon)
        .Field("m_InstantAdIcon", &R::m_InstantAdIcon)
        .Field("m_SecondsBetweenShakes", &R::m_SecondsBetweenShakes)
        .Field("m_ShakeSteps", &R::m_ShakeSteps);
}

// The gift manager is required and used without null checks; the other services may be absent, so
// each use of them is guarded.
void AlienGiftRecord::Construct(Engine::Ref<AlienGiftManager> alienGiftManager,
                                Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements,
                                Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                Engine::Optional<Engine::Ref<AlienGiftDialog>> dialog) {
    m_AlienGiftManager = std::move(alienGiftManager);
    m_Advertisements = std::move(advertisements.value);
    m_Notifications = std::move(notifications.value);
    m_GuiModule = std::move(guiModule.value);
    m_Localization = std::move(localization.value);
    m_Dialog = std::move(dialog.value);
}

void AlienGiftRecord::Initialize() {
    const auto state = m_AlienGiftManager->currentState();
    // Keeps the old value, so that redrawing a gift that was already open does not ask for another
    // immediate shake.
    const bool wasOpenable = std::exchange(m_Openable, state == AlienGiftManager::State::Open);
    if (m_Button) m_Button->SetInteractable(m_Openable);
    // Null passes the kind filter in OnUpdateNotification, so the badge is refreshed without a
    // particular change.
    OnUpdateNotification(nullptr);
    if (m_Sunburst) {
        m_Sunburst->gameObject().SetActive(m_Openable);
        m_Sunburst->SetColor(KelvoColors::goldAlienGift());
    }
    // The layout gives the icon its size.
    if (m_GiftIcon)
        m_GiftIcon->SetSprite(m_Openable ? "kelvo-menu-offers-alien-gift-active" : "kelvo-menu-offers-alien-gift-gray");
    if (m_OpenPart) m_OpenPart->SetActive(m_Openable);
    const bool ad = state == AlienGiftManager::State::WatchAd;
    if (m_TimerPart) {
        m_TimerPart->gameObject().SetActive(!m_Openable);
        m_TimerPart->SetAnchoredPosition({m_TimerPart->anchoredPosition().x, ad ? kTimerOverAd : kTimerAlone});
    }
    if (m_AdPart) m_AdPart->SetActive(ad);
    const bool instant = m_Advertisements && m_Advertisements->isInstantAds();
    if (m_WatchAdIcon) m_WatchAdIcon->SetActive(!instant);
    if (m_InstantAdIcon) m_InstantAdIcon->SetActive(instant);
    // Forced, so the text is written even when the seconds equal those last shown.
    UpdateTime(static_cast<int32_t>(m_AlienGiftManager->data()->secondsTillNextOpen()), true);
    // A gift that can be opened shakes at once.
    if (m_Openable && !wasOpenable) m_Shake.Start(Engine::Time::realtimeSinceStartup());
    Connect();
}

void AlienGiftRecord::Connect() {
    // Initialize runs on every state change; without this flag the handlers would be added again
    // each time.
    if (std::exchange(m_Connected, true)) return;
    if (m_Button) m_Button->onClick.Add(this, &AlienGiftRecord::OnButtonClicked);
    if (m_AdButton) m_AdButton->onClick.Add(this, &AlienGiftRecord::OnAdButtonClicked);
    m_AlienGiftManager->StateChanged.Add(this, &AlienGiftRecord::OnStateChanged);
    if (m_Advertisements) m_Advertisements->AdClosed.Add(this, &AlienGiftRecord::OnAdClosed);
    if (m_Notifications) m_Notifications->UpdateNotification.Add(this, &AlienGiftRecord::OnUpdateNotification);
}

// Update calls this each frame while the gift is closed, so an unforced call formats the text only
// when the second has changed. A negative time shows as zero: -3 is kept in m_ShownTime but
// formatted as 0.
void AlienGiftRecord::UpdateTime(int32_t remainingSeconds, bool forced) {
    if (!m_TimerText || !m_Localization || (!forced && remainingSeconds == m_ShownTime)) return;
    m_ShownTime = remainingSeconds;
    m_TimerText->SetText(Tarnwick::Core::NumberFormatting::FormatTime(std::max(remainingSeconds, 0), *m_Localization));
}

void AlienGiftRecord::Update() {
    // Initialize sets the flag after using the manager, so past this line the manager is present.
    // After BeforeHide the icon keeps its end pose.
    if (!m_Connected) return;
    if (!m_Openable) {
        UpdateTime(static_cast<int32_t>(m_AlienGiftManager->data()->secondsTillNextOpen()), false);
        return;
    }
    if (m_GiftIcon)
        m_Shake.Update(m_GiftIcon->rectTransform(), m_ShakeSteps, m_SecondsBetweenShakes,
                       Engine::Time::realtimeSinceStartup());
}

void AlienGiftRecord::OnUpdateNotification(Engine::Ref<GuiNotification> notification) {
    if (notification && !notification.As<AlienGiftGuiNotification>()) return;
    if (m_Badge) m_Badge->SetActive(m_Notifications && m_Notifications->HasNotification<AlienGiftGuiNotification>());
}

void AlienGiftRecord::OnButtonClicked() {
    if (m_Openable) OpenAndShow(false);
}

void AlienGiftRecord::OnAdButtonClicked() {
    // The gift is not opened here but in OnAdClosed, once the ad has closed.
    if (m_Advertisements) m_Advertisements->WatchAd(kOpenPlacement);
}

void AlienGiftRecord::OnAdClosed(const std::string& placement, bool earnedReward) {
    // The event names its placement, so ads watched for other offers are ignored, and an ad closed
    // without its reward opens nothing.
    if (placement == kOpenPlacement && earnedReward) OpenAndShow(true);
}

void AlienGiftRecord::OpenAndShow(bool byAdvertisement) {
    // Starts the opening first and then shows the dialog at once, without awaiting the result
    // here.
    m_AlienGiftManager->OpenGift(byAdvertisement).Forget();
    if (m_GuiModule && m_Dialog) m_GuiModule->ShowDialog(m_Dialog.As<Tarnwick::Core::GUIDialog>());
}

void AlienGiftRecord::BeforeHide() {
    // Stands before the connected check, so the icon is posed even when the handlers are already
    // gone.
    if (m_GiftIcon) m_Shake.SetEndState(m_GiftIcon->rectTransform(), m_ShakeSteps);
    if (!std::exchange(m_Connected, false)) return;
    if (m_Button) m_Button->onClick.RemoveAll(this);
    if (m_AdButton) m_AdButton->onClick.RemoveAll(this);
    m_AlienGiftManager->StateChanged.RemoveAll(this);
    if (m_Advertisements) m_Advertisements->AdClosed.RemoveAll(this);
    if (m_Notifications) m_Notifications->UpdateNotification.RemoveAll(this);
}

void AlienGiftRecord::OnDestroy() {
    // The handlers point at this object and must be removed before it goes; after an earlier hide
    // this call just poses the icon again.
    BeforeHide();
    Component::OnDestroy();
}

}  // namespace Kelvo
