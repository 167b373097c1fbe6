/*
 * Declares a dialog that adds a sunburst, a picture and a close button to the common dialog,
 * following its life-cycle calls.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

class Sunburst;

/// Congratulates the player on the mysterious calendar's seventh reward.
class MysteriousCalendarCongratulationsDialog : public Tarnwick::Core::GUIDialog {
public:
    // Name of the middle picture, which Initialize asks the texture loader for.
    static constexpr const char* kTexture = "kelvo-menu-calendar-big-mysterious-icon-512";

    static void Describe(Engine::Type<MysteriousCalendarCongratulationsDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCloseClicked();

    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::RawImage> m_MiddleTexture;
    Engine::Ref<Engine::Button> m_CloseButton;
    // Optional: without it the dialog still opens and closes, but leaves the middle image
    // untouched.
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    // Handed to the loader on both showing and disabling, so it must last as long as the dialog.
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
