/*
 * Tells the player which VIP level opens the VIP chat and leads to the gold shop. The level is
 * written into the text whenever Initialize runs, and the buttons are wired once and released in
 * OnDestroy.
 */
#include "game/social/chat/vip/VipChatExplainedDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"

namespace Kelvo {

KELVO_REGISTER(VipChatExplainedDialog);

void VipChatExplainedDialog::Describe(Engine::Type<VipChatExplainedDialog>& type) {
    type.Name("Kelvo::VipChatExplainedDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Description", &VipChatExplainedDialog::m_Description)
        .Field("m_GetVipPointsButton", &VipChatExplainedDialog::m_GetVipPointsButton)
        .Field("m_CloseButton", &VipChatExplainedDialog::m_CloseButton);
}

// Without a menu m_ShopScreen stays null, and the shop button then does nothing. The screen itself
// is looked up at the click, not here.
void VipChatExplainedDialog::Construct(Engine::Ref<VipManager> vip,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Vip = std::move(vip);
    if (menu.value) m_ShopScreen = menu.value->Reference<ShopScreen>();
}

void VipChatExplainedDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Keeps a repeated call from adding the handlers twice.
    if (m_Connected) return;
    if (m_GetVipPointsButton) m_GetVipPointsButton->onClick.Add(this, &VipChatExplainedDialog::OnGetVipPointsClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &VipChatExplainedDialog::OnCloseClicked);
    m_Connected = true;
}

void VipChatExplainedDialog::Initialize() {
    GUIDialog::Initialize();
    // If the text field, the localization or the VIP data is missing, the description keeps the
    // text it has.
    if (!m_Description || !localization || !m_Vip->data()) return;
    m_Description->SetText(
        localization->LocalizeFormat("ID_VipChatIsGlobalChatWhereVipPlayers",
                                     {Tarnwick::Core::NumberFormatting::Format(m_Vip->data()->chatVipLevel())}));
}

void VipChatExplainedDialog::OnGetVipPointsClicked() {
    const auto shop = m_ShopScreen ? m_ShopScreen->Value() : nullptr;
    // Checked before anything is hidden, so that without a shop the dialog stays open instead of
    // closing and leading nowhere.
    if (!shop || !m_GuiModule) return;
    shop->ShowGoldShop(ShopAccessFrom::Rest);
    m_GuiModule->HideAllDialogs();
}

// The back action ends here too, through OnBack.
void VipChatExplainedDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void VipChatExplainedDialog::OnDestroy() {
    // Handlers are taken off only if they were added, and before the base class tears down.
    if (m_Connected) {
        if (m_GetVipPointsButton) m_GetVipPointsButton->onClick.RemoveAll(this);
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    }
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
