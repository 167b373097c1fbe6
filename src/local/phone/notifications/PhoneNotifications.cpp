/*
 * Keeps two lists, the scheduled notifications and the tray, and moves entries from the first to
 * the second once their time has come by m_Now. The constructor loads both lists, the permission
 * and the push token from a JSON file; the frame step added by Initialize then runs ShowDue, which
 * fills the tray and raises the received event. Open takes an entry out of the tray and raises the
 * click. Written and Read are a pair: a field added to one must be added to the other, or it is
 * lost over a restart.
 */
#include "local/phone/notifications/PhoneNotifications.h"

#include <random>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "local/phone/PhoneLater.h"
#include "local/phone/PhoneState.h"

namespace Kelvo::Local {

using Tarnwick::Core::Notifications::UserData;

namespace {

// Whole seconds are kept and the fraction is cut off, so a time of 12.7 s is reloaded as 12 s and
// may fall due slightly earlier after a restart.
int64_t Seconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// Joins four random numbers from 0 to 99999 without padding, so the length varies: 7, 42, 99999
// and 0 give "phone-push-742999990".
std::string NewPushToken() {
    std::random_device device;
    std::string token = "phone-push-";
    for (int i = 0; i < 4; ++i) token += std::to_string(device() % 100000);
    return token;
}

Engine::Json Written(const Tarnwick::Core::Notifications::ScheduledNotification& notification) {
    auto item = Engine::Json::Object();
    item["id"] = Engine::Json(notification.id);
    item["time"] = Engine::Json(Seconds(notification.time));
    item["title"] = notification.title;
    item["text"] = notification.text;
    // A missing profile is written as null, which Read turns back into no profile; an empty
    // profile id stays distinct from that.
    item["profile"] = notification.profileId ? Engine::Json(*notification.profileId) : Engine::Json();
    item["badge"] = Engine::Json(notification.badgeNumber);
    auto& data = item["userData"] = Engine::Json::Object();
    for (const auto& [key, value] : notification.userData) data[key] = value;
    return item;
}

Tarnwick::Core::Notifications::ScheduledNotification Read(const Engine::Json& item) {
    Tarnwick::Core::Notifications::ScheduledNotification notification;
    notification.id = static_cast<int32_t>(PhoneState::Member(item, "id").AsInt());
    notification.time =
        std::chrono::system_clock::time_point(std::chrono::seconds(PhoneState::Member(item, "time").AsInt()));
    notification.title = PhoneState::Member(item, "title").AsString();
    notification.text = PhoneState::Member(item, "text").AsString();
    if (!PhoneState::Member(item, "profile").IsNull())
        notification.profileId = PhoneState::Member(item, "profile").AsString();
    notification.badgeNumber = static_cast<int32_t>(PhoneState::Member(item, "badge").AsInt());
    for (const auto& member : PhoneState::Member(item, "userData").members())
        notification.userData[member.key] = member.value.AsString();
    return notification;
}

}  // namespace

PhoneNotifications::PhoneNotifications(std::vector<NotificationProfile> profiles, std::filesystem::path stateFile)
    : m_Profiles(std::move(profiles)), m_StateFile(std::move(stateFile)) {
    Load();
}

PhoneNotifications::~PhoneNotifications() {
    // The frame step captures this, so it must be gone before the object is. It is still -1 when
    // Initialize never got as far as adding it.
    if (m_FrameStep >= 0) Engine::Frame::Remove(m_FrameStep);
}

void PhoneNotifications::SetProfile(size_t index, const NotificationProfile& profile) {
    // An index past the end is ignored; profiles are replaced here, never added.
    if (index < m_Profiles.size()) m_Profiles[index] = profile;
}

bool PhoneNotifications::Initialize(bool /*willHandleReceivedNotifications*/, int32_t /*startId*/,
                                    bool /*incrementalId*/) {
    // A refused start leaves before the frame step and the token, so nothing falls due by itself
    // and no token is announced.
    if (m_FailStart) return false;
    // Each frame looks at the schedule, as a phone's tray would at its clock's every tick.
    if (m_FrameStep < 0) m_FrameStep = Engine::Frame::Add(Engine::FramePhase::Input, [this] { ShowDue(); });
    // The token is made once and saved, so later starts announce the one that Load read back.
    if (m_PushToken.empty()) {
        m_PushToken = NewPushToken();
        Save();
    }
    PhoneLater(this, [this] { pushRegistrationIdSent.Raise("FCM", m_PushToken); }).Forget();
    return true;
}

// An id is scheduled at most once through here: scheduling it again drops the earlier entry and
// appends the new one. A notification of that id already in the tray stays there.
void PhoneNotifications::Schedule(const ScheduledNotification& notification) {
    std::erase_if(m_Scheduled, [&](const ScheduledNotification& kept) { return kept.id == notification.id; });
    m_Scheduled.push_back(notification);
    Save();
}

void PhoneNotifications::CancelAllNotifications() {
    m_Scheduled.clear();
    m_Tray.clear();
    Save();
}

// Entries are in no order of time, so the whole list is walked against one reading of the clock.
// An entry due exactly now counts as due: at 100, those for 90 and 100 leave the schedule and one
// for 110 stays.
void PhoneNotifications::ShowDue() {
    const auto now = m_Now();
    std::vector<UserData> received;
    for (auto it = m_Scheduled.begin(); it != m_Scheduled.end();) {
        if (it->time > now) {
            ++it;
            continue;
        }
        if (m_Allowed) {
            Engine::Log::Info("#Phone# notification shown: {}", it->title);
            m_Tray.push_back(*it);
            // User data is only gathered here and raised after the loop, because a listener that
            // calls Schedule would change m_Scheduled and invalidate the iterator.
            received.push_back(it->userData);
        }
        it = m_Scheduled.erase(it);
    }
    if (received.empty()) return;
    Save();
    notificationsReceived.Raise(received);
}

bool PhoneNotifications::Open(int32_t id) {
    auto found = std::find_if(m_Tray.begin(), m_Tray.end(),
                              [&](const ScheduledNotification& notification) { return notification.id == id; });
    if (found == m_Tray.end()) return false;
    // Copied because the erase below destroys the entry, while the listeners still need its data.
    // They are called last, when the tray and the file no longer hold it.
    const auto userData = found->userData;
    m_Tray.erase(found);
    Save();
    notificationClicked.Raise(userData);
    return true;
}

bool PhoneNotifications::ShowNow(int32_t id) {
    auto found = std::find_if(m_Scheduled.begin(), m_Scheduled.end(),
                              [&](const ScheduledNotification& notification) { return notification.id == id; });
    if (found == m_Scheduled.end()) return false;
    // Moving the time to now lets ShowDue treat it as any other due entry; others that are due go
    // out in the same pass. The result says that the id was scheduled, not that it was shown.
    found->time = m_Now();
    ShowDue();
    return true;
}

void PhoneNotifications::StartActivity(const Tarnwick::Core::Notifications::AndroidIntent& intent) {
    Engine::Log::Info("#Phone# the system shows {} for {}", intent.action, intent.uri);
    m_Activities.push_back(intent);
    if (intent.action == "android.settings.APPLICATION_DETAILS_SETTINGS") SetAllowed(m_AllowInSettings);
}

void PhoneNotifications::SetAllowed(bool allowed) {
    if (allowed != m_Allowed) Engine::Log::Info("#Phone# notifications {}", allowed ? "allowed" : "switched off");
    m_Allowed = allowed;
    Save();
}

void PhoneNotifications::RequestAuthorization(std::function<void(bool allowed)> answered) {
    PhoneLater(this, [this, answered] {
        // The player's choice is read when this runs, not when the request is made, so a
        // SetAllowedInSettings in between still counts.
        SetAllowed(m_AllowInSettings);
        answered(m_Allowed);
    }).Forget();
}

// The token and the permission are read before the lists. When an entry throws, what was read up
// to then is kept and the service goes on with it.
void PhoneNotifications::Load() {
    try {
        const auto kept = PhoneState::Read(m_StateFile);
        if (!kept) return;
        const auto& state = *kept;
        m_PushToken = PhoneState::Member(state, "pushToken").AsString();
        // The permission is the system's, so it outlasts the game; a schedule from before it was kept allows.
        if (const auto* allowed = state.Find("allowed")) m_Allowed = allowed->AsBool();
        for (const auto& item : PhoneState::Member(state, "scheduled").items()) m_Scheduled.push_back(Read(item));
        for (const auto& item : PhoneState::Member(state, "tray").items()) m_Tray.push_back(Read(item));
    } catch (const std::exception& error) {
        Engine::Log::Error("#Phone# the notification schedule could not be read: {}", error.what());
    }
}

void PhoneNotifications::Save() const {
    auto state = Engine::Json::Object();
    state["pushToken"] = m_PushToken;
    state["allowed"] = Engine::Json(m_Allowed);
    auto& scheduled = state["scheduled"] = Engine::Json::Array();
    for (const auto& notification : m_Scheduled) scheduled.Add(Written(notification));
    auto& tray = state["tray"] = Engine::Json::Array();
    for (const auto& notification : m_Tray) tray.Add(Written(notification));
    PhoneState::Write(m_StateFile, state);
}

}  // namespace Kelvo::Local
