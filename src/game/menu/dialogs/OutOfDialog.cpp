#include "game/menu/dialogs/OutOfDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/module/GUIModule.h"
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
    const auto found = kTexts.find(vipBonusType);
    return found != kTexts.end() ? found->second : Texts{"ID_OutOfDailyLimit", "ID_CannotDoMoreToday"};
}

void OutOfDialog::Describe(Engine::Type<OutOfDialog>& type) {
    type.Name("Kelvo::OutOfDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &OutOfDialog::m_Title)
        .Field("m_Description", &OutOfDialog::m_Description)
        .Field("m_OutOfTexture", &OutOfDialog::m_OutOfTexture)
        .Field("m_CloseButton", &OutOfDialog::m_CloseButton);
}

void OutOfDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_DialogCache = std::move(dialogCache);
    m_TexturesLoader = std::move(texturesLoader.value);
}

void OutOfDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &OutOfDialog::OnClose);
}

void OutOfDialog::Initialize() {
    GUIDialog::Initialize();
    const Texts texts = TextsOf(m_DialogCache->vipBonusType());
    if (m_Title) m_Title->SetText(localization ? localization->Localize(texts.title) : texts.title);
    if (m_TexturesLoader && m_OutOfTexture) m_TexturesLoader->SetTexture(kTexture, m_LoadedTexture, *m_OutOfTexture);
    if (m_Description)
        m_Description->SetText(localization ? localization->Localize(texts.description) : texts.description);
}

void OutOfDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void OutOfDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_TexturesLoader && m_OutOfTexture && !m_LoadedTexture.empty())
        m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_OutOfTexture);
}

void OutOfDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
