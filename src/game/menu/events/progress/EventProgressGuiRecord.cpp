/*
 * Drives the pop-up that reports an event's points. Initialize fills the name, progress and
 * picture and connects the button and the texture loader; Animate then runs a chain in which the
 * slide in starts the flash and a wait, and the wait starts the slide out. The slides and the wait
 * sit in m_TweenList and are cancelled together, while the flash has a tween of its own. m_IsShown
 * drops when the slide out begins and m_Animating when it ends. BeforeHide disconnects the
 * handlers and puts the pop-up back off its place at once.
 */
#include "game/menu/events/progress/EventProgressGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/EventTier.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/EventPicture.h"
#include "game/menu/events/EventsScreen.h"

namespace Kelvo {

KELVO_REGISTER(EventProgressGuiRecord);

using Tarnwick::Core::NumberFormatting;

void EventProgressGuiRecord::Describe(Engine::Type<EventProgressGuiRecord>& type) {
    using R = EventProgressGuiRecord;
    type.Name("Kelvo::EventProgressGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_RectTransform", &R::m_RectTransform)
        .Field("m_EventName", &R::m_EventName)
        .Field("m_EventImage", &R::m_EventImage)
        .Field("m_Loading", &R::m_Loading)
        .Field("m_ProgressSlider", &R::m_ProgressSlider)
        .Field("m_ProgressText", &R::m_ProgressText)
        .Field("m_Flash", &R::m_Flash)
        .Field("m_ShownSeconds", &R::m_ShownSeconds);
}

void EventProgressGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                       Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                       Engine::Ref<DialogCache> dialogCache,
                                       Engine::Optional<Engine::Ref<EventsScreen>> eventsScreen) {
    m_MenuTexturesLoader = std::move(texturesLoader.value);
    m_Localization = std::move(localization);
    m_DialogCache = std::move(dialogCache);
    m_EventsScreen = std::move(eventsScreen.value);
}

// Can be called again for another event: the contents are replaced, while the handlers stay
// connected once. A null event leaves the old contents on screen.
void EventProgressGuiRecord::Initialize(Engine::Ref<RegularEvents::RegularEvent> regularEvent) {
    m_RegularEvent = std::move(regularEvent);
    if (!m_RegularEvent) return;
    if (m_EventName) m_EventName->SetText(m_RegularEvent->eventName());
    FillProgress();
    ConnectEvents();
    LoadImage();
}

void EventProgressGuiRecord::FillProgress() {
    // The points towards the tier they are in; past the last tier, or with it claimed, the one number of them.
    const auto tier = m_RegularEvent->tierInProgress();
    const int32_t points = m_RegularEvent->eventPoints();
    // With 320 points towards a tier of 500 the text is ID_XYPoints with 320 and 500. Without a
    // tier the slider is full and ID_XPoints is used, with -1 as the second argument.
    if (m_ProgressSlider) m_ProgressSlider->SetValue(tier ? tier->progress() : 1.0f, false);
    if (m_ProgressText)
        m_ProgressText->SetText(m_Localization->LocalizeFormat(
            tier ? "ID_XYPoints" : "ID_XPoints",
            {NumberFormatting::Format(points), NumberFormatting::Format(tier ? tier->eventPoints : -1)}));
}

void EventProgressGuiRecord::LoadImage() {
    if (m_EventImage && m_Loading && m_MenuTexturesLoader)
        EventPicture::Load(*m_MenuTexturesLoader, *m_RegularEvent, m_LoadedTexture, *m_EventImage, *m_Loading);
}

void EventProgressGuiRecord::OnTextureReady(std::string textureId) {
    // The loader reports textures by id, so those of other events are skipped.
    if (m_RegularEvent && textureId == m_RegularEvent->textureId()) LoadImage();
}

void EventProgressGuiRecord::ConnectEvents() {
    // The flag pairs each connect with one disconnect, however often either is called.
    if (std::exchange(m_ConnectedEvents, true)) return;
    if (m_Button) m_Button->onClick.Add(this, &EventProgressGuiRecord::OnButtonClicked);
    if (m_MenuTexturesLoader)
        m_MenuTexturesLoader->TextureReadyToShow.Add(this, &EventProgressGuiRecord::OnTextureReady);
}

void EventProgressGuiRecord::DisconnectEvents() {
    if (!std::exchange(m_ConnectedEvents, false)) return;
    if (m_Button) m_Button->onClick.Remove(this, &EventProgressGuiRecord::OnButtonClicked);
    if (m_MenuTexturesLoader)
        m_MenuTexturesLoader->TextureReadyToShow.Remove(this, &EventProgressGuiRecord::OnTextureReady);
}

