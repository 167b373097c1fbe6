/*
 * Shows a hero's passive skill and sells its upgrades for skill points and soft currency.
 * Construct takes the services; Initialize then stores the hero, has InitializeLook draw the
 * section and connects the button, the points data and the level-up event, and BeforeHide undoes
 * those connections. InitializeLook works out the lock and points flags that the price, countdown
 * and points text rely on, and it runs again after an upgrade or a change of lock. A click passes
 * the level, currency and points checks in turn before anything is spent, and a lack of points can
 * start a reminder task that waits on the dialogs.
 */
#include "game/menu/heroes/skills/HeroSkillUpgradeGui.h"

#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/InsufficientHeroLevelDialog.h"
#include "game/menu/dialogs/NotificationsEnableDialog.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/level/HeroLevelAndExperienceGui.h"
#include "game/menu/heroes/level/HeroLevelUpOverlayGui.h"
#include "game/menu/heroes/level/NanobotRecordGui.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/slots/HeroSlotGui.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/heroes/upgrade/HeroInformationGui.h"
#include "game/menu/heroes/upgrade/HeroLookGui.h"
#include "game/menu/heroes/upgrade/HeroPowerGui.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreenParts.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/menu/shop/skillpoints/SkillPointsPurchaseDialog.h"
#include "game/menu/widgets/HighlightingAnimationGui.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroSkillUpgradeGui);

// Lists the widgets, the sound and the button flag under their names. Nothing else in this class
// assigns these fields, which is why the code below tests a widget for null before using it.
void HeroSkillUpgradeGui::Describe(Engine::Type<HeroSkillUpgradeGui>& type) {
    type.Name("Kelvo::HeroSkillUpgradeGui")
        .Base<Engine::Component>()
        .Field("m_SectionTitle", &HeroSkillUpgradeGui::m_SectionTitle)
        .Field("m_Notification", &HeroSkillUpgradeGui::m_Notification)
        .Field("m_SkillName", &HeroSkillUpgradeGui::m_SkillName)
        .Field("m_SkillLevel", &HeroSkillUpgradeGui::m_SkillLevel)
        .Field("m_SkillDescription", &HeroSkillUpgradeGui::m_SkillDescription)
        .Field("m_SkillPointsPart", &HeroSkillUpgradeGui::m_SkillPointsPart)
        .Field("m_SkillPoints", &HeroSkillUpgradeGui::m_SkillPoints)
        .Field("m_NextSkillPoint", &HeroSkillUpgradeGui::m_NextSkillPoint)
        .Field("m_HasButton", &HeroSkillUpgradeGui::m_HasButton)
        .Field("m_UpgradeButton", &HeroSkillUpgradeGui::m_UpgradeButton)
        .Field("m_SkillPointPrice", &HeroSkillUpgradeGui::m_SkillPointPrice)
        .Field("m_SoftPrice", &HeroSkillUpgradeGui::m_SoftPrice)
        .Field("m_SaleGui", &HeroSkillUpgradeGui::m_SaleGui)
        .Field("m_LockedPart", &HeroSkillUpgradeGui::m_LockedPart)
        .Field("m_LockedInformationText", &HeroSkillUpgradeGui::m_LockedInformationText)
        .Field("m_AnimationFlash", &HeroSkillUpgradeGui::m_AnimationFlash)
        .Field("m_Particles", &HeroSkillUpgradeGui::m_Particles)
        .Field("m_ParticleSystem", &HeroSkillUpgradeGui::m_ParticleSystem)
        .Field("m_UpgradeSound", &HeroSkillUpgradeGui::m_UpgradeSound);
}

