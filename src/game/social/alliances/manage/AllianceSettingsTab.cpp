/*
 * Shows an alliance's settings and passes changes on to the AllianceManager. Initialize fetches
 * the current alliance into m_Alliance, where the handlers read the present values, and Hide
 * clears it so that the next showing starts afresh. Text from the fields is cleaned before it is
 * used, and changes that would remove members, like dissolving, go through the confirm dialog
 * first. Only the message update is awaited, because its price depends on the result. Listeners
 * added in FirstInitialize stay until OnDestroy.
 */
#include "game/social/alliances/manage/AllianceSettingsTab.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/social/alliances/countries/AllianceSelectCountryDialog.h"
#include "game/social/alliances/dialogs/AllianceOKConfirmDialog.h"
#include "game/social/alliances/emblems/AllianceSelectEmblemDialog.h"
#include "game/social/alliances/gui/AllianceCreateScreen.h"
#include "game/social/alliances/gui/AllianceSearchScreen.h"
#include "game/social/alliances/gui/InputErrorLookGui.h"
#include "game/social/alliances/manage/AllianceSettingNameAndTagGui.h"
#include "game/social/alliances/manage/OnOffToggle.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceCountryGui.h"
#include "game/social/alliances/model/AllianceEmblemGui.h"
#include "game/social/alliances/model/IAlliancePlayer.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo {

using Alliances::Alliance;
using Alliances::AllianceManager;

KELVO_REGISTER(AllianceSettingsTab);