float EventProgressGuiRecord::shownSeconds() const {
    // The default 2 seconds become 4 when the button is interactable.
    return m_Button && m_Button->interactable() ? m_ShownSeconds * 2 : m_ShownSeconds;
}

void EventProgressGuiRecord::Animate(float duration) {
    // Kills what is left of an earlier run, whose pending wait would otherwise slide this one out
    // too soon.
    ClearAnimations();
    // Read once here, so a button that changes during the slide in does not alter the wait.
    const float showFor = shownSeconds();
    Engine::RectTransform& rect = *m_RectTransform;
    // Each run starts from the right edge, wherever the last one stopped; the height is kept.
    rect.SetAnchoredPosition({m_RightX, rect.anchoredPosition().y});
    m_Animating = true;
    m_IsShown = true;
    // The callbacks hold the record weakly: if it is gone when a tween completes, they do nothing.
    Engine::Weak<EventProgressGuiRecord> self(this);
    // The duration is the length of one time unit: 1/60 of a second gives a slide of 12/60, or 0.2
    // seconds.
    m_TweenList.push_back(Engine::UiTweens::AnchoredX(rect, m_LeftX, duration * kSlideUnits)
                              .SetUpdate(true)
                              .OnComplete([self, showFor, duration] {
                                  auto record = self.Lock();
                                  if (!record) return;
                                  record->PlayFlash();
                                  // The wait joins the same list, so ClearAnimations cancels it
                                  // like the slides.
                                  record->m_TweenList.push_back(Engine::Tween::DelayedCall(
                                      showFor,
                                      [self, duration] {
                                          if (auto waited = self.Lock()) waited->SlideOut(duration);
                                      },
                                      record.get(), true));
                              }));
}

void EventProgressGuiRecord::HideWithAnimationRecord(float duration) {
    // Drops a slide in or a wait still under way, so that the slide out is the only tween moving
    // the pop-up.
    ClearAnimations();
    SlideOut(duration);
}

void EventProgressGuiRecord::SlideOut(float duration) {
    // The pop-up counts as no longer shown from the start of the slide, but as animating until its
    // end.
    m_IsShown = false;
    Engine::Weak<EventProgressGuiRecord> self(this);
    m_TweenList.push_back(Engine::UiTweens::AnchoredX(*m_RectTransform, m_RightX, duration * kSlideUnits)
                              .SetUpdate(true)
                              .OnComplete([self] {
                                  if (auto record = self.Lock()) record->m_Animating = false;
                              }));
}

void EventProgressGuiRecord::PlayFlash() {
    // Restarts a flash still running, so two fades never work on the same image.
    StopFlash();
    if (!m_Flash) return;
    m_Flash->SetAlpha(1);
    m_FlashTween = Engine::UiTweens::Fade(*m_Flash, 0, kFlashSeconds).SetEase(Engine::Ease::OutQuad).SetUpdate(true);
}

void EventProgressGuiRecord::StopFlash() {
    if (m_FlashTween.IsActive()) m_FlashTween.Kill();
    m_FlashTween = {};
    // A flash killed halfway would otherwise leave the image partly visible.
    if (m_Flash) m_Flash->SetAlpha(0);
}

void EventProgressGuiRecord::ClearAnimations() {
    for (auto& tween : m_TweenList)
        if (tween.IsActive()) tween.Kill();
    m_TweenList.clear();
}

void EventProgressGuiRecord::StopAnimations() {
    ClearAnimations();
    // The slide that would clear this flag at its end has just been killed, so it is cleared here.
    m_Animating = false;
    m_IsShown = false;
    if (m_RectTransform) m_RectTransform->SetAnchoredPosition({m_RightX, m_RectTransform->anchoredPosition().y});
}

void EventProgressGuiRecord::OnButtonClicked() {
    if (m_DialogCache) m_DialogCache->HideAllUnImportantDialogues();
    if (m_EventsScreen) m_EventsScreen->ShowActiveTab();
    // Slides out over 0.2 seconds instead of waiting for the rest of the shown time.
    HideWithAnimationRecord(1.0f / 60.0f);
}

void EventProgressGuiRecord::BeforeHide() {
    if (m_RegularEvent && m_RegularEvent->hasImage() && m_MenuTexturesLoader && m_EventImage && m_Loading)
        m_MenuTexturesLoader->SetRemoteTexture({}, m_LoadedTexture, *m_EventImage, *m_Loading);
    // After this a texture that becomes ready no longer reaches the hidden record, though
    // m_RegularEvent stays set.
    DisconnectEvents();
    StopAnimations();
    // The flash is not in m_TweenList, so StopAnimations leaves it running and it needs its own
    // stop.
    StopFlash();
}

}  // namespace Kelvo
