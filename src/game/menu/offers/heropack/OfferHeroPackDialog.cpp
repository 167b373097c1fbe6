/*
 * Presents a hero offer taken from the dialog cache and lets the player buy it. Initialize fills
 * the fields and starts InitializeHero, which loads the pictures behind a loading view and then
 * sets m_LoadedTextures; Update sees that and starts the presentation once. An offer that was
 * shown before goes straight to its rest pose through ShowEnd. Both ways end with m_CycleAnimating
 * set, which lets Update repeat the idle pulse. m_Show numbers the shows, so a wait begun by an
 * older show gives up once a newer show or OnDisable has raised it.
 */
#include "game/menu/offers/heropack/OfferHeroPackDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/tasks/WhenAll.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/detail/NewHeroDialog.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/heroes/upgrade/HeroInformationGui.h"
#include "game/menu/heroes/upgrade/HeroLookGui.h"
#include "game/menu/offers/OfferBuying.h"
#include "game/menu/offers/ValueStickerInOfferGui.h"
#include "game/menu/offers/heropack/OfferHeroPackAnimationGui.h"
#include "game/menu/offers/heropack/OfferHeroPackBoxGui.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/menu/shop/OfferHeroPackTopWingsGui.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/menu/widgets/FrameTimeline.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(OfferHeroPackDialog);

using Tarnwick::Core::NumberFormatting;

void OfferHeroPackDialog::Describe(Engine::Type<OfferHeroPackDialog>& type) {
    using D = OfferHeroPackDialog;
    type.Name("Kelvo::OfferHeroPackDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_LoadingCanvasGroup", &D::m_LoadingCanvasGroup)
        .Field("m_WaitingGui", &D::m_WaitingGui)
        .Field("m_ContentCanvasGroup", &D::m_ContentCanvasGroup)
        .Field("m_OfferHeroPackAnimationGui", &D::m_OfferHeroPackAnimationGui)
        .Field("m_TopGlow", &D::m_TopGlow)
        .Field("m_TopWingsGui", &D::m_TopWingsGui)
        .Field("m_TagTitles", &D::m_TagTitles)
        .Field("m_ButtonCanvasGroup", &D::m_ButtonCanvasGroup)
        .Field("m_RecruitButtonRectTransform", &D::m_RecruitButtonRectTransform)
        .Field("m_TimerCanvasGroup", &D::m_TimerCanvasGroup)
        .Field("m_CloseCanvasGroup", &D::m_CloseCanvasGroup)
        .Field("m_EventCanvasGroup", &D::m_EventCanvasGroup)
        .Field("m_EventRectTransform", &D::m_EventRectTransform)
        .Field("m_EventImageRectTransform", &D::m_EventImageRectTransform)
        .Field("m_EventFactionImage", &D::m_EventFactionImage)
        .Field("m_EventHeroText", &D::m_EventHeroText)
        .Field("m_Title", &D::m_Title)
        .Field("m_HeroName", &D::m_HeroName)
        .Field("m_Stars", &D::m_Stars)
        .Field("m_HeroLookGui", &D::m_HeroLookGui)
        .Field("m_Tags", &D::m_Tags)
        .Field("m_HeroQuote", &D::m_HeroQuote)
        .Field("m_ValueStickerInOfferGui", &D::m_ValueStickerInOfferGui)
        .Field("m_NoAdsBanner", &D::m_NoAdsBanner)
        .Field("m_WeaponBox", &D::m_WeaponBox)
        .Field("m_AbilityBox", &D::m_AbilityBox)
        .Field("m_VipPart", &D::m_VipPart)
        .Field("m_VipGetText", &D::m_VipGetText)
        .Field("m_VipPointsIcon", &D::m_VipPointsIcon)
        .Field("m_VipPointsText", &D::m_VipPointsText)
        .Field("m_RecruitButton", &D::m_RecruitButton)
        .Field("m_OfferPrice", &D::m_OfferPrice)
        .Field("m_OfferGoldIcon", &D::m_OfferGoldIcon)
        .Field("m_OfferGoldPrice", &D::m_OfferGoldPrice)
        .Field("m_LoadingPrice", &D::m_LoadingPrice)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_OfferEndIcon", &D::m_OfferEndIcon)
        .Field("m_OfferEndTime", &D::m_OfferEndTime)
        .Field("m_Frame", &D::m_Frame)
        .Field("m_ShowUpSound", &D::m_ShowUpSound)
        .Field("m_StartUpSound", &D::m_StartUpSound)
        .Field("m_NameFrameDelay", &D::m_NameFrameDelay)
        .Field("m_NameSound", &D::m_NameSound)
        .Field("m_WeaponSound", &D::m_WeaponSound)
        .Field("m_PriceSound", &D::m_PriceSound);
}

void OfferHeroPackDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                                    Engine::Ref<Offers::OffersManager> offersManager,
                                    Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                                    Engine::Optional<Engine::Ref<Wallet>> wallet,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                    Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    // The sounds manager and the purchase manager may be null and are tested where they are used.
    // The dialog cache and the offers manager are required and are used without a test.
    m_SoundsManager = std::move(soundsManager.value);
    m_DialogCache = std::move(dialogCache);
    m_OffersManager = std::move(offersManager);
    m_KelvoIapManager = std::move(iapManager.value);
    m_Buying = OfferBuying(menu.value, std::move(wallet.value), std::move(confirmDialog.value));
}

void OfferHeroPackDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Paired with the RemoveAll calls in OnDestroy.
    if (m_RecruitButton) m_RecruitButton->onClick.Add(this, &OfferHeroPackDialog::OnRecruitClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &OfferHeroPackDialog::OnCloseClicked);
    ShowLoading(false);
}

void OfferHeroPackDialog::Initialize() {
    GUIDialog::Initialize();
    // Shown again while shown (a new language): the show under way goes on as it is.
    if (m_Animating) return;
    // An offer of another kind casts to null, and the show ends below before any field is filled.
    m_Offer = m_DialogCache->offer().As<Offers::HeroOffer>();
    if (!m_Offer) {
        Engine::Log::Error("Not a (event) hero pack offer that user is trying to watch in OfferHeroPackDialog");
        return;
    }
    // Picks which of the two top labels this show uses. It has to be known before ShowEnd or
    // StartAnimation runs, as both reach code that reads it.
    m_IsEventOffer = m_Offer->offer()->type() == "EventHeroPackOffer";
    if (m_OfferHeroPackAnimationGui) m_OfferHeroPackAnimationGui->HideForAnimation();
    // Runs on by itself: the rest of Initialize does not wait for the pictures, and Update picks
    // up the result through m_LoadedTextures.
    if (m_Offer->hero())
        InitializeHero(m_Offer->hero()).Forget();
    else
        Engine::Log::Error("(Event) hero pack offer has no hero defined");
    if (m_ValueStickerInOfferGui) {
        m_ValueStickerInOfferGui->gameObject().SetActive(m_Offer->isValueLook());
        if (localization) m_ValueStickerInOfferGui->Initialize(m_Offer->valuePercent(), *localization);
    }
    if (m_NoAdsBanner) m_NoAdsBanner->SetActive(m_Offer->showNoAdsBanner());
    m_IsActive = m_Offer->isActive();
    if (m_RecruitButton) m_RecruitButton->SetInteractable(m_IsActive);
    InitializeButton();
    // Comes after m_IsActive and the button are set, because it switches both off again when the
    // countdown reports that the offer is over.
    UpdateTime(m_Offer->remainingSeconds(), true);
    if (m_Offer->offer()->wasShowed()) {
        // Set here so that Update does not start the presentation when the pictures arrive;
        // ShowEnd sets m_CycleAnimating, and the pulses can begin.
        m_Animating = true;
        ShowEnd();
        return;
    }
    PrepareAnimation();
    // Marked after wasShowed has been read above, so this show still gets its presentation.
    m_Offer->SetShowed();
}

// Exactly one of the two views is active after the call. Both alphas go back to 1 because the
// fades in InitializeHero may have left either view transparent or halfway.
void OfferHeroPackDialog::ShowLoading(bool loading) {
    if (m_LoadingCanvasGroup) {
        m_LoadingCanvasGroup->SetAlpha(1);
        m_LoadingCanvasGroup->gameObject().SetActive(loading);
    }
    if (m_ContentCanvasGroup) {
        m_ContentCanvasGroup->SetAlpha(1);
        m_ContentCanvasGroup->gameObject().SetActive(!loading);
    }
    if (m_WaitingGui) m_WaitingGui->Initialize(loading);
}

