#pragma once
#include "game/menu/features/carousel/FeatureWidgetRecord.h"

namespace Kelvo {

class CrateInfoDialog;
class CratesManager;
class DialogCache;

/// The hero crate's card: its picture is its template; a press opens the crate's dialog.
class HeroCrateFeatureWidgetRecord : public FeatureWidgetRecord {
public:
    static void Describe(Engine::Type<HeroCrateFeatureWidgetRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Shows the crate dialog for a crate of the crates' table; nothing for a crate the table lacks.
    static void ShowCrate(const std::string& crateId, CratesManager* crates, DialogCache* dialogCache,
                          Tarnwick::Core::GUIModule* guiModule, Tarnwick::Core::GUIReference<CrateInfoDialog>* dialog);

protected:
    void OnButtonClicked() override;

private:
    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<CrateInfoDialog>> m_CrateInfoDialog;
};

}  // namespace Kelvo
