/*
 * Declares objectives that advance through versus matches, submitted intel and titan fights. Each
 * counting kind supplies its id and text key and overrides Init to subscribe a private handler,
 * while the counting itself stays in Objective. The two rarity kinds share a middle class that
 * holds the rarity, so their Init must call that class's Init and not go straight to Objective's.
 */
#pragma once
#include <string>

#include "game/model/objectives/Objective.h"

// Kinds of the titan fights and versus matches.
namespace Kelvo {

namespace Alliances {
// Declarations are enough here, because the handlers take these actions only by reference; the
// source file includes the full types.
class EndTitanGameAction;
class SubmitIntelServerAction;
}  // namespace Alliances
class EndVersusGameAction;

// Advances by one for each versus match won; a lost match neither adds nor resets anything.
class ObjectivePlayVersus : public Objective {
public:
    static void Describe(Engine::Type<ObjectivePlayVersus>& type) {
        type.Name("Kelvo::ObjectivePlayVersus").Base<Objective>();
    }
    // The same text is the key of this kind's row in the factory's table. The two are separate
    // literals, so they have to be changed together.
    static constexpr const char* id = "playVersus";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectivePlayVersus"; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

private:
    void OnVersusEnded(const Engine::Ref<EndVersusGameAction>& ended);
};

/// A kind of one titan rarity, named by Y, shown in the rarity's own colour.
class ObjectiveTitanRarityBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveTitanRarityBase>& type) {
        type.Name("Kelvo::ObjectiveTitanRarityBase").Base<Objective>();
    }
    std::string m_ParamY() const override;
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

protected:
    // Set by this class's Init and 0 until then; derived kinds read it in their handlers.
    int32_t m_Rarity = 0;
};

// Counts the amount of intel, not the number of submissions: one submission of 5 can advance it by
// 5.
class ObjectiveSubmitIntelRarity : public ObjectiveTitanRarityBase {
public:
    static void Describe(Engine::Type<ObjectiveSubmitIntelRarity>& type) {
        type.Name("Kelvo::ObjectiveSubmitIntelRarity").Base<ObjectiveTitanRarityBase>();
    }
    static constexpr const char* id = "submitIntelRarity";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveSubmitIntelRarity"; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

private:
    void OnIntelSubmitted(const Engine::Ref<Alliances::SubmitIntelServerAction>& submitted);
};

// Counts the hearts destroyed in titan fights of every rarity. Whether the fight was won is not
// looked at.
class ObjectiveBreakHearts : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveBreakHearts>& type) {
        type.Name("Kelvo::ObjectiveBreakHearts").Base<Objective>();
    }
    static constexpr const char* id = "breakHearts";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    // The key is singular where the id is plural, so neither can be built from the other.
    std::string m_LocalizationId() const override { return "ID_ObjectiveBreakHeart"; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

private:
    void OnTitanFought(const Engine::Ref<Alliances::EndTitanGameAction>& ended);
};

// Counts like ObjectiveBreakHearts, but only in fights whose titanIndex equals the rarity named by
// Y. With a rarity of 3, two hearts at index 3 add 2, and any number at index 4 adds nothing.
class ObjectiveBreakHeartsRarity : public ObjectiveTitanRarityBase {
public:
    static void Describe(Engine::Type<ObjectiveBreakHeartsRarity>& type) {
        type.Name("Kelvo::ObjectiveBreakHeartsRarity").Base<ObjectiveTitanRarityBase>();
    }
    static constexpr const char* id = "breakHeartsRarity";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveBreakHeartRarity"; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

private:
    void OnTitanFought(const Engine::Ref<Alliances::EndTitanGameAction>& ended);
};

}  // namespace Kelvo
