/*
 * Lets a scenario check what the phone's analytics receivers logged and set the consent.
 * AnalyticsStep picks the check by the first word; the checks read PhoneAnalytics::calls(), which
 * starts after the last forget, and report a mismatch by throwing DriveFailure. Only the sent
 * check waits for its event; the others look once, so they need the event to be logged already.
 * Values are compared as text throughout.
 */
#include <fmt/format.h>

#include <charconv>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "framework/server/consent/GDPRModule.h"
#include "local/phone/services/PhoneAnalytics.h"

// The scenario steps that read the phone's analytics log and give the consent a test needs:
//   analytics sent [vantor|firebase] NAME [KEY=VALUE...] | analytics not-sent NAME | analytics count NAME N
//   analytics property NAME VALUE | analytics forget | analytics consent with|without
//   analytics keys NAME KEY...       the first logged NAME holds exactly these keys, in this order
//   analytics same|changed NAME KEY [OTHER]  the last two logged NAME hold the same value under KEY, or different
//                                            ones; with OTHER, the last NAME and the last OTHER
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;
using Call = PhoneAnalytics::Call;

// Consent is a bit mask: 7 sets the three lowest bits, of which 1 is analytics.
constexpr int32_t kEveryFlag = 7;
constexpr int32_t kAnalyticsFlag = 1;

Engine::Ref<PhoneAnalytics> Analytics() {
    auto bound = Engine::Container::project().ResolveAllOf<PhoneAnalytics>();
    if (bound.empty()) throw DriveFailure("analytics: the phone has no analytics receivers");
    return bound.front();
}

// Strings are taken bare, since Dump would put them in quotes and a scenario's plain word would
// not match. An integer 3 becomes "3".
std::string ValueText(const Engine::Json& value) {
    return value.kind() == Engine::JsonKind::String ? value.AsString() : value.Dump();
}

/// The value a logged event holds under a key, as text; none without the key.
std::optional<std::string> Parameter(const Call& call, const std::string& key) {
    // A parameter is a triple of key, kind and value, hence the indexes 0 and 2. If a key occurs
    // twice, the first one counts.
    for (const auto& triple : call.parameters.items())
        if (triple.items()[0].AsString() == key) return ValueText(triple.items()[2]);
    return std::nullopt;
}

// An empty receiver accepts the event from either receiver.
struct Wanted {
    std::string receiver;
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
};

