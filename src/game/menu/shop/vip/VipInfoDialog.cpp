/*
 * Fills the VIP dialog in two parts: a header with the level and progress, and a pooled table of
 * bonus records. Initialize reads the header, splits the bonus list into m_Data and then hands the
 * table callbacks that look records up there by index. Level and points events rerun the header
 * step only. Disabling empties the table before the data behind it.
 */
#include "game/menu/shop/vip/VipInfoDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/menu/shop/vip/VipBonusGuiRecord.h"
#include "game/menu/shop/vip/VipLevelBonusesData.h"
#include "game/menu/shop/vip/VipPointsText.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"

namespace Kelvo {

KELVO_REGISTER(VipInfoDialog);

void VipInfoDialog::Describe(Engine::Type<VipInfoDialog>& type) {
    using D = VipInfoDialog;
    type.Name("Kelvo::VipInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_HeaderText", &D::m_HeaderText)
        .Field("m_LevelBackground", &D::m_LevelBackground)
        .Field("m_LevelText", &D::m_LevelText)
        .Field("m_PointsIcon", &D::m_PointsIcon)
        .Field("m_ProgressText", &D::m_ProgressText)
        .Field("m_ProgressBar", &D::m_ProgressBar)
        .Field("m_PlusButton", &D::m_PlusButton)
        .Field("m_MiddleRectTransform", &D::m_MiddleRectTransform)
        .Field("m_PooledTable", &D::m_PooledTable)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void VipInfoDialog::Construct(Engine::Ref<VipManager> vipManager,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_VipManager = std::move(vipManager);
    m_Pool = std::move(pool.value);
    m_Localization = std::move(localization.value);
    // Keeps a reference to the screen rather than the screen itself; it is resolved with Value()
    // when the plus is pressed. Without a menu it stays null.
    if (menu.value) m_ShopScreen = menu.value->Reference<ShopScreen>();
}

void VipInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_PlusButton) m_PlusButton->onClick.Add(this, &VipInfoDialog::OnPlusClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &VipInfoDialog::OnCloseClicked);
}

// The order matters: the table's callbacks read m_VipLevel, m_RecordWidth and m_Data, so all three
// have to be set before the table is initialised. The table is emptied first, as its old items
// were built from the data that CreateData is about to replace.
void VipInfoDialog::Initialize() {
    GUIDialog::Initialize();
    InitializeVip();
    if (m_PooledTable) m_PooledTable->MakeEmpty();
    // With a middle part 1000 wide, the records are 936 wide.
    m_RecordWidth = m_MiddleRectTransform ? m_MiddleRectTransform->size().x - kRecordMargin : 0;
    CreateData();
    if (m_PooledTable)
        m_PooledTable->Initialize(
            static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); },
            [this](int index) { return GetItemSize(index); });
}

// Also runs on VIP events while the dialog is in use, so it reads everything afresh from the VIP
// data.
void VipInfoDialog::InitializeVip() {
    const auto& vip = *m_VipManager->data();
    m_VipLevel = vip.displayLevelNumber();
    if (m_HeaderText && m_Localization) m_HeaderText->SetText(m_Localization->Localize("ID_VIPLevel"));
    VipBadge::Show(m_LevelBackground.get(), m_LevelText.get(), m_VipLevel);
    if (m_ProgressBar) m_ProgressBar->SetValue(vip.progress(), false);
    if (m_PointsIcon) m_PointsIcon->SetActive(!vip.isMaxLevel());
    // At the top level there is no next threshold to show, so the points text is replaced by a
    // message and its icon stays hidden.
    if (vip.isMaxLevel()) return ShowMaxLevel();
    if (m_ProgressText)
        VipPointsText::Show(*m_ProgressText, m_PointsIcon.get(), vip.points(), vip.currentMaxPoints(), kPointsIconGap);
}

