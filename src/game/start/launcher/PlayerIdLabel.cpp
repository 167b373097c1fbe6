/*
 * Looks the session up anew on every update, so the label follows it whenever it appears or goes.
 */
#include "game/start/launcher/PlayerIdLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/model/data/core/PlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(PlayerIdLabel);

void PlayerIdLabel::Update() {
    auto holder = Engine::GameObject::Find("Player");
    auto manager = holder ? holder->GetComponent<PlayerManager>() : Engine::Ref<PlayerManager>();
    const std::string id = manager && manager->playerDataLoaded() ? manager->data()->raw().playerId : "";
    const std::string shown = id.empty() ? "" : "Player " + id;
    // The text is set only when it differs, not on every frame.
    if (m_Text->text() != shown) m_Text->SetText(shown);
}

}  // namespace Kelvo