namespace {
// These limits count characters, not values: eight digits reach 99,999,999, which still fits an
// int32_t, and two digits reach 99 days.
constexpr int kJoinLimit = 8;
constexpr int kKickLimit = 2;
constexpr int32_t kDay = 86400;
constexpr const char* kDissolveTexture = "kelvo-menu-alliance-dissolve-big-icon";

// The whole text has to be a number. "12" gives 12 and "-5" gives -5, while "", "12a", " 12", "+5"
// and a number too large for int64_t give nothing.
std::optional<int64_t> WholeNumber(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    if (text.empty() || fault != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Clamping comes before the cast, so 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a
// negative number.
int32_t Narrow(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }
}  // namespace

// Only the widgets are described here, not the services from Construct or the state of a showing.
// Nothing else in this class gives the widget fields a value, so a new widget needs an entry too.
void AllianceSettingsTab::Describe(Engine::Type<AllianceSettingsTab>& type) {
    type.Name("Kelvo::AllianceSettingsTab")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_AllianceSettingNameAndTagGui", &AllianceSettingsTab::m_AllianceSettingNameAndTagGui)
        .Field("m_Emblem", &AllianceSettingsTab::m_Emblem)
        .Field("m_BrowseEmblem", &AllianceSettingsTab::m_BrowseEmblem)
        .Field("m_Country", &AllianceSettingsTab::m_Country)
        .Field("m_BrowseCountry", &AllianceSettingsTab::m_BrowseCountry)
        .Field("m_AutoJoinField", &AllianceSettingsTab::m_AutoJoinField)
        .Field("m_AutoJoinPlaceholderText", &AllianceSettingsTab::m_AutoJoinPlaceholderText)
        .Field("m_AutoJoinToggle", &AllianceSettingsTab::m_AutoJoinToggle)
        .Field("m_AutoKickField", &AllianceSettingsTab::m_AutoKickField)
        .Field("m_AutoKickPlaceholderText", &AllianceSettingsTab::m_AutoKickPlaceholderText)
        .Field("m_AutoKickToggle", &AllianceSettingsTab::m_AutoKickToggle)
        .Field("m_MessageField", &AllianceSettingsTab::m_MessageField)
        .Field("m_MessagePlaceholderText", &AllianceSettingsTab::m_MessagePlaceholderText)
        .Field("m_MessageError", &AllianceSettingsTab::m_MessageError)
        .Field("m_Loading", &AllianceSettingsTab::m_Loading)
        .Field("m_ChangeMessageButton", &AllianceSettingsTab::m_ChangeMessageButton)
        .Field("m_BucksFreePart", &AllianceSettingsTab::m_BucksFreePart)
        .Field("m_BucksPricePart", &AllianceSettingsTab::m_BucksPricePart)
        .Field("m_BucksPrice", &AllianceSettingsTab::m_BucksPrice)
        .Field("m_DissolveAllianceButton", &AllianceSettingsTab::m_DissolveAllianceButton);
}

void AllianceSettingsTab::Construct(Engine::Optional<Engine::Ref<AllianceManager>> alliances,
                                    Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                                    Engine::Optional<Engine::Ref<Wallet>> wallet,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                    Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> characters) {
    m_Alliances = std::move(alliances.value);
    m_Characters = std::move(characters.value);
    m_Members = std::move(members.value);
    m_Wallet = std::move(wallet.value);
    // Without a menu the dialog and screen references stay null. Their users therefore check the
    // reference first and then the Value it yields.
    if (!menu.value) return;
    m_SearchScreen = menu.value->Reference<AllianceSearchScreen>();
    m_GameModesScreen = menu.value->Reference<GameModesScreen>();
    m_ConfirmDialog = menu.value->Reference<AllianceOKConfirmDialog>();
    m_CountryDialog = menu.value->Reference<AllianceSelectCountryDialog>();
    m_EmblemDialog = menu.value->Reference<AllianceSelectEmblemDialog>();
    m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

int32_t AllianceSettingsTab::ClampJoinInput(const std::string& text, int32_t present) {
    // "-5" becomes 0 and "250" stays 250, while "abc" gives the present power.
    const auto value = WholeNumber(text);
    return value ? Narrow(std::max<int64_t>(*value, 0)) : present;
}

int32_t AllianceSettingsTab::ClampKickInput(const std::string& text, int32_t present, int32_t minDays) {
    // With at least 7 days required, "3" becomes 7 and "10" stays 10. The minimum is not applied
    // to the present days when the text is no number.
    const auto value = WholeNumber(text);
    return value ? Narrow(std::max<int64_t>(*value, minDays)) : present;
}

AllianceSettingsTab::FailState AllianceSettingsTab::GetMessageFailState(const std::string& message) {
    // Tabs and line breaks count as blanks too, so an empty line inside the message fails, as does
    // a mixed pair such as "_ ".
    const auto blank = [](char c) { return c == '_' || c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // Starting at 1 gives each character a neighbour on its left; an empty or one-character
    // message skips the loop and passes.
    for (size_t i = 1; i < message.size(); ++i)
        if (blank(message[i - 1]) && blank(message[i])) return FailState::ContainsTooMuchWhiteSpace;
    return FailState::IsOk;
}

int AllianceSettingsTab::CountInactive(const std::vector<int32_t>& secondsAway, int32_t days) {
    // The division drops a part day. For 7 days, 604,800 seconds away counts, but 604,799 gives 6
    // and does not.
    return static_cast<int>(
        std::count_if(secondsAway.begin(), secondsAway.end(), [days](int32_t away) { return away / kDay >= days; }));
}

// Null when there is no manager or the player is in no alliance. A non-null result therefore means
// that m_Alliances is set, which later code relies on after checking m_Alliance alone.
Engine::Ref<Alliance> AllianceSettingsTab::alliance() const {
    return m_Alliances && m_Alliances->isInAlliance() ? m_Alliances->data()->alliance() : nullptr;
}

void AllianceSettingsTab::FirstInitialize() {
    GUIScreenTab::FirstInitialize();
    // Tells OnDestroy that there are listeners to remove; every Add below has its RemoveAll there.
    m_Connected = true;
    m_BrowseEmblem->onClick.Add(this, &AllianceSettingsTab::OnBrowseEmblem);
    m_BrowseCountry->onClick.Add(this, &AllianceSettingsTab::OnBrowseCountry);
    m_ChangeMessageButton->onClick.Add(this, &AllianceSettingsTab::OnChangeMessage);
    m_DissolveAllianceButton->onClick.Add(this, &AllianceSettingsTab::OnDissolve);
    m_AutoJoinField->onSubmit.Add(this, &AllianceSettingsTab::OnJoinSubmit);
    m_AutoJoinField->onEndEdit.Add(this, &AllianceSettingsTab::OnJoinLeft);
    m_AutoKickField->onSubmit.Add(this, &AllianceSettingsTab::OnKickSubmit);
    m_AutoKickField->onEndEdit.Add(this, &AllianceSettingsTab::OnKickLeft);
    m_MessageField->onValueChanged.Add(this, &AllianceSettingsTab::OnMessageChanged);
    m_MessageField->onEndEdit.Add(this, &AllianceSettingsTab::OnMessageLeft);
    m_AllianceSettingNameAndTagGui->FirstInitialize();
}

void AllianceSettingsTab::Initialize() {
    GUIScreenTab::Initialize();
    m_AllianceSettingNameAndTagGui->Initialize();
    m_Emblems = AllianceEmblemGui::GetEmblems();
    m_Countries = AllianceCountryGui::GetCountries();
    // Emblem, country and message are loaded only once per showing, so a repeated call before Hide
    // keeps a message that is still being typed. The join and kick fields below are refilled each
    // time.
    if (!m_Alliance) {
        m_Alliance = alliance();
        // Without an alliance there is nothing to fill in, and the lines below would read through
        // a null m_Alliance.
        if (!m_Alliance) return;
        LoadCountry(m_Alliance->country());
        LoadEmblem(m_Alliance->icon());
        PreloadCharacters(m_Alliance->recruitMessage());
        m_MessageField->SetText(m_Alliance->recruitMessage(), false);
    }
    m_AutoJoinField->SetCharacterLimit(kJoinLimit);
    m_AutoJoinField->SetText(std::to_string(m_Alliance->requiredPower()), false);
    m_AutoKickField->SetCharacterLimit(kKickLimit);
    m_AutoKickField->SetText(std::to_string(m_Alliance->autoKickDays()), false);
    InitializeSwitches();
    m_MessageField->SetCharacterLimit(m_Alliances->Constant(AllianceManager::Ids::allianceMessageMaxChar));
    // Has to follow the filling of the message field, because the button compares that text with
    // the stored message.
    UpdateChangeMessageButtonLook(false);
    m_DissolveAllianceButton->gameObject().SetActive(m_Alliances->data()->rank() == Alliances::AllianceRank::Leader);
    ShowPlaceholders();
}

void AllianceSettingsTab::InitializeSwitches() {
    // The switch gets a function, not a value, so it reads the alliance's state at the time it
    // asks. The null check covers the time after Hide.
    m_AutoJoinToggle->Initialize(
        [this] { return m_Alliance && m_Alliance->joinType() == Alliance::JoinType::Now; },
        [this](bool on) {
            m_Alliances->SetJoinType(on ? Alliance::JoinType::Now : Alliance::JoinType::Apply).Forget();
        });
    // Unlike the join switch, this one doesn't send directly: turning it on may need a
    // confirmation first.
    m_AutoKickToggle->Initialize([this] { return m_Alliance && m_Alliance->autoKick(); },
                                 [this](bool on) { OnAutoKickToggleClick(on); });
}

// No listener here reports a field gaining focus, so the hints are checked again on each update.
void AllianceSettingsTab::Update() { ShowPlaceholders(); }

void AllianceSettingsTab::ShowPlaceholders() {
    // Runs before the localization check because the name part holds its own localization
    // reference.
    m_AllianceSettingNameAndTagGui->ShowPlaceholders();
    if (!localization) return;
    const auto show = [&](Engine::InputField& field, Engine::Text& placeholder, const char* id) {
        // The hint goes away as soon as the field has focus, even while it is still empty.
        placeholder.SetText(field.text().empty() && !field.isFocused() ? localization->Localize(id) : std::string());
    };
    show(*m_AutoJoinField, *m_AutoJoinPlaceholderText, "ID_InputAutoJoinHint");
    show(*m_AutoKickField, *m_AutoKickPlaceholderText, "ID_InputAutoKickHint");
    show(*m_MessageField, *m_MessagePlaceholderText, "ID_InputAllianceMessageHint");
}

// The chosen emblem is kept as the number its definition's name starts with, so "12" gives 12. It
// is -1 if there is no definition or no leading number, and without a definition the old picture
// stays.
void AllianceSettingsTab::LoadEmblem(int32_t emblem) {
    if (emblem == m_ChosenEmblem) return;
    const auto definition = AllianceEmblemGui::GetDefinition(emblem);
    int32_t number = -1;
    if (definition)
        std::from_chars(definition->name().data(), definition->name().data() + definition->name().size(), number);
    m_ChosenEmblem = number;
    if (definition) m_Emblem->SetSprite(definition->emblemTexture);
}

void AllianceSettingsTab::LoadCountry(const std::string& country) {
    // An unset choice equals no string, not even an empty one, so the first call after Hide gets
    // past this check.
    if (m_ChosenCountry == country) return;
    const auto definition = AllianceCountryGui::GetDefinition(country);
    m_ChosenCountry = definition ? definition->name() : std::string(AllianceCountryGui::noFlag);
    if (definition) m_Country->SetSprite(definition->countryTexture);
}

void AllianceSettingsTab::OnBrowseEmblem() {
    if (const auto dialog = m_EmblemDialog ? m_EmblemDialog->Value() : nullptr)
        dialog->ShowDialog(m_ChosenEmblem, [this](int32_t emblem) { ChooseEmblem(emblem); }, m_Emblems);
}

void AllianceSettingsTab::OnBrowseCountry() {
    const auto dialog = m_CountryDialog ? m_CountryDialog->Value() : nullptr;
    if (!dialog) return;
    // The dialog works with optional strings, so the list is converted first. An answer without a
    // country reaches ChooseCountry as an empty string.
    std::vector<std::optional<std::string>> countries(m_Countries.begin(), m_Countries.end());
    dialog->ShowDialog(
        m_ChosenCountry, [this](std::optional<std::string> country) { ChooseCountry(country.value_or("")); },
        std::move(countries));
}

void AllianceSettingsTab::ChooseEmblem(int32_t emblem) {
    // The result isn't awaited; the picture changes right after the request is started.
    if (m_Alliances) m_Alliances->SetNewEmblem(emblem).Forget();
    LoadEmblem(emblem);
}

void AllianceSettingsTab::ChooseCountry(const std::string& country) {
    if (m_Alliances) m_Alliances->SetNewCountry(country).Forget();
    LoadCountry(country);
}

// Leaving the field only tidies the text and sends nothing; sending is left to OnJoinSubmit. An
// emptied field shows the present power again.
void AllianceSettingsTab::OnJoinLeft(const std::string& text) {
    if (m_Alliance) m_AutoJoinField->SetText(std::to_string(ClampJoinInput(text, m_Alliance->requiredPower())), false);
}

void AllianceSettingsTab::OnJoinSubmit(const std::string& text) {
    // Checked separately because ClampJoinInput would turn bad text into the present power, and
    // that would then be sent as if it were new.
    if (!m_Alliance || !WholeNumber(text)) return;
    const int32_t power = ClampJoinInput(text, m_Alliance->requiredPower());
    m_AutoJoinField->SetText(std::to_string(power), false);
    m_Alliances->SetJoinThreshold(power).Forget();
}

void AllianceSettingsTab::OnKickLeft(const std::string& text) {
    if (!m_Alliance) return;
    const int32_t days =
        ClampKickInput(text, m_Alliance->autoKickDays(), m_Alliances->Constant(AllianceManager::Ids::minAutoKickDays));
    m_AutoKickField->SetText(std::to_string(days), false);
}

void AllianceSettingsTab::OnKickSubmit(const std::string& text) {
    if (!m_Alliance) return;
    const int32_t days =
        ClampKickInput(text, m_Alliance->autoKickDays(), m_Alliances->Constant(AllianceManager::Ids::minAutoKickDays));
    m_AutoKickField->SetText(std::to_string(days), false);
    // New days remove nobody while auto-kick is off, so only an alliance with it on needs the
    // count and perhaps a confirmation.
    const int inactive = m_Alliance->autoKick() ? InactiveMembers(days) : 0;
    if (inactive == 0) return void(m_Alliances->SetAutoKickDays(days).Forget());
    ConfirmRemovals(inactive, [this, days](bool confirmed) {
        if (confirmed) return void(m_Alliances->SetAutoKickDays(days).Forget());
        // On a refusal the field goes back to the alliance's present days. The tab may have been
        // hidden before the answer, hence the check.
        if (m_Alliance) m_AutoKickField->SetText(std::to_string(m_Alliance->autoKickDays()), false);
    });
}

void AllianceSettingsTab::OnAutoKickToggleClick(bool on) {
    if (!m_Alliance) return;
    // Turning auto-kick off removes nobody, so it needs no confirmation.
    if (!on) return void(m_Alliances->SetAutoKick(false).Forget());
    const int inactive = InactiveMembers(m_Alliance->autoKickDays());
    if (inactive == 0) return void(m_Alliances->SetAutoKick(true).Forget());
    ConfirmRemovals(inactive, [this](bool confirmed) {
        if (!confirmed) return;
        m_Alliances->SetAutoKick(true).Forget();
        // The answer comes through a callback after the dialog is shown, so the switch is set to
        // on here. A refusal sends nothing.
        m_AutoKickToggle->UpdateOnOffButton(true);
    });
}

// Works on the stored member list and doesn't fetch one. A result of 0 can mean that nobody is
// away that long or that no list is stored; callers then go on without asking. The current player
// is left out of the count.
int AllianceSettingsTab::InactiveMembers(int32_t days) const {
    const auto members = m_Members && m_Alliance ? m_Members->StoredMembers(m_Alliance->id()) : std::nullopt;
    if (!members) return 0;
    std::vector<int32_t> away;
    for (const auto& member : *members)
        if (member && !member->isCurrentPlayer()) away.push_back(member->lastOnlineSeconds());
    return CountInactive(away, days);
}

void AllianceSettingsTab::ConfirmRemovals(int count, std::function<void(bool)> answer) {
    const auto dialog = m_ConfirmDialog ? m_ConfirmDialog->Value() : nullptr;
    // Without the dialog or the texts the answer is never called, so the callers' change isn't
    // sent.
    if (!dialog || !localization) return;
    const std::string word = localization->Localize("ID_DissolveConfirmationWord");
    // The text for one member takes only the word, while the other takes the count first and then
    // the word; the argument order has to match the localized formats.
    const std::string description =
        count == 1 ? localization->LocalizeFormat("ID_AutoKickConfirmation1MemberDescription", {word})
                   : localization->LocalizeFormat("ID_AutoKickConfirmationXMemberDescription", {count, word});
    dialog->ShowDialog(kDissolveTexture, localization->Localize("ID_AutoKickConfirmation"), description,
                       std::move(answer));
}

void AllianceSettingsTab::PreloadCharacters(const std::string& text) const {
    if (m_Characters) m_Characters->Preload({text});
}

void AllianceSettingsTab::OnMessageChanged(const std::string& text) {
    PreloadCharacters(text);
    const std::string trimmed = AllianceCreateScreen::Trimmed(text, false);
    // When trimming changed the text, the trimmed version goes into the field and the method ends
    // here; only text that needs no trimming reaches the button update.
    if (trimmed != text) return m_MessageField->SetText(trimmed);
    UpdateChangeMessageButtonLook(false);
}

// Trims with the flag set to true, where typing uses false, so a text accepted while typing can
// still change on leaving the field.
void AllianceSettingsTab::OnMessageLeft(const std::string& text) {
    const std::string trimmed = AllianceCreateScreen::Trimmed(text, true);
    if (trimmed != text) m_MessageField->SetText(trimmed);
}

std::string AllianceSettingsTab::GetErrorText(FailState state) const {
    return state == FailState::ContainsTooMuchWhiteSpace && localization
               ? localization->Localize("ID_AllianceMessageWrongSpaces")
               : std::string();
}

void AllianceSettingsTab::UpdateChangeMessageButtonLook(bool forceLoading) {
    // The caller can force the loading look before the manager reports an update; otherwise the
    // manager's own flag decides, so an update still running shows as loading when the tab opens
    // again.
    const bool loading = forceLoading || (m_Alliances && m_Alliances->updatingAllianceMessage());
    m_Loading->SetActive(loading);
    m_ChangeMessageButton->gameObject().SetActive(!loading);
    // While loading, or without an alliance, the error is cleared and the price and button state
    // stay as they were.
    if (loading || !m_Alliance) return m_MessageError->Initialize({});
    const int32_t price = m_Alliances->changeMessageSoftCost();
    m_BucksFreePart->SetActive(price == 0);
    m_BucksPricePart->SetActive(price != 0);
    m_BucksPrice->SetText(Tarnwick::Core::NumberFormatting::Format(price));
    const FailState state = GetMessageFailState(m_MessageField->text());
    // A message equal to the stored one can't be sent, so no price is paid for an unchanged text.
    m_ChangeMessageButton->SetInteractable(m_MessageField->text() != m_Alliance->recruitMessage() &&
                                           state == FailState::IsOk);
    m_MessageError->Initialize(GetErrorText(state));
}

Engine::Task<> AllianceSettingsTab::ChangeMessage() {
    if (!m_Alliances || !m_Alliance) co_return;
    // Text and price are copied before the wait. Typing on, or a new price, then changes neither
    // what is sent nor what is spent.
    const std::string text = m_MessageField->text();
    const FailState state = GetMessageFailState(text);
    if (state != FailState::IsOk) {
        m_MessageError->Initialize(GetErrorText(state));
        co_return;
    }
    const int32_t price = m_Alliances->changeMessageSoftCost();
    const auto finder = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    // With too little soft currency the change stops here, before the loading look and before
    // anything is sent. Without a wallet both this check and the later spending are skipped.
    if (m_Wallet && !FindCurrencyDialog::HasEnoughOrShow(finder, m_Wallet->data(), CurrencyType::Soft, price))
        co_return;
    // Hides the button during the wait, so a second click can't start another paid change.
    UpdateChangeMessageButtonLook(true);
    const bool changed = co_await m_Alliances->UpdateAllianceMessage(text, price);
    // A failed update costs nothing, and the typed text stays in the field for another try.
    if (changed && m_Wallet) m_Wallet->data()->SpendCurrency(CurrencyType::Soft, price, TransactionTag::None);
    // The tab may have been hidden during the wait. m_Alliance is then null, and this call stops
    // after the loading look and the cleared error.
    UpdateChangeMessageButtonLook(false);
}

// Only asks; the alliance is dissolved in OnConfirmDissolve. The description names the same
// localized word as the auto-kick confirmation.
void AllianceSettingsTab::OnDissolve() {
    const auto dialog = m_ConfirmDialog ? m_ConfirmDialog->Value() : nullptr;
    if (!dialog || !localization) return;
    dialog->ShowDialog(kDissolveTexture, localization->Localize("ID_DissolveConfirmation"),
                       localization->LocalizeFormat("ID_DissolveConfirmationDescription",
                                                    {localization->Localize("ID_DissolveConfirmationWord")}),
                       [this](bool confirmed) { OnConfirmDissolve(confirmed); });
}

void AllianceSettingsTab::OnConfirmDissolve(bool confirmed) {
    if (!confirmed || !m_Alliances) return;
    m_Alliances->DestroyAlliance();
    // The alliance is given up first, then the player is led away from this tab. Either screen may
    // be null here.
    AllianceSearchScreen::ShowAfterLeaving(m_SearchScreen ? m_SearchScreen->Value() : nullptr,
                                           m_GameModesScreen ? m_GameModesScreen->Value() : nullptr, m_GuiModule)
        .Forget();
}

void AllianceSettingsTab::Hide() {
    // Back to the unset values, so that the next Initialize loads emblem and country again instead
    // of taking them for unchanged.
    m_ChosenEmblem = -1;
    m_ChosenCountry.reset();
    // Makes the next Initialize fetch the alliance anew. Callbacks that arrive after this find
    // null, which is why they check it.
    m_Alliance = nullptr;
    m_AutoJoinToggle->BeforeHide();
    m_AutoKickToggle->BeforeHide();
    GUIScreenTab::Hide();
}

void AllianceSettingsTab::OnDestroy() {
    // The flag is cleared as it is read, so the listeners are removed only once, and not at all if
    // FirstInitialize never ran and the widgets may be unset.
    if (std::exchange(m_Connected, false)) {
        m_BrowseEmblem->onClick.RemoveAll(this);
        m_BrowseCountry->onClick.RemoveAll(this);
        m_ChangeMessageButton->onClick.RemoveAll(this);
        m_DissolveAllianceButton->onClick.RemoveAll(this);
        m_AutoJoinField->onSubmit.RemoveAll(this);
        m_AutoJoinField->onEndEdit.RemoveAll(this);
        m_AutoKickField->onSubmit.RemoveAll(this);
        m_AutoKickField->onEndEdit.RemoveAll(this);
        m_MessageField->onValueChanged.RemoveAll(this);
        m_MessageField->onEndEdit.RemoveAll(this);
        m_AllianceSettingNameAndTagGui->Release();
    }
    GUIScreenTab::OnDestroy();
}

}  // namespace Kelvo