void VipInfoDialog::ShowMaxLevel() {
    if (!m_ProgressText) return;
    const std::string reached = m_Localization ? m_Localization->Localize("ID_MaxVipLevelReached") : std::string();
    m_ProgressText->SetText(reached);
    // Measured while the text is still plain, before the colour tags are put round it.
    const float half = m_ProgressText->preferredWidth() * 0.5f;
    m_ProgressText->SetText("<color=#FED42D>" + reached + "</color>");
    if (auto rect = m_ProgressText->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({-half, rect->anchoredPosition().y});
}

// Splits the bonuses in one pass, which needs them in ascending level order. For a player at level
// 2 and bonuses of levels 1, 2, 2, 3, 3, 5, the records are {1, 2, 2}, {3, 3} and {5}.
void VipInfoDialog::CreateData() {
    m_Data.clear();
    auto& vip = *m_VipManager->data();
    vip.FillBonusList();
    // Starting from the player's level, not from 0, is what gathers everything already gained into
    // the first record.
    int threshold = vip.displayLevelNumber();
    std::vector<Engine::Ref<VipGuiBonus>> group;
    for (const auto& bonus : vip.listOfBonuses()) {
        if (bonus->vipLevel > threshold) {
            // The group is empty here when the very first bonus lies above the player's level; the
            // check avoids a record without lines. The moved-from vector is given a new value on
            // the next line before it is used again.
            if (!group.empty()) m_Data.push_back(Engine::New<VipLevelBonusesData>(std::move(group), *m_VipManager));
            group = {bonus};
            threshold = bonus->vipLevel;
            continue;
        }
        group.push_back(bonus);
    }
    // The loop closes a group only when a higher level turns up, so the last one is still open
    // here.
    if (!group.empty()) m_Data.push_back(Engine::New<VipLevelBonusesData>(std::move(group), *m_VipManager));
}

// An index out of range, a missing pool or table, or a failed rent gives an empty Ref.
Engine::Ref<Engine::GameObject> VipInfoDialog::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Data.size()) || !m_Pool || !m_PooledTable) return {};
    auto record = m_Pool->Rent<VipBonusGuiRecord>(&m_PooledTable->transform());
    if (!record) return {};
    record->Initialize(*m_Data[static_cast<size_t>(index)], m_RecordWidth, m_VipLevel);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

// Returned under the same component type that GetItem rented it as.
void VipInfoDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<VipBonusGuiRecord>(item);
}

// Has to agree with the size that the record gives itself in Initialize; both take the width from
// m_RecordWidth and the height from the data.
Engine::Vector2 VipInfoDialog::GetItemSize(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Data.size())) return {0, 0};
    return {m_RecordWidth, m_Data[static_cast<size_t>(index)]->height()};
}

// The dialogs are hidden even when there is no shop screen to open.
void VipInfoDialog::OnPlusClicked() {
    if (const auto shop = m_ShopScreen ? m_ShopScreen->Value() : nullptr) shop->ShowGoldShop(ShopAccessFrom::Rest);
    m_GuiModule->HideAllDialogs();
}

void VipInfoDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void VipInfoDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    auto& vip = *m_VipManager->data();
    vip.VipLevelUp.Add(this, &VipInfoDialog::OnVipLevelUp);
    vip.PointsChanged.Add(this, &VipInfoDialog::OnPointsChanged);
}

// Mirrors ConnectEvents in reverse: this dialog's own handlers go first, then the base class's.
void VipInfoDialog::DisconnectEvents() {
    auto& vip = *m_VipManager->data();
    vip.VipLevelUp.Remove(this, &VipInfoDialog::OnVipLevelUp);
    vip.PointsChanged.Remove(this, &VipInfoDialog::OnPointsChanged);
    GUIDialog::DisconnectEvents();
}

void VipInfoDialog::OnDisable() {
    // The table goes first, because its callbacks index into m_Data.
    if (m_PooledTable) m_PooledTable->MakeEmpty();
    m_Data.clear();
    GUIDialog::OnDisable();
}

void VipInfoDialog::OnDestroy() {
    // The click handlers were added in FirstInitialize, not in Initialize, so they are removed on
    // destruction and not on each disable.
    for (const auto& button : {m_PlusButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
