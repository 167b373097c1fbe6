/*
 * Runs the form that founds an alliance: name, tag, emblem, country and a choice of two
 * currencies. Typing passes through the trimming handlers to the name manager, whose verdicts come
 * back through CheckName and CheckTag and decide whether the create buttons can be pressed. Create
 * checks funds and names, sends the request, and charges the wallet and changes the screen only
 * after a success. While the request runs, m_Creating holds off a second founding and the two
 * pickers.
 */
#include "game/social/alliances/gui/AllianceCreateScreen.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/shell/WaitingOverlay.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/social/alliances/countries/AllianceSelectCountryDialog.h"
#include "game/social/alliances/emblems/AllianceSelectEmblemDialog.h"
#include "game/social/alliances/gui/AllianceHeroPictures.h"
#include "game/social/alliances/gui/AllianceScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceCountryGui.h"
#include "game/social/alliances/model/AllianceEmblemGui.h"
#include "game/social/alliances/names/AllianceNameGuiManager.h"

namespace Kelvo {

using Alliances::Alliance;
using Alliances::AllianceManager;
using State = AllianceNameGuiManager::State;

KELVO_REGISTER(AllianceCreateScreen);

void AllianceCreateScreen::Describe(Engine::Type<AllianceCreateScreen>& type) {
    type.Name("Kelvo::AllianceCreateScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_HeroPictures", &AllianceCreateScreen::m_HeroPictures)
        .Field("m_NameField", &AllianceCreateScreen::m_NameField)
        .Field("m_NamePlaceholderText", &AllianceCreateScreen::m_NamePlaceholderText)
        .Field("m_NameError", &AllianceCreateScreen::m_NameError)
        .Field("m_TagField", &AllianceCreateScreen::m_TagField)
        .Field("m_TagPlaceholderText", &AllianceCreateScreen::m_TagPlaceholderText)
        .Field("m_TagError", &AllianceCreateScreen::m_TagError)
        .Field("m_CreateWithGoldButton", &AllianceCreateScreen::m_CreateWithGoldButton)
        .Field("m_GoldPrice", &AllianceCreateScreen::m_GoldPrice)
        .Field("m_CreateWithBucksButton", &AllianceCreateScreen::m_CreateWithBucksButton)
        .Field("m_BucksPrice", &AllianceCreateScreen::m_BucksPrice)
        .Field("m_CloseButton", &AllianceCreateScreen::m_CloseButton)
        .Field("m_EmblemButton", &AllianceCreateScreen::m_EmblemButton)
        .Field("m_Emblem", &AllianceCreateScreen::m_Emblem)
        .Field("m_BrowseCountry", &AllianceCreateScreen::m_BrowseCountry)
        .Field("m_Country", &AllianceCreateScreen::m_Country);
}

void AllianceCreateScreen::Construct(Engine::Optional<Engine::Ref<AllianceManager>> alliances,
                                     Engine::Optional<Engine::Ref<AllianceNameGuiManager>> names,
                                     Engine::Optional<Engine::Ref<Wallet>> wallet,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // Copied before the parameter is moved into the base class, since the references below are
    // still taken from it.
    const auto guiMenu = menu.value;
    GUIScreen::Construct(std::move(menu));
    m_Alliances = std::move(alliances.value);
    m_Names = std::move(names.value);
    m_Wallet = std::move(wallet.value);
    if (guiMenu) {
        m_AllianceScreen = guiMenu->Reference<AllianceScreen>();
        m_FindCurrencyDialog = guiMenu->Reference<FindCurrencyDialog>();
        m_WaitingOverlay = guiMenu->Reference<WaitingOverlay>();
        m_SelectEmblemDialog = guiMenu->Reference<AllianceSelectEmblemDialog>();
        m_SelectCountryDialog = guiMenu->Reference<AllianceSelectCountryDialog>();
    }
}

// Blanks in front always go, those at the end only with bothEnds, and those between words stay.
// For "  Night Shift " first is 2; without bothEnds last is 13 and 12 characters remain, the final
// blank included, and with it last is 12 and 11 remain. A text of nothing but blanks, or none at
// all, gives an empty one.
std::string AllianceCreateScreen::Trimmed(const std::string& text, bool bothEnds) {
    constexpr const char* kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    const size_t last = bothEnds ? text.find_last_not_of(kBlanks) : text.size() - 1;
    return text.substr(first, last - first + 1);
}

// The screen being left is noted before the base class shows this one, as OnCloseClicked returns
// to it.
void AllianceCreateScreen::Show() {
    m_PreviousScreen = m_GuiModule ? m_GuiModule->currentScreen() : nullptr;
    GUIScreen::Show();
}

// Subscriptions are made here and not in Initialize, which resets the form. OnDestroy takes off
// every one of them, so a handler added here needs its removal there.
void AllianceCreateScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    m_CreateWithGoldButton->onClick.Add(this, &AllianceCreateScreen::OnCreateWithGold);
    m_CreateWithBucksButton->onClick.Add(this, &AllianceCreateScreen::OnCreateWithBucks);
    m_CloseButton->onClick.Add(this, &AllianceCreateScreen::OnCloseClicked);
    m_EmblemButton->onClick.Add(this, &AllianceCreateScreen::OnEmblemClicked);
    m_BrowseCountry->onClick.Add(this, &AllianceCreateScreen::OnCountryClicked);
    m_NameField->onValueChanged.Add(this, &AllianceCreateScreen::OnNameChanged);
    m_NameField->onEndEdit.Add(this, &AllianceCreateScreen::OnNameLeft);
    m_TagField->onValueChanged.Add(this, &AllianceCreateScreen::OnTagChanged);
    m_TagField->onEndEdit.Add(this, &AllianceCreateScreen::OnTagLeft);
}

