/*
 * Turns the player's filters into a query to the alliance manager, the answer into rows, and a tap
 * on a row into a join or an application. Changing a filter sends nothing: it ends in CheckName,
 * which decides whether the search button can be pressed. Searches and joins are coroutines that
 * note m_Generation as they start; a new search or a hide raises it, and one that resumes to a
 * different number drops its follow-up. m_Busy keeps a second join from starting while one waits.
 * Handlers are connected once in FirstInitialize, while Initialize resets the filters and starts
 * the first search.
 */
#include "game/social/alliances/gui/AllianceSearchScreen.h"

#include <regex>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/profile/name/ChangeNameDialog.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/social/alliances/countries/AllianceSelectCountryDialog.h"
#include "game/social/alliances/dialogs/AllianceDialog.h"
#include "game/social/alliances/dialogs/AllianceNoticeDialogs.h"
#include "game/social/alliances/gui/AllianceCreateScreen.h"
#include "game/social/alliances/gui/AllianceHeroPictures.h"
#include "game/social/alliances/gui/AllianceRecordGui.h"
#include "game/social/alliances/gui/AllianceScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceCountryGui.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"
#include "game/start/server/errors/InfoServerError.h"

namespace Kelvo {

using Alliances::Alliance;
using Alliances::AllianceManager;

KELVO_REGISTER(AllianceSearchScreen);

// The fields described here are used below without a null test, so each has to be filled before
// FirstInitialize runs. The managers come through Construct instead and may be absent, which is
// why their uses are guarded.
void AllianceSearchScreen::Describe(Engine::Type<AllianceSearchScreen>& type) {
    type.Name("Kelvo::AllianceSearchScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &AllianceSearchScreen::m_CloseButton)
        .Field("m_FoundButton", &AllianceSearchScreen::m_FoundButton)
        .Field("m_FoundPrice", &AllianceSearchScreen::m_FoundPrice)
        .Field("m_Status", &AllianceSearchScreen::m_Status)
        .Field("m_List", &AllianceSearchScreen::m_List)
        .Field("m_RecordTemplate", &AllianceSearchScreen::m_RecordTemplate)
        .Field("m_NameField", &AllianceSearchScreen::m_NameField)
        .Field("m_NamePlaceholderText", &AllianceSearchScreen::m_NamePlaceholderText)
        .Field("m_NameError", &AllianceSearchScreen::m_NameError)
        .Field("m_Country", &AllianceSearchScreen::m_Country)
        .Field("m_AnyText", &AllianceSearchScreen::m_AnyText)
        .Field("m_BrowseCountry", &AllianceSearchScreen::m_BrowseCountry)
        .Field("m_JoinTypeText", &AllianceSearchScreen::m_JoinTypeText)
        .Field("m_JoinTypeLeftButton", &AllianceSearchScreen::m_JoinTypeLeftButton)
        .Field("m_JoinTypeRightButton", &AllianceSearchScreen::m_JoinTypeRightButton)
        .Field("m_Search", &AllianceSearchScreen::m_Search)
        .Field("m_HeroPictures", &AllianceSearchScreen::m_HeroPictures);
}

void AllianceSearchScreen::Construct(Engine::Optional<Engine::Ref<AllianceManager>> alliances,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                     Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                     Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetails,
                                     Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                                     Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> names) {
    // Copied first, because the next line moves menu on to the base class.
    const auto guiMenu = menu.value;
    GUIScreen::Construct(std::move(menu));
    m_Alliances = std::move(alliances.value);
    m_DialogCache = std::move(dialogCache.value);
    m_PlayerDetails = std::move(playerDetails.value);
    m_Unlocks = std::move(unlocks.value);
    m_Names = std::move(names.value);
    // Without a menu the references stay unset, so the methods that open a screen or dialog test
    // the reference before they ask for its Value.
    if (guiMenu) {
        m_ChangeNameDialog = guiMenu->Reference<ChangeNameDialog>();
        m_AllianceScreen = guiMenu->Reference<AllianceScreen>();
        m_CreateScreen = guiMenu->Reference<AllianceCreateScreen>();
        m_JoinedDialog = guiMenu->Reference<AllianceJoinedDialog>();
        m_AllianceDialog = guiMenu->Reference<AllianceDialog>();
        m_RequestSendDialog = guiMenu->Reference<AllianceRequestSendDialog>();
        m_GameModesScreen = guiMenu->Reference<GameModesScreen>();
        m_CountryDialog = guiMenu->Reference<AllianceSelectCountryDialog>();
    }
}

// Join types count from 1 to 3, so the sum works on 0 to 2 and adds 1 back. The extra kTypes keeps
// it from going negative, as % keeps the sign in C++: type 1 with step -1 gives (0 - 1 + 3) % 3 =
// 2, so type 3; type 3 with step 1 gives (2 + 1 + 3) % 3 = 0, so type 1.
AllianceSearchScreen::JoinType AllianceSearchScreen::Stepped(JoinType type, int step) {
    constexpr int kTypes = 3;
    const int index = (static_cast<int>(type) - 1 + step % kTypes + kTypes) % kTypes;
    return static_cast<JoinType>(index + 1);
}

// The character test wins when a name breaks both rules. The spaces pattern describes what is
// forbidden, so a match anywhere in the name is the error.
const char* AllianceSearchScreen::NameErrorId(const std::string& name, bool notAllowedCharacters) {
    if (notAllowedCharacters) return "ID_AllianceNameInvalidCharacters";
    if (std::regex_search(name, PlayerDetailData::SPACES_RESTRICTION())) return "ID_AllianceNameWrongSpaces";
    return nullptr;
}

Engine::Task<bool> AllianceSearchScreen::PreDownloadGuiAssets() {
    co_return co_await m_HeroPictures->PreDownload("alliance search screen");
}

// The refs are taken by value so that they stay in the coroutine's frame during the download. A
// true ready only tells that search was there before the wait, hence the second test of it
// afterwards.
Engine::Task<> AllianceSearchScreen::ShowAfterLeaving(Engine::Ref<AllianceSearchScreen> search,
                                                      Engine::Ref<GameModesScreen> gameModes,
                                                      Engine::Ref<Tarnwick::Core::GUIModule> guiModule) {
    const bool ready = search && co_await search->PreDownloadGuiAssets();
    // The menus may have gone while the pictures came.
    if (!guiModule) co_return;
    if (ready && search)
        guiModule->ShowScreen(search);
    else if (gameModes)
        guiModule->ShowScreen(gameModes);
}

void AllianceSearchScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    // A second pass would add each handler again, and one tap would then act twice. OnDestroy
    // reads the same flag to know whether there is anything to remove.
    if (m_Connected) return;
    m_CloseButton->onClick.Add(this, &AllianceSearchScreen::OnClose);
    // OnFound returns a task, which Forget lets run unattended. The lambda is added under this as
    // its owner, so RemoveAll(this) takes it off like the plain methods.
    m_FoundButton->onClick.Add(this, [this] { OnFound().Forget(); });
    m_Search->onClick.Add(this, &AllianceSearchScreen::OnSearch);
    m_BrowseCountry->onClick.Add(this, &AllianceSearchScreen::OnCountryClicked);
    m_JoinTypeLeftButton->onClick.Add(this, [this] { StepJoinType(-1); });
    m_JoinTypeRightButton->onClick.Add(this, [this] { StepJoinType(1); });
    m_NameField->onValueChanged.Add(this, &AllianceSearchScreen::OnNameChanged);
    m_NameField->onEndEdit.Add(this, &AllianceSearchScreen::OnNameLeft);
    m_Connected = true;
}

void AllianceSearchScreen::Initialize() {
    GUIScreen::Initialize();
    m_HeroPictures->Show();
    ClearRows();
    m_Busy = false;
    // A search cut off by Hide returns without clearing this flag, so it is cleared here, or the
    // search button would start the visit blocked.
    m_Searching = false;
    const int hard = m_Alliances ? m_Alliances->createHardCost() : 0;
    m_FoundPrice->SetText(std::to_string(hard));
    if (m_Alliances) m_NameField->SetCharacterLimit(m_Alliances->allianceNameMaxChar());
    m_NameField->SetText("", false);
    m_JoinType = JoinType::Now;
    // A step of 0 keeps the type and only writes its label and runs CheckName, which by now sees
    // the emptied name field.
    StepJoinType(0);
    // The first list is every alliance one joins at once, whatever the filters show.
    Search(++m_Generation, "", "", JoinType::Now).Forget();
    MarkUnlockSeen();
}

void AllianceSearchScreen::MarkUnlockSeen() {
    // The nullptr branch makes the conditional yield a temporary, and binding it to a const
    // reference keeps it alive to the end of the method.
    const auto& data = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (!data || !data->IsScreenUnlockNotification(GameModesGui::GameMode::Alliance)) return;
    data->SetUnlockAsSeen(GameModesGui::GameMode::Alliance, true);
    // Alliances know their members by name.
    ChangeNameDialog::AskForFirstName(m_ChangeNameDialog);
}

// Two texts for each alliance go out in a single call: 20 alliances make 40 texts. Search calls
// this before it builds the rows.
void AllianceSearchScreen::PreloadNames(const std::vector<Engine::Ref<Alliance>>& alliances) {
    if (!m_Names) return;
    std::vector<std::string> texts;
    for (const auto& alliance : alliances) {
        texts.push_back(alliance->nameWithTag());
        texts.push_back(alliance->recruitMessage());
    }
    m_Names->Preload(texts);
}

// The subscription is handed to disposables(), so OnDestroy has only the widget handlers to take
// off.
void AllianceSearchScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    if (m_EventAggregator)
        disposables().Add(
            m_EventAggregator->Subscribe<Tarnwick::Core::ServerError>(this, &AllianceSearchScreen::OnServerError));
}