// Fills the hero's texts, loads the pictures and fades from the loading view to the content. After
// each wait it compares its own number with m_Show before going on.
Engine::Task<> OfferHeroPackDialog::InitializeHero(Engine::Ref<Hero> hero) {
    // For example, show 3 is waiting for its pictures when the dialog is disabled and m_Show
    // becomes 4; the comparison after the wait then fails and the coroutine leaves the views
    // alone.
    const int show = ++m_Show;
    // Stays false until the last line, which keeps Update from playing the presentation under the
    // loading view.
    m_LoadedTextures = false;
    const Engine::Color color = hero->damageTypeColor();
    if (m_Title) {
        m_Title->SetColor(color);
        m_Title->SetText(hero->damageTypeHeroName());
    }
    InitializeEventLabel(*hero);
    if (m_HeroName) m_HeroName->SetText(hero->name());
    if (m_TopWingsGui) m_TopWingsGui->PrepareForAnimation();
    InitializeTier(hero->startTier());
    const auto tags = HeroInformationGui::TagsOf(*hero);
    // The shorter of the two lists sets the count, so neither is read past its end.
    for (size_t i = 0; i < m_Tags.size() && i < tags.size(); ++i)
        if (m_Tags[i]) m_Tags[i]->Initialize(tags[i].color, tags[i].icon, tags[i].text, tags[i].border);
    if (m_HeroQuote) m_HeroQuote->SetText(hero->quote());
    ShowLoading(true);
    // The loads run side by side, so the wait lasts as long as the slowest of them. A part that is
    // not set adds no task.
    std::vector<Engine::Task<>> loads;
    if (m_HeroLookGui) loads.push_back(m_HeroLookGui->InitializeAsync(hero));
    if (m_WeaponBox) loads.push_back(m_WeaponBox->InitializeAsync(hero->weaponItem(), color));
    if (m_AbilityBox) loads.push_back(m_AbilityBox->InitializeAsync(hero->abilityItem(), color));
    co_await Engine::WhenAll(std::move(loads));
    // A later show, or a hide, has taken the dialog over.
    if (show != m_Show) co_return;
    if (m_LoadingCanvasGroup) {
        // Kept in a list apart from m_TweenList: for an offer shown before, the idle pulse may
        // already run during these fades, and AnimateCycle stops all of m_TweenList.
        m_LoadingFades.push_back(Engine::UiTweens::Fade(*m_LoadingCanvasGroup, 0, kFade));
        // The lambda holds its own copy of the tween, since the list may change during the wait. A
        // tween may also end by being stopped, hence the new check of m_Show afterwards.
        co_await Engine::Wait::While([tween = m_LoadingFades.back()] { return tween.IsActive(); });
        if (show != m_Show) co_return;
        m_LoadingCanvasGroup->gameObject().SetActive(false);
    }
    if (m_WaitingGui) m_WaitingGui->Initialize(false);
    if (m_ContentCanvasGroup) {
        // ShowLoading left the alpha at 1, so it is cleared before the object is switched on;
        // otherwise the content would flash up before its fade.
        m_ContentCanvasGroup->SetAlpha(0);
        m_ContentCanvasGroup->gameObject().SetActive(true);
        m_LoadingFades.push_back(Engine::UiTweens::Fade(*m_ContentCanvasGroup, 1, kFade));
        // A show without the presentation hears the name here; the presentation has its own moment for it.
        if (m_CycleAnimating) PlaySound(m_NameSound);
        co_await Engine::Wait::While([tween = m_LoadingFades.back()] { return tween.IsActive(); });
        if (show != m_Show) co_return;
    }
    // The signal for Update. For a first show the presentation starts from here, after the content
    // has fully faded in; for an offer shown before, m_Animating is already true and nothing more
    // starts.
    m_LoadedTextures = true;
}

void OfferHeroPackDialog::InitializeEventLabel(const Hero& hero) {
    // A hero with no faction is not looked up; the null preset leaves the faction image untouched.
    const auto preset = hero.faction() == Faction::None ? nullptr : FactionGui::GetDefinition(hero.faction());
    if (m_EventFactionImage && preset) {
        m_EventFactionImage->SetSprite(preset->iconSpriteName);
        m_EventFactionImage->SetNativeSize();
    }
    if (m_EventImageRectTransform && m_EventHeroText && localization)
        Tarnwick::Core::GuiTools::CenterRectTransformAndAmount(*m_EventImageRectTransform, *m_EventHeroText,
                                                               localization->Localize("ID_OfferEventHero"), 18, 0);
}

