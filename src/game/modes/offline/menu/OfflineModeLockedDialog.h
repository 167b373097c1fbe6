#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

class CampaignManagerOffline;

/// Says that the next offline mission is locked until the one it was asked from is won.
class OfflineModeLockedDialog : public Tarnwick::Core::GUIDialog {
public:
    static constexpr const char* kLockTexture = "kelvo-menu-lock-ico-big";

    static void Describe(Engine::Type<OfflineModeLockedDialog>& type) {
        type.Name("Kelvo::OfflineModeLockedDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_IconImage", &OfflineModeLockedDialog::m_IconImage)
            .Field("m_Description", &OfflineModeLockedDialog::m_Description)
            .Field("m_CloseButton", &OfflineModeLockedDialog::m_CloseButton);
    }
    void Construct(Engine::Ref<CampaignManagerOffline> campaignManagerOffline,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader = {});

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloseClicked();

    Engine::Ref<Engine::RawImage> m_IconImage;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<CampaignManagerOffline> m_CampaignManagerOffline;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    std::string m_LoadedTexture;
    bool m_Connected = false;
};

}  // namespace Kelvo
