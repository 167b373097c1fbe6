/*
 * Runs a dialog with two faces for one raid hero: away on a raid, with a button to that raid's own
 * dialog, or used, with two ways to pay for motivating it. The raid manager holds the shared
 * state: heroForDialog and dialogType have to be set before the dialog is initialized. The hero is
 * not stored here; Initialize and the press handlers ask the manager for it again. A successful
 * payment hides the dialog, and disabling it in the used state publishes the dismissal event.
 */
#include "game/menu/heroes/detail/HeroOnRaidDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/raids/gui/RaidInfoDialog.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

KELVO_REGISTER(HeroOnRaidDialog);

using Tarnwick::Core::NumberFormatting;

void HeroOnRaidDialog::Describe(Engine::Type<HeroOnRaidDialog>& type) {
    using D = HeroOnRaidDialog;
    type.Name("Kelvo::HeroOnRaidDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_HeroName", &D::m_HeroName)
        .Field("m_HeroImage", &D::m_HeroImage)
        .Field("m_StateText", &D::m_StateText)
        .Field("m_OnRaidPart", &D::m_OnRaidPart)
        .Field("m_RaidText", &D::m_RaidText)
        .Field("m_GoToRaidButton", &D::m_GoToRaidButton)
        .Field("m_DemotivatedPart", &D::m_DemotivatedPart)
        .Field("m_MotivationsText", &D::m_MotivationsText)
        .Field("m_MotivateHardButton", &D::m_MotivateHardButton)
        .Field("m_MotivateHardPrice", &D::m_MotivateHardPrice)
        .Field("m_MotivatePacksButton", &D::m_MotivatePacksButton)
        .Field("m_MotivatePacksPrice", &D::m_MotivatePacksPrice)
        .Field("m_CloseButton", &D::m_CloseButton);
}

// Each dependency may be absent and then leaves a null member, which the other methods test before
// use. Without a menu both dialog references stay null, so the raid button does nothing and the
// payment checks get a null dialog to show.
void HeroOnRaidDialog::Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                                 Engine::Optional<Engine::Ref<Wallet>> wallet,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_RaidManager = std::move(raidManager.value);
    m_Wallet = std::move(wallet.value);
    if (!menu.value) return;
    m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
    m_RaidInfoDialog = menu.value->Reference<RaidInfoDialog>();
}

void HeroOnRaidDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The exchange returns the old flag, so a second call leaves here before adding the handlers
    // again; otherwise one press could pay twice. OnDestroy resets the flag.
    if (std::exchange(m_Connected, true)) return;
    if (m_GoToRaidButton) m_GoToRaidButton->onClick.Add(this, &HeroOnRaidDialog::OnGoToRaidClicked);
    if (m_MotivateHardButton) m_MotivateHardButton->onClick.Add(this, &HeroOnRaidDialog::OnMotivateHardClicked);
    if (m_MotivatePacksButton) m_MotivatePacksButton->onClick.Add(this, &HeroOnRaidDialog::OnMotivatePacksClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &HeroOnRaidDialog::OnCloseClicked);
}

void HeroOnRaidDialog::Initialize() {
    GUIDialog::Initialize();
    const auto hero = m_RaidManager ? m_RaidManager->heroForDialog : nullptr;
    // With no hero or no localization the widgets keep what they already showed.
    if (!hero || !localization) return;
    const auto& data = *m_RaidManager->data();
    // Everything other than OnRaid takes the demotivated branch. The two parts are switched as
    // opposites, so exactly one of them is active.
    const bool away = m_RaidManager->dialogType == Type::OnRaid;
    if (m_HeroName) m_HeroName->SetText(hero->name());
    if (m_HeroImage) m_HeroImage->SetSprite(hero->cardSpriteName());
    if (m_StateText) m_StateText->SetText(localization->Localize(away ? "ID_StateOnRaid" : "ID_StateUsedToday"));
    if (m_OnRaidPart) m_OnRaidPart->SetActive(away);
    if (m_DemotivatedPart) m_DemotivatedPart->SetActive(!away);
    if (away) {
        // The raid can be null although the type says the hero is away. The text is then emptied
        // and the button disabled, rather than showing the previous hero's raid.
        const auto raid = data.GetRaidHeroIsOn(hero);
        // The remaining time is raised to zero before it is narrowed to int: a raid 5 past its end
        // gives max(0, -5) = 0, so no negative time reaches the formatter.
        if (m_RaidText)
            m_RaidText->SetText(
                raid ? localization->Localize(raid->raidNameId()) + "\n" +
                           NumberFormatting::FormatTime(static_cast<int>(std::max<int64_t>(0, raid->remainingTime())),
                                                        *localization)
                     : std::string());
        if (m_GoToRaidButton) m_GoToRaidButton->SetInteractable(static_cast<bool>(raid));
        return;
    }
    // Reached only for a used hero, because the away branch has returned.
    if (m_MotivationsText)
        m_MotivationsText->SetText(
            localization->LocalizeFormat("ID_MotivationsLeftX", {data.remainingMotivationResetsString()}));
    if (m_MotivateHardPrice) m_MotivateHardPrice->SetText(NumberFormatting::Format(data.motivatePrice()));
    if (m_MotivatePacksPrice) m_MotivatePacksPrice->SetText(NumberFormatting::Format(data.motivateStimpackPrice()));
    // The press handler asks CanMotivateHero again, since the answer may have changed after the
    // button was set.
    if (m_MotivateHardButton) m_MotivateHardButton->SetInteractable(data.CanMotivateHero());
}

