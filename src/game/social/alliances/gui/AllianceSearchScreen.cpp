#include "game/social/alliances/gui/AllianceSearchScreen.h"

#include <cctype>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/input/IScreenKeyboard.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/social/alliances/gui/AllianceRecordGui.h"
#include "game/social/alliances/gui/AllianceScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"

namespace Kelvo {

using Alliances::Alliance;
using Alliances::AllianceManager;

using Tarnwick::Core::KeyboardStatus;

namespace {

std::string TagOf(const std::string& name, int length) {
    std::string tag;
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<int>(tag.size()) < length)
            tag += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    while (static_cast<int>(tag.size()) < length) tag += 'X';
    return tag;
}

}  // namespace

KELVO_REGISTER(AllianceSearchScreen);

void AllianceSearchScreen::Describe(Engine::Type<AllianceSearchScreen>& type) {
    type.Name("Kelvo::AllianceSearchScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &AllianceSearchScreen::m_CloseButton)
        .Field("m_FoundButton", &AllianceSearchScreen::m_FoundButton)
        .Field("m_FoundPrice", &AllianceSearchScreen::m_FoundPrice)
        .Field("m_Status", &AllianceSearchScreen::m_Status)
        .Field("m_List", &AllianceSearchScreen::m_List)
        .Field("m_RecordTemplate", &AllianceSearchScreen::m_RecordTemplate);
}

void AllianceSearchScreen::Construct(Engine::Optional<Engine::Ref<AllianceManager>> alliances,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::IScreenKeyboard>> keyboard,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                     Engine::Optional<Engine::Ref<Wallet>> wallet) {
    const auto guiMenu = menu.value;
    GUIScreen::Construct(std::move(menu));
    m_Alliances = std::move(alliances.value);
    m_Keyboard = std::move(keyboard.value);
    m_Wallet = std::move(wallet.value);
    if (guiMenu) {
        m_AllianceScreen = guiMenu->Reference<AllianceScreen>();
        m_GameModesScreen = guiMenu->Reference<GameModesScreen>();
    }
}

void AllianceSearchScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_Connected) return;
    m_CloseButton->onClick.Add(this, &AllianceSearchScreen::OnClose);
    m_FoundButton->onClick.Add(this, &AllianceSearchScreen::OnFound);
    m_Connected = true;
}

void AllianceSearchScreen::Initialize() {
    GUIScreen::Initialize();
    ClearRows();
    m_Busy = false;
    const int hard = m_Alliances ? m_Alliances->createHardCost() : 0;
    m_FoundPrice->SetText(std::to_string(hard));
    SetStatus("ID_AllianceSearching");
    Search(++m_Generation).Forget();
}

void AllianceSearchScreen::Hide() {
    // Results that come while hidden belong to no one.
    ++m_Generation;
    if (m_Typing && m_Keyboard) m_Keyboard->Close();
    m_Typing = false;
    GUIScreen::Hide();
}

Engine::Task<> AllianceSearchScreen::Search(int generation) {
    if (!m_Alliances) co_return;
    auto found = co_await m_Alliances->SearchAlliances("", "", -1);
    if (generation != m_Generation) co_return;
    if (!found) co_return SetStatus("ID_AllianceSearchFailed");
    ShowAlliances(*found);
}

void AllianceSearchScreen::ShowAlliances(const std::vector<Engine::Ref<Alliance>>& alliances) {
    ClearRows();
    SetStatus(alliances.empty() ? "ID_AllianceNoneFound" : nullptr);
    for (const auto& alliance : alliances) {
        auto row = Engine::Instantiate(m_RecordTemplate->gameObject(), &m_List->transform());
        row->SetActive(true);
        row->GetComponent<AllianceRecordGui>()->Bind(
            alliance, [this](Engine::Ref<Alliance> chosen) { Join(std::move(chosen)).Forget(); });
        m_Rows.push_back(row);
    }
}

void AllianceSearchScreen::ClearRows() {
    for (const auto& row : m_Rows) Engine::Destroy(*row);
    m_Rows.clear();
}

void AllianceSearchScreen::SetStatus(const char* id) {
    m_Status->gameObject().SetActive(id != nullptr);
    if (id && localization) m_Status->SetText(localization->Localize(id));
}

Engine::Task<> AllianceSearchScreen::Join(Engine::Ref<Alliance> alliance) {
    if (m_Busy || !m_Alliances) co_return;
    m_Busy = true;
    const int generation = m_Generation;
    const bool joined = co_await m_Alliances->JoinAlliance(std::move(alliance));
    if (generation != m_Generation) co_return;
    m_Busy = false;
    if (joined && m_Alliances->isInAlliance())
        OpenAllianceScreen();
    else if (joined)
        SetStatus("ID_AllianceApplicationSent");
}

void AllianceSearchScreen::OnFound() {
    if (m_Busy || !m_Keyboard || !m_Alliances) return;
    if (m_Wallet && m_Wallet->data()->hardCurrency() < m_Alliances->createHardCost())
        return SetStatus("ID_AllianceNotEnoughGold");
    m_Keyboard->Open("", kNameLimit);
    m_Typing = true;
}

void AllianceSearchScreen::Update() {
    if (!m_Typing || m_Keyboard->status() == KeyboardStatus::Visible) return;
    m_Typing = false;
    const bool done = m_Keyboard->status() == KeyboardStatus::Done;
    std::string name = m_Keyboard->text();
    m_Keyboard->Close();
    if (done && !name.empty()) Create(std::move(name)).Forget();
}

Engine::Task<> AllianceSearchScreen::Create(std::string name) {
    if (m_Busy || !m_Alliances) co_return;
    m_Busy = true;
    const int generation = m_Generation;
    // The tag is made of the name's first letters and digits; the server checks both and keeps the price.
    const std::string tag = TagOf(name, m_Alliances->Constant(AllianceManager::Ids::alianceTagLength));
    const int price = m_Alliances->createHardCost();
    const bool created = co_await m_Alliances->CreateAllianceAsync(
        m_Alliances->createSoftCost(), price, std::to_string(Alliance::defaultEmblem), Alliance::JoinType::Now, 0,
        Alliance::defaultCountry, std::move(name), tag, std::nullopt);
    if (generation != m_Generation) co_return;
    m_Busy = false;
    if (!created) co_return;
    // Spent here only once the server has taken it.
    if (m_Wallet) m_Wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::None);
    if (m_Alliances->isInAlliance()) OpenAllianceScreen();
}

void AllianceSearchScreen::OpenAllianceScreen() {
    if (const auto screen = m_AllianceScreen ? m_AllianceScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void AllianceSearchScreen::OnClose() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr) m_GuiModule->ShowScreen(hub);
}

void AllianceSearchScreen::OnDestroy() {
    if (m_Connected) {
        m_CloseButton->onClick.RemoveAll(this);
        m_FoundButton->onClick.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
