#pragma once
// The phrase table of the play-by-play: 200 stock phrases with 20 wordings each, the
// built-in wording 1 of each, the file FBpbp in the program folder (4,000 records of 30
// characters, phrase by phrase, wording by wording), and the draw of one wording of each
// phrase for a play.

#include <string>
#include <string_view>

namespace tolvane {

struct League;
struct ProgramState;
struct Game;
struct PhraseTable;
class Random;

inline constexpr const char* kPhraseFileName = "FBpbp";
inline constexpr int kPhraseRecordLength = 30;

// Built-in text of phrase p (1..200), without padding.
std::string_view DefaultPhraseText(int phrase);

// A wording as the table keeps it: blank-padded, or cut, to 30 characters.
std::string FixedPhraseText(std::string_view text);

// DefaultPhrases from the built-in texts.
void LoadDefaultPhrases(League& state);

// The defaults, then every wording from FBpbp. A missing, short or unreadable file gives
// the default wherever a record is missing; a stored text shorter than 5 characters once
// trimmed is replaced by the default; wording 1 is always the default.
void LoadPlayByPlayText(League& state);

// Writes all 4,000 wordings to FBpbp. When the file cannot be written the user is told,
// the wordings stay in memory, and false is returned.
bool SavePlayByPlayText(League& state);

// One wording of each phrase for the coming play, then the wet-field slips.
void DrawPlayPhrases(Game& state, const PhraseTable& phrases, Random& rng);

}  // namespace tolvane
