#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class CrateData;

/// The crate open dialog's bonus panel: how many hero cards the crate's bonus step grants, the crates opened towards
/// it and how many more it needs.
class CrateOpenBonusGui : public Engine::Component {
public:
    static void Describe(Engine::Type<CrateOpenBonusGui>& type) {
        type.Name("Kelvo::CrateOpenBonusGui")
            .Base<Engine::Component>()
            .Field("m_Content", &CrateOpenBonusGui::m_Content)
            .Field("m_LeftHint", &CrateOpenBonusGui::m_LeftHint)
            .Field("m_Progress", &CrateOpenBonusGui::m_Progress)
            .Field("m_CrateIcon", &CrateOpenBonusGui::m_CrateIcon)
            .Field("m_ProgressText", &CrateOpenBonusGui::m_ProgressText)
            .Field("m_RightHint", &CrateOpenBonusGui::m_RightHint);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void Initialize(const CrateData& crate);

private:
    Engine::Ref<Engine::GameObject> m_Content;
    Engine::Ref<Engine::Text> m_LeftHint;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Image> m_CrateIcon;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Text> m_RightHint;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