// Switches on the first `tier` stars and places them for that count. With tier 3 and five stars,
// indexes 0 to 2 are active and 3 and 4 are off. AnimateStars and ShowEnd later go by this active
// state, so it must be set before them.
void OfferHeroPackDialog::InitializeTier(int32_t tier) {
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        if (!m_Stars[i]) continue;
        const auto index = static_cast<int32_t>(i);
        m_Stars[i]->gameObject().SetActive(index < tier);
        auto& rect = m_Stars[i]->rectTransform();
        // Only x depends on the tier; the star keeps its own height.
        rect.SetAnchoredPosition({NewHeroDialog::StarX(tier, index), rect.anchoredPosition().y});
    }
}

// Called on each show and again when store prices are updated, which may happen while no offer is
// set, hence the test.
void OfferHeroPackDialog::InitializeButton() {
    if (!m_Offer) return;
    int32_t vipPoints = 0;
    // Adds up the VIP rewards and passes over other kinds: entries of 100 and 50 give a line for
    // 150, and an offer without any gives 0.
    for (const auto& reward : m_Offer->rewards())
        if (reward.As<GameRewardVipPoints>()) vipPoints += reward->amount();
    OfferBuying::ShowVipLine({m_VipPart, m_VipGetText, m_VipPointsIcon, m_VipPointsText}, vipPoints,
                             "ID_GetVipXForRecruiting", localization.get());
    OfferBuying::ShowPrice({m_OfferPrice, m_OfferGoldIcon, m_OfferGoldPrice, m_LoadingPrice}, *m_Offer,
                           localization.get());
}

// Writes the countdown. Once Write returns false the button is disabled and m_IsActive is cleared,
// which also stops Update from calling here again during this show.
void OfferHeroPackDialog::UpdateTime(int32_t remainingSeconds, bool forced) {
    if (!m_OfferEndTime || !localization || !m_Offer) return;
    if (m_Countdown.Write(*m_OfferEndTime, m_OfferEndIcon.get(), *localization, remainingSeconds, m_Offer->isActive(),
                          forced))
        return;
    if (m_RecruitButton) m_RecruitButton->SetInteractable(false);
    m_IsActive = false;
}

void OfferHeroPackDialog::Update() {
    // The countdown goes on while the dialog is busy; only the animations below wait for that to
    // end.
    if (m_IsActive && m_Offer) UpdateTime(m_Offer->remainingSeconds(), false);
    if (isBusy()) return;
    if (m_LoadedTextures && !m_Animating) {
        // Set before the start so that later frames do not start the presentation again. OnDisable
        // clears it for the next show.
        m_Animating = true;
        StartAnimation();
    }
    // m_PlayTime is the moment the next pulse is due. If a cycle lasts 3 seconds and a pulse
    // starts at 10, the next one starts on the first update after 13.
    if (m_CycleAnimating && m_PlayTime < Engine::Time::time()) {
        m_PlayTime = Engine::Time::time() + kCycleFrames * m_Frame;
        AnimateCycle(m_Frame);
    }
}

void OfferHeroPackDialog::OnRecruitClicked() { m_Buying.Buy(m_Offer, *m_OffersManager, localization.get()); }

void OfferHeroPackDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// m_Animating is set when the presentation starts and m_CycleAnimating when it has come to rest,
// so on a first show back does nothing during loading either. An offer shown before has both flags
// from the start, and back works as soon as the dialog is not busy.
void OfferHeroPackDialog::OnBack() {
    // The presentation plays to its end; the close control, though faded, still works during it.
    if (!isBusy() && m_Animating && m_CycleAnimating) GUIDialog::OnBack();
}

void OfferHeroPackDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // Prices may arrive while the dialog is open, and the handler then redraws the price on the
    // button.
    if (m_KelvoIapManager)
        m_KelvoIapManager->PricesUpdated.Add(this, &OfferHeroPackDialog::OnIapInitializationCompleted);
}

