#include <charconv>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/app/Application.h"
#include "engine/data/Json.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Device.h"
#include "local/server/GameServer.h"
#include "local/server/control/ControlRequests.h"
#include "local/server/control/DriveControl.h"

// The scenario steps that play the outside world's part of the game server. Each is a control request, to the
// game's own server or, with --server, to that one (kelvo-server with KELVO_SERVER_CONTROL=1):
//   server fail ENDPOINT CODE | server status ENDPOINT CODE | server broken ENDPOINT | server delay ENDPOINT 2s
//   server lose-reply ENDPOINT | server down | server up | server clock +1d | server clock midnight -30s
//   server season THEME | server season off | server arena pause +2h | server arena pause off
//   server push CODE | server applicant "NAME" [LEVEL]
//   server ban | server unban | server maintenance URL | server maintenance off | server tutorial ID | server clear
//   server heard ENDPOINT [FIELD=VALUE]... (in that order since the last forget, each posted with the fields named
//   after it) | server heard once|no ENDPOINT [FIELD=VALUE]... | server heard nothing | server forget
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;

/// The message kind whose opening presents a new hero instead of the message's text.
constexpr const char* kNewHeroMessageType = "2";

int64_t Number(const std::string& text, std::string_view what) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw DriveFailure(fmt::format("server: {} \"{}\" is no number", what, text));
    return value;
}

/// "+1d", "+2h", "+30m", "+10s" or "-1d" as seconds.
int64_t Shift(const std::string& text) {
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-'))
        throw DriveFailure("server clock takes a shift such as +1d");
    const char unit = text.back();
    const int64_t scale = unit == 'd' ? 86400 : unit == 'h' ? 3600 : unit == 'm' ? 60 : unit == 's' ? 1 : 0;
    if (scale == 0) throw DriveFailure("server clock: the unit is d, h, m or s");
    const int64_t amount = Number(text.substr(1, text.size() - 2), "the shift");
    return (text[0] == '-' ? -amount : amount) * scale;
}

/// "2s" or "500ms" as milliseconds.
std::string Milliseconds(const std::string& text) {
    if (text.ends_with("ms")) return std::to_string(Number(text.substr(0, text.size() - 2), "the delay"));
    if (text.ends_with("s")) return std::to_string(Number(text.substr(0, text.size() - 1), "the delay") * 1000);
    throw DriveFailure("server delay takes a time such as 2s or 500ms");
}

/// The control request that a step stands for.
std::pair<std::string, Engine::HttpFields> ControlOf(const Engine::ScenarioStep& step) {
    auto word = [&](size_t index) { return step.Word(index).text; };
    const std::string what = word(0);
    if (what == "fail") return {"fail", {{"endpoint", word(1)}, {"code", word(2)}}};
    if (what == "status") return {"status", {{"endpoint", word(1)}, {"status", word(2)}}};
    if (what == "broken") return {"broken", {{"endpoint", word(1)}}};
    if (what == "delay") return {"delay", {{"endpoint", word(1)}, {"ms", Milliseconds(word(2))}}};
    if (what == "lose-reply") return {"lose", {{"endpoint", word(1)}}};
    if (what == "down" || what == "up" || what == "clear") return {what, {}};
    if (what == "clock" && word(1) == "midnight") {
        // The device's own offset, as its requests give it, so that the day changes where the player lives.
        const int64_t utcOffset = static_cast<int64_t>(Engine::Device::facts().utcOffsetMinutes) * 60;
        return {"clock", {{"midnight", std::to_string(Shift(word(2)))}, {"utcOffset", std::to_string(utcOffset)}}};
    }
    if (what == "season") return {"season", {{"theme", word(1)}}};
    if (what == "arena" && word(1) == "pause")
        return {"arenapause", {{"seconds", word(2) == "off" ? "0" : std::to_string(Shift(word(2)))}}};
    if (what == "clock") return {"clock", {{"seconds", std::to_string(Shift(word(1)))}}};
    if (what == "push") return {"push", {{"command", word(1)}}};
    if (what == "ban") return {"ban", {}};
    if (what == "unban") return {"ban", {{"on", "0"}}};
    if (what == "maintenance") return {"maintenance", {{"url", word(1) == "off" ? "" : word(1)}}};
    if (what == "give") return {"give", {{"section", word(1)}, {"path", word(2)}, {"amount", word(3)}}};
    if (what == "set") return {"give", {{"section", word(1)}, {"path", word(2)}, {"amount", word(3)}, {"set", "1"}}};
    if (what == "applicant")
        return {"applicant", {{"name", word(1)}, {"level", step.words.size() > 2 ? word(2) : "1"}}};
    if (what == "win")
        return {"win", {{"from", word(1)}, {"to", word(2)}, {"rewards", word(3) == "rewards" ? "1" : "0"}}};
    if (what == "tutorial")
        return {"tutorial", {{"id", word(1)}, {"done", step.words.size() > 2 && word(2) == "undone" ? "0" : "1"}}};
    if (what == "sale") {
        // "server sale ID BONUS VALUE [HOURS]".
        Engine::HttpFields fields{{"id", word(1)}, {"bonus", word(2)}, {"value", word(3)}};
        if (step.words.size() > 4) fields.push_back({"hours", word(4)});
        return {"sale", fields};
    }
    if (what == "offer") {
        // "server offer ID ROW [HOURS] [event]": the row of "OfferConfig" dealt to the player as an offer of its own,
        // with "event" waiting for the row's triggers on the running event's tiers.
        Engine::HttpFields fields{{"id", word(1)}, {"row", word(2)}};
        if (step.words.size() > 3) fields.push_back({"hours", word(3)});
        if (step.words.size() > 4 && word(4) == "event") fields.push_back({"event", "on"});
        return {"offer", fields};
    }
    if (what == "message") {
        // "server message TITLE [REWARDS] [important] [text "TEXT"] [from "SENDER"] [hero HERO]", as
        // `server message "Supplies" Hard:50`; with a hero it is the new-hero message that presents that hero.
        Engine::HttpFields fields = {{"title", word(1)}};
        for (size_t i = 2; i < step.words.size(); ++i) {
            if (word(i) == "hero" && i + 1 < step.words.size()) {
                fields.push_back({"type", kNewHeroMessageType});
                fields.push_back({"data", word(++i)});
                continue;
            }
            if ((word(i) == "text" || word(i) == "from") && i + 1 < step.words.size()) {
                fields.push_back({word(i) == "text" ? "text" : "sender", word(i + 1)});
                ++i;
                continue;
            }
            fields.push_back(word(i) == "important" ? std::pair<std::string, std::string>{"important", "1"}
                                                    : std::pair<std::string, std::string>{"rewards", word(i)});
        }
        return {"message", fields};
    }
    if (what == "forget") return {"forget", {}};
    if (what == "heard") {
        // "server heard A B", "server heard once A B" or "server heard no A B"; "A name=value" is A posted with
        // that field.
        size_t first = 1;
        std::string how = "order";
        if (step.words.size() > 1 && (word(1) == "once" || word(1) == "no" || word(1) == "nothing"))
            how = word(first++);
        std::string endpoints;
        for (size_t i = first; i < step.words.size(); ++i) endpoints += (endpoints.empty() ? "" : " ") + word(i);
        return {"heard", {{"how", how}, {"endpoints", endpoints}}};
    }
    throw DriveFailure(
        "server takes fail, status, broken, delay, lose-reply, down, up, clock, push, ban, unban, maintenance, give, "
        "set, applicant, tutorial, win, sale, offer, message, heard, forget or clear");
}

