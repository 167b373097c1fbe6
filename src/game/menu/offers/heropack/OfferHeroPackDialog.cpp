#include "game/menu/offers/heropack/OfferHeroPackDialog.h"

#include "engine/core/Log.h"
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
#include "game/menu/offers/heropack/OfferHeroPackBoxGui.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/menu/shop/OfferHeroPackTopWingsGui.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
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
        .Field("m_TopWingsGui", &D::m_TopWingsGui)
        .Field("m_Title", &D::m_Title)
        .Field("m_HeroName", &D::m_HeroName)
        .Field("m_Stars", &D::m_Stars)
        .Field("m_HeroLookGui", &D::m_HeroLookGui)
        .Field("m_Tags", &D::m_Tags)
        .Field("m_HeroQuote", &D::m_HeroQuote)
        .Field("m_ValueStickerInOfferGui", &D::m_ValueStickerInOfferGui)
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
        .Field("m_OfferEndTime", &D::m_OfferEndTime);
}

void OfferHeroPackDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                                    Engine::Ref<Offers::OffersManager> offersManager,
                                    Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                                    Engine::Optional<Engine::Ref<Wallet>> wallet,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                    Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog) {
    m_DialogCache = std::move(dialogCache);
    m_OffersManager = std::move(offersManager);
    m_KelvoIapManager = std::move(iapManager.value);
    m_Buying = OfferBuying(menu.value, std::move(wallet.value), std::move(confirmDialog.value));
}

void OfferHeroPackDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_RecruitButton) m_RecruitButton->onClick.Add(this, &OfferHeroPackDialog::OnRecruitClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &OfferHeroPackDialog::OnCloseClicked);
    ShowLoading(false);
}

void OfferHeroPackDialog::Initialize() {
    GUIDialog::Initialize();
    m_Offer = m_DialogCache->offer().As<Offers::HeroOffer>();
    if (!m_Offer) {
        Engine::Log::Error("Not a (event) hero pack offer that user is trying to watch in OfferHeroPackDialog");
        return;
    }
    if (m_Offer->hero())
        InitializeHero(m_Offer->hero()).Forget();
    else
        Engine::Log::Error("(Event) hero pack offer has no hero defined");
    if (m_ValueStickerInOfferGui) {
        m_ValueStickerInOfferGui->gameObject().SetActive(m_Offer->isValueLook());
        if (localization) m_ValueStickerInOfferGui->Initialize(m_Offer->valuePercent(), *localization);
    }
    m_IsActive = m_Offer->isActive();
    if (m_RecruitButton) m_RecruitButton->SetInteractable(m_IsActive);
    InitializeButton();
    UpdateTime(m_Offer->remainingSeconds(), true);
    // TODO(shop): the presentation of a first show (the overlay's sweep, the step-by-step entrance and the idle
    // pulse of the boxes); every show opens in the final state meanwhile.
    if (m_TopWingsGui) m_TopWingsGui->ShowEnd();
    m_Offer->SetShowed();
}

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

Engine::Task<> OfferHeroPackDialog::InitializeHero(Engine::Ref<Hero> hero) {
    const int show = ++m_Show;
    m_LoadedTextures = false;
    const Engine::Color color = hero->damageTypeColor();
    if (m_Title) {
        m_Title->SetColor(color);
        m_Title->SetText(hero->damageTypeHeroName());
    }
    if (m_HeroName) m_HeroName->SetText(hero->name());
    InitializeTier(hero->startTier());
    const auto tags = HeroInformationGui::TagsOf(*hero);
    for (size_t i = 0; i < m_Tags.size() && i < tags.size(); ++i)
        if (m_Tags[i]) m_Tags[i]->Initialize(tags[i].color, tags[i].icon, tags[i].text, tags[i].border);
    if (m_HeroQuote) m_HeroQuote->SetText(hero->quote());
    ShowLoading(true);
    std::vector<Engine::Task<>> loads;
    if (m_HeroLookGui) loads.push_back(m_HeroLookGui->InitializeAsync(hero));
    if (m_WeaponBox) loads.push_back(m_WeaponBox->InitializeAsync(hero->weaponItem(), color));
    if (m_AbilityBox) loads.push_back(m_AbilityBox->InitializeAsync(hero->abilityItem(), color));
    co_await Engine::WhenAll(std::move(loads));
    // A later show, or a hide, has taken the dialog over.
    if (show != m_Show) co_return;
    if (m_LoadingCanvasGroup) {
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_LoadingCanvasGroup, 0, kFade));
        co_await Engine::Wait::While([tween = m_TweenList.back()] { return tween.IsActive(); });
        if (show != m_Show) co_return;
        m_LoadingCanvasGroup->gameObject().SetActive(false);
    }
    if (m_WaitingGui) m_WaitingGui->Initialize(false);
    if (m_ContentCanvasGroup) {
        m_ContentCanvasGroup->SetAlpha(0);
        m_ContentCanvasGroup->gameObject().SetActive(true);
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_ContentCanvasGroup, 1, kFade));
        co_await Engine::Wait::While([tween = m_TweenList.back()] { return tween.IsActive(); });
        if (show != m_Show) co_return;
    }
    m_LoadedTextures = true;
}