// Puts the form back to its empty state: no text, no errors, default emblem and country, and
// current prices.
void AllianceCreateScreen::Initialize() {
    GUIScreen::Initialize();
    m_HeroPictures->Show();
    if (m_Alliances) {
        m_NameField->SetCharacterLimit(m_Alliances->allianceNameMaxChar());
        m_TagField->SetCharacterLimit(m_Alliances->allianceTagLength());
    }
    // Emptied with false as the second argument, and the name manager is then told of the empty
    // texts directly.
    m_NameField->SetText("", false);
    m_TagField->SetText("", false);
    if (m_Names) m_Names->SetNameAndTag("", "");
    ShowPrices();
    // An empty form counts as correct, so that it opens with live buttons and no error; the real
    // check comes when the player presses create.
    m_CorrectName = true;
    m_CorrectTag = true;
    m_NameError->SetText({});
    m_TagError->SetText({});
    EnableCreate();
    ShowPlaceholders();
    ShowEmblem(Alliance::defaultEmblem);
    ShowCountry(Alliance::defaultCountry);
}

void AllianceCreateScreen::ShowEmblem(int32_t emblem) {
    m_EmblemNumber = emblem;
    m_Emblem->SetSprite(AllianceEmblemGui::GetTexture(emblem));
}

// Keeps the name from the definition rather than the one passed in, and falls back to noFlag with
// an empty sprite name when there is no definition. m_ChosenCountry is what the founding request
// sends.
void AllianceCreateScreen::ShowCountry(const std::string& country) {
    const auto definition = AllianceCountryGui::GetDefinition(country);
    m_ChosenCountry = definition ? definition->name() : std::string(AllianceCountryGui::noFlag);
    m_Country->SetSprite(definition ? definition->countryTexture : std::string());
}

void AllianceCreateScreen::OnCountryClicked() {
    const auto dialog = m_SelectCountryDialog ? m_SelectCountryDialog->Value() : nullptr;
    // The choice is locked while a request is under way, as it was sent with the old one.
    if (m_Creating || !dialog) return;
    // This picker works on optional names, so the plain ones are wrapped before they are handed
    // over.
    std::vector<std::optional<std::string>> countries;
    for (auto& country : AllianceCountryGui::GetCountries()) countries.emplace_back(std::move(country));
    dialog->ShowDialog(
        m_ChosenCountry, [this](std::optional<std::string> chosen) { ShowCountry(chosen.value_or("")); }, countries);
}

void AllianceCreateScreen::OnEmblemClicked() {
    const auto dialog = m_SelectEmblemDialog ? m_SelectEmblemDialog->Value() : nullptr;
    if (m_Creating || !dialog) return;
    dialog->ShowDialog(m_EmblemNumber, [this](int32_t chosen) { ShowEmblem(chosen); }, AllianceEmblemGui::GetEmblems());
}

