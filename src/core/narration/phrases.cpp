/*
 * Fills the table of stock phrases from the built-in texts and the user's file, writes it back,
 * and picks the words for a play. Loading lays down the defaults first, because a file record that
 * is missing or too short is filled from them. The draw reads that table without changing it and
 * puts one text per phrase, without padding, into the game's narration state. Loading and saving
 * share one record layout, so a change to the order or width of the records must be made on both
 * sides.
 */
#include "core/narration/phrases.hpp"

#include <algorithm>
#include <array>

#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Wording 1 of every phrase. Some texts occur twice (10 and 144, 11 and 66, 48 and 141,
// 49 and 140): the builders use both numbers, each with its own 19 editable wordings.
constexpr std::array<const char*, kPhrases> kDefaultPhraseTexts = {
    // 1..10
    "tackled by",
    "nailed by",
    "finally tackled by",
    "he slipped and fell",
    "with the tackle",
    "complete",
    "bad throw",
    "great catch by",
    "not much room to run",
    "has room to run",
    // 11..20
    "fights for yardage",
    "he could go all the way",
    "he's gone",
    "sacked by",
    "intercepted by",
    "fumble",
    "breaks the tackle",
    "dropped the pass",
    "it's deflected by",
    "following",
    // 21..30
    "cuts through the line",
    "big hole",
    "fades back to pass",
    "terrible kick",
    "booming kick",
    "heading for the end zone",
    "heavy rush",
    "has time to throw",
    "scrambling",
    "still on his feet",
    // 31..40
    "stretches",
    "can't come up with it",
    "nice cut",
    "hurry up offense",
    "slow down offense",
    "shotgun formation",
    "man in motion",
    "is calling an audible",
    "calls out the signals",
    "on the run",
    // 41..50
    "he'll score",
    "gives to",
    "hand off to",
    "with the hand off",
    "he tripped on the center!",
    "he might run",
    "he better get rid of it",
    "being chased by",
    "is after him",
    "there he goes",
    // 51..60
    "kneels down",
    "that will burn some time",
    "he needs a block",
    "he's got the sideline",
    "he hits the line",
    "can't finish him off",
    "has him!",
    "broke loose!",
    "has him at the line!",
    "met at the line by",
    // 61..70
    "the footing is getting bad!",
    "didn't fool anyone!",
    "changing direction!",
    "now he's really got problems",
    "not much room for",
    "fights for yardage",
    "big gainer!",
    "sprints outside",
    "with a quick drop",
    "fades deep in the pocket",
    // 71..80
    "he got away!",
    "waiting",
    "is scrambling",
    "fires",
    "the pass from",
    "bats it down!",
    "knocked down by",
    "dumps it off to",
    "open",
    "wide open!",
    // 81..90
    "well covered",
    "double covered",
    "bad throw by",
    "the wind took that one",
    "tipped it!",
    "nice pass",
    "with a great catch!",
    "he bobbles the ball",
    "picked it off!",
    "dropped it!",
    // 91..100
    "hit him in the hands",
    "he'll go in untouched!",
    "high stepping in!",
    "back to the line",
    "shook him off",
    "is doing a sack dance!",
    "two point try coming",
    "the snap is fumbled!",
    "it hit the upright",
    "two points!",
    // 101..110
    "they don't convert",
    "back in punt formation",
    "good hang time",
    "Blocked!",
    "swarmed under",
    "yard attempt for",
    "this will give them the lead",
    "this is a chip shot",
    "this is a long one",
    "good snap from center",
    // 111..120
    "low snap",
    "the kick is up",
    "he hooked it",
    "it's dead center",
    "it's long enough",
    "but wide right",
    "but it's short",
    "that should have been easy",
    "what a kick!",
    "could go",
    // 121..130
    "slipped through his hands",
    "slipped on the wet turf",
    "continues to rain",
    "continues to snow",
    "raining very hard",
    "snowing very hard",
    "need a first down",
    "they're leaving the stadium",
    "they're chewing up the clock",
    "slight breeze at his back",
    // 131..140
    "wind at his back",
    "strong wind at his back",
    "slight breeze in his face",
    "into the wind",
    "strong wind in his face",
    "has some tricks up his sleeve",
    "is furious!",
    "what a call by",
    "they won't catch",
    "is after him",
    // 141..150
    "being chased by",
    "hit there",
    "it's good",
    "has room to run",
    "it's really windy on the field",
    "the field is getting slick",
    "bad snap!",
    "they're blitzing",
    "covered by",
    "opens a big hole",
    // 151..160
    "out of bounds",
    "TOUCHDOWN!",
    "first down",
    "there's a fight breaking out!",
    "this Is brutal!",
    "order is being restored",
    "they'll need to measure it",
    "it'll be close..",
    "it's just short",
    "they made it!",
    // 161..170
    "but he's got it",
    "no gain",
    "gain of",
    "dive play",
    "trap",
    "sweep",
    "hands to",
    "dives over the line",
    "hitch",
    "play action",
    // 171..180
    "he's looking to pass!",
    "screen to",
    "short",
    "long",
    "triple covered!",
    "incomplete",
    "is sacked!",
    "down he goes!",
    "will try the extra point",
    "no good",
    // 181..190
    "have to hurry",
    "but he got the ball down",
    "not going anywhere!",
    "touches him down",
    "Safety!",
    "finally tackled",
    "bomb to",
    "hail mary pass!",
    "return of",
    "just shaken up",
    // 191..200
    "wind knocked out",
    "slight ankle sprain",
    "concussion",
    "bruised knee",
    "pulled hamstring",
    "shoulder seperation",
    "sprained knee",
    "broken arm",
    "broken leg",
    "torn ACL",
};

