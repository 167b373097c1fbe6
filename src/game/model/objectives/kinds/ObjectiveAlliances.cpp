/*
 * Counts versus wins, submitted intel and broken titan hearts from events. Each counting kind
 * first lets its base class bind the record, then subscribes a handler that turns an action into a
 * call of Increment. The kinds tied to a rarity go through ObjectiveTitanRarityBase, whose Init
 * reads the rarity before the subscription exists, so no event is compared with an unset m_Rarity.
 */
#include "game/model/objectives/kinds/ObjectiveAlliances.h"
#include "game/model/objectives/ObjectiveServices.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/model/objectives/PostedValues.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/modes/titans/requests/TitanRequests.h"
#include "game/start/server/missions/EndGameActions.h"

namespace Kelvo {

KELVO_REGISTER(ObjectivePlayVersus);
KELVO_REGISTER(ObjectiveTitanRarityBase);
KELVO_REGISTER(ObjectiveSubmitIntelRarity);
KELVO_REGISTER(ObjectiveBreakHearts);
KELVO_REGISTER(ObjectiveBreakHeartsRarity);

void ObjectivePlayVersus::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                               Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // The subscription is kept in the bag that Dispose clears, which is what stops the counting.
    disposables().Add(eventAggregator().Subscribe<EndVersusGameAction>(this, &ObjectivePlayVersus::OnVersusEnded));
}

void ObjectivePlayVersus::OnVersusEnded(const Engine::Ref<EndVersusGameAction>& ended) {
    if (ended->gameWon) Increment(1);
}

void ObjectiveTitanRarityBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                    Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // Has to follow the base Init: targetY is empty until the record is bound. The rarity is kept
    // as an integer so that it can be compared with a posted number.
    m_Rarity = static_cast<int32_t>(ConfigParsing::GetTitanRarity(targetY(), true));
}

std::string ObjectiveTitanRarityBase::m_ParamY() const {
    const auto preset = TitanRarityGui::GetDefinition(m_Rarity);
    // A rarity without a preset gives an empty parameter, and the objective's text is still built.
    if (!preset) return {};
    const std::string name = localization() ? localization()->Localize(preset->localizationId) : preset->localizationId;
    return "<color=" + preset->colorString + ">" + name + "</color>";
}

void ObjectiveSubmitIntelRarity::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                      Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    ObjectiveTitanRarityBase::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<Alliances::SubmitIntelServerAction>(
        this, &ObjectiveSubmitIntelRarity::OnIntelSubmitted));
}

void ObjectiveSubmitIntelRarity::OnIntelSubmitted(const Engine::Ref<Alliances::SubmitIntelServerAction>& submitted) {
    // For an objective of rarity 2, an action of rarity 2 with an intelAmount of 3 advances it by
    // 3, or by less if less is missing; other rarities change nothing.
    if (static_cast<int32_t>(submitted->titanRarity) == m_Rarity) Increment(submitted->intelAmount);
}

void ObjectiveBreakHearts::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(
        eventAggregator().Subscribe<Alliances::EndTitanGameAction>(this, &ObjectiveBreakHearts::OnTitanFought));
}

void ObjectiveBreakHearts::OnTitanFought(const Engine::Ref<Alliances::EndTitanGameAction>& ended) {
    // Int throws when the value is missing or malformed. Guarded logs that under this kind's id,
    // and the count stays as it was.
    PostedValues::Guarded(id, [&] { Increment(PostedValues(ended->postData).Int("destroyedHearts")); });
}

void ObjectiveBreakHeartsRarity::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                      Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    ObjectiveTitanRarityBase::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(
        eventAggregator().Subscribe<Alliances::EndTitanGameAction>(this, &ObjectiveBreakHeartsRarity::OnTitanFought));
}

void ObjectiveBreakHeartsRarity::OnTitanFought(const Engine::Ref<Alliances::EndTitanGameAction>& ended) {
    PostedValues::Guarded(id, [&] {
        const PostedValues values(ended->postData);
        // The posted titanIndex is compared directly with the rarity. The hearts are read only
        // after a match, so a malformed heart count in a fight of another rarity raises no error
        // here.
        if (values.Int("titanIndex") == m_Rarity) Increment(values.Int("destroyedHearts"));
    });
}

}  // namespace Kelvo
