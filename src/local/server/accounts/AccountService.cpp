/*
 * Keeps accounts, their provider links and their sessions in three tables and answers the calls
 * that change them. A provider's signed proof leads through its link to an account, and signing up
 * or in opens a session, of which the table holds a digest. The later calls name both session and
 * account, and SessionAccount must match the two before anything is read or changed. User then
 * issues the identity token that the game's own sign-in verifies with the same key, so an account
 * id from here becomes a player's identity there.
 */
#include "local/server/accounts/AccountService.h"

#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/data/SecureRandom.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"

// The account service's calls. Sessions are kept only as digests; neither a session nor a proof is logged.
namespace Kelvo::Local {

namespace {

/// Marks a proof bound to a nonce; no provider id starts with it.
constexpr std::string_view kNonceBound = "nonce:";

std::string Sha256Hex(const std::string& text) {
    return Engine::Hex::Encode(Engine::Hash::Sha256(Engine::AsBytes(text)));
}

/// What is left of a proof's subject once its nonce, if it names one, proved to be the raw nonce's digest.
std::optional<std::string_view> WithoutNonce(std::string_view subject, const std::string& rawNonce) {
    // A proof without the marker passes whatever raw nonce came with it; only a bound proof asks
    // for one.
    if (!subject.starts_with(kNonceBound)) return subject;
    subject.remove_prefix(kNonceBound.size());
    const size_t bar = subject.find('|');
    // The digest ends at the first bar, as hexadecimal holds none. An empty raw nonce is refused
    // outright, so the digest of empty text cannot redeem a bound proof.
    if (bar == std::string_view::npos || rawNonce.empty() ||
        !Engine::Hash::ConstantTimeEquals(subject.substr(0, bar), Sha256Hex(rawNonce)))
        return std::nullopt;
    return subject.substr(bar + 1);
}

}  // namespace

namespace AccountService {

std::string ProviderKey(const std::string& identityKey) {
    // An empty key must stay empty: IdentityToken::Verify refuses an empty key, but would accept
    // the bare suffix as a real one.
    return identityKey.empty() ? std::string() : identityKey + "/providers";
}

std::string IssueProviderProof(const std::string& identityKey, const std::string& providerId, const std::string& userId,
                               const std::string& nonceDigest) {
    // For digest "9f", provider "shop" and user "u7" the signed subject is "nonce:9f|shop|u7";
    // without a digest it is "shop|u7". WithoutNonce and ProvenUser take it apart in this order,
    // so a change to the layout has to be made in all three.
    const std::string bound = nonceDigest.empty() ? std::string() : std::string(kNonceBound) + nonceDigest + "|";
    return IdentityToken::Issue(ProviderKey(identityKey), bound + providerId + "|" + userId);
}

std::optional<std::string> ProvenUser(const std::string& identityKey, const std::string& providerId,
                                      const std::string& proof, const std::string& rawNonce) {
    auto subject = IdentityToken::Verify(ProviderKey(identityKey), proof);
    if (!subject || providerId.empty()) return std::nullopt;
    // `rest` is a view into `subject`, which must outlive it; the return below copies the user id
    // out.
    auto rest = WithoutNonce(*subject, rawNonce);
    const std::string prefix = providerId + "|";
    // The bar belongs to the compared prefix, so a proof for "shop2" does not pass for "shop". All
    // that follows it is the user id, even if that holds bars itself.
    if (!rest || !rest->starts_with(prefix)) return std::nullopt;
    return std::string(rest->substr(prefix.size()));
}

}  // namespace AccountService

namespace {

using namespace AccountService;

std::string SessionDigest(const std::string& session) { return Sha256Hex(session); }

// Every handler calls this before its first query, because the tables are created on demand; on
// later calls it changes nothing. The key on provider and user is what keeps an identity from
// belonging to two accounts.
void EnsureTables(GameDatabase& database) {
    database.Execute("CREATE TABLE IF NOT EXISTS service_accounts (id TEXT PRIMARY KEY, name TEXT, photo TEXT)");
    database.Execute(
        "CREATE TABLE IF NOT EXISTS service_links (provider TEXT, user TEXT, account TEXT NOT NULL, "
        "PRIMARY KEY (provider, user))");
    database.Execute("CREATE TABLE IF NOT EXISTS service_sessions (digest TEXT PRIMARY KEY, account TEXT NOT NULL)");
}

Engine::Json UserOf(GameDatabase& database, const std::string& account) {
    Engine::Json user = Engine::Json::Object();
    user["userId"] = account;
    user["displayName"] = database.Single("SELECT name FROM service_accounts WHERE id = ?", {account}).value_or("");
    if (auto photo = database.Single("SELECT photo FROM service_accounts WHERE id = ?", {account}))
        user["photoUrl"] = *photo;
    Engine::Json providers = Engine::Json::Array();
    // Ordering by rowid lists the providers in the order in which they were linked.
    for (const auto& row :
         database.Query("SELECT provider, user FROM service_links WHERE account = ? ORDER BY rowid", {account})) {
        Engine::Json entry = Engine::Json::Object();
        entry["providerId"] = row[0].value_or("");
        entry["userId"] = row[1].value_or("");
        providers.Add(std::move(entry));
    }
    user["providers"] = std::move(providers);
    return user;
}

std::string NewAccount(EndpointCall& call) {
    GameDatabase& database = call.database;
    // A seeded server's ids repeat from run to run, so one that an earlier run's database holds is drawn again.
    std::string account;
    // Ten bytes give an id of "acc-" and 20 hexadecimal digits. The loop ends at the first id that
    // no account holds.
    do account = "acc-" + Engine::Hex::Encode(call.server.IdBytes(10));
    while (database.Single("SELECT id FROM service_accounts WHERE id = ?", {account}));
    database.Execute("INSERT INTO service_accounts (id, name) VALUES (?, '')", {account});
    return account;
}

int OpenServiceSession(EndpointCall& call, const std::string& account) {
    // Sessions come from the secure source and not from the server's id bytes, which repeat under
    // a seed: whoever holds a session acts for its account. The raw value leaves only in this
    // reply and cannot be read back from the stored digest.
    const std::string session = Engine::Hex::Encode(Engine::SecureRandom::Get(24));
    // Earlier sessions of the account stay valid, so several devices can be signed in at once.
    call.database.Execute("INSERT INTO service_sessions (digest, account) VALUES (?, ?)",
                          {SessionDigest(session), account});
    call.reply["session"] = session;
    call.reply["user"] = UserOf(call.database, account);
    return ResultCode::Success;
}

/// The provider user id that the call's proof vouches for, its nonce checked where the proof is bound to one.
std::optional<std::string> ProvenUser(EndpointCall& call) {
    return AccountService::ProvenUser(call.server.settings().identityKey, call.Field("provider"), call.Field("proof"),
                                      call.Field("nonce"));
}

/// The account of the call's session; none for a session the service never opened.
std::optional<std::string> SessionAccount(EndpointCall& call) {
    auto account = call.database.Single("SELECT account FROM service_sessions WHERE digest = ?",
                                        {SessionDigest(call.Field("session"))});
    // The form must also name the account that the session belongs to; a mismatch is answered just
    // like an unknown session.
    if (!account || *account != call.Field("account")) return std::nullopt;
    return account;
}

// Pairs the user id with the form's provider, so `user` has to come from ProvenUser of the same
// call, which checked the proof against that provider.
std::optional<std::string> LinkedAccount(EndpointCall& call, const std::string& user) {
    return call.database.Single("SELECT account FROM service_links WHERE provider = ? AND user = ?",
                                {call.Field("provider"), user});
}

// Needs no proof: each call makes a new account without a provider, which Link can add later.
int SignUp(EndpointCall& call) {
    EnsureTables(call.database);
    return OpenServiceSession(call, NewAccount(call));
}

int SignIn(EndpointCall& call) {
    EnsureTables(call.database);
    auto user = ProvenUser(call);
    if (!user) return Code::InvalidCredential;
    auto account = LinkedAccount(call, *user);
    // The first sign-in with an identity creates its account and link; later ones find that link
    // and only open another session.
    if (!account) {
        account = NewAccount(call);
        call.database.Execute("INSERT INTO service_links (provider, user, account) VALUES (?, ?, ?)",
                              {call.Field("provider"), *user, *account});
    }
    return OpenServiceSession(call, *account);
}

int Link(EndpointCall& call) {
    EnsureTables(call.database);
    auto account = SessionAccount(call);
    if (!account) return Code::UserNotFound;
    auto user = ProvenUser(call);
    if (!user) return Code::InvalidCredential;
    // This check must come before the next one. A repeated link of the same identity then
    // succeeds, whereas the provider check would refuse it as already linked.
    if (auto owner = LinkedAccount(call, *user))
        return *owner == *account ? ResultCode::Success : Code::CredentialAlreadyInUse;
    // An account holds at most one identity of each provider. Only this query keeps that rule,
    // since the table's key would allow a second user of the same provider.
    if (call.database.Single("SELECT user FROM service_links WHERE provider = ? AND account = ?",
                             {call.Field("provider"), *account}))
        return Code::ProviderAlreadyLinked;
    call.database.Execute("INSERT INTO service_links (provider, user, account) VALUES (?, ?, ?)",
                          {call.Field("provider"), *user, *account});
    call.reply["user"] = UserOf(call.database, *account);
    return ResultCode::Success;
}

int Unlink(EndpointCall& call) {
    EnsureTables(call.database);
    auto account = SessionAccount(call);
    if (!account) return Code::UserNotFound;
    // Asked first because a DELETE that matches no row succeeds too and would not tell the caller
    // that nothing was linked.
    if (!call.database.Single("SELECT user FROM service_links WHERE provider = ? AND account = ?",
                              {call.Field("provider"), *account}))
        return Code::NoSuchProvider;
    call.database.Execute("DELETE FROM service_links WHERE provider = ? AND account = ?",
                          {call.Field("provider"), *account});
    call.reply["user"] = UserOf(call.database, *account);
    return ResultCode::Success;
}

int Profile(EndpointCall& call) {
    EnsureTables(call.database);
    auto account = SessionAccount(call);
    if (!account) return Code::UserNotFound;
    // Presence decides, not content: an absent field leaves the stored value alone, while an empty
    // one overwrites it.
    if (call.Has("displayName"))
        call.database.Execute("UPDATE service_accounts SET name = ? WHERE id = ?",
                              {call.Field("displayName"), *account});
    if (call.Has("photoUrl"))
        call.database.Execute("UPDATE service_accounts SET photo = ? WHERE id = ?", {call.Field("photoUrl"), *account});
    call.reply["user"] = UserOf(call.database, *account);
    return ResultCode::Success;
}

int User(EndpointCall& call) {
    EnsureTables(call.database);
    auto account = SessionAccount(call);
    if (!account) return Code::UserNotFound;
    call.reply["user"] = UserOf(call.database, *account);
    // Signed with the identity key itself, not the provider key, because "registerorlogin" and
    // "login" verify their token with it.
    call.reply["idToken"] = IdentityToken::Issue(call.server.settings().identityKey, *account);
    return ResultCode::Success;
}

int SignOut(EndpointCall& call) {
    EnsureTables(call.database);
    // Ends this one session and leaves the account's others open. An unknown session deletes
    // nothing and still succeeds, so signing out can be repeated.
    call.database.Execute("DELETE FROM service_sessions WHERE digest = ?", {SessionDigest(call.Field("session"))});
    return ResultCode::Success;
}

// None of these calls needs a player's token: they run without a player id and check a proof or a
// service session themselves where they need one.
const EndpointRegistration signUp("accountservice/signup", SignUp, false, false);
const EndpointRegistration signIn("accountservice/signin", SignIn, false, false);
const EndpointRegistration link("accountservice/link", Link, false, false);
const EndpointRegistration unlink("accountservice/unlink", Unlink, false, false);
const EndpointRegistration profile("accountservice/profile", Profile, false, false);
const EndpointRegistration user("accountservice/user", User, false, false);
const EndpointRegistration signOut("accountservice/signout", SignOut, false, false);

}  // namespace

}  // namespace Kelvo::Local
