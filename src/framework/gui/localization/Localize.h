#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Core {

class LocalizationModule;

/// Shows the translation of a fixed id on the text of its object, in the current language. The module comes from
/// the window above it, else from a `LocalizationReferencePicker` above it. A language change translates at once
/// while the object is active, and otherwise at its next enabling.
class Localize : public Engine::Component {
public:
    static void Describe(Engine::Type<Localize>& type) {
        type.Name("Tarnwick::Core::Localize")
            .Base<Engine::Component>()
            .Field("localizationId", &Localize::m_LocalizationId);
    }

    const std::string& GetId() const { return m_LocalizationId; }
    /// For texts made by code; takes effect at the next translation.
    void SetId(std::string id) { m_LocalizationId = std::move(id); }
    /// Translates again at the next enabling.
    void SetDirty() { m_Dirty = true; }
    bool dirty() const { return m_Dirty; }
    const Engine::Ref<LocalizationModule>& localization() const { return m_Localization; }

    /// Raised after every translation step, also when nothing could be written.
    Engine::Event<> Localized;

private:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void TryToAssignLocalization();
    void SetTranslation();
    void OnLanguageChanged();
    bool initialized() const { return static_cast<bool>(m_Text); }

    std::string m_LocalizationId;
    Engine::Ref<LocalizationModule> m_Localization;
    Engine::Ref<Engine::Text> m_Text;
    bool m_Dirty = true;
};

}  // namespace Tarnwick::Core
