#pragma once
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// What keeps an idle enemy idle and what wakes it; every idle kind extends it.
struct IdleTaskParams {
    static void Describe(Engine::Type<IdleTaskParams>& type) {
        type.Name("Kelvo::IdleTaskParams");
        DescribeCommon(type);
    }
    template <class T>
    static void DescribeCommon(Engine::Type<T>& type) {
        type.Field("distanceToNotice", &IdleTaskParams::distanceToNotice)
            .Field("gunshotDistanceToNotice", &IdleTaskParams::gunshotDistanceToNotice)
            .Field("notifyFriendsRadius", &IdleTaskParams::notifyFriendsRadius)
            .Field("noticeAbilityUse", &IdleTaskParams::noticeAbilityUse)
            .Field("minIdleDuration", &IdleTaskParams::minIdleDuration)
            .Field("maxIdleDuration", &IdleTaskParams::maxIdleDuration);
    }

    /// A standing enemy wakes when the target comes nearer than this.
    float distanceToNotice = 10;
    /// A shot fired within this distance wakes it.
    float gunshotDistanceToNotice = 15;
    /// A standing enemy that wakes wakes standing friends this near.
    float notifyFriendsRadius = 3;
    bool noticeAbilityUse = true;
    /// Wake-ups from outside count only this long after the idling began; a standing enemy idles at least this.
    float minIdleDuration = 0;
    /// A standing enemy wakes by itself after this long.
    float maxIdleDuration = std::numeric_limits<float>::infinity();
};

/// Standing idle: awake, asleep on the ground, or eating now and then.
struct StandIdleTaskParams : IdleTaskParams {
    static void Describe(Engine::Type<StandIdleTaskParams>& type) {
        type.Name("Kelvo::IdleTaskStanding::StandIdleTaskParams")
            .Field("sleepingProbability", &StandIdleTaskParams::sleepingProbability)
            .Field("eatingProbability", &StandIdleTaskParams::eatingProbability)
            .Field("delayBeforeFirstEating", &StandIdleTaskParams::delayBeforeFirstEating)
            .Field("eatingDuration", &StandIdleTaskParams::eatingDuration)
            .Field("waitingDuration", &StandIdleTaskParams::waitingDuration);
        DescribeCommon(type);
    }

    float sleepingProbability = 0.05f;
    float eatingProbability = 0.05f;
    /// Seconds, drawn between the two.
    Engine::Vector2 delayBeforeFirstEating{0, 4};
    Engine::Vector2 eatingDuration{8, 15};
    Engine::Vector2 waitingDuration{8, 15};
};

/// Strolling along a path with stops.
struct IdleTaskWalkParameters : IdleTaskParams {
    static void Describe(Engine::Type<IdleTaskWalkParameters>& type) {
        type.Name("Kelvo::IdleTaskWalk::IdleTaskWalkParameters")
            .Field("speedCoef", &IdleTaskWalkParameters::speedCoef)
            .Field("walkMinMaxTime", &IdleTaskWalkParameters::walkMinMaxTime)
            .Field("stopMinMaxTime", &IdleTaskWalkParameters::stopMinMaxTime);
        DescribeCommon(type);
    }

    float speedCoef = 0.5f;
    Engine::Vector2 walkMinMaxTime{3, 5};
    Engine::Vector2 stopMinMaxTime{1, 2};
};

/// Strolling along a path and, once provoked, running about its points.
struct IdleTaskWalkAndRunAroundParameters : IdleTaskParams {
    static void Describe(Engine::Type<IdleTaskWalkAndRunAroundParameters>& type) {
        type.Name("Kelvo::IdleTaskWalkAndRunAround::IdleTaskWalkAndRunAroundParameters")
            .Field("walkSpeedCoef", &IdleTaskWalkAndRunAroundParameters::walkSpeedCoef)
            .Field("walkMinMaxTime", &IdleTaskWalkAndRunAroundParameters::walkMinMaxTime)
            .Field("walkStopMinMaxTime", &IdleTaskWalkAndRunAroundParameters::walkStopMinMaxTime)
            .Field("runStopMinMaxTime", &IdleTaskWalkAndRunAroundParameters::runStopMinMaxTime);
        DescribeCommon(type);
    }

    float walkSpeedCoef = 0.5f;
    Engine::Vector2 walkMinMaxTime{3, 5};
    Engine::Vector2 walkStopMinMaxTime{1, 2};
    Engine::Vector2 runStopMinMaxTime{0.25f, 0.5f};
};

}  // namespace Kelvo
