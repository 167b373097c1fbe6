/*
 * Shows which VIP level would raise a used-up allowance and leads to the gold shop. The kind of
 * allowance is not passed in but read from the shared dialog cache, so the opener has to set it
 * there before showing the dialog. BonusOf turns the kind into a bonus class and a text, NextLevel
 * asks the VIP data for the level that improves that class, and both Show and Initialize build on
 * the result: one publishes it as an event, the other puts it in the labels.
 */
#include "game/menu/dialogs/InsufficientVipLevelDialog.h"

#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

KELVO_REGISTER(InsufficientVipLevelDialog);

namespace {
using Tarnwick::Core::NumberFormatting;
}  // namespace

// Looks the kind up in a fixed table. A kind outside it gives a Bonus with two null pointers,
// which NextLevel and Initialize test before using them. A new VIP allowance needs an entry here
// before this dialog can name its level or describe it.
InsufficientVipLevelDialog::Bonus InsufficientVipLevelDialog::BonusOf(int vipBonusType) {
    using Engine::TypeOf;
    // Built once, at the first call. The normal and the hard campaign's quick play have bonus
    // classes of their own but share one text.
    static const std::map<int, Bonus> kBonuses{
        {VipGuiBonus::DAILY_SPINS_NUMBER, {&TypeOf<VipGuiBonusDailySpins>(), "ID_IncreaseVipLevelForDailySpins"}},
        {VipGuiBonus::STORE_RESTOCK_NUMBER, {&TypeOf<VipGuiBonusStoreRestock>(), "ID_IncreaseVipLevelForStoreRestock"}},
        {VipGuiBonus::UNLIMITED_ENERGY_RESET_NUMBER,
         {&TypeOf<VipGuiBonusUnlimitedEnergyRecharge>(), "ID_IncreaseVipLevelForEnergyPurchase"}},
        {VipGuiBonus::CAMPAIGN_HARD_RESETS_NUMBER,
         {&TypeOf<VipGuiBonusHardMissionReset>(), "ID_IncreaseVipLevelForHardCampaignReset"}},
        {VipGuiBonus::RAID_RESETS_NUMBER, {&TypeOf<VipGuiBonusRaidsReset>(), "ID_IncreaseVipLevelForRaidReset"}},
        {VipGuiBonus::DARK_ZONE_RESETS_NUMBER,
         {&TypeOf<VipGuiBonusDarkZoneReset>(), "ID_IncreaseVipLevelForDarkZoneReset"}},
        {VipGuiBonus::DAILY_MOTIVATIONS_NUMBER,
         {&TypeOf<VipGuiBonusDailyMotivations>(), "ID_IncreaseVipLevelForDailyMotivations"}},
        {VipGuiBonus::DAILY_SKILLS_REFILL_NUMBER,
         {&TypeOf<VipGuiBonusDailySkillPointsRefill>(), "ID_IncreaseVipLevelForDailySkillPointsRefill"}},
        {VipGuiBonus::DAILY_OPS_RESET_NUMBER,
         {&TypeOf<VipGuiBonusDailyOpsReset>(), "ID_IncreaseVipLevelForDailyOpsReset"}},
        {VipGuiBonus::CAMPAIGN_NORMAL_QUICK_NUMBER,
         {&TypeOf<VipGuiBonusNormalCampaignQuickPlayButton>(), "ID_IncreaseVipLevelForQuickWinButton"}},
        {VipGuiBonus::CAMPAIGN_HARD_QUICK_NUMBER,
         {&TypeOf<VipGuiBonusHardCampaignQuickPlayButton>(), "ID_IncreaseVipLevelForQuickWinButton"}},
        {VipGuiBonus::VIP_CHAT_NUMBER, {&TypeOf<VipGuiBonusVipChat>(), "ID_IncreaseVipLevelForVipChat"}},
    };
    const auto found = kBonuses.find(vipBonusType);
    return found != kBonuses.end() ? found->second : Bonus{};
}

void InsufficientVipLevelDialog::Describe(Engine::Type<InsufficientVipLevelDialog>& type) {
    using D = InsufficientVipLevelDialog;
    type.Name("Kelvo::InsufficientVipLevelDialog")
        .Base<RequirementDialog>()
        .Field("m_LeftVipTexture", &D::m_LeftVipTexture)
        .Field("m_LeftVipLevelText", &D::m_LeftVipLevelText)
        .Field("m_RightVipTexture", &D::m_RightVipTexture)
        .Field("m_RightVipLevelText", &D::m_RightVipLevelText)
        .Field("m_DescriptionText", &D::m_DescriptionText)
        .Field("m_GoldShopButton", &D::m_GoldShopButton);
}

