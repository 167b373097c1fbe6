/*
 * Turns a posted form into a row of desk_issues and reads those rows back as JSON. A post passes
 * the forced faults, the credential, the path, the form's decoding and the field check in that
 * order, and the first to object decides the reply, so the database is reached last. The fields
 * are kept as one JSON text, which the listing parses again. Filing and listing both make the
 * table first, so they may run in either order.
 */
#include "local/server/support/SupportDesk.h"

#include "engine/core/Log.h"
#include "engine/data/Hash.h"
#include "engine/net/MultipartForm.h"
#include "local/server/GameServer.h"

namespace Kelvo::Local {

namespace {

constexpr std::string_view kRequiredFields[] = {"platform-type", "email", "title", "message-body", "custom_fields"};
// Counts the bytes of one value: 4096 still pass, 4097 refuse the whole form.
constexpr size_t kMaxField = 4096;

FormReply Refuse(int status, std::string_view reason) {
    Engine::Json body = Engine::Json::Object();
    body["error"] = std::string(reason);
    return FormReply{status, body.Dump()};
}

std::string HeaderOf(const FormPost& post, const std::string& name) {
    const auto found = post.headers.find(name);
    return found == post.headers.end() ? std::string() : found->second;
}

/// The fields by name, when every one the desk asks for is there and none is overlong.
std::optional<Engine::Json> IssueFields(const Engine::HttpFields& form) {
    Engine::Json fields = Engine::Json::Object();
    for (const auto& [name, value] : form) {
        if (value.size() > kMaxField) return std::nullopt;
        fields[name] = value;
    }
    for (const auto required : kRequiredFields)
        if (!fields.Contains(std::string(required))) return std::nullopt;
    return fields;
}

}  // namespace

bool SupportDesk::Authorized(const GameServer& server, const FormPost& post) {
    const std::string& key = server.settings().deskKey;
    // Without the check for an empty key, an unset key would be matched by a bare "Basic " header.
    // The setting has to hold the text just as it follows "Basic " in the header, since nothing is
    // encoded here.
    return !key.empty() && Engine::Hash::ConstantTimeEquals(HeaderOf(post, "authorization"), "Basic " + key);
}

FormReply SupportDesk::Answer(GameServer& server, const FormPost& post) {
    // The desk fails by its own switches, under the name "desk", as the content host does under its own.
    const ServerControl::Fault fault = server.control().Take(std::string(kFaults), false);
    if (fault.status) return Refuse(*fault.status, "forced by the control");
    if (fault.lost) return FormReply{0, "", true};
    // The credential is checked before anything of the body is read; neither it nor the fields are logged.
    if (!Authorized(server, post)) return Refuse(401, "unauthorized");
    // Without a '?' find gives npos and substr keeps the whole path. A platform-type in the query
    // does not count: it has to be in the form.
    const size_t question = post.path.find('?');
    const std::string path = post.path.substr(0, question);
    if (path != kIssues) return Refuse(404, "no such resource");
    auto form = Engine::MultipartForm::Decode(post.body, HeaderOf(post, "content-type"));
    if (!form) return Refuse(400, "the body is not a multipart form");
    auto fields = IssueFields(*form);
    if (!fields) return Refuse(422, "an issue needs platform-type, email, title, message-body and custom_fields");
    Engine::Json issue = Engine::Json::Object();
    server.Operate([&](GameDatabase& database) {
        EnsureTable(database);
        database.Execute("INSERT INTO desk_issues (received, fields) VALUES (?, ?)",
                         {std::to_string(server.now()), fields->Dump()});
        // SQLite keeps this value per connection, so it is read on the same database right after
        // the insert.
        issue["id"] = std::stoll(database.Single("SELECT last_insert_rowid()").value_or("0"));
    });
    Engine::Log::Info("#SupportDesk# issue {} filed", issue["id"].Dump());
    return FormReply{201, issue.Dump()};
}

Engine::Json SupportDesk::Issues(GameDatabase& database) {
    EnsureTable(database);
    Engine::Json issues = Engine::Json::Array();
    // The ids grow with each insert, so the newest issue comes last, where the desk's scenario
    // step looks for it.
    for (const auto& row : database.Query("SELECT id, received, fields FROM desk_issues ORDER BY id")) {
        Engine::Json issue = Engine::Json::Object();
        issue["id"] = std::stoll(row[0].value_or("0"));
        issue["received"] = std::stoll(row[1].value_or("0"));
        issue["fields"] = Engine::Json::Parse(row[2].value_or("{}"));
        issues.Add(std::move(issue));
    }
    return issues;
}

void SupportDesk::EnsureTable(GameDatabase& database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS desk_issues (id INTEGER PRIMARY KEY AUTOINCREMENT, received INTEGER NOT NULL, "
        "fields TEXT NOT NULL)");
}

}  // namespace Kelvo::Local
