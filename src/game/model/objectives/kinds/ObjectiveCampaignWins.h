/*
 * Declares the campaign win objectives as one shared base and two small kinds. The base holds the
 * subscriptions and both handlers; a kind supplies its id, its text and the difficulty it counts.
 * The handlers ask countsHard() at each event, so a kind needs no state of its own.
 */
#pragma once
#include <string>

#include "game/model/objectives/Objective.h"

namespace Tarnwick::Core {
// Declared as a template in its own namespace so that the handler's signature can name it without
// the buffer's header.
template <class T>
class CommandAdded;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EndGameAction;
class QuickWinCommand;

/// Counts won campaign missions of one difficulty: a played win once its end is on the server, a quick win the
/// moment it is buffered, by its number of wins.
class ObjectiveCampaignWinsBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveCampaignWinsBase>& type) {
        type.Name("Kelvo::ObjectiveCampaignWinsBase").Base<Objective>();
    }
    bool hasShortcut() const override { return true; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

protected:
    // Passed to PostedValues with each win to choose the difficulty. It should stay constant for a
    // kind, because the wins of both answers would otherwise mix in one count.
    virtual bool countsHard() const = 0;

private:
    void OnEndGame(const Engine::Ref<EndGameAction>& action);
    void OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinCommand>>& added);
};

class ObjectiveWinCampaign : public ObjectiveCampaignWinsBase {
public:
    static void Describe(Engine::Type<ObjectiveWinCampaign>& type) {
        type.Name("Kelvo::ObjectiveWinCampaign").Base<ObjectiveCampaignWinsBase>();
    }
    static constexpr const char* id = "winCampaign";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveWinCampaign"; }

protected:
    bool countsHard() const override { return false; }
};

// Differs from ObjectiveWinCampaign only in its names and in the answer of countsHard(), so a
// change to the counting belongs in the base.
class ObjectiveWinHardCampaign : public ObjectiveCampaignWinsBase {
public:
    static void Describe(Engine::Type<ObjectiveWinHardCampaign>& type) {
        type.Name("Kelvo::ObjectiveWinHardCampaign").Base<ObjectiveCampaignWinsBase>();
    }
    static constexpr const char* id = "winHardCampaign";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveWinHardCampaign"; }

protected:
    bool countsHard() const override { return true; }
};

}  // namespace Kelvo
