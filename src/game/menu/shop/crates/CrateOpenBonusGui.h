#pragma once
#include "game/menu/shop/crates/CrateBonusGui.h"

namespace Kelvo {

/// The crate open dialog's bonus panel: besides the shared bonus look, how many hero cards the bonus grants and how
/// many more crates it needs.
class CrateOpenBonusGui : public CrateBonusGui {
public:
    static void Describe(Engine::Type<CrateOpenBonusGui>& type) {
        type.Name("Kelvo::CrateOpenBonusGui")
            .Base<CrateBonusGui>()
            .Field("m_LeftHint", &CrateOpenBonusGui::m_LeftHint)
            .Field("m_RightHint", &CrateOpenBonusGui::m_RightHint);
    }

    void Initialize(const CrateData& crate);
    void BeforeHide() { HideCard(); }

private:
    void OnDisable() override { BeforeHide(); }

    Engine::Ref<Engine::Text> m_LeftHint;
    Engine::Ref<Engine::Text> m_RightHint;
};

}  // namespace Kelvo
