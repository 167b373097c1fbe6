#pragma once
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/gui/tabs/GUIDialogWithTabs.h"
#include "framework/gui/tabs/GUITabButton.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class PlayerManager;

/// A tab button of the settings dialog: the open page's button stands a little higher, lit, with an azure label.
class SettingsTopButton : public Tarnwick::Core::GUITabButton {
public:
    static void Describe(Engine::Type<SettingsTopButton>& type);
    void Initialize(bool animate, bool isHighlighted, float duration) override;

private:
    void OnDestroy() override;
    void Stop();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Text> m_Text;
    std::vector<Engine::Tween> m_Tweens;
};

/// The menu's settings, opened from the header: pages of the game's settings, the languages and the kinds of
/// notification, with the app's version and the player's id to quote to support.
class SettingsDialog : public Tarnwick::Core::GUIDialogWithTabs {
public:
    static void Describe(Engine::Type<SettingsDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager);

    void OnCloseClicked();
    /// The app's version and the player's id, for the player to quote to support.
    static void WriteSupportLines(const Tarnwick::Core::LocalizationModule* localization,
                                  const PlayerManager* playerManager, Engine::Text* version, Engine::Text* playerId);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_AppVersionText;
    Engine::Ref<Engine::Text> m_PlayerIdText;
    Engine::Ref<PlayerManager> m_PlayerManager;
};

}  // namespace Kelvo