void AllianceSearchScreen::Hide() {
    // Results that come while hidden belong to no one, and the next visit starts from any country.
    ++m_Generation;
    // Initialize resets the name and the join type but not the country, so the reset has to happen
    // here.
    LoadCountry(std::nullopt);
    ClearRows();
    m_HeroPictures->Hide();
    GUIScreen::Hide();
}

// Checked every frame, since no handler is connected for the field gaining focus. The hint shows
// only while the field is both empty and unfocused.
void AllianceSearchScreen::Update() {
    if (!localization) return;
    const bool empty = m_NameField->text().empty() && !m_NameField->isFocused();
    m_NamePlaceholderText->SetText(empty ? localization->Localize("ID_InputFindAlliance") : std::string());
}

void AllianceSearchScreen::OnSearch() {
    // The button is already disabled during a search, but OnServerError comes through here as
    // well.
    if (m_Searching) return;
    // An empty string stands for any country, as it does in the first search of a visit.
    Search(++m_Generation, m_NameField->text(), m_ChosenCountry.value_or(""), m_JoinType).Forget();
}

// The strings are taken by value because the coroutine outlives the call that started it.
// CheckName runs after each change of m_Searching, so that the button goes off for the wait and
// comes back with the answer.
Engine::Task<> AllianceSearchScreen::Search(int generation, std::string name, std::string country, JoinType joinType) {
    if (!m_Alliances) co_return;
    ClearRows();
    SetStatus("ID_AllianceSearching");
    m_Searching = true;
    CheckName();
    auto found =
        co_await m_Alliances->SearchAlliances(std::move(name), std::move(country), static_cast<int32_t>(joinType));
    // An answer to an older search is dropped. If search 4 is waiting when the player leaves, Hide
    // makes the number 5 and the next visit's search 6, so answer 4 touches nothing. m_Searching
    // is left alone too, as it may now belong to the newer search.
    if (generation != m_Generation) co_return;
    m_Searching = false;
    CheckName();
    // No result at all means the search failed; an empty list is a valid answer, for which
    // ShowAlliances has its own text.
    if (!found) co_return SetStatus("ID_AllianceSearchFailed");
    PreloadNames(*found);
    ShowAlliances(*found);
}