// Looks the raid up again instead of relying on what Initialize found, so a raid that has gone
// since then makes the press do nothing.
void HeroOnRaidDialog::OnGoToRaidClicked() {
    const auto hero = m_RaidManager ? m_RaidManager->heroForDialog : nullptr;
    const auto raid = hero ? m_RaidManager->data()->GetRaidHeroIsOn(hero) : nullptr;
    const auto dialog = m_RaidInfoDialog ? m_RaidInfoDialog->Value() : nullptr;
    if (!raid || !dialog) return;
    // Set before the switch, so that the manager already names the raid when the raid dialog comes
    // up.
    m_RaidManager->raidToShow = raid->raidId();
    m_GuiModule->HideAndShowDialogs({Engine::Ref<Tarnwick::Core::GUIDialog>(this)},
                                    {dialog.As<Tarnwick::Core::GUIDialog>()});
}

// Pays in hard currency. The wallet is only checked here; the price is handed to MotivateHero
// along with the hero.
void HeroOnRaidDialog::OnMotivateHardClicked() {
    const auto hero = m_RaidManager ? m_RaidManager->heroForDialog : nullptr;
    if (!hero || !m_Wallet || !m_RaidManager->data()->CanMotivateHero()) return;
    // Read once, so the amount checked against the wallet is the same amount passed to
    // MotivateHero.
    const int32_t price = m_RaidManager->data()->motivatePrice();
    const auto find = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    // On a shortfall this dialog stays open and the hero is not motivated.
    if (!FindCurrencyDialog::HasEnoughOrShow(find, m_Wallet->data(), CurrencyType::Hard, price)) return;
    // The second argument is the hard price and the third the pack price, with the unused one
    // zero: a price of 50 is passed as (hero, 50, 0) here and as (hero, 0, 50) by the packs
    // handler.
    m_RaidManager->data()->MotivateHero(hero, price, 0);
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// The counterpart of OnMotivateHardClicked with its own price and currency; swapping the last two
// arguments of MotivateHero would charge the wrong one.
void HeroOnRaidDialog::OnMotivatePacksClicked() {
    const auto hero = m_RaidManager ? m_RaidManager->heroForDialog : nullptr;
    if (!hero || !m_Wallet) return;
    const int32_t price = m_RaidManager->data()->motivateStimpackPrice();
    const auto find = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    if (!FindCurrencyDialog::HasEnoughOrShow(find, m_Wallet->data(), CurrencyType::RaidStimulationPack, price)) return;
    m_RaidManager->data()->MotivateHero(hero, 0, price);
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Publishing from here rather than from the close handler covers closing after a payment too. The
// type is read at this moment, so it must still be the one the dialog was shown with.
void HeroOnRaidDialog::OnDisable() {
    // The raid packs' offer waits for the dialog of a used hero to close.
    if (m_EventAggregator && m_RaidManager && m_RaidManager->dialogType == Type::Demotivated)
        m_EventAggregator->Publish(Engine::New<DemotivatedRaidHeroDismissedEvent>());
    GUIDialog::OnDisable();
}

void HeroOnRaidDialog::OnDestroy() {
    // Handlers are removed only if FirstInitialize connected them, and the cleared flag makes a
    // repeated call skip this block.
    if (std::exchange(m_Connected, false)) {
        if (m_GoToRaidButton) m_GoToRaidButton->onClick.RemoveAll(this);
        if (m_MotivateHardButton) m_MotivateHardButton->onClick.RemoveAll(this);
        if (m_MotivatePacksButton) m_MotivatePacksButton->onClick.RemoveAll(this);
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    }
    GUIDialog::OnDestroy();
}

void HeroOnRaidDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

}  // namespace Kelvo