void InsufficientVipLevelDialog::Construct(Engine::Ref<VipManager> vipManager, Engine::Ref<DialogCache> dialogCache,
                                           Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_VipManager = std::move(vipManager);
    m_DialogCache = std::move(dialogCache);
    // Without a menu the shop reference stays null, and the button then ends in the notice.
    if (menu.value) m_ShopScreen = menu.value->Reference<ShopScreen>();
}

// Worked out afresh at each call from the cache and the VIP data, so it follows a change in
// either. The result is -1 when the kind has no bonus class or there is no VIP data; otherwise it
// is whatever the VIP data answers for that class. For the VIP chat kind, for instance, the
// question is put for VipGuiBonusVipChat.
int InsufficientVipLevelDialog::NextLevel() const {
    const Bonus bonus = BonusOf(m_DialogCache->vipBonusType());
    const auto& vip = m_VipManager->data();
    return bonus.bonusClass && vip ? vip->NextLevelIncrease(*bonus.bonusClass) : -1;
}

void InsufficientVipLevelDialog::Show() {
    RequirementDialog::Show();
    // The event carries NextLevel as it stands, so a listener can receive -1 and must not take the
    // number for a level without checking.
    if (m_EventAggregator) m_EventAggregator->Publish(Engine::New<VipLockEncounteredEvent>(NextLevel()));
}

void InsufficientVipLevelDialog::FirstInitialize() {
    RequirementDialog::FirstInitialize();
    Connect(m_GoldShopButton, &InsufficientVipLevelDialog::OnGoldShop);
}

void InsufficientVipLevelDialog::Initialize() {
    RequirementDialog::Initialize();
    const auto& vip = m_VipManager->data();
    const int next = NextLevel();
    // Both badges use the same picture, but each has its own string for the loaded texture, which
    // OnDisable needs again. The left material is set in either case: an empty one for an active
    // VIP replaces the greyscale left by an earlier showing, and missing VIP data counts as not
    // active.
    ShowMenuTexture(kTexture, m_LeftLoadedTexture, m_LeftVipTexture);
    // A player without VIP sees their badge drained of colour.
    if (m_LeftVipTexture)
        m_LeftVipTexture->SetMaterial(vip && vip->isActive() ? Engine::Ref<Engine::UiMaterial>()
                                                             : Engine::UiMaterial::Greyscale());
    ShowMenuTexture(kTexture, m_RightLoadedTexture, m_RightVipTexture);
    // The left label is the player's own level, 0 without VIP data; the right one is the level
    // needed.
    if (m_LeftVipLevelText) m_LeftVipLevelText->SetText(NumberFormatting::Format(vip ? vip->displayLevelNumber() : 0));
    if (m_RightVipLevelText) m_RightVipLevelText->SetText(NumberFormatting::Format(next));
    const Bonus bonus = BonusOf(m_DialogCache->vipBonusType());
    // The needed level is also the text's argument: with next at 5, the description is formatted
    // with 5, the same number as on the right badge.
    if (m_DescriptionText && localization && bonus.description)
        m_DescriptionText->SetText(localization->LocalizeFormat(bonus.description, {NumberFormatting::Format(next)}));
}

// The unimportant dialogs are hidden before the shop is looked up, so they go away whether the
// shop opens or only the notice follows. The notice covers both a null reference and a reference
// with no screen behind it.
void InsufficientVipLevelDialog::OnGoldShop() {
    m_DialogCache->HideAllUnImportantDialogues();
    // VIP points come with gold packs.
    if (const auto shop = m_ShopScreen ? m_ShopScreen->Value() : nullptr)
        return shop->ShowGoldShop(ShopAccessFrom::Rest);
    TellNotAvailableYet("The gold shop");
}

// Passes an empty name for each badge together with the string and image that Initialize used. The
// pairs must stay matched, left with left and right with right.
void InsufficientVipLevelDialog::OnDisable() {
    RequirementDialog::OnDisable();
    ShowMenuTexture({}, m_LeftLoadedTexture, m_LeftVipTexture);
    ShowMenuTexture({}, m_RightLoadedTexture, m_RightVipTexture);
}

}  // namespace Kelvo