void AllianceSearchScreen::OnNameChanged(const std::string& text) {
    const std::string trimmed = AllianceCreateScreen::Trimmed(text, false);
    // Returning here leaves the preload and the check to the change event that the corrected text
    // raises. Trimmed must leave its own result unchanged, or the two would call each other
    // without end.
    if (trimmed != text) return m_NameField->SetText(trimmed);
    if (m_Names) m_Names->Preload({text});
    CheckName();
}

// Trims in the other mode, for a name whose editing is over. There is no early return, so the
// check runs whether or not the text was corrected.
void AllianceSearchScreen::OnNameLeft(const std::string& text) {
    const std::string trimmed = AllianceCreateScreen::Trimmed(text, true);
    if (trimmed != text) m_NameField->SetText(trimmed);
    CheckName();
}

// The one place that sets the error text and the search button, so whatever changes the name or
// m_Searching has to end here. Without player details the character test is skipped and only the
// spaces rule applies.
void AllianceSearchScreen::CheckName() {
    const std::string& name = m_NameField->text();
    const auto& details = m_PlayerDetails ? m_PlayerDetails->data() : nullptr;
    const char* error = NameErrorId(name, details && details->AreThereNotAllowedCharacters(name));
    m_NameError->SetText(error && localization ? localization->Localize(error) : std::string());
    m_Search->SetInteractable(!error && !m_Searching);
}

