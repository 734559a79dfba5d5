#pragma once
// The end of a finished game on the screen: the state the game-over window opens in, the
// playoff news its Exit gives, and the return to no game in progress. The box-score and
// play-by-play reports, the film and the mails are routines of their own.

#include <string>
#include <vector>

namespace tolvane {

struct ProgramState;
struct League;
struct Game;
struct HandedOffReport;
class PrintedText;

// As the game-over window opens: no unattended play, the display on, both coaches human.
void OpenGameOver(Game& state);

// The playoff news of a finished playoff game ("" for any other game): the winner (the
// visitor unless the home team scored more) advances, or, after the final, the winning
// coach is congratulated.
std::string PlayoffProgressMessage(const Game& state);

// "E&xit": tells the playoff news, then leaves the program with no game in progress: the
// news panels are rebuilt, the two game slots emptied, the network slots cleared. The
// caller closes its network connection.
void ExitGameOver(ProgramState& state);

// The game's box score of the chosen kind: the summary, then each team's players in full
// ("Expanded") or both teams' compact statistics ("Traditional").
void PrintGameOverBoxScore(Game& state, PrintedText& out, bool expanded);

// The three report buttons of the game-over window and what each hands to the report
// viewer: "&Boxscore" the box score ("BOXSCORE"), "&Play-By-Play" the play log
// ("FINEPRINT"), "&View Both" the box score, two empty lines and the play log ("BOXSCORE").
enum class GameOverReport { BoxScore, PlayByPlay, Both };
HandedOffReport ViewGameOverReport(const League& league, Game& game, GameOverReport report, bool expanded);

// The big-game chart of one category (option 1..8) handed to the report viewer as the
// "BIGGAME" report, up to the quantity asked. Throws FileError.
HandedOffReport ViewBigGameChart(const League& league, int option, const std::string& quantityText);

}  // namespace tolvane
