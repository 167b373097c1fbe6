#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/GuiServiceNames.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/hub/CampaignLead.h"

namespace Kelvo {

class IStoreData;

/// Says which game mode opens a store that is still closed, and in which world the campaign mission that opens it
/// lies, and leads to that mission. The opener puts the store into the dialog cache.
class StoreLockedDialog : public Tarnwick::Core::GUIDialog {
public:
    static constexpr const char* kLockTexture = "kelvo-menu-lock-ico-big";
    static void Describe(Engine::Type<StoreLockedDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                   Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                   Engine::Optional<Engine::Ref<Menu>> menu);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnGoToCampaign();
    void OnClose();

    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::RawImage> m_IconImage;
    Engine::Ref<Engine::Text> m_StoreLockedDescriptionText;
    Engine::Ref<Engine::Text> m_StoreUnlockDescriptionText;
    Engine::Ref<Engine::Button> m_GoToCampaignButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    CampaignLead m_Lead;
    Engine::Ref<IStoreData> m_StoreData;
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
