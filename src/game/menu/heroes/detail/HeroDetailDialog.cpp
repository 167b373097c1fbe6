/*
 * Fills the dialog from the hero that HeroManager offers for display and refills it when that
 * choice changes. Initialize stores the hero in m_Hero and derives texts, icons, colours, picture
 * and badges from it, or hides the dialog when there is none. A selection event ends in a hide or
 * in a deferred Initialize, while notifications take the shorter way through SetBadges, which
 * reuses m_Hero. Initialize, CancelPicture and OnDisable share the texture holder and the
 * cancellation source, so a picture still loading for an earlier hero is cancelled before the next
 * request.
 */
#include "game/menu/heroes/detail/HeroDetailDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/HeroesGuiNotification.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreenParts.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroDetailDialog);

void HeroDetailDialog::Describe(Engine::Type<HeroDetailDialog>& type) {
    using D = HeroDetailDialog;
    type.Name("Kelvo::HeroDetailDialog")
        .Base<Tarnwick::Core::GUIDialogWithTabs>()
        .Field("m_HeroName", &D::m_HeroName)
        .Field("m_HeroDescription", &D::m_HeroDescription)
        .Field("m_HeroQuote", &D::m_HeroQuote)
        .Field("m_HeroDamageTypeIcon", &D::m_HeroDamageTypeIcon)
        .Field("m_HeroWeaponTypeIcon", &D::m_HeroWeaponTypeIcon)
        .Field("m_HeroFactionTypeIcon", &D::m_HeroFactionTypeIcon)
        .Field("m_HeroIconBorders", &D::m_HeroIconBorders)
        .Field("m_HeroTexture", &D::m_HeroTexture)
        .Field("m_SoftCurrencyPart", &D::m_SoftCurrencyPart)
        .Field("m_BottomOverlay", &D::m_BottomOverlay)
        .Field("m_EvolveNotification", &D::m_EvolveNotification)
        .Field("m_AscendNotification", &D::m_AscendNotification)
        .Field("m_CloseButton", &D::m_CloseButton);
    DescribeTabs(type);
}

// The last two services may be absent: their members then stay null and are tested before use. The
// hero manager is used without a test, so it must be given. The menu yields a reference to the
// upgrade screen, which is resolved with Value() at each use and not here.
void HeroDetailDialog::Construct(Engine::Ref<HeroBigTextureManager> heroBigTextureManager,
                                 Engine::Ref<HeroManager> heroManager,
                                 Engine::Optional<Engine::Ref<GuiNotificationManager>> guiNotificationManager,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_HeroBigTextureManager = std::move(heroBigTextureManager);
    m_HeroManager = std::move(heroManager);
    m_GuiNotificationManager = std::move(guiNotificationManager.value);
    if (menu.value) m_HeroUpgradeScreen = menu.value->Reference<HeroUpgradeScreen>();
}

// The index is set first, so that the tab is already chosen when the module shows the dialog.
void HeroDetailDialog::ShowDialog(int tabIndex) {
    SetCurrentIndex(tabIndex);
    m_GuiModule->ShowDialog(Engine::Ref<HeroDetailDialog>(this));
}

void HeroDetailDialog::FirstInitialize() {
    GUIDialogWithTabs::FirstInitialize();
    // Added once here and removed in OnDestroy, unlike the model events, which follow
    // ConnectEvents and DisconnectEvents.
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &HeroDetailDialog::OnClose);
    // The texture service shows the picture once it has arrived.
    if (m_HeroTexture) m_HeroTexture->gameObject().SetActive(false);
}

// False when there was no menu to take the reference from, when the reference has no screen to
// give yet, or when the screen's object is inactive in the hierarchy.
bool HeroDetailDialog::UpgradeScreenShown() const {
    const auto screen = m_HeroUpgradeScreen ? m_HeroUpgradeScreen->Value() : nullptr;
    return screen && screen->gameObject().activeInHierarchy();
}