void AllianceSearchScreen::OnCountryClicked() {
    const auto dialog = m_CountryDialog ? m_CountryDialog->Value() : nullptr;
    if (!dialog) return;
    // The first choice is any country.
    std::vector<std::optional<std::string>> countries{std::nullopt};
    // The strings are moved out of the list, which needs GetCountries to hand back a fresh one on
    // each call.
    for (auto& country : AllianceCountryGui::GetCountries()) countries.emplace_back(std::move(country));
    dialog->ShowDialog(
        m_ChosenCountry, [this](std::optional<std::string> chosen) { LoadCountry(std::move(chosen)); }, countries);
}

void AllianceSearchScreen::LoadCountry(std::optional<std::string> country) {
    // Covers none against none too, so hiding the screen with no country chosen does nothing here.
    if (country == m_ChosenCountry) return;
    m_ChosenCountry.reset();
    m_AnyText->SetActive(!country);
    m_Country->gameObject().SetActive(country.has_value());
    if (country) {
        const auto definition = AllianceCountryGui::GetDefinition(*country);
        // The definition's own name is kept, and OnSearch sends it. A country without a definition
        // is kept as noFlag, with an empty sprite.
        m_ChosenCountry = definition ? definition->name() : std::string(AllianceCountryGui::noFlag);
        m_Country->SetSprite(definition ? definition->countryTexture : std::string());
    }
    CheckName();
}

void AllianceSearchScreen::StepJoinType(int step) {
    m_JoinType = Stepped(m_JoinType, step);
    static constexpr const char* kLabels[] = {"ID_JoinTypeNow", "ID_Apply", "ID_Both"};
    // The labels must stay in the order of the join type values, since value 1 reads entry 0 and
    // value 3 entry 2.
    if (localization) m_JoinTypeText->SetText(localization->Localize(kLabels[static_cast<int>(m_JoinType) - 1]));
    CheckName();
}

// Other server errors are ignored here. If a search is already running, OnSearch returns and that
// search's answer fills the list.
void AllianceSearchScreen::OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error) {
    // A join found the alliance full: the list is looked up again, with the filters as they stand.
    if (error.As<AllianceIsFullServerError>()) OnSearch();
}

void AllianceSearchScreen::ShowAlliances(const std::vector<Engine::Ref<Alliance>>& alliances) {
    ClearRows();
    SetStatus(alliances.empty() ? "ID_AllianceNoneFound" : nullptr);
    for (const auto& alliance : alliances) {
        // Each row is a copy of the template placed under the list, and is switched on in case the
        // template is kept inactive. It goes into m_Rows, the only record ClearRows has of what to
        // destroy.
        auto row = Engine::Instantiate(m_RecordTemplate->gameObject(), &m_List->transform());
        row->SetActive(true);
        const auto record = row->GetComponent<AllianceRecordGui>();
        record->Bind(
            alliance, [this](Engine::Ref<Alliance> chosen) { Join(std::move(chosen)).Forget(); },
            [this](Engine::Ref<Alliance> chosen) { OpenAlliance(std::move(chosen)); });
        ShowJoinType(*record, *alliance);
        m_Rows.push_back(row);
    }
}

