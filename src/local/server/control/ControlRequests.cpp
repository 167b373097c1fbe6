#include "local/server/control/ControlRequests.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include "local/server/support/SupportDesk.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseMessage.h"
#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "local/server/GameServer.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/arena/ArenaDay.h"
#include "local/server/arena/HolidaySeason.h"
#include "local/server/config/SheetStore.h"
#include "local/server/events/EventCalendar.h"
#include "local/server/inbox/ServerInbox.h"
#include "local/server/missions/OperatorWins.h"
#include "local/server/offers/ServerOffers.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/sales/ServerSales.h"
#include "local/server/store/BalanceJournal.h"
#include "local/server/support/SupportDesk.h"

namespace Kelvo::Local {

namespace {

/// A control request that lacks a field or has a bad value.
class ControlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ControlForm {
public:
    explicit ControlForm(const Engine::HttpFields& form) : m_Form(form) {}

    std::string Text(std::string_view name, std::optional<std::string> fallback = std::nullopt) const {
        for (const auto& [key, value] : m_Form)
            if (key == name) return value;
        if (fallback) return *fallback;
        throw ControlError("the request needs \"" + std::string(name) + "\"");
    }
    int64_t Number(std::string_view name, std::optional<int64_t> fallback = std::nullopt) const {
        const std::string text =
            Text(name, fallback ? std::optional<std::string>(std::to_string(*fallback)) : std::nullopt);
        int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            throw ControlError("\"" + std::string(name) + "\" is no number");
        return value;
    }
    bool On() const { return Text("on", "1") != "0"; }

private:
    const Engine::HttpFields& m_Form;
};

using Verb = std::function<Engine::Json(GameServer&, const ControlForm&)>;

/// The push that tells a client its inbox has news.
constexpr int32_t kInboxHasNews = 1;

/// "Hard:50,Soft:200" as reward records.
std::vector<Engine::Ref<DatabaseReward>> MessageRewards(const std::string& text) {
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    std::stringstream list(text);
    for (std::string item; std::getline(list, item, ',');) {
        const size_t colon = item.find(':');
        if (colon == std::string::npos) throw ControlError("a reward is written KIND:AMOUNT");
        const std::string kind = item.substr(0, colon);
        const auto& values = Engine::TypeOf<RewardType>().enumValues;
        const auto found = std::ranges::find(values, kind, &Engine::EnumValue::name);
        if (found == values.end()) throw ControlError("no reward kind is called " + kind);
        auto reward = Engine::New<DatabaseReward>();
        reward->type = static_cast<RewardType>(found->value);
        int32_t amount = 0;
        const auto [end, error] = std::from_chars(item.data() + colon + 1, item.data() + item.size(), amount);
        if (error != std::errc() || end != item.data() + item.size() || amount < 1)
            throw ControlError("a reward's amount is a whole number above 0");
        reward->amount = amount;
        rewards.push_back(reward);
    }
    return rewards;
}

std::string PlayerOf(GameServer& server, const ControlForm& form) {
    std::string player = form.Text("player", server.lastPlayer());
    if (player.empty()) throw ControlError("no player has signed in yet");
    return player;
}

/// One step of a grant's path: a key of an object, or the position of an item when the record holds a list there
/// ("stages.9.missions.2.eT"). A missing key is made; a position must be in the list.
Engine::Json& GrantStep(Engine::Json& at, std::string_view step) {
    if (at.kind() == Engine::JsonKind::Array) {
        size_t index = 0;
        const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
        if (error != std::errc() || end != step.data() + step.size() || index >= at.size())
            throw ControlError("a grant's path names no item of the list: " + std::string(step));
        return at[index];
    }
    if (at.kind() != Engine::JsonKind::Object) at = Engine::Json::Object();
    return at[step];
}

/// The words of a text separated by spaces.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

using HeardRequest = ServerControl::HeardRequest;

/// The newest endpoints heard, for a refusal that says what came instead; their fields stay unsaid, as they may
/// carry a player's secrets.
std::string Newest(const std::vector<HeardRequest>& heard) {
    constexpr size_t kShown = 24;
    std::string listed;
    for (size_t i = heard.size() > kShown ? heard.size() - kShown : 0; i < heard.size(); ++i)
        listed += (listed.empty() ? "" : " ") + heard[i].endpoint;
    return listed.empty() ? "nothing" : listed;
}

/// A request that a check looks for: an endpoint and the fields it must have posted with those values.
struct WantedRequest {
    std::string endpoint;
    Engine::HttpFields fields;

