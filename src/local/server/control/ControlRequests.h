#pragma once
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"
#include "local/server/host/FormHost.h"

namespace Kelvo::Local {

class GameServer;

/// Where the control requests are served, when the server's developer setting allows them.
constexpr std::string_view kControlPrefix = "/control/";

/// One control request: POST /control/<verb> with a form. Answers 200 with {"ok":true} and what was asked,
/// or 400 naming what was wrong.
///   clock seconds=N              moves the server's clock
///   push command=N [player=ID]   sends a command on the player's topic (the last signed-in one by default)
///   fail endpoint=E code=N       answers E with that result code (1 ends it); "*" is every endpoint
///   status endpoint=E status=N   answers E with that HTTP status (200 ends it)
///   broken endpoint=E [on=0]     cuts E's replies in half
///   delay endpoint=E ms=N        holds E's replies back
///   lose endpoint=E              processes the next request to E and never answers it
///   down | up                    an outage, and its end
///   ban [player=ID] [on=0]       answers the player's requests with 4079
///   arenapause seconds=N         no daily arena runs for N seconds from now; 0 ends the pause
///   maintenance [url=U]          answers every request with 4156 and the page; no url ends it
///   give section=S path=P amount=N [player=ID]   adds N to the count at P ("a.b") of the player's section S
///   applicant name=N [level=L] [player=ID]   a player of that name and level asks to join the player's alliance
///   win from=A to=B [rewards=1] [player=ID]   marks the campaign missions A to B as won on Normal with all three
///                                stars; with rewards, each one not yet won grants what its first win gives
///   sale id=ID bonus=B value=V [hours=H]   starts a sale of one bonus now, for H hours (24 by default)
///   message [title=T] [sender=S] [preview=P] [text=X] [rewards=Hard:50,...] [expiry=SECONDS] [important=1]
///           [type=N] [data=HERO] [player=ID]   leaves a message in the player's inbox and pushes the news
///   journal [after=SEQ] [player=ID]   the balance journal's rows after SEQ, the balances now and the player
///   sheet name=S row=R column=C value=V   sets one cell of the server's sheet S (R is the row's first cell)
///   deskissues                   the issues the support desk has filed
///   lobbies [clear=1]            lists the matchmaking's lobbies; and ends them all
///   relay [drop=ID] [delay=MS] [lose=N] [region=R ping=MS] [keep=SECONDS] [clear=1]   drops the player's relay
///                                sockets, holds back or loses forwarded messages, sets a region's ping or how long
///                                a dropped seat is kept, or ends every room; answers the rooms
///   clear                        ends everything forced
FormReply ControlRequest(GameServer& server, const std::string& verb, const Engine::HttpFields& form);

}  // namespace Kelvo::Local
