/*
 * Chooses a title and description by VIP bonus kind and fills the inherited picture notice with
 * them. The base class brings the close button, the dialog cache and the texture handling; this
 * class adds the image and the texts. The kind must be in the cache before the dialog initialises.
 */
#include "game/menu/dialogs/OutOfDialog.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/vip/VipGuiBonus.h"

namespace Kelvo {

KELVO_REGISTER(OutOfDialog);

OutOfDialog::Texts OutOfDialog::TextsOf(int vipBonusType) {
    static const std::map<int, Texts> kTexts{
        {VipGuiBonus::STORE_RESTOCK_NUMBER, {"ID_OutOfRestocks", "ID_CannotRestockStore"}},
        {VipGuiBonus::CAMPAIGN_HARD_RESETS_NUMBER, {"ID_OutOfResets", "ID_CannotResetHardCampaign"}},
        {VipGuiBonus::RAID_RESETS_NUMBER, {"ID_OutOfResets", "ID_CannotResetRaids"}},
        {VipGuiBonus::DARK_ZONE_RESETS_NUMBER, {"ID_OutOfResets", "ID_CannotResetDarkZone"}},
        {VipGuiBonus::DAILY_MOTIVATIONS_NUMBER, {"ID_OutOfMotivations", "ID_CannotMotivateHeroes"}},
        {VipGuiBonus::DAILY_SKILLS_REFILL_NUMBER, {"ID_OutOfRefills", "ID_CannotRefillSkillPoints"}},
        {VipGuiBonus::DAILY_OPS_RESET_NUMBER, {"ID_OutOfResets", "ID_CannotResetDailyOps"}},
    };
    // A raid reset gives "ID_OutOfResets" with "ID_CannotResetRaids", while an unlisted kind gets
    // the daily limit pair. The pointers refer to string literals, so the returned copy stays
    // valid.
    const auto found = kTexts.find(vipBonusType);
    return found != kTexts.end() ? found->second : Texts{"ID_OutOfDailyLimit", "ID_CannotDoMoreToday"};
}

void OutOfDialog::Describe(Engine::Type<OutOfDialog>& type) {
    type.Name("Kelvo::OutOfDialog").Base<PictureNoticeDialog>().Field("m_OutOfTexture", &OutOfDialog::m_OutOfTexture);
}

void OutOfDialog::Initialize() {
    PictureNoticeDialog::Initialize();
    // Without a cache, kind 0 is looked up like any other number.
    const Texts texts = TextsOf(m_DialogCache ? m_DialogCache->vipBonusType() : 0);
    if (m_Title) m_Title->SetText(localization ? localization->Localize(texts.title) : texts.title);
    ShowPicture(kTexture);
    if (m_Description)
        m_Description->SetText(localization ? localization->Localize(texts.description) : texts.description);
}

}  // namespace Kelvo
