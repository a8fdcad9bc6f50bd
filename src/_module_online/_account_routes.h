#pragma once
// The account screens' entries in the shell's route table: the profile and
// the leaderboards.

namespace korvel {

struct route_table;

void enter_account_routes(route_table& table);

}  // namespace korvel
