#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/data/Json.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/KillRun.h"
#include "local/server/control/DriveControl.h"

// The kill run's check of the server's balance journal, from one settled moment to the next: the rows that the
// server held when the kill struck are still there, the balances are what the journal's operations add up to, row
// after row, and an operation that the round asks for once changed them at most once.
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;

struct JournalRow {
    int64_t seq = 0;
    std::string operation, cause, before, after;
    bool operator==(const JournalRow&) const = default;
};

struct JournalRead {
    std::vector<JournalRow> rows;
    std::string balances, player;
};

JournalRow RowOf(const Engine::Json& row) {
    const auto text = [&](const char* key) { return row.Find(key)->AsString(); };
    return {row.Find("seq")->AsInt(), text("operation"), text("cause"), text("before"), text("after")};
}

/// The player's rows after `after`; no player names the last one who signed in, which a restarted server forgets.
JournalRead ReadJournal(Engine::DriveSession& session, int64_t after, const std::string& player) {
    Engine::HttpFields form{{"after", std::to_string(after)}};
    if (!player.empty()) form.emplace_back("player", player);
    const FormReply reply = DriveControl(session, "journal", form);
    try {
        const Engine::Json body = Engine::Json::Parse(reply.body);
        const Engine::Json* rows = body.Find("rows");
        const Engine::Json* balances = body.Find("balances");
        const Engine::Json* named = body.Find("player");
        if (reply.status == 200 && rows && balances && named) {
            JournalRead read{{}, balances->AsString(), named->AsString()};
            for (const Engine::Json& row : rows->items()) read.rows.push_back(RowOf(row));
            return read;
        }
    } catch (const std::exception&) {
    }
    throw DriveFailure("the server's balance journal cannot be read: " + reply.body.substr(0, 200));
}

std::string Named(const JournalRow& row) { return fmt::format("{} ({})", row.operation, row.cause); }

class BalanceAudit {
public:
    void Mark(Engine::DriveSession& session) {
        const JournalRead read = ReadJournal(session, m_Seq, m_Player);
        if (!read.rows.empty()) m_Seq = read.rows.back().seq;
        m_Balances = read.balances;
        m_Player = read.player;
        m_HeldAtKill.clear();
    }

    void AtKill(Engine::DriveSession& session) { m_HeldAtKill = ReadJournal(session, m_Seq, m_Player).rows; }

    std::string Check(Engine::DriveSession& session, const Engine::KillRound& round) const {
        const JournalRead read = ReadJournal(session, m_Seq, m_Player);
        for (const JournalRow& held : m_HeldAtKill)
            if (std::ranges::find(read.rows, held) == read.rows.end())
                return "the server lost an operation it had applied: " + Named(held);
        std::string balances = m_Balances;
        for (const JournalRow& row : read.rows) {
            if (row.before != balances) return "the balances changed outside any operation before " + Named(row);
            balances = row.after;
        }
        if (balances != read.balances) return "the balances changed outside any operation after the last one";
        for (const std::string& operation : round.once) {
            // One request, or one command batch, is one thing the player did, however many commands it holds.
            std::vector<std::string> causes;
            for (const JournalRow& row : read.rows)
                if (row.operation == operation && std::ranges::find(causes, row.cause) == causes.end())
                    causes.push_back(row.cause);
            if (causes.size() > 1)
                return fmt::format("{} changed the balances {} times: {}", operation, causes.size(),
                                   fmt::join(causes, ", "));
        }
        return {};
    }

private:
    int64_t m_Seq = 0;
    std::string m_Balances, m_Player;
    std::vector<JournalRow> m_HeldAtKill;
};

BalanceAudit g_Audit;

const Engine::KillAuditRegistration g_Registration{{
    .name = "server's balance journal",
    .mark = [](Engine::DriveSession& session) { g_Audit.Mark(session); },
    .atKill = [](Engine::DriveSession& session, bool) { g_Audit.AtKill(session); },
    .check = [](Engine::DriveSession& session,
                const Engine::KillRound& round) { return g_Audit.Check(session, round); },
}};

}  // namespace

}  // namespace Kelvo::Local