// The length is measured after trimming, so a stored "runs" (4) gives way to the default while
// "sweep" (5) is kept.
constexpr std::size_t kMinStoredLength = 5;  // shorter stored wordings are not used
// Lower than the limit for stored texts, so a four-letter wording set in memory can be drawn, yet
// turns into the default once it has been saved and loaded again.
constexpr std::size_t kMinDrawnLength = 3;   // shorter wordings in memory fall back at the draw

// Records count from 1, with all wordings of a phrase side by side. With 20 wordings, phrase 2
// wording 1 is (2 - 1) * 20 + 1 = 21, and phrase 122 wording 3 is 121 * 20 + 3 = 2423.
constexpr long RecordNumber(int phrase, int wording) { return static_cast<long>(phrase - 1) * kWordings + wording; }

// A record's text: never-written bytes read as blanks, then trimmed on both sides.
std::string RecordText(const Bytes& data, long record) {
  // The record number must be at least 1, since 0 would wrap around in the unsigned arithmetic.
  // Record 21 starts at byte 20 * 30 = 600.
  const std::size_t start = static_cast<std::size_t>(record - 1) * kPhraseRecordLength;
  std::string text(kPhraseRecordLength, ' ');
  // The bound on the data size lets a file end anywhere: a record wholly past the end stays blank
  // and trims to an empty text, and one cut off midway keeps the characters it has.
  for (std::size_t i = 0; i < static_cast<std::size_t>(kPhraseRecordLength) && start + i < data.size(); ++i) {
    const char c = static_cast<char>(data[start + i]);
    text[i] = c == '\0' ? ' ' : c;
  }
  return Trim(text);
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run. A number out of range
// gives an empty view. The table needs a text for every phrase, because an entry left out at its
// end would be a null pointer here, and a view cannot be built from one.
std::string_view DefaultPhraseText(int phrase) {
  if (phrase < 1 || phrase > kPhrases) return {};
  return kDefaultPhraseTexts[static_cast<std::size_t>(phrase - 1)];
}

// Every result has the same length, which lets saving simply join the texts into fixed records:
// "trap" becomes those 4 characters and 26 blanks.
std::string FixedPhraseText(std::string_view text) {
  std::string fixed(text.substr(0, std::min<std::size_t>(text.size(), kPhraseLength)));
  fixed.resize(kPhraseLength, ' ');
  return fixed;
}

void LoadDefaultPhrases(League& state) {
  for (int p = 1; p <= kPhrases; ++p) state.phrases.DefaultPhrases[p] = FixedPhraseText(DefaultPhraseText(p));
}

void LoadPlayByPlayText(League& state) {
  LoadDefaultPhrases(state);
  PhraseTable& table = state.phrases;
  const fs::path path = state.ProgramFile(kPhraseFileName);
  Bytes data;
  try {
    // A missing file is created empty, so the read that follows finds a file and every record
    // falls back to its default. A failure to create it takes the same path as a failed read.
    if (!FileExists(path)) WriteWholeFile(path, std::string_view());
    data = ReadWholeFile(path);
  } catch (const std::exception& e) {
    data.clear();  // every wording keeps its default
    RecordStartupProblem(state, path, std::string(e.what()) + "; the play-by-play keeps its default wordings");
  }
  for (int p = 1; p <= kPhrases; ++p) {
    for (int w = 1; w <= kWordings; ++w) {
      const std::string text = RecordText(data, RecordNumber(p, w));
      table.PhraseWordings(w, p) = text.size() < kMinStoredLength ? table.DefaultPhrases[p] : FixedPhraseText(text);
    }
    // This comes after the inner loop on purpose: whatever record 1 of the phrase holds in the
    // file is overwritten.
    table.PhraseWordings(1, p) = table.DefaultPhrases[p];
  }
}

bool SavePlayByPlayText(League& state) {
  std::string content;
  content.reserve(static_cast<std::size_t>(kPhrases) * kWordings * kPhraseRecordLength);
  // The wording must stay the inner loop, because the position in the file alone tells which
  // phrase and wording a record belongs to.
  for (int p = 1; p <= kPhrases; ++p)
    for (int w = 1; w <= kWordings; ++w) content += FixedPhraseText(state.phrases.PhraseWordings(w, p));
  try {
    WriteWholeFile(state.ProgramFile(kPhraseFileName), content);
  } catch (const std::exception&) {
    state.messages->MessageBox("Unable to save the play-by-play descriptions!", "Save Error", MessageIcon::Exclamation);
    return false;
  }
  return true;
}

void DrawPlayPhrases(Game& state, const PhraseTable& phrases, Random& rng) {
  const PhraseTable& table = phrases;
  NarrationState& n = state.narration;
  for (int p = 1; p <= kPhrases; ++p) {
    // 40 % wording 1, 10 % each of 2..4, 12.5 % wording 5, then rarer and rarer wordings.
    const long d = rng.RandomNumber(100);
    long w = 1;
    // A first number of 41 to 80 picks among 2..5 at 10 % each, 81 to 95 among 5..10 at 2.5 %
    // each, 96 to 99 among 11..15 at 0.8 % each, and 100 among 16..20 at 0.2 % each. Wording 5
    // lies in two ranges, hence its 10 + 2.5 %.
    if (d <= 40)
      w = 1;
    else if (d <= 80)
      w = rng.RandomNumber(4) + 1;
    else if (d <= 95)
      w = rng.RandomNumber(6) + 4;
    else if (d <= 99)
      w = rng.RandomNumber(5) + 10;
    else
      w = rng.RandomNumber(5) + 15;
    // Only the padding on the right goes; blanks in front stay and count towards the minimum
    // length.
    std::string wording = TrimRight(table.PhraseWordings(static_cast<int>(w), p));
    if (wording.size() < kMinDrawnLength) wording = TrimRight(table.DefaultPhrases[p]);
    // A table never loaded has no default either: fall back to the built-in text.
    if (wording.empty()) wording = std::string(DefaultPhraseText(p));
    n.PlayPhrases[p] = wording;
  }
  // On a wet field, now and then a drop, a fumble and a fall are all told as slips.
  const bool slip = rng.RandomNumber(5) == 1;
  // The slip number is drawn before this test, so the field's condition does not alter how many
  // random numbers a play uses. The swap needs the finished loop, as it copies the wordings just
  // drawn for 121 and 122; drop and fumble therefore read the same. Only this play's texts change,
  // and the next draw replaces them all.
  if (state.weather.FieldConditionFactor < 0 && slip) {
    n.PlayPhrases[18] = n.PlayPhrases[121];
    n.PlayPhrases[16] = n.PlayPhrases[121];
    n.PlayPhrases[4] = n.PlayPhrases[122];
  }
}

}  // namespace tolvane
