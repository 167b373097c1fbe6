#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Core {

/// Keeps a label in the player's language. A window empties every text when it is hidden, so a fixed label
/// fills itself again when it is next enabled.
// TODO(framework): translate `id` through the localization module; until then the label gets back the text it was
// authored with.
class Localize : public Engine::Component {
public:
    static void Describe(Engine::Type<Localize>& type) {
        type.Name("Tarnwick::Core::Localize").Base<Engine::Component>().Field("id", &Localize::m_Id);
    }

    /// Translates again at the next enable.
    void MarkForRefresh() { m_NeedsRefresh = true; }

private:
    void Awake() override;
    void OnEnable() override;

    std::string m_Id;
    std::string m_AuthoredText;
    Engine::Ref<Engine::Text> m_Text;
    bool m_NeedsRefresh = false;
};

}  // namespace Tarnwick::Core
