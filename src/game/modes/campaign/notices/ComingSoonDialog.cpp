/*
 * Fills a notice dialog with the title, locked text and description of one announced feature,
 * chosen by the feature number in the dialog cache.
 */
#include "game/modes/campaign/notices/ComingSoonDialog.h"

#include "engine/ui/Text.h"
#include "game/menu/chrome/unlocks/GameModePresets.h"
#include "game/menu/dialogs/DialogCache.h"

namespace Kelvo {

KELVO_REGISTER(ComingSoonDialog);

void ComingSoonDialog::Describe(Engine::Type<ComingSoonDialog>& type) {
    type.Name("Kelvo::ComingSoonDialog")
        .Base<NoticeDialog>()
        .Field("m_Title", &ComingSoonDialog::m_Title)
        .Field("m_LockedText", &ComingSoonDialog::m_LockedText)
        .Field("m_Description", &ComingSoonDialog::m_Description);
}

void ComingSoonDialog::Initialize() {
    NoticeDialog::Initialize();
    // Without localization the three texts keep whatever they showed before.
    if (!localization) return;
    // Nothing asks for another feature yet, so the cache's default names the leaderboards.
    const auto feature = static_cast<ComingSoonFeature>(m_DialogCache ? m_DialogCache->comingSoonFeature() : 0);
    // With no cache the feature number is 0. Each text is tested by itself, so a layout that lacks
    // one still gets the other two.
    if (m_Title) m_Title->SetText(localization->Localize(ComingSoonGui::GetLocalizationTitle(feature)));
    if (m_LockedText) m_LockedText->SetText(localization->Localize(ComingSoonGui::GetLocalizationIconText(feature)));
    if (m_Description)
        m_Description->SetText(localization->Localize(ComingSoonGui::GetLocalizationDescription(feature)));
}

}  // namespace Kelvo