// Word 0 is "sent" itself, so reading starts at 1 and moves on by one more when a receiver is
// named. "sent vantor level_up level=3" gives receiver vantor, name level_up and the pair level,
// 3; without "vantor" the name is taken from word 1.
Wanted ReadWanted(const Engine::ScenarioStep& step) {
    Wanted wanted;
    size_t at = 1;
    if (step.Word(at).text == "vantor" || step.Word(at).text == "firebase") wanted.receiver = step.Word(at++).text;
    wanted.name = step.Word(at++).text;
    if (wanted.name.empty()) throw DriveFailure("analytics sent: no event name");
    for (; at < step.words.size(); ++at) {
        const std::string& pair = step.Word(at).text;
        // The first equals sign splits the pair, so a value may hold more of them: "a=b=c" is key
        // a with value "b=c".
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            throw DriveFailure(fmt::format("analytics sent: \"{}\" is no KEY=VALUE", pair));
        wanted.values.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return wanted;
}

bool Matches(const Call& call, const Wanted& wanted) {
    if (call.what != "event" || call.name != wanted.name) return false;
    if (!wanted.receiver.empty() && call.receiver != wanted.receiver) return false;
    // Only the wanted keys are checked, and further parameters do not matter. A key that the event
    // lacks never matches, not even when the wanted value is empty.
    for (const auto& [key, value] : wanted.values)
        if (Parameter(call, key) != value) return false;
    return true;
}

// Counts the events of both receivers together, so one name logged to each of them counts as two.
size_t CountOf(const std::string& name) {
    size_t count = 0;
    for (const auto& call : Analytics()->calls()) count += call.what == "event" && call.name == name;
    return count;
}

void Sent(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const Wanted wanted = ReadWanted(step);
    // Fetches the calls anew at each try, because calls() returns a copy that would not grow while
    // the session waits.
    const auto found = [&] {
        for (const auto& call : Analytics()->calls())
            if (Matches(call, wanted)) return true;
        return false;
    };
    if (session.WaitUntil(found)) return;
    // For the message, each event of the name overwrites the one before, so the newest remains,
    // whichever receiver got it.
    std::string last;
    for (const auto& call : Analytics()->calls())
        if (call.what == "event" && call.name == wanted.name) last = call.parameters.Dump();
    throw DriveFailure(fmt::format("analytics sent: no matching \"{}\" was logged{}", wanted.name,
                                   last.empty() ? std::string() : "; the last one held " + last));
}

size_t Number(const std::string& text) {
    size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a number: "3x" stops before its end, while an empty word, "-1" or a
    // number too large for size_t sets the error.
    if (error != std::errc() || end != text.data() + text.size())
        throw DriveFailure(fmt::format("analytics count: \"{}\" is no count", text));
    return value;
}

void Property(const Engine::ScenarioStep& step) {
    const auto calls = Analytics()->calls();
    // Searched from the newest backwards, and the first hit decides. After a property was set to a
    // and then to b, asking for a fails.
    for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        if (call->what == "property" && call->name == step.Word(1).text) {
            if (ValueText(call->parameters) == step.Word(2).text) return;
            throw DriveFailure(fmt::format("analytics property {}: \"{}\", not \"{}\"", call->name,
                                           ValueText(call->parameters), step.Word(2).text));
        }
    throw DriveFailure(fmt::format("analytics property: \"{}\" was never set", step.Word(1).text));
}

/// The events of a name, in the order logged.
std::vector<Call> EventsOf(const std::string& name) {
    std::vector<Call> events;
    for (const auto& call : Analytics()->calls())
        if (call.what == "event" && call.name == name) events.push_back(call);
    return events;
}

void Keys(const Engine::ScenarioStep& step) {
    const auto events = EventsOf(step.Word(1).text);
    if (events.empty()) throw DriveFailure(fmt::format("analytics keys: no \"{}\" was logged", step.Word(1).text));
    std::vector<std::string> keys;
    for (const auto& triple : events.front().parameters.items()) keys.push_back(triple.items()[0].AsString());
    std::vector<std::string> wanted;
    for (size_t at = 2; at < step.words.size(); ++at) wanted.push_back(step.Word(at).text);
    // Vectors compare by length and order, so an extra, missing or moved key fails.
    if (keys != wanted)
        throw DriveFailure(
            fmt::format("analytics keys: \"{}\" held {}", step.Word(1).text, events.front().parameters.Dump()));
}

void Compare(const Engine::ScenarioStep& step) {
    const bool same = step.Word(0).text == "same";
    const auto events = EventsOf(step.Word(1).text);
    // With a third name, the last of the first against the last of the other.
    const bool other = step.words.size() > 3;
    const auto others = other ? EventsOf(step.Word(3).text) : events;
    // The index below counts back from the end by this number. With three events of one name it
    // picks index 1 to set against the last at index 2; with another name it picks that name's
    // last event.
    const size_t needed = other ? 1 : 2;
    if (events.size() < needed || others.size() < needed)
        throw DriveFailure(fmt::format("analytics {}: \"{}\" was logged {} times", step.Word(0).text, step.Word(1).text,
                                       events.size()));
    const auto last = Parameter(events.back(), step.Word(2).text);
    const auto before = Parameter(others[others.size() - needed], step.Word(2).text);
    // A key missing from either event fails both checks, so "changed" cannot pass just because a
    // value is absent.
    if (!last || !before || (*last == *before) != same)
        throw DriveFailure(fmt::format("analytics {}: \"{}\" was \"{}\", then \"{}\"", step.Word(0).text,
                                       step.Word(2).text, before.value_or(""), last.value_or("")));
}

/// A consent as a test gives it: every flag, or every flag but analytics.
void Consent(const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(1).text;
    if (what != "with" && what != "without") throw DriveFailure("analytics consent takes with or without");
    // Modules bound under the interface may be of other classes; the first that is a GDPRModule
    // takes the consent.
    for (const auto& bound : Engine::Container::project().ResolveAll(typeid(Tarnwick::Core::IGDPRModule)))
        if (auto module = bound.As<Tarnwick::Core::GDPRModule>()) {
            // Without analytics the mask is 7 & ~1 = 6, which leaves the other two bits set.
            module->UpdateConsent(what == "with" ? kEveryFlag : kEveryFlag & ~kAnalyticsFlag);
            return;
        }
    throw DriveFailure("analytics consent: the game has no consent module");
}

void AnalyticsStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "sent") {
        Sent(session, step);
    } else if (what == "not-sent") {
        // Passes at once when nothing is logged so far; an event that comes later goes unnoticed.
        if (const size_t count = CountOf(step.Word(1).text))
            throw DriveFailure(fmt::format("analytics not-sent: \"{}\" was logged {} times", step.Word(1).text, count));
    } else if (what == "count") {
        const size_t count = CountOf(step.Word(1).text);
        if (count != Number(step.Word(2).text))
            throw DriveFailure(fmt::format("analytics count: \"{}\" was logged {} times", step.Word(1).text, count));
    } else if (what == "property") {
        Property(step);
    } else if (what == "no-property") {
        for (const auto& call : Analytics()->calls())
            if (call.what == "property" && call.name == step.Word(1).text)
                throw DriveFailure(fmt::format("analytics no-property: \"{}\" was set", call.name));
    } else if (what == "forget") {
        // Moves only the start of what calls() returns; the log file keeps its lines.
        Analytics()->Forget();
    } else if (what == "consent") {
        Consent(step);
    } else if (what == "keys") {
        Keys(step);
    } else if (what == "same" || what == "changed") {
        Compare(step);
    } else {
        throw DriveFailure(
            "analytics takes sent, not-sent, count, property, no-property, forget, consent, keys, same or changed");
    }
}

const Engine::DriveStepRegistration g_AnalyticsStep{
    "analytics",
    "analytics sent [vantor|firebase] NAME [KEY=VALUE...] | analytics not-sent NAME | analytics count NAME N | "
    "analytics property NAME VALUE | analytics forget | analytics consent with|without | analytics keys NAME KEY... | "
    "analytics same|changed NAME KEY [OTHER]",
    AnalyticsStep};

}  // namespace

}  // namespace Kelvo::Local
