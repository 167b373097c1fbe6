/*
 * Declares an overlay that gets its services through Construct and its view parts as registered
 * fields. FirstInitialize hooks the support button and OnDestroy unhooks it, while Initialize
 * fills the view and OnDisable ends a pending support request.
 */
#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Tarnwick::Core {
class Authentication;
class MenuTexturesLoader;
class PlayerBannedServerError;
}  // namespace Tarnwick::Core

namespace Kelvo {

class PreloadedNameCharactersManager;
namespace HelpShift {
class HelpShiftManager;
}

/// Tells a banned player so, by name, and offers the support desk. Nothing closes it, the back key neither.
class AccountBannedOverlay : public Tarnwick::Core::GUIOverlay {
public:
    // Only the four view references are registered by name; the services are left out because
    // Construct hands them over.
    static void Describe(Engine::Type<AccountBannedOverlay>& type) {
        type.Name("Kelvo::AccountBannedOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_Icon", &AccountBannedOverlay::m_Icon)
            .Field("m_Description", &AccountBannedOverlay::m_Description)
            .Field("m_SupportButton", &AccountBannedOverlay::m_SupportButton)
            .Field("m_SupportLoading", &AccountBannedOverlay::m_SupportLoading);
    }
    // Initialize and PlayerName use the first three services without a null check, so they must be
    // given. The support manager may be absent: a tap on the button then only logs a warning.
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader,
                   Engine::Ref<Tarnwick::Core::Authentication> authentication,
                   Engine::Ref<PreloadedNameCharactersManager> preloadedNameCharactersManager,
                   Engine::Optional<Engine::Ref<HelpShift::HelpShiftManager>> helpShiftManager = {});

    // Passes this overlay to the GUI module; nothing is read from the error.
    void ShowOverlay(const Engine::Ref<Tarnwick::Core::PlayerBannedServerError>& bannedError);
    /// The name the description greets; empty when the account holds no game profile.
    std::string PlayerName() const;

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void OnSupport();
    // The token is taken by value, so the coroutine keeps its own copy after OnSupport has
    // returned.
    Engine::Task<> OpenSupport(Engine::CancellationToken token);
    void SetSupportBusy(bool busy);

    Engine::Ref<Engine::RawImage> m_Icon;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Button> m_SupportButton;
    // May be null; SetSupportBusy checks it.
    Engine::Ref<Engine::GameObject> m_SupportLoading;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<Tarnwick::Core::Authentication> m_Authentication;
    Engine::Ref<PreloadedNameCharactersManager> m_PreloadedNameCharactersManager;
    Engine::Ref<HelpShift::HelpShiftManager> m_HelpShiftManager;
    // Shared by the SetTexture calls of Initialize and OnDisable.
    std::string m_LoadedTexture;
    // Set by a tap on support and emptied by OnDisable. It stays set after the task has ended, so
    // it does not tell whether a request is running.
    std::optional<Engine::CancellationSource> m_TokenSource;
};

}  // namespace Kelvo
