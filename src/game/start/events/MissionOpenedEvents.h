#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class CampaignMission;
class CampaignMissionOffline;
class DailyOpMission;

/// A finished mission and the one its end opened, either of which may be missing, with the questions that the
/// unlock rules ask of the pair. Only the district and world numbers are compared. The mission class is a
/// parameter, so that the rules are read where the mission class is known.
template <class TMission>
class MissionOpenedPairOf {
public:
    static std::string Name(const Engine::Ref<TMission>& mission) {
        return mission ? std::string(mission->missionDebugName()) : std::string("null");
    }
    static bool HasBoth(const Engine::Ref<TMission>& finished, const Engine::Ref<TMission>& opened) {
        return finished && opened;
    }
    static bool DistrictChanged(const Engine::Ref<TMission>& finished, const Engine::Ref<TMission>& opened) {
        return HasBoth(finished, opened) && finished->districtNumber() != opened->districtNumber();
    }
    static bool WorldChanged(const Engine::Ref<TMission>& finished, const Engine::Ref<TMission>& opened) {
        return HasBoth(finished, opened) && finished->worldNumber() != opened->worldNumber();
    }
    static std::string Describe(const std::string& finished, const std::string& opened) {
        return "Finished: " + finished + " Opened: " + opened;
    }
};

/// A finished mission and the one its end opened, as the payloads of both campaigns carry them.
template <class TMission>
class MissionOpenedEventOf : public Engine::Object {
public:
    using Pair = MissionOpenedPairOf<TMission>;

    bool hasBothReferences() const { return Pair::HasBoth(finishedMission, newOpenedMission); }
    bool wasNewDistrictOpened() const { return Pair::DistrictChanged(finishedMission, newOpenedMission); }
    virtual std::string ToString() const {
        return Pair::Describe(Pair::Name(finishedMission), Pair::Name(newOpenedMission));
    }

    Engine::Ref<TMission> finishedMission;
    Engine::Ref<TMission> newOpenedMission;
};

/// A campaign mission was finished for the first time, or the first one was unlocked.
template <class TMission>
class NewCampaignMissionOpenedEventOf : public MissionOpenedEventOf<TMission> {
public:
    static void Describe(Engine::Type<NewCampaignMissionOpenedEventOf>& type) {
        type.Name("Kelvo::NewCampaignMissionOpenedEvent");
    }
    bool wasNewWorldOpened() const {
        return MissionOpenedPairOf<TMission>::WorldChanged(this->finishedMission, this->newOpenedMission);
    }
};
using NewCampaignMissionOpenedEvent = NewCampaignMissionOpenedEventOf<CampaignMission>;

/// An offline campaign mission ended and opened the next one; the offline manager keeps it as its record.
template <class TMission>
class NewOfflineMissionOpenedEventOf : public MissionOpenedEventOf<TMission> {
public:
    static void Describe(Engine::Type<NewOfflineMissionOpenedEventOf>& type) {
        type.Name("Kelvo::NewOfflineMissionOpenedEvent");
    }
};
using NewOfflineMissionOpenedEvent = NewOfflineMissionOpenedEventOf<CampaignMissionOffline>;

/// A daily operation's stars changed and the next operation opened.
template <class TDailyOp>
class NewDailyOpOpenedEventOf : public Engine::Object {
public:
    static void Describe(Engine::Type<NewDailyOpOpenedEventOf>& type) { type.Name("Kelvo::NewDailyOpOpenedEvent"); }

    virtual std::string ToString() const {
        return MissionOpenedPairOf<TDailyOp>::Describe(NameOf(dailyOpFinished), NameOf(newOpenedDailyOp));
    }

    Engine::Ref<TDailyOp> dailyOpFinished;
    Engine::Ref<TDailyOp> newOpenedDailyOp;

private:
    static std::string NameOf(const Engine::Ref<TDailyOp>& op) {
        return op ? std::string(op->dailyOpName()) : std::string("null");
    }
};
using NewDailyOpOpenedEvent = NewDailyOpOpenedEventOf<DailyOpMission>;

/// The finished mission's stars went up; `missionId` names a campaign mission, else `dailyOpId` an operation.
class NewStarsEarnedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<NewStarsEarnedEvent>& type) { type.Name("Kelvo::NewStarsEarnedEvent"); }
    virtual std::string ToString() const;

    int32_t beforeMissionStars = 0;
    int32_t afterMissionStars = 0;
    int32_t missionId = 0;
    int32_t dailyOpId = 0;
};

}  // namespace Kelvo
