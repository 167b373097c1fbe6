/*
 * Opens the crate dialog for the crate with the id "HeroCrate" when the card is pressed. Construct
 * keeps the services and a reference to the dialog, and the press hands them to ShowCrate. That
 * function is static and gets its services as arguments, so another card can open the same dialog
 * with its own.
 */
#include "game/menu/features/carousel/HeroCrateFeatureWidgetRecord.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/crates/CratesData.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/crates/CrateInfoDialog.h"

namespace Kelvo {

KELVO_REGISTER(HeroCrateFeatureWidgetRecord);

void HeroCrateFeatureWidgetRecord::Describe(Engine::Type<HeroCrateFeatureWidgetRecord>& type) {
    type.Name("Kelvo::HeroCrateFeatureWidgetRecord").Base<FeatureWidgetRecord>();
}

void HeroCrateFeatureWidgetRecord::Construct(Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
                                             Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_CratesManager = std::move(cratesManager.value);
    m_DialogCache = std::move(dialogCache.value);
    m_GuiModule = std::move(guiModule.value);
    // Only the reference is taken here; the dialog behind it is asked for at each press.
    if (menu.value) m_CrateInfoDialog = menu.value->Reference<CrateInfoDialog>();
}

void HeroCrateFeatureWidgetRecord::ShowCrate(const std::string& crateId, CratesManager* crates,
                                             DialogCache* dialogCache, Tarnwick::Core::GUIModule* guiModule,
                                             Tarnwick::Core::GUIReference<CrateInfoDialog>* dialog) {
    const auto crate = crates && crates->data() ? crates->data()->GetCrate(crateId) : nullptr;
    const auto shown = dialog ? dialog->Value() : nullptr;
    // Checked before the cache is touched, so a failed lookup leaves the cached crate as it was
    // and opens nothing.
    if (!crate || !shown || !dialogCache || !guiModule) return;
    // ShowDialog is given no crate, so the cache has to hold it before the dialog opens.
    dialogCache->SetCrate(crate);
    guiModule->ShowDialog(shown);
}

void HeroCrateFeatureWidgetRecord::OnButtonClicked() {
    ShowCrate("HeroCrate", m_CratesManager.get(), m_DialogCache.get(), m_GuiModule.get(), m_CrateInfoDialog.get());
}

}  // namespace Kelvo
