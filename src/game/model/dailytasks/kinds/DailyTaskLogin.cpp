/*
 * Completes a login task when the local minute of the day falls inside its window while the menu
 * is shown. Checks are set off by login data from the server, by entering the menu, by the
 * application resuming and by a wait for the window's start. They all go through Evaluate, which
 * reads the clock afresh, so a check that comes too early changes nothing.
 */
#include "game/model/dailytasks/kinds/DailyTaskLogin.h"

#include "engine/tasks/Wait.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/dailytasks/DailyTaskServices.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/objectives/PostedValues.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(DailyTaskLogin);

void DailyTaskLogin::Construct(Engine::Ref<PlayerManager> playerManager,
                               Engine::Optional<Engine::Ref<SettingsManager>> settingsManager) {
    m_PlayerManager = std::move(playerManager);
    m_SettingsManager = std::move(settingsManager.value);
}

std::string DailyTaskLogin::text() const {
    if (!localization()) return "ID_DailyTaskLogin";
    const bool hours24 = m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->timeFormat();
    // Minutes become hours here: a target of 720 with a length of 120 gives 12 and 14.
    const std::string from = Tarnwick::Core::NumberFormatting::FormatTimeOfDay(target() / 60, *localization(), hours24);
    const std::string to =
        Tarnwick::Core::NumberFormatting::FormatTimeOfDay((target() + targetY()) / 60, *localization(), hours24);
    return localization()->LocalizeFormat("ID_DailyTaskLogin", {from, to});
}

double DailyTaskLogin::minuteOfDay() const {
    const auto& clock = m_PlayerManager->serverTime();
    // Without a server clock the time reads as minute 0, which is outside a window starting at 0,
    // as the start itself does not count.
    return clock ? clock->localDayTime() / 60.0 : 0.0;
}

bool DailyTaskLogin::isOutdated() const { return minuteOfDay() > target() + targetY(); }

void DailyTaskLogin::Evaluate() {
    // Adding the whole target fills an empty count in one step; the first test keeps repeated
    // checks from adding it again.
    if (current() < target() && m_InMenu && IsInWindow(minuteOfDay(), target(), targetY())) Increment(target());
}

bool DailyTaskLogin::isVisible() const {
    if (isClaimed()) return false;
    if (isCompleted()) return true;
    // A missed window gives way only when a successor can take its place; the last task of a chain
    // stays.
    if (successor() && isOutdated()) return false;
    const auto before = predecessor().As<DailyTaskLogin>();
    if (!before) return true;
    // Walks back over all earlier login tasks: one that is still visible and whose window is not
    // over hides this one.
    for (Engine::Ref<DailyTaskLogin> link = before; link; link = link->predecessor().As<DailyTaskLogin>())
        if (link->isVisible() && !link->isOutdated()) return false;
    return true;
}

void DailyTaskLogin::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &DailyTaskLogin::OnPlayerData));
}

void DailyTaskLogin::Dispose() {
    // Set before the cancel, so a wait that resumes because of it already skips its check.
    m_Disposed = true;
    m_Lifetime.Cancel();
    DailyTask::Dispose();
}

void DailyTaskLogin::OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action) {
    PostedValues::Guarded("DailyTaskLogin", [&] {
        if (!action->isLogin()) return;
        Evaluate();
        if (!isCompleted()) WaitForWindow().Forget();
    });
}

void DailyTaskLogin::MenuEntered() {
    m_InMenu = true;
    if (!isCompleted()) Evaluate();
}

Engine::Task<> DailyTaskLogin::WaitForWindow() {
    const double second = minuteOfDay() * 60.0;
    if (second > (target() + targetY()) * 60.0) co_return;
    // At 11:00 with a target of 720 this is 43200 - 39600 = 3600 seconds; zero or less means the
    // start has passed, and the check runs at once.
    const double wait = target() * 60.0 - second;
    // The window is hours away, on the real clock, whatever the game's time scale; a replaced task checks nothing.
    if (wait > 0) co_await Engine::Wait::RealSeconds(wait, m_Lifetime.Token());
    if (!m_Disposed) PostedValues::Guarded("DailyTaskLogin", [this] { Evaluate(); });
}

}  // namespace Kelvo
