#pragma once

// The shared server under a crowd: PLAYERS players in alliances of ten, each signing in, founding or joining its
// alliance and opening the push channel on the alliance's chat; then, for SECONDS seconds, each starts a request
// every PACE_MS milliseconds (buffered commands, its player data, a leaderboard, its alliance) and posts a chat
// message every CHAT_MS milliseconds. Each player also asks to listen to the next alliance's chat, which the server
// must refuse. Prints one JSON line: the p50 and p99 of each request kind, the chat messages posted and heard a
// second with their delivery times, and the deliveries missed, doubled or heard by a non-member. Exits 1 when any
// request failed or any message was missed, doubled or heard outside its alliance.
//   bench-server alliances [PLAYERS] [SECONDS] [PACE_MS] [CHAT_MS] [DATABASE]
namespace Kelvo::Bench {

/// Runs the crowd with the arguments after "alliances"; gives the exit status.
int RunAllianceLoad(int argc, char** argv);

}  // namespace Kelvo::Bench
