#pragma once
#include <string>

#include "game/social/alliances/dialogs/AllianceIconDialog.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kelvo {

class DialogCache;

/// The server refused an action for the player's rank: it names the rank the action needs, which the caller
/// left in the dialog cache.
class AllianceInsufficientRightsDialog : public AllianceIconDialog {
public:
    static void Describe(Engine::Type<AllianceInsufficientRightsDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache) { m_DialogCache = std::move(dialogCache); }

    /// The text id that words a required rank; none for a member, whom every action allows.
    static const char* RankTextId(int32_t requiredRank);

protected:
    void Initialize() override;

private:
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<DialogCache> m_DialogCache;
};

}  // namespace Kelvo