void OfferHeroPackDialog::DisconnectEvents() {
    // Undone in the reverse order of ConnectEvents: own handler first, base class last.
    if (m_KelvoIapManager)
        m_KelvoIapManager->PricesUpdated.Remove(this, &OfferHeroPackDialog::OnIapInitializationCompleted);
    GUIDialog::DisconnectEvents();
}

// The flag is ignored: the button is redrawn from the offer's present state whatever the result
// was.
void OfferHeroPackDialog::OnIapInitializationCompleted(bool) { InitializeButton(); }

// Puts the dialog back to a state from which Initialize can start a new show: pending waits are
// outdated, tweens stopped, pictures given back and flags cleared.
void OfferHeroPackDialog::OnDisable() {
    GUIDialog::OnDisable();
    // Raised before the fades are stopped, so that a coroutine whose wait ends because of the stop
    // already finds itself out of date.
    ++m_Show;
    FrameTimeline::Stop(m_LoadingFades);
    if (m_HeroLookGui) m_HeroLookGui->BeforeHide();
    if (m_TopWingsGui) m_TopWingsGui->BeforeHide();
    // The boxes keep their own tween lists, which StopAnimation below does not reach; BeforeHide
    // stops those.
    if (m_WeaponBox) m_WeaponBox->BeforeHide();
    if (m_AbilityBox) m_AbilityBox->BeforeHide();
    // If m_Animating stayed true, the next Initialize would return early and keep the old offer on
    // screen.
    m_Animating = m_CycleAnimating = false;
    StopAnimation();
    ShowLoading(false);
    m_IsActive = false;
}

namespace {

// Start and rest values shared by PrepareAnimation, the tweens and ShowEnd, so that the animated
// and the direct way end alike. The top label goes from -98 past its goal to -52 and settles at
// -58.
constexpr float kTopStartY = -98;
constexpr float kTopEndY = -58;
constexpr float kTagOffset = 0.14f;
constexpr float kTagTitleAlpha = 0.32f;

}  // namespace

// A missing manager or a sound that is not set simply gives silence, so callers need no test of
// their own.
void OfferHeroPackDialog::PlaySound(const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound) {
    if (m_SoundsManager && sound) m_SoundsManager->PlayMenuSound(sound, false, 0);
}

// The label whose height is animated in this show. It is null when that label is not set, so
// callers test it.
Engine::RectTransform* OfferHeroPackDialog::topLabel() const {
    if (m_IsEventOffer) return m_EventRectTransform.get();
    return m_Title ? &m_Title->rectTransform() : nullptr;
}

// Gives the alpha to the label in use and 0 to the other. With alpha 1, an event offer gets the
// title at 0 and the event group at 1, which also clears what an earlier offer of the other kind
// left visible.
void OfferHeroPackDialog::SetTopLabelAlpha(float alpha) {
    if (m_Title) m_Title->SetAlpha(m_IsEventOffer ? 0 : alpha);
    if (m_EventCanvasGroup) m_EventCanvasGroup->SetAlpha(m_IsEventOffer ? alpha : 0);
}

void OfferHeroPackDialog::PrepareTag(Engine::Text& tagTitle, float offset) {
    FrameTimeline::SetAnchors(tagTitle.rectTransform(), offset);
}

