#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the server benchmarks share: one request as the game sends it, a player's sign-in, and percentiles.
namespace Kelvo::Bench {

/// The identity key the benchmarks' servers trust.
inline constexpr const char* kIdentityKey = "bench identity key";
/// The path prefix of the game's version.
inline constexpr const char* kVersionPath = "/0-1-0/";

/// One POST on a new connection; gives the reply's body, empty when none came.
std::string Post(uint16_t port, const std::string& path, const std::string& body);

/// A signed-in account: its session token and, once its data was loaded, its player id.
struct Account {
    std::string token;
    std::string playerId;
};

/// Signs in as the account `name` over "registerorlogin".
Account SignIn(uint16_t port, const std::string& name);

/// A command batch of one buffer, as "processbuffer" takes it.
std::string BufferBatch(const std::string& bufferId);

/// The configuration version a player-data reply names, as the game caches it.
std::string ConfigurationOf(const std::string& reply);

/// Whether a reply's result code is a success.
bool Succeeded(const std::string& reply);

/// The value below which `share` of the values lie; sorts them.
double Percentile(std::vector<double>& values, double share);

}  // namespace Kelvo::Bench
