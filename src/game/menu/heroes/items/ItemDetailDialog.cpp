#include "game/menu/heroes/items/ItemDetailDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroItems.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/model/items/Item.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(ItemDetailDialog);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
using ItemState = ItemsGui::ItemState;

ItemState StateOf(const IItem& item, const Engine::Ref<WalletData>& wallet) {
    const auto* concrete = dynamic_cast<const Item*>(&item);
    return concrete ? ItemsGui::GetItemState(concrete->owner(), item, wallet) : ItemState::Locked;
}
}  // namespace

void ItemDetailDialog::Construct(Engine::Ref<HeroManager> heroManager, Engine::Ref<Wallet> wallet,
                                 Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog) {
    m_HeroManager = std::move(heroManager);
    m_Wallet = std::move(wallet);
    m_ConfirmDialog = std::move(confirmDialog.value);
}

Engine::Ref<IItem> ItemDetailDialog::item() const {
    const Engine::Ref<IItem>& selected = m_HeroManager->selectedItem();
    const Engine::Ref<Hero> hero = m_HeroManager->heroToShow();
    if (!selected || !hero) return {};
    const HeroItems& items = hero->items();
    for (const Engine::Ref<IItem>& candidate :
         {Engine::Ref<IItem>(items.weapon), Engine::Ref<IItem>(items.armor), Engine::Ref<IItem>(items.ability)})
        if (candidate && candidate->slotId() == selected->slotId()) return candidate;
    return {};
}

void ItemDetailDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_UpgradeButton) m_UpgradeButton->onClick.Add(this, &ItemDetailDialog::OnUpgrade);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ItemDetailDialog::OnClose);
}

void ItemDetailDialog::Initialize() {
    GUIDialog::Initialize();
    const Engine::Ref<IItem> shown = item();
    if (!shown) return;
    auto localize = [this](const std::string& id) { return localization ? localization->Localize(id) : id; };
    const ItemState state = StateOf(*shown, m_Wallet ? m_Wallet->data() : Engine::Ref<WalletData>());
    const bool max = state == ItemState::Max;
    if (m_Title) m_Title->SetText(shown->name());
    if (m_Level)
        m_Level->SetText(localization ? localization->LocalizeFormat("ID_LevelX", {Format::Format(shown->level())})
                                      : Format::Format(shown->level()));
    if (m_Cards)
        m_Cards->SetText(max ? localize("ID_MaxedOut")
                             : Format::Format(shown->currentCards()) + " / " + Format::Format(shown->cardPrice()));
    if (m_Price) m_Price->SetText(max ? std::string() : Format::Format(shown->softPrice()));
    if (m_Hint)
        m_Hint->SetText(state == ItemState::Locked           ? localize("ID_ItemLockedByTier")
                        : state == ItemState::NotEnoughCards ? localize("ID_NotEnoughItemCards")
                        : state == ItemState::NotEnoughSoft  ? localize("ID_NotEnoughSoftText")
                                                             : std::string());
    if (m_UpgradeButton) m_UpgradeButton->gameObject().SetActive(!max && state != ItemState::Locked);
}

void ItemDetailDialog::OnUpgrade() {
    const Engine::Ref<IItem> shown = item();
    const Engine::Ref<Hero> hero = m_HeroManager->heroToShow();
    if (!shown || !hero) return;
    const auto& wallet = m_Wallet ? m_Wallet->data() : Engine::Ref<WalletData>();
    // Soft currency first, then the cards; only when both suffice does the model spend them.
    const ItemState state = StateOf(*shown, wallet);
    if (state != ItemState::Upgrade) {
        // TODO(shop): the find-currency and find-item-card dialogs; until then the dialog names what is missing.
        Initialize();
        return;
    }
    hero->UpgradeItem(*shown, shown->softPrice(), std::nullopt);
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void ItemDetailDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void ItemDetailDialog::OnDestroy() {
    if (m_UpgradeButton) m_UpgradeButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