// Sets the hidden pose the presentation starts from. It runs in Initialize, while the pictures are
// still loading, so nothing is seen at rest when the content fades in.
void OfferHeroPackDialog::PrepareAnimation() {
    if (m_OfferHeroPackAnimationGui) m_OfferHeroPackAnimationGui->HideForAnimation();
    if (m_HeroLookGui) m_HeroLookGui->PrepareForAnimation();
    if (m_Title) {
        m_Title->SetAlpha(0);
        FrameTimeline::SetY(m_Title->rectTransform(), kTopStartY);
    }
    if (m_EventCanvasGroup) m_EventCanvasGroup->SetAlpha(0);
    if (m_EventRectTransform) FrameTimeline::SetY(*m_EventRectTransform, kTopStartY);
    if (m_TopWingsGui) m_TopWingsGui->PrepareForAnimation();
    if (m_HeroName) {
        m_HeroName->SetAlpha(0);
        FrameTimeline::SetScale(m_HeroName->transform(), 0.1f);
    }
    if (m_TopGlow) FrameTimeline::SetScale(m_TopGlow->transform(), 0.001f);
    for (const auto& star : m_Stars)
        if (star) star->SetAlpha(0);
    // Titles and tags belong together by index; entries beyond the shorter list are left alone.
    for (size_t i = 0; i < m_Tags.size() && i < m_TagTitles.size(); ++i) {
        if (m_TagTitles[i]) {
            m_TagTitles[i]->SetAlpha(0);
            PrepareTag(*m_TagTitles[i], kTagOffset);
        }
        if (m_Tags[i]) {
            m_Tags[i]->HideEverything();
            m_Tags[i]->Offset(kTagOffset);
        }
    }
    // Alpha alone is enough here, because AnimateQuote gives its first anchor tween an explicit
    // start of 0.3.
    if (m_HeroQuote) m_HeroQuote->SetAlpha(0);
    if (m_ValueStickerInOfferGui && m_ValueStickerInOfferGui->canvasGroup)
        m_ValueStickerInOfferGui->canvasGroup->SetAlpha(0);
    if (m_WeaponBox) m_WeaponBox->PrepareForAnimation();
    if (m_AbilityBox) m_AbilityBox->PrepareForAnimation();
    for (const auto& group : {m_ButtonCanvasGroup, m_TimerCanvasGroup, m_CloseCanvasGroup})
        if (group) group->SetAlpha(0);
}

// Lays out the whole presentation in frames from this call, `m_Frame` seconds each: with 0.02, the
// step at frame 188 comes after 3.76 seconds. The steps start further timelines that add to the
// same m_TweenList, so StopAnimation reaches those as well.
void OfferHeroPackDialog::StartAnimation() {
    // Stays off until the presentation rests; AnimateBottom switches it on again.
    if (m_ButtonCanvasGroup) m_ButtonCanvasGroup->SetInteractable(false);
    PlaySound(m_ShowUpSound);
    PlaySound(m_StartUpSound);
    const float frame = m_Frame;
    if (m_OfferHeroPackAnimationGui) m_OfferHeroPackAnimationGui->PlayAnimation(frame);
    FrameTimeline timeline(this, frame, m_TweenList);
    timeline.At(92, [this, frame] {
        if (m_HeroLookGui) m_HeroLookGui->Animate(frame);
    });
    // May capture by reference because it is called only within this function. The callback inside
    // runs later, so it copies its values. An index without both a tag and a title schedules
    // nothing.
    const auto tagAt = [&](float at, size_t index, float titleDelay) {
        if (index >= m_Tags.size() || index >= m_TagTitles.size()) return;
        timeline.At(
            at, [this, frame, index, titleDelay] { AnimateTag(frame, m_TagTitles[index], m_Tags[index], titleDelay); });
    };
    // The title follows its tag by fewer frames each time: tags at 102, 124 and 140, titles at
    // 112, 132 and 146.
    tagAt(102, 0, 10);
    timeline.At(106, [this, frame] { AnimateTop(frame); });
    // Timed apart from AnimateTop. A delay of 10 would put the sound at frame 116, just when
    // AnimateTop starts to fade in the name.
    timeline.At(106 + static_cast<float>(m_NameFrameDelay), [this] { PlaySound(m_NameSound); });
    tagAt(124, 1, 8);
    tagAt(140, 2, 6);
    timeline.At(146, [this, frame] { AnimateQuote(frame); });
    // Both boxes share one sound, which is played even when the box itself is not set.
    for (const auto& [at, box] : {std::pair{148.0f, m_WeaponBox}, std::pair{162.0f, m_AbilityBox}})
        timeline.At(at, [this, frame, box] {
            PlaySound(m_WeaponSound);
            if (box) box->Animate(frame);
        });
    timeline.At(188, [this, frame] {
        PlaySound(m_PriceSound);
        AnimateBottom(frame);
    });
}