/// The control request sent to a server elsewhere; waits for its answer, as the step must.
FormReply RemoteControl(const std::string& url, const std::string& verb, const Engine::HttpFields& form) {
    Engine::HttpClient client;
    Engine::HttpRequest request = Engine::HttpRequest::PostForm(url + std::string(kControlPrefix) + verb, form);
    request.timeoutSeconds = 10;
    std::optional<Engine::HttpResponse> answer;
    client.Send(std::move(request), [&](const Engine::HttpResponse& response) { answer = response; });
    while (!answer) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!answer->replied()) throw DriveFailure("server: " + url + " did not answer: " + answer->error);
    return FormReply{answer->status, answer->body};
}

void ServerStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const auto [verb, form] = ControlOf(step);
    ExpectControlDone(DriveControl(session, verb, form), "server");
}

const Engine::DriveStepRegistration g_Step{
    "server",
    "server fail ENDPOINT CODE | status ENDPOINT CODE | broken ENDPOINT | delay ENDPOINT 2s | lose-reply ENDPOINT | "
    "down | up | clock +1d | clock midnight -30s | push CODE | ban | unban | maintenance URL|off | give SECTION PATH "
    "AMOUNT | set SECTION PATH AMOUNT | applicant NAME [LEVEL] | tutorial ID | win FROM TO | offer ID ROW [HOURS] "
    "[event] | "
    "heard [once|no] ENDPOINT [FIELD=VALUE]... | heard nothing | forget | clear",
    ServerStep};

}  // namespace

void ExpectControlDone(const FormReply& reply, const std::string& step) {
    // A server without the control answers its path as any other, with no "ok".
    std::string error;
    try {
        const Engine::Json body = Engine::Json::Parse(reply.body);
        if (reply.status == 200 && body.Contains("ok")) return;
        if (const Engine::Json* found = body.Find("error"); found && found->kind() == Engine::JsonKind::String)
            error = found->AsString();
    } catch (const Engine::JsonError&) {
    }
    throw DriveFailure(error.empty() || reply.status == 200
                           ? step + ": the game server takes no control requests (start it with KELVO_SERVER_CONTROL=1)"
                           : step + ": " + error);
}

FormReply DriveControl(Engine::DriveSession& session, const std::string& verb, const Engine::HttpFields& form) {
    GameServer* server = GameServer::Current();
    return server ? ControlRequest(*server, verb, form) : RemoteControl(session.app().options().serverUrl, verb, form);
}

}  // namespace Kelvo::Local