void OfferHeroPackDialog::InitializeTier(int32_t tier) {
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        if (!m_Stars[i]) continue;
        const auto index = static_cast<int32_t>(i);
        m_Stars[i]->gameObject().SetActive(index < tier);
        auto& rect = m_Stars[i]->rectTransform();
        rect.SetAnchoredPosition({NewHeroDialog::StarX(tier, index), rect.anchoredPosition().y});
    }
}

void OfferHeroPackDialog::InitializeButton() {
    if (!m_Offer) return;
    int32_t vipPoints = 0;
    for (const auto& reward : m_Offer->rewards())
        if (reward.As<GameRewardVipPoints>()) vipPoints += reward->amount();
    if (m_VipPart) m_VipPart->SetActive(vipPoints > 0);
    if (vipPoints > 0 && m_VipGetText && m_VipPointsIcon && m_VipPointsText && localization)
        Tarnwick::Core::GuiTools::CenterTextWithIconInside(
            *m_VipGetText, *m_VipPointsIcon, *m_VipPointsText, localization->Localize("ID_GetVipPointsX"),
            localization->LocalizeFormat("ID_GetVipXForRecruiting", {NumberFormatting::Format(vipPoints)}), 12, 0);
    OfferBuying::ShowPrice({m_OfferPrice, m_OfferGoldIcon, m_OfferGoldPrice, m_LoadingPrice}, *m_Offer,
                           localization.get());
}

void OfferHeroPackDialog::UpdateTime(int32_t remainingSeconds, bool forced) {
    if (!m_OfferEndTime || !localization || !m_Offer) return;
    if (m_Countdown.Write(*m_OfferEndTime, m_OfferEndIcon.get(), *localization, remainingSeconds, m_Offer->isActive(),
                          forced))
        return;
    if (m_RecruitButton) m_RecruitButton->SetInteractable(false);
    m_IsActive = false;
}

void OfferHeroPackDialog::Update() {
    if (m_IsActive && m_Offer) UpdateTime(m_Offer->remainingSeconds(), false);
}

void OfferHeroPackDialog::OnRecruitClicked() { m_Buying.Buy(m_Offer, *m_OffersManager, localization.get()); }

void OfferHeroPackDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void OfferHeroPackDialog::OnBack() {
    if (!isBusy()) GUIDialog::OnBack();
}

void OfferHeroPackDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_KelvoIapManager)
        m_KelvoIapManager->PricesUpdated.Add(this, &OfferHeroPackDialog::OnIapInitializationCompleted);
}

void OfferHeroPackDialog::DisconnectEvents() {
    if (m_KelvoIapManager)
        m_KelvoIapManager->PricesUpdated.Remove(this, &OfferHeroPackDialog::OnIapInitializationCompleted);
    GUIDialog::DisconnectEvents();
}

void OfferHeroPackDialog::OnIapInitializationCompleted(bool) { InitializeButton(); }

void OfferHeroPackDialog::OnDisable() {
    GUIDialog::OnDisable();
    ++m_Show;
    for (Engine::Tween& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
    if (m_HeroLookGui) m_HeroLookGui->BeforeHide();
    if (m_TopWingsGui) m_TopWingsGui->BeforeHide();
    if (m_WeaponBox) m_WeaponBox->BeforeHide();
    if (m_AbilityBox) m_AbilityBox->BeforeHide();
    ShowLoading(false);
    m_IsActive = false;
}

void OfferHeroPackDialog::OnDestroy() {
    GUIDialog::OnDestroy();
    if (m_RecruitButton) m_RecruitButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