void HeroDetailDialog::Initialize() {
    GUIDialogWithTabs::Initialize();
    m_Hero = m_HeroManager->heroToShow();
    // With no hero nothing below can be filled. m_Hero is then null, which SetBadges also checks,
    // so a notification arriving later does nothing.
    if (!m_Hero) {
        m_GuiModule->HideDialog(Engine::Ref<HeroDetailDialog>(this));
        return;
    }
    if (m_HeroName) m_HeroName->SetText(m_Hero->name());
    // Pairs each icon with its sprite name. The icons are bound by reference to the members, while
    // the names are strings held by the table itself, so they live as long as the loop needs them.
    const struct {
        const Engine::Ref<Engine::Image>& icon;
        std::string sprite;
    } icons[] = {{m_HeroDamageTypeIcon, m_Hero->damageTypeIconSpriteName()},
                 {m_HeroWeaponTypeIcon, m_Hero->weaponTypeIconSpriteName()},
                 {m_HeroFactionTypeIcon, m_Hero->factionIconSpriteName()}};
    for (const auto& [icon, sprite] : icons)
        if (icon) {
            icon->SetSprite(sprite);
            // Must follow SetSprite, because the native size is that of the sprite now set.
            icon->SetNativeSize();
        }
    const auto upgradeScreen = m_HeroUpgradeScreen ? m_HeroUpgradeScreen->Value() : nullptr;
    // The part is hidden while the upgrade screen is the module's current screen. Without a
    // resolved screen it is shown.
    if (m_SoftCurrencyPart)
        m_SoftCurrencyPart->SetActive(!upgradeScreen ||
                                      m_GuiModule->currentScreen() != upgradeScreen.As<Tarnwick::Core::GUIScreen>());
    // Being locked outranks the element: a locked hero gets azure whatever its damage type.
    // Otherwise the damage colour is used with its alpha forced to 1, so name and borders come out
    // opaque.
    const Engine::Color color = m_Hero->isLockedHero() ? KelvoColors::azure() : m_Hero->damageTypeColor().WithAlpha(1);
    if (m_HeroName) m_HeroName->SetColor(color);
    for (const auto& border : m_HeroIconBorders)
        if (border) border->SetColor(color);
    if (m_HeroDescription) m_HeroDescription->SetText(m_Hero->description());
    if (m_HeroQuote) m_HeroQuote->SetText(m_Hero->quote());
    // Initialize can run again without an OnDisable in between, for instance after
    // DeferredRefresh, so an earlier picture may still be loading. The old source is cancelled
    // first, then a new one is made, and its token goes with the new request.
    CancelPicture();
    m_HeroTextureCancellationToken.emplace();
    if (m_HeroBigTextureManager && m_HeroTexture)
        m_HeroBigTextureManager->SetUpHeroTexture(m_Hero, m_HeroTexture, {}, m_LoadedTexture,
                                                  m_HeroTextureCancellationToken->Token());
    SetBadges();
    if (m_BottomOverlay) m_BottomOverlay->SetActive(!UpgradeScreenShown());
}

// Each badge answers for two notifications: the evolve badge also lights for a card conversion,
// the ascend badge also for the catalyst lab tutorial. Either one is enough.
void HeroDetailDialog::SetBadges() {
    if (!m_Hero) return;
    if (m_EvolveNotification)
        m_EvolveNotification->SetActive(m_Hero->hasHeroEvolveNotification() ||
                                        m_Hero->hasHeroCardConversionNotification());
    if (m_AscendNotification)
        m_AscendNotification->SetActive(m_Hero->hasHeroAscensionNotification() ||
                                        m_Hero->hasCatalystLabTutorialNotification());
}

void HeroDetailDialog::ConnectEvents() {
    GUIDialogWithTabs::ConnectEvents();
    m_HeroManager->GuiHeroSelected.Add(this, &HeroDetailDialog::OnHeroSelected);
    if (m_GuiNotificationManager)
        m_GuiNotificationManager->UpdateNotification.Add(this, &HeroDetailDialog::OnNotification);
}

// Undoes ConnectEvents in reverse, with the base class last.
void HeroDetailDialog::DisconnectEvents() {
    m_HeroManager->GuiHeroSelected.Remove(this, &HeroDetailDialog::OnHeroSelected);
    if (m_GuiNotificationManager)
        m_GuiNotificationManager->UpdateNotification.Remove(this, &HeroDetailDialog::OnNotification);
    GUIDialogWithTabs::DisconnectEvents();
}

// A null hero takes the refresh path too, and Initialize then hides the dialog after the wait.
void HeroDetailDialog::OnHeroSelected() {
    const auto hero = m_HeroManager->heroToShow();
    if (hero && hero->isLockedHero())
        m_GuiModule->HideDialog(Engine::Ref<HeroDetailDialog>(this));
    else
        RefreshAfterDialogs();
}

void HeroDetailDialog::OnNotification(Engine::Ref<GuiNotification> notification) {
    // A null notification counts as a change that may concern heroes, so it refreshes the badges
    // as a HeroesGuiNotification does. Other kinds are ignored.
    if (!notification || notification.As<HeroesGuiNotification>()) SetBadges();
}

// Waits a frame, then for the dialogs to be idle, then one more frame. There is no queue flag
// here, so two requests run Initialize twice.
Engine::Task<> HeroDetailDialog::DeferredRefresh() {
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::Until([this] { return m_GuiModule->isDialogInIdleState(); });
    co_await Engine::Wait::NextFrame();
    // The dialog may have been hidden during the waits, and a hidden dialog must not be filled or
    // start a picture load.
    if (gameObject().activeInHierarchy()) Initialize();
}

void HeroDetailDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<HeroDetailDialog>(this)); }

// Emptying the optional makes a second call harmless, as when OnDisable follows an earlier cancel.
void HeroDetailDialog::CancelPicture() {
    if (m_HeroTextureCancellationToken) m_HeroTextureCancellationToken->Cancel();
    m_HeroTextureCancellationToken.reset();
}

void HeroDetailDialog::OnDisable() {
    GUIDialogWithTabs::OnDisable();
    // The load is cancelled before the unload, so that the request is already withdrawn when its
    // holder is released. The unload takes the same image and holder that Initialize passed in.
    CancelPicture();
    if (m_HeroBigTextureManager && m_HeroTexture)
        m_HeroBigTextureManager->UnloadTexture(m_HeroTexture, {}, m_LoadedTexture);
}

void HeroDetailDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialogWithTabs::OnDestroy();
}

}  // namespace Kelvo