namespace {
using Format = Tarnwick::Core::NumberFormatting;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// Takes over the services. Those wrapped in Optional may be null, and a missing one switches off
// its own part: no sales manager means the full price, no localization means raw ids or bare
// numbers, no sounds manager means a silent upgrade.
void HeroSkillUpgradeGui::Construct(Engine::Ref<Wallet> wallet,
                                    Engine::Ref<HeroSkillPointsManager> heroSkillPointsManager,
                                    Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                    Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                    Engine::Optional<Engine::Ref<HeroUpgradeScreen>> heroUpgradeScreen,
                                    Engine::Optional<Engine::Ref<FindCurrencyDialog>> findCurrencyDialog,
                                    Engine::Optional<Engine::Ref<InsufficientHeroLevelDialog>> heroLevelDialog,
                                    Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager,
                                    Engine::Optional<Engine::Ref<SkillPointsPurchaseDialog>> skillPointsDialog,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                    Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                                    Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_NotificationManager = std::move(notificationManager.value);
    m_DialogCache = std::move(dialogCache.value);
    if (menu.value) m_EnableNotificationsDialog = menu.value->Reference<NotificationsEnableDialog>();
    m_SkillPointsDialog = std::move(skillPointsDialog.value);
    m_GuiModule = std::move(guiModule.value);
    m_InsufficientHeroLevelDialog = std::move(heroLevelDialog.value);
    m_SalesManager = std::move(salesManager.value);
    m_FindCurrencyDialog = std::move(findCurrencyDialog.value);
    m_Wallet = std::move(wallet);
    m_HeroSkillPointsManager = std::move(heroSkillPointsManager);
    m_EventAggregator = std::move(eventAggregator);
    m_Localization = std::move(localization.value);
    m_SoundsManager = std::move(soundsManager.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_HeroUpgradeScreen = std::move(heroUpgradeScreen.value);
}

// Falls back to the id itself, so a label still shows something when there is no localization
// module.
std::string HeroSkillUpgradeGui::Localize(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

// Can be called again for another hero without BeforeHide in between: the two connected flags keep
// the handlers from being added twice, and the handlers read m_Hero, so they follow the new hero.
void HeroSkillUpgradeGui::Initialize(const Engine::Ref<Hero>& hero) {
    m_Hero = hero;
    // Returning here leaves earlier connections in place, so a handler can still run while m_Hero
    // is null or has no passive skill. OnUpgradeClicked and OnHeroLeveledUp therefore test for
    // both again.
    if (!hero || !hero->hasPassiveSkill()) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (m_SectionTitle) m_SectionTitle->SetText(Localize("ID_HeroSkill"));
    InitializeLook();
    if (m_HasButton && !m_ClickConnected) {
        if (m_UpgradeButton) m_UpgradeButton->onClick.Add(this, &HeroSkillUpgradeGui::OnUpgradeClicked);
        if (m_HeroSkillPointsManager && m_HeroSkillPointsManager->data())
            m_HeroSkillPointsManager->data()->HeroSkillPointsChanged.Add(this,
                                                                         &HeroSkillUpgradeGui::OnSkillPointsChanged);
        m_ClickConnected = true;
    }
    // This has its own flag because a level-up matters to a section without a button too, and a
    // missing aggregator leaves the flag false.
    if (!m_EventsConnected && m_EventAggregator) {
        m_Disposables.Add(
            m_EventAggregator->Subscribe<HeroLeveledUpEvent>(this, &HeroSkillUpgradeGui::OnHeroLeveledUp));
        m_EventsConnected = true;
    }
}

// Redraws the section from m_Hero, which must be set and have a passive skill. The two flags come
// first because OnSkillPointsChanged and InitializePrice read them. ResetAnimation comes last, so
// an upgrade animation has to be started after this call.
void HeroSkillUpgradeGui::InitializeLook() {
    Hero& hero = *m_Hero;
    PassiveSkill& skill = hero.passiveSkill();
    const bool heroLocked = hero.isLockedHero();
    m_IsPassiveSkillLocked = heroLocked || skill.isLocked();
    // True while an upgrade can be offered here: hero and skill unlocked, a button in this layout
    // and a level still to gain. The upgrade to the maximum level turns it false, which hides the
    // points and the button.
    m_SkillPointsInfoActive = !heroLocked && m_HasButton && !m_IsPassiveSkillLocked && !skill.isMaxLevel();
    // Read before it is marked as shown, so the badge appears in this drawing although the hero is
    // told right away that it has been displayed.
    const bool badge = hero.showHeroSkillNotification();
    SetActive(m_Notification, badge);
    if (badge) hero.SetPassiveSkillNotificationShowed();
    const float alpha = m_IsPassiveSkillLocked ? 0.5f : 1.f;
    if (m_SkillName) {
        m_SkillName->SetText(skill.name());
        m_SkillName->SetAlpha(alpha);
    }
    if (m_SkillLevel) {
        m_SkillLevel->SetText(m_Localization
                                  ? m_Localization->LocalizeFormat("ID_LevelX", {Format::Format(skill.level())})
                                  : Format::Format(skill.level()));
        m_SkillLevel->SetAlpha(alpha);
    }
    if (m_SkillDescription) {
        m_SkillDescription->SetText(skill.description());
        m_SkillDescription->SetAlpha(alpha);
    }
    FitDescription(skill.isMaxLevel());
    SetActive(m_SkillPointsPart, m_SkillPointsInfoActive);
    OnSkillPointsChanged(0);
    if (m_HasButton) InitializePrice(skill);
    SetActive(m_LockedPart, m_IsPassiveSkillLocked);
    if (m_IsPassiveSkillLocked && m_LockedInformationText)
        m_LockedInformationText->SetText(
            m_Localization ? m_Localization->LocalizeFormat("ID_UnlockAtHeroLevelX",
                                                            {Format::Format(hero.passiveSkillUnlockLevel())})
                           : Format::Format(hero.passiveSkillUnlockLevel()));
    ResetAnimation();
}

// Moves the right edge and keeps the vertical values. In a parent 1000 wide the text ends at 500 -
// 30 = 470 below the maximum level and at 1000 - 70 = 930 once it is reached.
void HeroSkillUpgradeGui::FitDescription(bool maxLevel) {
    // At the maximum level the button is gone and the description takes the whole width.
    if (!m_SkillDescription) return;
    auto& rect = m_SkillDescription->rectTransform();
    rect.SetAnchorMax({maxLevel ? 1.f : 0.5f, rect.anchorMax().y});
    rect.SetOffsetMax({maxLevel ? -70.f : -30.f, rect.offsetMax().y});
}

void HeroSkillUpgradeGui::InitializePrice(const PassiveSkill& skill) {
    // Kept for the click as well: price and sale id are not looked up again there, so the player
    // pays the number on the button under the sale it was worked out from.
    m_Sale = m_SalesManager ? m_SalesManager->GetSale(Sales::SaleBonusType::HeroPowerUpDiscount) : nullptr;
    const float modifier = m_Sale ? m_Sale->modifier() : 1.f;
    // A fraction goes up to the next whole unit: 999 at a modifier of 0.75 gives 749.25 and costs
    // 750.
    m_PurchasePrice = static_cast<int32_t>(std::ceil(static_cast<float>(skill.softPrice()) * modifier));
    if (m_UpgradeButton) m_UpgradeButton->gameObject().SetActive(m_SkillPointsInfoActive);
    if (m_SkillPointPrice) m_SkillPointPrice->SetText(Format::Format(skill.skillPointPrice()));
    if (m_SoftPrice) m_SoftPrice->SetText(Format::Format(m_PurchasePrice));
    SaleGui::ShowWithEndTime(m_SaleGui.get(), m_Sale.get(), !m_IsPassiveSkillLocked);
}

// Runs from Update, so it sets the text just when the displayed number changes. The seconds are
// divided by the unit TimeTools picks: if that is 60, 125 and 120 seconds both give 2 and the text
// stays, until 119 gives 1.
void HeroSkillUpgradeGui::UpdateTime(bool forced) {
    if (!m_SkillPointsInfoActive || !m_HeroSkillPointsManager || !m_HeroSkillPointsManager->data()) return;
    const auto& points = *m_HeroSkillPointsManager->data();
    const int seconds = static_cast<int>(points.remainingTimeTillNextSkillPoint());
    const int unit = Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    const int value = unit > 0 ? seconds / unit : seconds;
    if (value == m_RemainingSeconds && !forced) return;
    m_RemainingSeconds = value;
    if (!m_NextSkillPoint) return;
    m_NextSkillPoint->SetText(points.isFull() ? std::string()
                              : m_Localization
                                  ? m_Localization->LocalizeFormat("ID_MoreInX", {Format::FormatTimeCountdown(seconds)})
                                  : Format::FormatTimeCountdown(seconds));
}

// Serves the points event and is also called by InitializeLook with a dummy 0. That works because
// the count is read from the points data and not from the argument.
void HeroSkillUpgradeGui::OnSkillPointsChanged(int32_t) {
    if (!m_SkillPointsInfoActive || !m_HeroSkillPointsManager || !m_HeroSkillPointsManager->data()) return;
    const auto& points = *m_HeroSkillPointsManager->data();
    if (m_SkillPoints)
        m_SkillPoints->SetText(m_Localization ? m_Localization->LocalizeFormat(
                                                    "ID_SkillPointsXY", {Format::Format(points.skillPoints()),
                                                                         Format::Format(points.maxSkillPoints())})
                                              : Format::Format(points.skillPoints()));
    // Forced because the points can become full, or stop being full, while the compared number
    // stays the same; an unforced call would then keep the old text.
    UpdateTime(true);
}

void HeroSkillUpgradeGui::Notice(const char* title, const std::string& text) {
    if (m_ConfirmDialog)
        m_ConfirmDialog->ShowDialog(
            ConfirmDialog::ConfirmData::CreateOneButtonDialog(Localize(title), text, {}, Localize("ID_Ok"), false));
}

// Checks the level, then soft currency, then skill points. Each failure returns before
// UpgradePassiveSkill, so a refused click spends nothing, and a player short of both currency and
// points is stopped at the currency.
void HeroSkillUpgradeGui::OnUpgradeClicked() {
    if (!m_Hero || !m_Hero->hasPassiveSkill()) return;
    PassiveSkill& skill = m_Hero->passiveSkill();
    if (!skill.canBeUpgraded()) {
        if (m_HeroUpgradeScreen) m_HeroUpgradeScreen->CreateScreenShot();
        if (m_InsufficientHeroLevelDialog) m_InsufficientHeroLevelDialog->Open();
        return;
    }
    const auto& wallet = m_Wallet ? m_Wallet->data() : Engine::Ref<WalletData>();
    if (!FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog, wallet, CurrencyType::Soft, m_PurchasePrice)) return;
    const auto& points =
        m_HeroSkillPointsManager ? m_HeroSkillPointsManager->data() : Engine::Ref<HeroSkillPointsData>();
    if (points && points->HasSkillPointForUpgrade(skill.skillPointPrice())) {
        m_Hero->UpgradePassiveSkill(m_PurchasePrice,
                                    m_Sale ? std::optional<std::string>(m_Sale->saleId()) : std::nullopt);
        if (m_SoundsManager && m_UpgradeSound) m_SoundsManager->PlayMenuSoundOnce(m_UpgradeSound);
        // The redraw comes before the animation: InitializeLook ends in ResetAnimation, which
        // would kill the new tweens if the two calls were swapped. It also works out the price of
        // the next upgrade.
        InitializeLook();
        AnimateUpgrade();
        return;
    }
    // Both are required because ShowSkillPointsShortfall uses them untested; without them a plain
    // notice takes the dialog's place.
    if (m_SkillPointsDialog && m_GuiModule) return ShowSkillPointsShortfall(skill.skillPointPrice());
    Notice("ID_NotEnoughSkillPointsTitle", Localize("ID_NotEnoughSkillPointsText"));
}

// Relies on the caller having checked m_GuiModule and m_SkillPointsDialog. The reminder starts
// when full-points notifications are off and its offer has not been used up; Forget lets the task
// run on after this method returns.
void HeroSkillUpgradeGui::ShowSkillPointsShortfall(int32_t price) {
    m_GuiModule->ShowDialog(m_SkillPointsDialog.As<Tarnwick::Core::GUIDialog>());
    if (m_NotificationManager && !m_NotificationManager->IsNotificationEnabled(NotificationType::FullSkillPoints) &&
        !m_NotificationManager->WasReminderConsumed(NotificationReminderType::SkillPoints))
        SkillPointsReminder(price).Forget();
}

// Follows the dialog module through busy, idle, busy, idle: the first wait ends once it is idle,
// the second once it leaves that state, the third once it is idle again. With a single wait the
// offer could come at the first idle moment, before the player is done with the purchase dialog.
Engine::Task<> HeroSkillUpgradeGui::SkillPointsReminder(int32_t price) {
    co_await Engine::Wait::While([this] { return !m_GuiModule->isDialogInIdleState(); });
    co_await Engine::Wait::While([this] { return m_GuiModule->isDialogInIdleState(); });
    co_await Engine::Wait::While([this] { return !m_GuiModule->isDialogInIdleState(); });
    const auto& points =
        m_HeroSkillPointsManager ? m_HeroSkillPointsManager->data() : Engine::Ref<HeroSkillPointsData>();
    const auto dialog = m_EnableNotificationsDialog ? m_EnableNotificationsDialog->Value() : nullptr;
    // The price is the one from the click. If the points cover it by now, the offer has lost its
    // purpose and the task ends, as it does when the cache or the dialog is missing.
    if (!points || points->HasSkillPointForUpgrade(price) || !m_DialogCache || !dialog) co_return;
    m_DialogCache->SetNotificationReminderType(NotificationReminderType::SkillPoints);
    m_DialogCache->SetNotificationReminderSeconds(static_cast<int32_t>(points->remainingTimeToFullRecharge()));
    m_DialogCache->SetNotificationReminderSettings({NotificationType::FullSkillPoints});
    m_GuiModule->ShowDialog(dialog);
}

// The event's content is not used. The lock state is worked out by the same rule as in
// InitializeLook and compared with the one on screen, so a level-up that unlocks nothing causes no
// redraw and does not cut off a running upgrade animation.
void HeroSkillUpgradeGui::OnHeroLeveledUp(const Engine::Ref<HeroLeveledUpEvent>&) {
    if (!m_Hero || !m_Hero->hasPassiveSkill()) return;
    const bool locked = m_Hero->isLockedHero() || m_Hero->passiveSkill().isLocked();
    if (locked != m_IsPassiveSkillLocked) InitializeLook();
}

void HeroSkillUpgradeGui::ResetAnimation() {
    if (m_ParticleSystem && m_ParticleSystem->gameObject().activeInHierarchy()) m_ParticleSystem->Stop();
    // The member list is emptied before the tweens are killed, so it is already empty if killing
    // one leads back here.
    for (auto& tween : std::exchange(m_TweenList, {}))
        if (tween.IsActive()) tween.Kill();
    if (m_AnimationFlash) m_AnimationFlash->SetAlpha(0);
    // Killing the tweens also drops the delayed call that would have hidden the particles, so they
    // are hidden here.
    SetActive(m_Particles, false);
}

void HeroSkillUpgradeGui::AnimateUpgrade() {
    if (m_Particles) {
        m_Particles->SetActive(true);
        auto particles = m_Particles;
        m_TweenList.push_back(Engine::Tween::DelayedCall(2.5f, [particles] { particles->SetActive(false); }, this));
    }
    if (!m_AnimationFlash) return;
    auto flash = m_AnimationFlash;
    // Alpha and scale are set outright, since a finished run leaves the flash at alpha 0 and scale
    // 1.25. The two tweens then run together for 0.3 seconds, fading it out while it grows by a
    // quarter.
    flash->SetAlpha(1);
    flash->transform().SetLocalScale({1, 1, 1});
    m_TweenList.push_back(Engine::Tween::To(
        this, [flash] { return flash->alpha(); }, [flash](float a) { flash->SetAlpha(a); }, 0.f, 0.3f));
    m_TweenList.push_back(Engine::Tween::To(
        this, [flash] { return flash->transform().localScale(); },
        [flash](Engine::Vector3 s) { flash->transform().SetLocalScale(s); }, Engine::Vector3(1.25f, 1.25f, 1), 0.3f));
}

// May run twice, called by the owner and then from OnDestroy; the cleared flags and bag leave the
// second call nothing to disconnect. They also let the next Initialize connect anew.
void HeroSkillUpgradeGui::BeforeHide() {
    if (m_ClickConnected) {
        if (m_UpgradeButton) m_UpgradeButton->onClick.RemoveAll(this);
        if (m_HeroSkillPointsManager && m_HeroSkillPointsManager->data())
            m_HeroSkillPointsManager->data()->HeroSkillPointsChanged.RemoveAll(this);
        m_ClickConnected = false;
    }
    m_Disposables.Clear();
    m_EventsConnected = false;
    ResetAnimation();
}

}  // namespace Kelvo