// Its delays count from its own call at frame 106, so the name, delayed by 10, appears at frame
// 116 of the presentation.
void OfferHeroPackDialog::AnimateTop(float frame) {
    FrameTimeline timeline(this, frame, m_TweenList);
    if (m_IsEventOffer && m_EventCanvasGroup) timeline.Play(timeline.Fade(*m_EventCanvasGroup, 1, 2));
    // Only the label in use is faded in; the other keeps the alpha of 0 from PrepareAnimation.
    if (!m_IsEventOffer && m_Title) timeline.Play(timeline.Fade(*m_Title, 1, 2));
    if (auto* top = topLabel()) timeline.Chain({timeline.Y(*top, -52, 4), timeline.Y(*top, kTopEndY, 2)});
    timeline.At(2, [this, frame] {
        if (m_TopWingsGui) m_TopWingsGui->Animate(frame);
    });
    if (m_HeroName) {
        timeline.Play(timeline.Fade(*m_HeroName, 1, 2), 10);
        timeline.Chain(
            {timeline.Scale(m_HeroName->transform(), 1.17f, 6), timeline.Scale(m_HeroName->transform(), 1, 4)}, 10);
    }
    if (m_TopGlow)
        timeline.Chain(
            {timeline.Scale(m_TopGlow->transform(), 1.2f, 10), timeline.Scale(m_TopGlow->transform(), 1, 12)}, 14);
    AnimateStars(frame);
}

void OfferHeroPackDialog::AnimateStars(float frame) {
    FrameTimeline timeline(this, frame, m_TweenList);
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        const auto& star = m_Stars[i];
        // Stars beyond the hero's tier were switched off by InitializeTier and take no part.
        if (!star || !star->gameObject().activeSelf()) continue;
        const float delay = 2.0f * static_cast<float>(i);
        star->SetAlpha(0);
        timeline.Play(timeline.Fade(*star, 1, 2), delay);
        // Two yoyo loops bring the star back to the scale it began with. The star at index 2 fades
        // in from frame 4 to 6, grows until 11 and is back at 16.
        timeline.Play(timeline.Scale(star->transform(), 1.3f, 5).SetLoops(2, Engine::LoopType::Yoyo), delay + 2);
    }
}

// The tag starts at once and its title after titleDelay frames. The title slides from 0.14 past
// its place to -0.07 in 16 frames, then to 0 in 18, and stops at a partial alpha.
void OfferHeroPackDialog::AnimateTag(float frame, Engine::Ref<Engine::Text> tagTitle,
                                     Engine::Ref<HeroTagRecord> heroTag, float titleDelay) {
    FrameTimeline timeline(this, frame, m_TweenList);
    if (tagTitle) {
        timeline.Play(timeline.Fade(*tagTitle, kTagTitleAlpha, 16), titleDelay);
        auto& rect = tagTitle->rectTransform();
        timeline.Chain({timeline.Anchors(rect, kTagOffset, -0.07f, 16), timeline.Anchors(rect, -0.07f, 0, 18)},
                       titleDelay);
    }
    if (heroTag) heroTag->AnimateSimple(frame, 12, 16, 16, kTagOffset, -0.07f, 0);
}

void OfferHeroPackDialog::AnimateQuote(float frame) {
    if (!m_HeroQuote) return;
    FrameTimeline timeline(this, frame, m_TweenList);
    timeline.Play(timeline.Fade(*m_HeroQuote, 1, 14));
    auto& rect = m_HeroQuote->rectTransform();
    // Takes 36 frames in all; started at 146, the quote is at rest by 182, before the bottom part
    // begins at 188.
    timeline.Chain({timeline.Anchors(rect, 0.3f, -0.1f, 18), timeline.Anchors(rect, -0.1f, 0, 18)});
}

// Brings in the value sticker, the button, the timer and the close control, then ends the
// presentation through `rest`.
void OfferHeroPackDialog::AnimateBottom(float frame) {
    FrameTimeline timeline(this, frame, m_TweenList);
    if (m_ValueStickerInOfferGui && m_ValueStickerInOfferGui->gameObject().activeSelf() &&
        m_ValueStickerInOfferGui->canvasGroup)
        timeline.Play(timeline.Fade(*m_ValueStickerInOfferGui->canvasGroup, 1, 10));
    if (m_ButtonCanvasGroup) timeline.Play(timeline.Fade(*m_ButtonCanvasGroup, 1, 10));
    if (m_RecruitButtonRectTransform)
        timeline.Chain(
            {timeline.Y(*m_RecruitButtonRectTransform, 32, 12), timeline.Y(*m_RecruitButtonRectTransform, 0, 12)});
    if (m_TimerCanvasGroup) timeline.Play(timeline.Fade(*m_TimerCanvasGroup, 1, 10), 12);
    // The close control is the last to arrive; with it the dialog comes to rest.
    const auto rest = [this] {
        if (m_ButtonCanvasGroup) m_ButtonCanvasGroup->SetInteractable(true);
        m_CycleAnimating = true;
    };
    // One of the branches has to run `rest`, or the recruit button would stay disabled and back
    // would stay blocked. With a close control it runs at 32 + 16 = 48 frames, frame 236 of the
    // presentation; without one, at 32.
    if (m_CloseCanvasGroup)
        timeline.Play(timeline.Fade(*m_CloseCanvasGroup, 1, 16).OnComplete(rest), 32);
    else
        timeline.At(32, rest);
}

