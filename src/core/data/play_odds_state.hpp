#pragma once
// The odds of each play as the formulas worked them out, kept by play number for the
// play-analysis grid (the play being run is PlayCount + 1; the analysis board works on
// entry 1). Cleared when a game starts.

#include <string>

#include "core/data/arrays.hpp"

namespace tolvane {

struct PlayOdds {
  // Pass odds in percent, and the mean gain of a completion.
  List1<double> CompletionChanceByPlay;
  List1<double> IncompletionChanceByPlay;
  List1<double> InterceptionChanceByPlay;
  List1<double> SackChanceByPlay;
  List1<double> QbRunChanceByPlay;
  List1<double> DumpoffChanceByPlay;
  List1<double> PassAverageGainByPlay;
  // Run odds.
  List1<double> RunAverageGainByPlay;
  List1<int> RunGainChanceByPlay;
  List1<double> RunGain10ChanceByPlay;
  List1<double> RunGain30ChanceByPlay;
  List1<int> RunWorstGainByPlay;
  // Kicks and returns: 3 punt, 4 field goal, 5 kickoff in PlayKindByPlay.
  List1<int> PlayKindByPlay;
  List1<double> KickoffDistanceByPlay;
  List1<double> PuntAverageByPlay;
  List1<double> FieldGoalChanceByPlay;
  List1<double> KickReturnAverageByPlay;
  List1<double> PuntReturnAverageByPlay;
  // Fumble chance in percent.
  List1<double> FumbleChanceByPlay;
  // What the play came to, as the grid shows it ("TB", "FC", return yards "12").
  List1<std::string> PlayResultByPlay;
};

// The entry of play `play` (1 or more), the list grown with zeros as far as needed.
template <class T>
T& ByPlay(List1<T>& list, int play) {
  if (play < 1) play = 1;
  if (list.size() < play) list.resize(play);
  return list[play];
}

// The entry of play `play`, or zero when the list has none.
template <class T>
T ByPlayOrZero(const List1<T>& list, int play) {
  return play >= 1 && play <= list.size() ? list[play] : T{};
}

}  // namespace tolvane