void AllianceSearchScreen::ShowJoinType(AllianceRecordGui& record, const Alliance& alliance) const {
    // The manager decides for each alliance, not the filter, so a list searched for both types can
    // mix the two labels. Without a manager the row offers to apply.
    const bool now = m_Alliances && m_Alliances->JoinsAtOnce(alliance);
    if (!localization) return;
    record.ShowJoinType(now, localization->Localize(now ? "ID_JoinTypeNow" : "ID_Apply"),
                        localization->Localize(now ? "ID_AllianceJoin" : "ID_AllianceApplyChoice"));
}

void AllianceSearchScreen::ClearRows() {
    for (const auto& row : m_Rows) Engine::Destroy(*row);
    m_Rows.clear();
}

void AllianceSearchScreen::SetStatus(const char* id) {
    m_Status->gameObject().SetActive(id != nullptr);
    if (id && localization) m_Status->SetText(localization->Localize(id));
}

// The dialog gets Join's task itself rather than a forgotten one, so it can learn whether the join
// went through.
void AllianceSearchScreen::OpenAlliance(Engine::Ref<Alliance> alliance) {
    const auto dialog = m_AllianceDialog ? m_AllianceDialog->Value() : nullptr;
    if (m_Busy || !dialog) return;
    dialog->ShowAlliance(std::move(alliance), [this](Engine::Ref<Alliance> chosen) { return Join(std::move(chosen)); });
}

Engine::Task<bool> AllianceSearchScreen::Join(Engine::Ref<Alliance> alliance) {
    if (m_Busy || !m_Alliances) co_return false;
    m_Busy = true;
    const int generation = m_Generation;
    // Copied before alliance is moved into the call, as the application branch needs it after the
    // wait.
    const std::string name = alliance->name();
    const bool joined = co_await m_Alliances->JoinAlliance(std::move(alliance));
    // Cleared ahead of the checks, so that none of the exits below leaves further joins blocked.
    m_Busy = false;
    if (generation != m_Generation) co_return false;
    if (!joined) co_return false;
    // A true result covers both outcomes; being in an alliance now tells a join from an
    // application that went out.
    if (m_Alliances->isInAlliance()) {
        ShowOnly(m_JoinedDialog ? m_JoinedDialog->Value() : nullptr);
        OpenAllianceScreen();
        co_return true;
    }
    // Stored before the dialog is shown, so that the name is in place when it comes up.
    if (m_DialogCache) m_DialogCache->SetAllianceName(name);
    ShowOnly(m_RequestSendDialog ? m_RequestSendDialog->Value() : nullptr);
    co_return true;
}

// With no dialog to show, those on screen stay. The module's list holds weak handles, so dialogs
// already gone are skipped, and the rest are collected before the module starts hiding them.
void AllianceSearchScreen::ShowOnly(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) {
    if (!dialog) return;
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> shown;
    for (const auto& visible : m_GuiModule->visibleDialogs)
        if (auto held = visible.Lock()) shown.push_back(std::move(held));
    m_GuiModule->HideAndShowDialogs(shown, {dialog});
}

Engine::Task<> AllianceSearchScreen::OnFound() {
    const auto screen = m_CreateScreen ? m_CreateScreen->Value() : nullptr;
    if (m_Busy || !screen) co_return;
    // If the pictures can't be had, the player stays on this screen.
    if (co_await screen->PreDownloadGuiAssets()) m_GuiModule->ShowScreen(screen);
}

void AllianceSearchScreen::OpenAllianceScreen() {
    if (const auto screen = m_AllianceScreen ? m_AllianceScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void AllianceSearchScreen::OnClose() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr) m_GuiModule->ShowScreen(hub);
}

// Mirrors FirstInitialize: a button or field event connected there has to be removed here too.
void AllianceSearchScreen::OnDestroy() {
    if (m_Connected) {
        for (const auto& button :
             {m_CloseButton, m_FoundButton, m_Search, m_BrowseCountry, m_JoinTypeLeftButton, m_JoinTypeRightButton})
            button->onClick.RemoveAll(this);
        m_NameField->onValueChanged.RemoveAll(this);
        m_NameField->onEndEdit.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