// One idle pulse. The weapon's runs from frame 0 to 32 and the ability's from 18 to 50, so they
// overlap like a wave.
void OfferHeroPackDialog::AnimateCycle(float frame) {
    // Also removes a delayed ability pulse left from the cycle before, so pulses do not pile up.
    StopAnimation();
    if (m_WeaponBox) m_WeaponBox->AnimateCycle(frame);
    FrameTimeline timeline(this, frame, m_TweenList);
    timeline.At(18, [this, frame] {
        if (m_AbilityBox) m_AbilityBox->AnimateCycle(frame);
    });
}

// Sets directly the values the presentation would end with, for an offer that was shown before. It
// relies on m_IsEventOffer being set already. A change to an end value in one of the Animate
// methods has to be made here too.
void OfferHeroPackDialog::ShowEnd() {
    if (m_HeroLookGui) m_HeroLookGui->ShowEnd();
    SetTopLabelAlpha(1);
    if (auto* top = topLabel()) FrameTimeline::SetY(*top, kTopEndY);
    if (m_TopWingsGui) m_TopWingsGui->ShowEnd();
    if (m_HeroName) {
        m_HeroName->SetAlpha(1);
        FrameTimeline::SetScale(m_HeroName->transform(), 1);
    }
    if (m_TopGlow) FrameTimeline::SetScale(m_TopGlow->transform(), 1);
    for (const auto& star : m_Stars) {
        // Stars above the tier stay as InitializeTier left them.
        if (!star || !star->gameObject().activeSelf()) continue;
        star->SetAlpha(1);
        FrameTimeline::SetScale(star->transform(), 1);
    }
    for (size_t i = 0; i < m_Tags.size() && i < m_TagTitles.size(); ++i) {
        if (m_TagTitles[i]) {
            m_TagTitles[i]->SetAlpha(kTagTitleAlpha);
            FrameTimeline::SetAnchors(m_TagTitles[i]->rectTransform(), 0);
        }
        if (m_Tags[i]) {
            m_Tags[i]->Offset(0);
            m_Tags[i]->ShowEnd();
        }
    }
    if (m_HeroQuote) {
        m_HeroQuote->SetAlpha(1);
        FrameTimeline::SetAnchors(m_HeroQuote->rectTransform(), 0);
    }
    if (m_ValueStickerInOfferGui && m_ValueStickerInOfferGui->canvasGroup)
        m_ValueStickerInOfferGui->canvasGroup->SetAlpha(1);
    if (m_WeaponBox) m_WeaponBox->ShowEnd();
    if (m_AbilityBox) m_AbilityBox->ShowEnd();
    if (m_ButtonCanvasGroup) {
        m_ButtonCanvasGroup->SetAlpha(1);
        m_ButtonCanvasGroup->SetInteractable(true);
    }
    if (m_RecruitButtonRectTransform) FrameTimeline::SetY(*m_RecruitButtonRectTransform, 0);
    for (const auto& group : {m_TimerCanvasGroup, m_CloseCanvasGroup})
        if (group) group->SetAlpha(1);
    // Does what `rest` does at the end of the presentation: the pulses may start and back is let
    // through.
    m_CycleAnimating = true;
}

// The tags run tweens of their own outside m_TweenList, so they are stopped one by one. The
// loading fades are left running on purpose; OnDisable stops those.
void OfferHeroPackDialog::StopAnimation() {
    FrameTimeline::Stop(m_TweenList);
    for (const auto& tag : m_Tags)
        if (tag) tag->StopAnimations();
}

void OfferHeroPackDialog::OnDestroy() {
    GUIDialog::OnDestroy();
    // Without this the buttons would keep handlers that point to a destroyed dialog.
    if (m_RecruitButton) m_RecruitButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
