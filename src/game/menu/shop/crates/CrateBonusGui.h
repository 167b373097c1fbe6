#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/GuiServiceNames.h"

namespace Kelvo {

class BonusCrateCardHeroRewardGui;
class CrateData;
class Sunburst;

/// What the crate dialogs' bonus panels share: the bonus card cycling through the heroes it may grant in gold rays,
/// the crate's picture, on its faction's card for an event crate, and the crates opened towards the bonus.
class CrateBonusGui : public Engine::Component {
public:
    static void Describe(Engine::Type<CrateBonusGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

protected:
    /// Shows the content only for a crate with a bonus, and fills what the panels share; false without a bonus.
    bool InitializeContent(const CrateData& crate);
    /// The crates still to open before the bonus.
    static int32_t Remaining(const CrateData& crate);
    /// The crate's name, plural unless one crate remains.
    std::string CrateName(const CrateData& crate, int32_t remaining) const;
    void HideCard();

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;

private:
    void InitializeIcons(const CrateData& crate);

    Engine::Ref<Engine::GameObject> m_Content;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<BonusCrateCardHeroRewardGui> m_BonusCrateCardHeroRewardGui;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Image> m_CrateIcon;
    Engine::Ref<Engine::Image> m_CrateFactionIcon;
};

}  // namespace Kelvo