    bool Matches(const HeardRequest& request) const {
        return request.endpoint == endpoint && std::ranges::all_of(fields, [&](const auto& field) {
                   return std::ranges::find(request.fields, field) != request.fields.end();
               });
    }
    std::string Text() const {
        std::string text = "\"" + endpoint + "\"";
        for (const auto& [name, value] : fields) text += " " + name + "=" + value;
        return text;
    }
};

/// "getarenaleaderboard getLocalLeaderboard=True createarenagame" as requests: a word NAME=VALUE is a field of
/// the endpoint before it.
std::vector<WantedRequest> WantedRequests(const std::string& text) {
    std::vector<WantedRequest> wanted;
    for (const std::string& word : Words(text)) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            wanted.push_back({word, {}});
            continue;
        }
        if (wanted.empty() || equals == 0) throw ControlError("a field NAME=VALUE follows the endpoint it was sent to");
        wanted.back().fields.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return wanted;
}

/// Checks the requests heard since the last "forget": "order" wants the named ones in that order (others may come
/// between), "once" each named one exactly once, "no" none of them, "nothing" no request at all. A named request
/// is its endpoint with the fields named after it, posted with those values.
void CheckHeard(const std::vector<HeardRequest>& heard, const std::vector<WantedRequest>& wanted,
                const std::string& how) {
    const std::string since = "; since the last forget the server heard " + Newest(heard);
    if (how == "nothing") {
        if (!heard.empty()) throw ControlError("a request came" + since);
        return;
    }
    if (wanted.empty()) throw ControlError("name the endpoints to check");
    if (how == "order") {
        size_t next = 0;
        for (const HeardRequest& request : heard)
            if (next < wanted.size() && wanted[next].Matches(request)) ++next;
        if (next < wanted.size()) throw ControlError(wanted[next].Text() + " was not heard in its place" + since);
        return;
    }
    for (const WantedRequest& request : wanted) {
        const auto count = std::ranges::count_if(heard, [&](const HeardRequest& one) { return request.Matches(one); });
        if (how == "no" && count > 0) throw ControlError(request.Text() + " was heard" + since);
        if (how == "once" && count != 1)
            throw ControlError(fmt::format("{} was heard {} times{}", request.Text(), count, since));
    }
    if (how != "no" && how != "once") throw ControlError("heard checks order, once, no or nothing");
}

int Code(int64_t value) {
    if (value < 0 || value > 99999) throw ControlError("the code is out of range");
    return static_cast<int>(value);
}

const std::map<std::string, Verb, std::less<>>& Verbs() {
    static const std::map<std::string, Verb, std::less<>> verbs{
        {"clock",
         [](GameServer& server, const ControlForm& form) {
             if (form.Text("midnight", "").empty()) {
                 server.AddSeconds(form.Number("seconds"));
             } else {
                 // Close to a day change: that many seconds from the player's next local midnight.
                 const int64_t offset = form.Number("utcOffset", 0);
                 if (offset < -PlayerClock::kMaxOffset || offset > PlayerClock::kMaxOffset)
                     throw ControlError("a time zone's offset is at most 14 hours");
                 const int64_t now = server.now();
                 const int64_t target =
                     PlayerClock::NextMidnight(now, static_cast<int32_t>(offset)) + form.Number("midnight");
                 server.AddSeconds(target - now);
             }
             Engine::Json done = Engine::Json::Object();
             done["now"] = server.now();
             return done;
         }},
        {"push",
         [](GameServer& server, const ControlForm& form) {
             Engine::Json done = Engine::Json::Object();
             done["heard"] =
                 server.PushCommand(PlayerOf(server, form), static_cast<int32_t>(Code(form.Number("command"))));
             return done;
         }},
        {"fail",
         [](GameServer& server, const ControlForm& form) {
             server.control().ForceCode(form.Text("endpoint"), Code(form.Number("code")));
             return Engine::Json::Object();
         }},
        {"status",
         [](GameServer& server, const ControlForm& form) {
             const int64_t status = form.Number("status");
             if (status < 100 || status > 599) throw ControlError("an HTTP status is 100 to 599");
             server.control().ForceStatus(form.Text("endpoint"), static_cast<int>(status));
             return Engine::Json::Object();
         }},
        {"broken",
         [](GameServer& server, const ControlForm& form) {
             server.control().BreakBody(form.Text("endpoint"), form.On());
             return Engine::Json::Object();
         }},
        {"delay",
         [](GameServer& server, const ControlForm& form) {
             const int64_t ms = form.Number("ms");
             if (ms < 0 || ms > 600000) throw ControlError("a delay is 0 to 600000 ms");
             server.control().Delay(form.Text("endpoint"), static_cast<int>(ms));
             return Engine::Json::Object();
         }},
        {"lose",
         [](GameServer& server, const ControlForm& form) {
             server.LoseReply(form.Text("endpoint"));
             return Engine::Json::Object();
         }},
        {"down",
         [](GameServer& server, const ControlForm&) {
             server.Down();
             return Engine::Json::Object();
         }},
        {"up",
         [](GameServer& server, const ControlForm&) {
             server.Up();
             return Engine::Json::Object();
         }},
        {"ban",
         [](GameServer& server, const ControlForm& form) {
             const std::string player = PlayerOf(server, form);
             server.control().Ban(player, form.On());
             Engine::Json done = Engine::Json::Object();
             done["player"] = player;
             return done;
         }},
        {"season",
         [](GameServer& server, const ControlForm& form) {
             // The operators open a holiday arena season now, on its second day, whatever the calendar says.
             const std::string theme = form.Text("theme");
             bool known = false;
             server.Operate(
                 [&](GameDatabase& database) { known = HolidaySeason::Open(database, theme, server.now()); });
             if (!known) throw ControlError("the server runs no season " + theme);
             return Engine::Json::Object();
         }},
        {"arenapause",
         [](GameServer& server, const ControlForm& form) {
             // The operators pause the daily arena for so many seconds from now; 0 ends the pause.
             const int64_t seconds = form.Number("seconds");
             if (seconds < 0 || seconds > 7 * 24 * 3600) throw ControlError("a pause is 0 to 7 days");
             server.Operate(
                 [&](GameDatabase& database) { ArenaDay::Pause(database, seconds ? server.now() + seconds : 0); });
             return Engine::Json::Object();
         }},
        {"maintenance",
         [](GameServer& server, const ControlForm& form) {
             server.control().SetMaintenance(form.Text("url", ""));
             return Engine::Json::Object();
         }},
        {"give",
         [](GameServer& server, const ControlForm& form) {
             // An operator's grant: adds to a count in one of the player's stored sections ("nanoBots",
             // "nanoBots.nanobot1"), or sets a flag, which the player sees at the next player-data load. With
             // "set" it puts the count at the amount instead, 0 included.
             const std::string player = PlayerOf(server, form);
             const std::string section = form.Text("section");
             const std::string path = form.Text("path");
             const int64_t amount = form.Number("amount");
             const bool set = form.Text("set", "0") == "1";
             if (amount < (set ? 0 : 1) || amount > 1000000) throw ControlError("a grant is 1 to 1000000");
             if (section.empty() || path.empty()) throw ControlError("a grant names a section and a path");
             Engine::Json total;
             server.Operate([&](GameDatabase& database) {
                 const std::string before = BalanceJournal::Balances(database, player);
                 Engine::Json record = PlayerSections::Read(database, player, section).value_or(Engine::Json::Object());
                 Engine::Json* at = &record;
                 for (size_t start = 0; start <= path.size();) {
                     const size_t dot = std::min(path.find('.', start), path.size());
                     at = &GrantStep(*at, std::string_view(path).substr(start, dot - start));
                     start = dot + 1;
                 }
                 // A flag is granted by setting it, as a feature's own first use would.
                 if (at->kind() == Engine::JsonKind::Bool)
                     *at = Engine::Json(true);
                 else
                     *at = (set || !at->IsNumber() ? 0 : at->AsInt()) + amount;
                 total = *at;
                 PlayerSections::Write(database, player, section, record);
                 if (server.settings().journal)
                     BalanceJournal::Note(database, player, "give", "control " + section + " " + path, before,
                                          BalanceJournal::Balances(database, player));
             });
             Engine::Json done = Engine::Json::Object();
             done["total"] = total;
             return done;
         }},
        {"applicant",
         [](GameServer& server, const ControlForm& form) {
             // A player of that name asks to join the alliance the player is in; the officers see the request
             // when they next list the alliance's requests.
             const std::string player = PlayerOf(server, form);
             const std::string name = form.Text("name");
             const int64_t level = form.Number("level", 1);
             if (name.empty() || name.size() > 32) throw ControlError("an applicant has a name of up to 32 letters");
             if (level < 1 || level > 1000) throw ControlError("an applicant's level is 1 to 1000");
             std::optional<std::string> applicant;
             server.Operate([&](GameDatabase& database) {
                 const Engine::HttpFields none;
                 EndpointCall call{server, database, none, player, server.now()};
                 applicant = AllianceMembership::AddApplicant(call, name, static_cast<int32_t>(level));
             });
             if (!applicant) throw ControlError("the player is in no alliance");
             Engine::Json done = Engine::Json::Object();
             done["applicant"] = *applicant;
             return done;
         }},
        {"win",
         [](GameServer& server, const ControlForm& form) {
             // An operator's mark of the campaign missions FROM to TO as won, for an account that starts late in
             // the campaign; the player sees it at the next player-data load.
             const std::string player = PlayerOf(server, form);
             const int64_t from = form.Number("from");
             const int64_t to = form.Number("to");
             if (from < 1 || to < from || to > 10000) throw ControlError("the missions run from 1, in order, to 10000");
             const bool withRewards = form.Text("rewards", "0") == "1";
             server.Operate([&](GameDatabase& database) {
                 const std::string before = BalanceJournal::Balances(database, player);
                 const Engine::HttpFields none;
                 EndpointCall call{server, database, none, player, server.now()};
                 OperatorWins::Mark(call, from, to, withRewards);
                 if (withRewards && server.settings().journal)
                     BalanceJournal::Note(database, player, "win",
                                          "control win " + std::to_string(from) + " " + std::to_string(to), before,
                                          BalanceJournal::Balances(database, player));
             });
             return Engine::Json::Object();
         }},
        {"tutorial",
         [](GameServer& server, const ControlForm& form) {
             // An operator's mark of a lesson as done ("tutMission"), for a device that skipped it, or as not done
             // ("done" 0), for a lesson to be played again; the player sees it at the next player-data load.
             const std::string player = PlayerOf(server, form);
             const std::string id = form.Text("id");
             if (id.empty() || id.size() > 64) throw ControlError("a tutorial is named by its id");
             server.Operate([&](GameDatabase& database) {
                 Engine::Json record =
                     PlayerSections::Read(database, player, "tutorial").value_or(Engine::Json::Object());
                 if (record.kind() != Engine::JsonKind::Object) record = Engine::Json::Object();
                 Engine::Json& done = record["tuts"];
                 if (done.kind() != Engine::JsonKind::Object) done = Engine::Json::Object();
                 done[id] = form.Text("done", "1") != "0";
                 PlayerSections::Write(database, player, "tutorial", record);
             });
             return Engine::Json::Object();
         }},
        {"sale",
         [](GameServer& server, const ControlForm& form) {
             // An operator's sale of one bonus, running from now for some hours; every player sees it at the next
             // player-data load, and the server prices with it at once.
             const std::string id = form.Text("id");
             const std::string bonus = form.Text("bonus");
             const int64_t hours = form.Number("hours", 24);
             const float value = std::strtof(form.Text("value").c_str(), nullptr);
             if (id.empty() || id.size() > 64) throw ControlError("a sale is named by its id");
             if (!Sales::FindSaleBonusType(bonus)) throw ControlError("no such sale bonus: " + bonus.substr(0, 32));
             const bool discount = Sales::SaleDataRaw::IsDiscountId(bonus);
             if (discount ? !(value > 0 && value < 1) : !(value > 1 && value <= 100))
                 throw ControlError("a discount lies between 0 and 1, a bonus above 1");
             if (hours < 1 || hours > 24 * 365) throw ControlError("a sale runs 1 hour to a year");
             server.Operate([&](GameDatabase& database) {
                 ServerSales::Start(database, server.now(), id, bonus, value, hours * 3600);
             });
             return Engine::Json::Object();
         }},
        {"offer",
         [](GameServer& server, const ControlForm& form) {
             // An operator's offer for one player, running from now for some hours, or ended now with 0 hours; the
             // player finds it at the next player-data load. Dealt "on" the running event, it waits for its row's
             // triggers on that event's tiers.
             const std::string player = PlayerOf(server, form);
             const std::string id = form.Text("id");
             const std::string row = form.Text("row");
             const int64_t hours = form.Number("hours", 24);
             const bool onEvent = form.Text("event", "") == "on";
             if (id.empty() || id.size() > 64 || row.empty()) throw ControlError("an offer is named by its id and row");
             if (hours < 0 || hours > 24 * 365) throw ControlError("an offer runs up to a year");
             // Between the cycle's last solo event and its end there is no event for the offer to wait on.
             if (onEvent && EventCalendar::SoloEventAt(server.now()).empty())
                 throw ControlError("no solo event runs now");
             server.Operate([&](GameDatabase& database) {
                 ServerOffers::Deal(database, player, id, row, server.now(), server.now() + hours * 3600, onEvent);
             });
             return Engine::Json::Object();
         }},
        {"message",
         [](GameServer& server, const ControlForm& form) {
             // An operator's message to the player, with rewards written "Hard:50,Soft:200"; the player hears of
             // it at once on the push channel.
             const std::string player = PlayerOf(server, form);
             DatabaseMessage message;
             message.type = static_cast<int32_t>(form.Number("type", 0));
             message.title = form.Text("title", "A message");
             message.sender = form.Text("sender", "");
             // A message's list row shows the start of what it says, as an operator's would.
             message.text = form.Text("text", form.Text("preview", message.title));
             message.preview = form.Text("preview", message.text);
             message.important = form.Text("important", "0") != "0";
             message.heroId = form.Text("data", "");
             message.rewards = MessageRewards(form.Text("rewards", ""));
             const int64_t expiry = form.Number("expiry", 7 * 86400);
             if (expiry < 1) throw ControlError("a message expires at least a second after it is sent");
             Engine::Json done = Engine::Json::Object();
             server.Operate([&](GameDatabase& database) {
                 const int64_t now = server.now();
                 message.expiration = now + expiry;
                 done["messageId"] = ServerInbox::Post(database, player, message, now);
             });
             server.PushCommand(player, kInboxHasNews);
             return done;
         }},
        {"journal",
         [](GameServer& server, const ControlForm& form) {
             // What changed the player's balances since a row, and the balances now, for a kill run's checks.
             if (!server.settings().journal) throw ControlError("the server keeps no balance journal");
             const std::string player = PlayerOf(server, form);
             Engine::Json done = Engine::Json::Object();
             done["player"] = player;
             server.Operate([&](GameDatabase& database) {
                 done["rows"] = BalanceJournal::Rows(database, player, form.Number("after", 0));
                 done["balances"] = BalanceJournal::Balances(database, player);
             });
             return done;
         }},
        {"heard",
         [](GameServer& server, const ControlForm& form) {
             CheckHeard(server.control().heard(), WantedRequests(form.Text("endpoints", "")),
                        form.Text("how", "order"));
             return Engine::Json::Object();
         }},
        {"forget",
         [](GameServer& server, const ControlForm&) {
             server.control().ForgetHeard();
             return Engine::Json::Object();
         }},
        {"sheet",
         [](GameServer& server, const ControlForm& form) {
             // An operator's edit of one cell of a server sheet; the request and the edit are each one transaction.
             const std::string name = form.Text("name"), row = form.Text("row"), column = form.Text("column"),
                               value = form.Text("value");
             try {
                 server.Operate(
                     [&](GameDatabase& database) { SheetStore(database).EditCell(name, row, column, value); });
             } catch (const std::invalid_argument& error) {
                 throw ControlError(error.what());
             }
             return Engine::Json::Object();
         }},
        {"deskissues",
         [](GameServer& server, const ControlForm&) {
             // The issues the support desk has filed, for a script that checks what the game sent it.
             Engine::Json done = Engine::Json::Object();
             server.Operate([&](GameDatabase& database) { done["issues"] = SupportDesk::Issues(database); });
             return done;
         }},
        {"lobbies",
         [](GameServer& server, const ControlForm& form) {
             // The matchmaking's open lobbies; with clear=1 they all end.
             Engine::Json done = Engine::Json::Object();
             done["lobbies"] = server.lobbies().List();
             if (form.Text("clear", "0") != "0") server.lobbies().Clear();
             return done;
         }},
        {"relay",
         [](GameServer& server, const ControlForm& form) {
             // The realtime relay: drop a player's sockets as a lost network would (for `hold` seconds), hold back or
             // lose the forwarded messages, set a region's ping or the time a dropped seat is kept; answers the rooms.
             RelayHub& relay = server.relay();
             Engine::Json done = Engine::Json::Object();
             if (const std::string player = form.Text("drop", ""); !player.empty())
                 done["dropped"] = relay.Drop(player, static_cast<double>(form.Number("hold", 0)));
             if (const std::string delay = form.Text("delay", ""); !delay.empty())
                 relay.DelayFrames(static_cast<int>(form.Number("delay")));
             if (const std::string lose = form.Text("lose", ""); !lose.empty())
                 relay.LoseFrames(static_cast<int>(form.Number("lose")));
             if (const std::string region = form.Text("region", ""); !region.empty())
                 if (!relay.SetPing(region, static_cast<int>(form.Number("ping"))))
                     throw ControlError("no such region, or a ping below 0");
             if (const std::string keep = form.Text("keep", ""); !keep.empty())
                 relay.SetSeatKeeping(static_cast<double>(form.Number("keep")));
             if (form.Text("clear", "0") != "0") relay.Clear();
             done["rooms"] = relay.Rooms();
             return done;
         }},
        {"clear",
         [](GameServer& server, const ControlForm&) {
             server.control().Clear();
             server.Up();
             return Engine::Json::Object();
         }},
    };
    return verbs;
}

}  // namespace

FormReply ControlRequest(GameServer& server, const std::string& verb, const Engine::HttpFields& form) {
    auto found = Verbs().find(verb);
    Engine::Json answer = Engine::Json::Object();
    if (found == Verbs().end()) {
        answer["error"] = "no such control: " + verb.substr(0, 32);
        return FormReply{400, answer.Dump()};
    }
    try {
        Engine::Json done = found->second(server, ControlForm(form));
        answer["ok"] = true;
        for (const auto& member : done.members()) answer[member.key] = member.value;
        Engine::Log::Info("#LocalServer# control {}", verb);
        return FormReply{200, answer.Dump()};
    } catch (const ControlError& error) {
        answer["error"] = error.what();
        return FormReply{400, answer.Dump()};
    }
}

}  // namespace Kelvo::Local