Engine::Task<bool> AllianceCreateScreen::PreDownloadGuiAssets() {
    co_return co_await m_HeroPictures->PreDownload("alliance create screen");
}

// Shows the prices and keeps them, since Create tests, sends and charges these same numbers.
// Without an alliance manager both are 0.
void AllianceCreateScreen::ShowPrices() {
    m_HardCost = m_Alliances ? m_Alliances->createHardCost() : 0;
    m_SoftCost = m_Alliances ? m_Alliances->createSoftCost() : 0;
    m_GoldPrice->SetText(Tarnwick::Core::NumberFormatting::Format(m_HardCost));
    m_BucksPrice->SetText(Tarnwick::Core::NumberFormatting::Format(m_SoftCost));
    // The server sells a founding for bucks only at a price: without one there is no such way.
    m_CreateWithBucksButton->gameObject().SetActive(m_SoftCost > 0);
}

// No handler tells the form when a field gains focus, so the hints are worked out anew on each
// update.
void AllianceCreateScreen::Update() { ShowPlaceholders(); }

void AllianceCreateScreen::ShowPlaceholders() {
    if (!localization) return;
    const auto show = [&](Engine::InputField& field, Engine::Text& placeholder, const char* id) {
        // The hint gives way as soon as the field is focused, even while it is still empty, and
        // returns when the field is left without text.
        placeholder.SetText(field.text().empty() && !field.isFocused() ? localization->Localize(id) : std::string());
    };
    show(*m_NameField, *m_NamePlaceholderText, "ID_InputAllianceNameHint");
    show(*m_TagField, *m_TagPlaceholderText, "ID_InputTagNameHint");
}

void AllianceCreateScreen::TellNames() {
    if (m_Names) m_Names->SetNameAndTag(m_NameField->text(), m_TagField->text());
}

// Blanks at the end are left alone while the player types, or the blank in "Night Shift" would
// vanish before the second word could begin. OnNameLeft removes them once the field is left.
void AllianceCreateScreen::OnNameChanged(const std::string& text) {
    const std::string trimmed = Trimmed(text, false);
    // A text that needed trimming is written back and goes no further in this call, so the
    // untrimmed form is never passed on from here.
    if (trimmed != text) return m_NameField->SetText(trimmed);
    TellNames();
    // Checked while typing only after a bad verdict: an error clears as soon as the name is put
    // right, but a player still writing a first name isn't bothered with one.
    if (!m_CorrectName) CheckName();
}

void AllianceCreateScreen::OnNameLeft(const std::string& text) {
    const std::string trimmed = Trimmed(text, true);
    if (trimmed != text) m_NameField->SetText(trimmed);
}

// Unlike the name, a tag loses blanks at both ends at once, as no second word is expected to
// follow.
void AllianceCreateScreen::OnTagChanged(const std::string& text) {
    const std::string trimmed = Trimmed(text, true);
    if (trimmed != text) return m_TagField->SetText(trimmed);
    TellNames();
    if (!m_CorrectTag) CheckTag();
}

void AllianceCreateScreen::OnTagLeft(const std::string& text) { OnTagChanged(text); }

// Takes over the name manager's verdict. The error text is refreshed in any state, but while a
// check is still running the last verdict and the buttons stay as they are.
void AllianceCreateScreen::CheckName() {
    if (!m_Names) return;
    m_NameError->SetText(m_Names->nameErrorText());
    const State state = m_Names->currentNameState();
    if (state == State::Checking) return;
    m_CorrectName = state == State::Ok;
    EnableCreate();
}

void AllianceCreateScreen::CheckTag() {
    if (!m_Names) return;
    m_TagError->SetText(m_Names->tagErrorText());
    const State state = m_Names->currentTagState();
    if (state == State::Checking) return;
    m_CorrectTag = state == State::Ok;
    EnableCreate();
}

// The tag is looked at only once the name is right, so with both wrong the player is told about
// the name first.
void AllianceCreateScreen::CheckNameAndTag() {
    CheckName();
    if (m_CorrectName) CheckTag();
}

