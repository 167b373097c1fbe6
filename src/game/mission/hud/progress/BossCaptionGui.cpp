/*
 * Switches a caption on or off for each reporter it is shown and fills its two lines, translating
 * each id when a localization module is present.
 */
#include "game/mission/hud/progress/BossCaptionGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/runtime/progress/MissionProgressReporter.h"

namespace Kelvo {

KELVO_REGISTER(BossCaptionGui);

void BossCaptionGui::Describe(Engine::Type<BossCaptionGui>& type) {
    type.Name("Kelvo::BossCaptionGui")
        .Base<Engine::Component>()
        .Field("m_Name", &BossCaptionGui::m_Name)
        .Field("m_Rule", &BossCaptionGui::m_Rule);
}

// An empty id gives empty text, so a boss with only one of the two ids clears the other line
// instead of keeping the words of the boss before it.
std::string BossCaptionGui::Localize(const std::string& id) const {
    if (id.empty()) return {};
    return m_Localization ? m_Localization->Localize(id) : id;
}

void BossCaptionGui::Show(const Engine::Ref<Engine::Object>& reporter) {
    const auto boss = reporter.As<MissionProgressReporter>();
    const bool named = boss && !(boss->nameId().empty() && boss->ruleId().empty());
    gameObject().SetActive(named);
    if (!named) return;
    if (m_Name) m_Name->SetText(Localize(boss->nameId()));
    if (m_Rule) m_Rule->SetText(Localize(boss->ruleId()));
}

}  // namespace Kelvo
