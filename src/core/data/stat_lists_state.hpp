#pragma once
// The team statistic lists: for one slot and one statistics kind, the players of the
// slot's team who have figures in a category, best first (player indexes 1..75, entries
// 1..count in order). Rebuilt before every read; a caller that shows both teams rebuilds
// them for each slot.

#include "core/data/arrays.hpp"
#include "core/data/record.hpp"
#include "core/data/slots.hpp"

namespace tolvane {

using PlayerList = Arr<Byte, 1, kMaxPlayers>;

struct TeamStatLists {
  PlayerList RushersList;
  int RushersListCount = 0;
  PlayerList ReceiversList;
  int ReceiversListCount = 0;
  PlayerList PassersList;
  int PassersListCount = 0;
  PlayerList KickReturnersList;
  int KickReturnersListCount = 0;
  PlayerList PuntReturnersList;
  int PuntReturnersListCount = 0;
  PlayerList TacklersList;
  int TacklersListCount = 0;
  PlayerList InterceptorsList;
  int InterceptorsListCount = 0;
  PlayerList FumblersList;
  int ListEntryCount = 0;  // the fumblers list's count
  PlayerList SackersList;
  int SackersListCount = 0;
  PlayerList HurriersList;
  int HurriersListCount = 0;
  PlayerList StuffersList;
  int StuffersListCount = 0;
  PlayerList FumbleRecoverersList;
  int FumbleRecoverersListCount = 0;
  PlayerList ForcedFumblersList;
  int ForcedFumblersListCount = 0;
  PlayerList DeflectorsList;
  int DeflectorsListCount = 0;
};

}  // namespace tolvane
