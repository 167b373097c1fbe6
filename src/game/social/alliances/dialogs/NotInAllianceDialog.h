#pragma once
#include <string>

#include "engine/tasks/Task.h"

#include "game/social/alliances/dialogs/AllianceNoticeDialogs.h"

namespace Kelvo {

class AllianceSearchScreen;

/// A feature open to alliance members only, told to a player in none: the caller's text, and the way to the search
/// for an alliance.
class NotInAllianceDialog final : public AllianceNoticeDialog {
public:
    static void Describe(Engine::Type<NotInAllianceDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Shows the dialog with the text of that id, as the feature words it.
    void ShowDialog(std::string descriptionId);

protected:
    void FirstInitialize() override;

private:
    std::string Description() const override;
    void OnFind() { Find().Forget(); }
    /// The search opens once its pictures can be had; without them the player stays on the dialog.
    Engine::Task<> Find();

    Engine::Ref<Engine::Button> m_FindButton;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSearchScreen>> m_SearchScreen;
    std::string m_TextId;
};

}  // namespace Kelvo