// The one place that sets both buttons, from the two verdicts and the running request; it has to
// be called after any of the three changes.
void AllianceCreateScreen::EnableCreate() {
    const bool correct = m_CorrectName && m_CorrectTag && !m_Creating;
    m_CreateWithGoldButton->SetInteractable(correct);
    m_CreateWithBucksButton->SetInteractable(correct);
}

// Founds the alliance for gold or bucks. The tests run from cheap to costly, and each one that
// fails ends the call before anything is sent or spent.
Engine::Task<> AllianceCreateScreen::Create(bool withGold) {
    if (m_Creating || !m_Alliances || !m_Names) co_return;
    const CurrencyType currency = withGold ? CurrencyType::Hard : CurrencyType::Soft;
    // Held in a local, so the amount charged after the wait is the one that was sent, even if the
    // prices are read again meanwhile.
    const int32_t price = withGold ? m_HardCost : m_SoftCost;
    const auto finder = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    // Without a wallet this test is skipped, and so is the charge further down.
    if (m_Wallet && !FindCurrencyDialog::HasEnoughOrShow(finder, m_Wallet->data(), currency, price)) co_return;
    TellNames();
    CheckNameAndTag();
    if (!m_CorrectName || !m_CorrectTag) co_return;
    // Name and tag are copied out of the fields, so the request keeps its own texts whatever
    // happens to the form during the wait.
    const std::string name = m_NameField->text();
    const std::string tag = m_TagField->text();
    m_Names->StartUpdateNameAndTag(name, tag);
    m_Creating = true;
    EnableCreate();
    ShowWaiting(true);
    // The first two arguments are the bucks and the gold, one of them always 0: a gold price of
    // 200 is sent as 0 and 200, a bucks price of 5000 as 5000 and 0.
    const bool created = co_await m_Alliances->CreateAllianceAsync(
        withGold ? 0 : price, withGold ? price : 0, std::to_string(m_EmblemNumber), Alliance::JoinType::Now, 0,
        m_ChosenCountry, name, tag, std::string());
    // The check ends with the request, whatever its outcome, so that the form never waits for it again.
    m_Names->FinishUpdateNameAndTag();
    // Cleared before the check below, which reaches EnableCreate; with the flag still set the
    // buttons would stay dead after a refusal.
    m_Creating = false;
    ShowWaiting(false);
    CheckNameAndTag();
    // After a refusal the form stays open with its texts and any errors from the check, and
    // nothing is charged.
    if (!created) co_return;
    if (m_Wallet) m_Wallet->data()->SpendCurrency(currency, price, TransactionTag::None);
    if (const auto screen = m_AllianceScreen ? m_AllianceScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

// Called in pairs around the request. A missing overlay is simply left out and doesn't stop the
// founding.
void AllianceCreateScreen::ShowWaiting(bool shown) {
    const auto overlay = m_WaitingOverlay ? m_WaitingOverlay->Value() : nullptr;
    if (!overlay) return;
    if (shown)
        m_GuiModule->ShowOverlay(overlay.As<Tarnwick::Core::GUIOverlay>());
    else
        m_GuiModule->HideOverlay(overlay.As<Tarnwick::Core::GUIOverlay>());
}

void AllianceCreateScreen::OnCloseClicked() {
    if (m_PreviousScreen) m_GuiModule->ShowScreen(m_PreviousScreen);
}

// The counterpart of the Show in Initialize, done before the base class handles the disabling.
void AllianceCreateScreen::OnDisable() {
    m_HeroPictures->Hide();
    GUIScreen::OnDisable();
}

// Each part is tested before use, so a screen with some of them unset can be destroyed too.
void AllianceCreateScreen::OnDestroy() {
    if (m_CreateWithGoldButton) m_CreateWithGoldButton->onClick.RemoveAll(this);
    if (m_CreateWithBucksButton) m_CreateWithBucksButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    if (m_EmblemButton) m_EmblemButton->onClick.RemoveAll(this);
    if (m_BrowseCountry) m_BrowseCountry->onClick.RemoveAll(this);
    for (const auto& field : {m_NameField, m_TagField}) {
        if (!field) continue;
        field->onValueChanged.RemoveAll(this);
        field->onEndEdit.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
