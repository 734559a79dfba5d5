#include "core/results/play_stats.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/data/counters.hpp"
#include "core/data/short_text.hpp"
#include "core/data/lineups.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/results/play_log.hpp"
#include "core/results/play_reports.hpp"
#include "core/results/scoring_summary.hpp"

namespace tolvane {

namespace {

constexpr int kTackleLimit = 250;
constexpr int kQuarterbackPlace = 6;

// Split columns. Passes: 1 Screen .. 5 Bomb, 6 any other call, 7 third down, 8 fourth
// quarter. Runs: 1 Dive .. 6 Pitch, 7 any other call (scrambles too).
constexpr int kThirdDownColumn = 7;
constexpr int kFourthQuarterColumn = 8;
constexpr int kMiscRunColumn = 7;

// Screen to bomb in columns 1 to 5, every other pass in 6.
int PassColumn(OffenseCall call) {
  const int length = PassLength(call);
  return length != 0 ? length : 6;
}

int RunColumn(OffenseCall call) {
  if (call == OffenseCall::Dive) return 1;
  if (call == OffenseCall::Draw) return 2;
  if (call == OffenseCall::Trap) return 3;
  if (call == OffenseCall::OffTackle) return 4;
  if (call == OffenseCall::Sweep) return 5;
  if (call == OffenseCall::Pitch) return 6;
  return kMiscRunColumn;
}

bool ValidPlayer(int slot, int player) { return slot >= 1 && slot <= kSlots && player >= 1 && player <= kMaxPlayers; }

// Plain digits, and digits with a leading blank when not negative (" 5", "-3").
std::string Plain(long long n) { return std::to_string(n); }
std::string Signed(long long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

// The same digits written in place, for a text joined from its pieces.
class PlayFigure {
 public:
  explicit PlayFigure(long long n, bool blankWhenNotNegative = false) {
    char* end = room_;
    if (blankWhenNotNegative && n >= 0) *end++ = ' ';
    end = std::to_chars(end, room_ + sizeof room_, n).ptr;
    size_ = static_cast<std::size_t>(end - room_);
  }
  operator std::string_view() const { return {room_, size_}; }

 private:
  char room_[24];
  std::size_t size_ = 0;
};
PlayFigure PlainFigure(long long n) { return PlayFigure(n); }
PlayFigure SignedFigure(long long n) { return PlayFigure(n, true); }

// A scoring line or report joined from its pieces into `text` in one pass, sized once:
// a touchdown's two texts were a dozen temporary texts each, joined two at a time.
// The pieces go side by side in a room on the stack and into the text in one copy.
void Join(std::string& text, std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  char room[128];
  if (size > sizeof room) {
    text.clear();
    text.reserve(size);
    for (const std::string_view piece : pieces) text.append(piece);
    return;
  }
  char* out = room;
  for (const std::string_view piece : pieces) {
    std::memcpy(out, piece.data(), piece.size());
    out += piece.size();
  }
  text.assign(room, size);
}
std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  Join(text, pieces);
  return text;
}

// A slot's line-ups, every platoon and place, the same as the booking last marked them:
// compared sixteen bytes at a time, the last piece overlapping the one before it so that
// nothing past the slot's line-ups is read.
constexpr std::size_t kSlotLineupBytes = static_cast<std::size_t>(kLineups) * kLineupPlaces;
static_assert(std::tuple_size_v<decltype(GameStats::MarkedPlatoons::lineups)> == kSlotLineupBytes);
static_assert(PerLineupPlaceSlot<Byte>::N1 * PerLineupPlaceSlot<Byte>::N2 == kSlotLineupBytes,
              "a slot's line-ups lie together, platoon by platoon and place by place");
bool SameLineups(const Byte* lineups, const Byte* marked) {
#if defined(__SSE2__)
  static_assert(kSlotLineupBytes > 64 && kSlotLineupBytes <= 80);
  auto differences = [&](std::size_t at) {
    return _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lineups + at)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(marked + at)));
  };
  const __m128i any = _mm_or_si128(_mm_or_si128(_mm_or_si128(differences(0), differences(16)),
                                                _mm_or_si128(differences(32), differences(48))),
                                   differences(kSlotLineupBytes - 16));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xFFFF;
#else
  return std::memcmp(lineups, marked, kSlotLineupBytes) == 0;
#endif
}

// A marked result column put together: room beyond the column's 25 characters, which the
// column cuts anyway.
using ResultColumnText = ShortText<32>;

// Everything one update works with, named as the play is described.
class PlayBooking {
 public:
  explicit PlayBooking(ProgramState& state)
      : s_(state),
        t_(state.teamSlots),
        sit_(state.situation),
        calls_(state.calls),
        play_(state.lastPlay),
        stats_(state.stats),
        off_(state.situation.OffenseSlot),
        def_(state.situation.DefenseSlot),
        y_(state.lastPlay.PlayYards) {}

  // The order matters: the splits see the fumble as the play came in, the safety's line
  // is written before the credits, and the usage levels see this play's counts. The steps
  // every play takes are kept inline in it, where the booking's figures stay at hand; the
  // safety is asked for here, as few plays are one.
  void Run() {
    RecordHostMessage();
    AddSplits();
    SettleFumbleAtGoalLine();
    WriteResultText();
    // The clock of a scoring play, for its line in the scoring summary.
    if (play_.TouchdownFlag || play_.SafetyFlag) stats_.ScoreClockText = ScoreClock(sit_.QuarterClock);
    if (play_.SafetyFlag) ScoreSafety();
    MarkPlayersInGame();
    CountDrive();
    CreditFumble();
    CreditPlay();
    AddPenaltyToResult();
    if (s_.switches.InternetHost) SendStatsUpdate(s_, s_.playReports);
  }

 private:
  bool IsRun() const { return calls_.PlayKind == 1; }
  bool IsPass() const { return calls_.PlayKind == 2; }
  Pass Outcome() const { return play_.PassOutcome; }
  bool Fumbled() const { return play_.FumbleResult != Fumble::None; }
  const OffenseCall& Call() const { return calls_.PlayCall; }
  bool IsLadder() const { return Call() == OffenseCall::Medium && calls_.PassRoute == Route::Ladder; }

  // The runner of a run: the ball carrier, or the punter on a fake punt run.
  int Runner() const { return Call() == OffenseCall::FakeRun ? t_.Punters[off_] : calls_.BallCarrier; }

  StatLineRecord* Line(StatKind kind, int slot, int player) {
    return ValidPlayer(slot, player) ? &t_.PlayerStats(kind, slot, player) : nullptr;
  }
  StatLineRecord* GameLine(int slot, int player) { return Line(StatKind::Game, slot, player); }

  std::string Name(int slot, int player) const { return std::string(NameView(slot, player)); }
  std::string_view NameView(int slot, int player) const {
    return ValidPlayer(slot, player) ? Trimmed(t_.PlayerLastNames(slot, player)) : std::string_view();
  }
  // The team code as the log and summary show it: always three characters.
  std::string Abbr(int slot) const {
    std::string a = t_.SlotTeams[slot].Abbreviation.substr(0, 3);
    a.resize(3, ' ');
    return a;
  }
  struct TeamCode {
    char code[3];
    operator std::string_view() const { return {code, 3}; }
  };
  TeamCode AbbrCode(int slot) const {
    const std::string_view a = std::string_view(t_.SlotTeams[slot].Abbreviation).substr(0, 3);
    TeamCode c{{' ', ' ', ' '}};
    a.copy(c.code, a.size());
    return c;
  }
  int OffenseAt(int place) const { return OffensePlayerAt(s_, place); }
  int DefenseAt(int place) const { return DefensePlayerAt(s_, place); }

  void AddPoints(int slot, int points) {
    sit_.ScoreBySlot[slot] += points;
    const int period = std::clamp(sit_.Quarter, 1, kScorePeriods);
    sit_.ScoreByQuarter(slot, period) += points;
  }
  void ResetDrive() { sit_.DrivePlays = sit_.DriveYards = sit_.DriveSeconds = 0; }
  void Report(const std::string& text) {
    stats_.LiveUpdateText = text;
    SendLiveUpdates(s_, s_.playReports);
  }

  // The host tells the client who was on the field.
  void RecordHostMessage() {
    if (!s_.switches.InternetHost) return;
    StatsUpdatePlayers& m = stats_.StatsUpdateMessage;
    m.OffenseSlot = off_;
    m.DefenseSlot = def_;
    m.OffenseLineupNumber = sit_.OffenseLineupNumber;
    m.DefenseLineupNumber = sit_.DefenseLineupNumber;
    for (int place = 1; place <= kLineupPlaces; ++place) {
      m.OffensePlayers[place] = OffenseAt(place);
      m.DefensePlayers[place] = DefenseAt(place);
    }
  }

  // Pass and run splits of the league season and of this game: the play's columns and
  // players are worked out once and booked in both.
  [[gnu::always_inline]] void AddSplits() {
    // What the play books is read into locals first: the counters include bytes, which as
    // far as the compiler knows may be any field of the play, so each field read after a
    // count would be read again, column after column.
    const bool touchdown = play_.TouchdownFlag && !Fumbled();
    const int yards = y_;
    const int slot = off_;
    const bool run = IsRun();
    if (run || (IsPass() && Outcome() == Pass::Scramble)) {
      const int runner = calls_.BallCarrier;
      if (!ValidPlayer(slot, runner)) return;
      const int column = run ? RunColumn(Call()) : kMiscRunColumn;
      for (const StatKind kind : {StatKind::Season, StatKind::Game}) {
        RushReceiveSplitsRecord& r = t_.RushReceiveSplits(kind, slot, runner);
        CountOne(r.RushAttempts[column]);
        AddToCounter(r.RushYards[column], yards);
        if (yards > 0) CountOne(r.RushGains[column]);
        if (touchdown) CountOne(r.RushTouchdowns[column]);
      }
      return;
    }
    if (!IsPass()) return;
    const Pass outcome = Outcome();
    if (outcome != Pass::Complete && outcome != Pass::Incomplete && outcome != Pass::Intercepted &&
        outcome != Pass::Sack)
      return;
    int columns[3] = {PassColumn(Call()), 0, 0};
    int count = 1;
    if (sit_.Down == 3) columns[count++] = kThirdDownColumn;
    if (sit_.Quarter == 4) columns[count++] = kFourthQuarterColumn;
    const int passer = calls_.Passer;
    const int receiver = calls_.BallCarrier;
    const bool bookPasser = ValidPlayer(slot, passer);
    const bool bookReceiver = ValidPlayer(slot, receiver);
    PassSplitsRecord* const passes[2] = {bookPasser ? &t_.PassSplits(StatKind::Season, slot, passer) : nullptr,
                                         bookPasser ? &t_.PassSplits(StatKind::Game, slot, passer) : nullptr};
    RushReceiveSplitsRecord* const catches[2] = {
        bookReceiver ? &t_.RushReceiveSplits(StatKind::Season, slot, receiver) : nullptr,
        bookReceiver ? &t_.RushReceiveSplits(StatKind::Game, slot, receiver) : nullptr};
    // The outcome is asked once; each booking goes over both scopes and every column.
    auto book = [&](auto add) {
      for (int k = 0; k < 2; ++k)
        for (int i = 0; i < count; ++i) add(passes[k], catches[k], columns[i]);
    };
    switch (outcome) {
      case Pass::Complete:
        book([&](PassSplitsRecord* p, RushReceiveSplitsRecord* r, int c) {
          if (p) {
            CountOne(p->Attempts[c]);
            CountOne(p->Completions[c]);
            AddToCounter(p->Yards[c], yards);
            if (touchdown) CountOne(p->Touchdowns[c]);
          }
          if (r) {
            CountOne(r->Targets[c]);
            CountOne(r->Receptions[c]);
            AddToCounter(r->ReceivingYards[c], yards);
            if (touchdown) CountOne(r->ReceivingTouchdowns[c]);
          }
        });
        break;
      case Pass::Incomplete:
        book([](PassSplitsRecord* p, RushReceiveSplitsRecord* r, int c) {
          if (p) CountOne(p->Attempts[c]);
          if (r) CountOne(r->Targets[c]);
        });
        break;
      case Pass::Intercepted:
        book([](PassSplitsRecord* p, RushReceiveSplitsRecord*, int c) {
          if (p) {
            CountOne(p->Attempts[c]);
            CountOne(p->Interceptions[c]);
          }
        });
        break;
      default:  // the sack
        book([](PassSplitsRecord* p, RushReceiveSplitsRecord*, int c) {
          if (p) CountOne(p->Sacks[c]);
        });
        break;
    }
  }

  // A gain that reaches the goal line scores; any fumble on the way no longer counts.
  void SettleFumbleAtGoalLine() {
    if (y_ >= sit_.YardsToGoal) play_.FumbleResult = Fumble::None;
    if (Fumbled() || Outcome() == Pass::Intercepted) s_.switches.RedrawLineups = true;
  }

  // The result column of the play's log row, written straight into the column: what goes
  // past its width is cut there as it would be from a longer text put into it.
  [[gnu::always_inline]] void WriteResultText() {
    PlayLogLine& row = CurrentPlayLogRow(stats_);
    auto& text = row.ResultText;
    // The team code in three characters and a blank, set out in place and written as one
    // piece: nearly every code has its three characters.
    const std::string& code = t_.SlotTeams[off_].Abbreviation;
    char opening[4] = {' ', ' ', ' ', ' '};
    if (code.size() >= 3)
      std::memcpy(opening, code.data(), 3);
    else
      code.copy(opening, code.size());
    text = std::string_view(opening, sizeof opening);
    if (IsRun()) {
      text << NameView(off_, Runner()) << ' ' << y_;
    } else if (IsPass()) {
      const std::string_view passer = NameView(off_, calls_.Passer).substr(0, 7);
      const std::string_view receiver = NameView(off_, calls_.BallCarrier).substr(0, 8);
      if (Outcome() == Pass::Complete) {
        text << passer << '-' << receiver << ' ' << y_;
      } else if (Outcome() == Pass::Incomplete) {
        text << passer << '-' << receiver << " X";
      } else if (Outcome() == Pass::Intercepted) {
        text << passer << "-INT-" << NameView(def_, play_.Interceptor);
      } else if (Outcome() == Pass::Sack) {
        text << "Sk-" << NameView(def_, play_.Sacker) << ' ';
        if (y_ >= 0) text << ' ';
        text << y_;
      }
    }
    // A touchdown or a fumble is marked after what the column holds.
    auto mark = [&row](std::string_view suffix) {
      ResultColumnText marked;
      marked << Trimmed(row.ResultText) << suffix;
      PutColumn(row.ResultText, marked.view());
    };
    if (play_.TouchdownFlag) mark("/TD");
    if (Fumbled()) mark("/F");
  }

  // A safety: two points for the defence, credited to whoever brought the ball down.
  void ScoreSafety() {
    AddPoints(def_, 2);
    int scorer = 0;
    if (Outcome() == Pass::Nullified) {
      // A penalty replaced the play's result: somebody up front gets the credit (drawn by
      // the play before the booking).
      scorer = play_.Sacker;
    } else if (Outcome() == Pass::None || Outcome() == Pass::Scramble || Outcome() == Pass::Complete) {
      // A run, a scramble or a catch stopped in the end zone: the tackler made it.
      scorer = play_.Tackler;
    } else {
      scorer = play_.Sacker;
    }
    if (StatLineRecord* line = GameLine(def_, scorer)) CountOne(line->Safeties);
    const std::string name = Name(def_, scorer);
    AddScoringSummaryLine(
        s_, Plain(sit_.Quarter) + " " + Abbr(def_) + " SAFETY " + name + " " + Trim(stats_.ScoreClockText));
    RecordScoreInSummary(s_, s_.rules);
    CloseScoringSummaryLine(s_);
    Report(Trim(Abbr(def_)) + " Safety " + name);
  }

  // Everybody on the field has played in the game. Each side's platoon is looked up once
  // and its eleven places read straight from it, not place by place through the side.
  void MarkPlayersInGame() {
    MarkPlatoonInGame(t_.OffenseLineups, sit_.OffenseLineupNumber, off_, stats_.MarkedOffensePlatoons);
    MarkPlatoonInGame(t_.DefenseLineups, sit_.DefenseLineupNumber, def_, stats_.MarkedDefensePlatoons);
  }
  [[gnu::always_inline]] void MarkPlatoonInGame(const PerLineupPlaceSlot<Byte>& lineups, int platoon, int slot,
                                                PerSlot<GameStats::MarkedPlatoons>& marked) {
    if (slot < 1 || slot > kSlots) return;
    // A platoon number that is not set reads as "Basic 1", as everywhere a place is read.
    if (platoon < 1 || platoon > kLineups) platoon = 1;
    // A side keeps its line-ups for many plays and calls on a few platoons: once a platoon
    // has been marked, its players stay marked until the line-ups change, and nearly every
    // play finds nobody new to mark. Telling that costs a fraction of marking the places.
    GameStats::MarkedPlatoons& memo = marked[slot];
    const Byte* const slotLineups = &lineups(1, 1, slot);
    const unsigned bit = 1U << platoon;
    if (!SameLineups(slotLineups, memo.lineups.data())) {
      std::memcpy(memo.lineups.data(), slotLineups, memo.lineups.size());
      memo.platoons = 0;
    } else if ((memo.platoons & bit) != 0) {
      return;
    }
    memo.platoons |= bit;
    // The platoon's places lie a fixed step apart in the table, and so do the game lines of
    // the slot's players: both are walked from their first entry, all eleven places in a row.
    // The lines' step is taken in bytes, to the first line's mark: one multiplication a
    // place instead of one for the record and one for the step between the players. The
    // table's first index is the platoon, so a place's entries lie one row of platoons apart:
    // a step known as the game is compiled, not worked out from two entries on every play.
    const Byte* const firstPlace = &lineups(platoon, 1, slot);
    constexpr std::ptrdiff_t placeStep = PerLineupPlaceSlot<Byte>::N1;
    Byte* const firstMark = &t_.PlayerStats(StatKind::Game, slot, 1).Games;
    const std::ptrdiff_t markStep = &t_.PlayerStats(StatKind::Game, slot, 2).Games - firstMark;
#pragma GCC unroll 11
    for (int i = 0; i < kLineupPlaces; ++i) {
      // Player 1..kMaxPlayers; an empty place (0) wraps past the last.
      const unsigned index = firstPlace[i * placeStep] - 1U;
      if (index < static_cast<unsigned>(kMaxPlayers)) firstMark[index * markStep] = 1;
    }
  }

  // First down (a gain of exactly the distance is left to the measurement) and drive.
  void CountDrive() {
    if (y_ > sit_.YardsToGo) play_.FirstDownMade = true;
    ++sit_.DrivePlays;
    sit_.DriveYards += y_;
  }

  // Who lost the ball, who recovered it.
  void CreditFumble() {
    if (play_.FumbleResult != Fumble::Kept && play_.FumbleResult != Fumble::Lost) return;
    int fumbler = 0;
    if (IsPass()) {
      fumbler = Outcome() == Pass::Complete ? calls_.BallCarrier : calls_.Passer;
    } else if (calls_.PlayKind == 4) {
      fumbler = t_.Holders[off_];
    } else if (calls_.PlayKind == 3) {
      fumbler = 0;
    } else {
      fumbler = calls_.BallCarrier;
    }
    if (Call() == OffenseCall::FumblePunt) fumbler = t_.Punters[off_];
    if (StatLineRecord* line = GameLine(off_, fumbler)) CountOne(line->Fumbles);

    auto moveFumbleTo = [&](int player) {
      if (StatLineRecord* line = GameLine(off_, fumbler)) AddToCounter(line->Fumbles, -1);
      if (StatLineRecord* line = GameLine(off_, player)) CountOne(line->Fumbles);
    };
    // A fumbled pitch is the quarterback's; a lateral that went far enough is the lateral man's.
    if (play_.PitchFumbled) moveFumbleTo(OffenseAt(kQuarterbackPlace));
    if (IsLadder() && play_.LateralFumbleYards > 0 && y_ > play_.LateralFumbleYards)
      moveFumbleTo(calls_.LateralReceiver);

    ++stats_.FumblesBySlot[off_];
    if (play_.FumbleResult == Fumble::Kept) {
      if (StatLineRecord* line = GameLine(off_, play_.FumbleRecoveredBy)) CountOne(line->FumblesRecovered);
    } else {
      if (StatLineRecord* line = GameLine(def_, play_.FumbleRecoveredBy)) CountOne(line->FumblesRecovered);
      ++stats_.TurnoversBySlot[off_];
      ResetDrive();
    }
  }

  void CreditTackler(StatLineRecord* tackler) {
    if (!tackler) return;
    if (!play_.TouchdownFlag) AddToCounter(tackler->Tackles, 1, kTackleLimit);
    if (Fumbled()) CountOne(tackler->ForcedFumbles);
  }

  // The players a run or a pass credits, with their game lines (none for a player who is
  // not one): each line is looked up once for the credits, the milestone reports and the
  // usage levels.
  struct Credited {
    int runner = 0;
    int passer = 0;
    int receiver = 0;
    StatLineRecord* runnerLine = nullptr;  // a run's
    StatLineRecord* passerLine = nullptr;  // a pass's
    StatLineRecord* receiverLine = nullptr;
  };

  // Credits by play kind, then touchdowns, milestone reports and usage levels.
  void CreditPlay() {
    if (Call() == OffenseCall::FakePass) calls_.Passer = t_.Punters[off_];
    Credited c;
    c.runner = Runner();
    c.passer = calls_.Passer;
    c.receiver = calls_.BallCarrier;

    if (IsRun()) {
      c.runnerLine = GameLine(off_, c.runner);
      CreditRun(c.runnerLine);
    } else if (IsPass()) {
      c.passerLine = GameLine(off_, c.passer);
      c.receiverLine = GameLine(off_, c.receiver);
      CreditPass(c.passerLine, c.receiverLine);
    }

    if (play_.TouchdownFlag) {
      ScoreTouchdown(c.runner, c.passer, c.receiver);
    } else {
      ReportMilestones(c);
    }

    SetUsageLevels(c);
  }

  void CreditRun(StatLineRecord* line) {
    if (line) {
      CountOne(line->RushAttempts);
      AddToCounter(line->RushYards, y_);
      KeepLarger(line->RushLong, y_);
      if (y_ >= 10) CountOne(line->Rushes10Plus);
    }
    StatLineRecord* const tackler = GameLine(def_, play_.Tackler);
    CreditTackler(tackler);
    if (tackler && y_ < 0) {
      CountOne(tackler->Stuffs);
      AddToCounter(tackler->StuffYards, -y_);
    }
    ++stats_.RushAttemptsBySlot[off_];
    stats_.RushYardsBySlot[off_] += y_;
  }

  void CreditPass(StatLineRecord* p, StatLineRecord* r) {
    const bool college = s_.rules.LeagueType == LeagueKind::College;
    if (Outcome() == Pass::Complete) {
      if (r) {
        CountOne(r->Targets);
        CountOne(r->Receptions);
        // On the ladder the receiver keeps the yards in the air; the lateral man gets the rest.
        AddToCounter(r->ReceivingYards, IsLadder() ? play_.AirYards : y_);
        AddToCounter(r->RunAfterCatchYards, y_ - play_.AirYards);
        KeepLarger(r->ReceivingLong, y_);
        if (y_ >= 25) CountOne(r->Receptions25Plus);
      }
      if (IsLadder()) {
        if (StatLineRecord* lateral = GameLine(off_, calls_.LateralReceiver)) {
          AddToCounter(lateral->ReceivingYards, y_ - play_.AirYards);
        }
      }
      if (p) {
        CountOne(p->PassAttempts);
        CountOne(p->PassCompletions);
        AddToCounter(p->PassYards, y_);
        // The hook-and-lateral's yards after the pitch are not the passer's long throw.
        if (Call() != OffenseCall::HookAndLadder) KeepLarger(p->PassLong, y_);
        if (y_ >= 25) CountOne(p->Passes25Plus);
      }
      CreditTackler(GameLine(def_, play_.Tackler));
      ++stats_.PassAttemptsBySlot[off_];
      ++stats_.PassCompletionsBySlot[off_];
      stats_.PassYardsBySlot[off_] += y_;
    } else if (Outcome() == Pass::Incomplete) {
      if (r) {
        CountOne(r->Targets);
        if (play_.DroppedPass) CountOne(r->Drops);
      }
      if (p) CountOne(p->PassAttempts);
      ++stats_.PassAttemptsBySlot[off_];
    } else if (Outcome() == Pass::Intercepted) {
      const int returned = play_.InterceptionReturnYards;
      if (r) CountOne(r->Targets);
      if (p) {
        CountOne(p->PassAttempts);
        CountOne(p->InterceptionsThrown);
      }
      if (StatLineRecord* i = GameLine(def_, play_.Interceptor)) {
        CountOne(i->Interceptions);
        AddToCounter(i->InterceptionYards, returned);
        KeepLarger(i->InterceptionLong, returned);
      }
      ++stats_.PassAttemptsBySlot[off_];
      ++stats_.InterceptionsThrownBySlot[off_];
      ++stats_.TurnoversBySlot[off_];
      stats_.InterceptionReturnYardsBySlot[def_] += returned;
      ResetDrive();
    } else if (Outcome() == Pass::Sack) {
      const int lost = -y_;
      if (p) {
        CountOne(p->TimesSacked);
        // College football books a sack as a run by the passer.
        if (college) {
          CountOne(p->RushAttempts);
          AddToCounter(p->RushYards, y_);
        }
      }
      if (StatLineRecord* sacker = GameLine(def_, play_.Sacker)) {
        CountOne(sacker->Sacks);
        AddToCounter(sacker->SackYards, lost);
        AddToCounter(sacker->Tackles, 1, kTackleLimit);
        if (Fumbled()) CountOne(sacker->ForcedFumbles);
      }
      ++stats_.TimesSackedBySlot[off_];
      if (college) {
        ++stats_.RushAttemptsBySlot[off_];
        stats_.RushYardsBySlot[off_] += y_;
      } else {
        stats_.SackYardsLostBySlot[off_] += lost;
      }
    }

    // Every pass play.
    if (p && play_.PassThrownAway) CountOne(p->BadPasses);
    if (play_.PassBrokenUp == 1) {
      if (StatLineRecord* d = GameLine(def_, play_.PassDefender)) CountOne(d->Deflections);
    }
    if (play_.PassTippedAtLine) {
      if (StatLineRecord* d = GameLine(def_, play_.DeflectingRusher)) CountOne(d->Deflections);
    }
    if (play_.PasserHurried && Outcome() != Pass::Sack) {
      if (StatLineRecord* h = GameLine(def_, play_.HurryingRusher)) CountOne(h->Hurries);
    }
  }

  void ScoreTouchdown(int runner, int passer, int receiver) {
    const PlayFigure q = PlainFigure(sit_.Quarter);
    const Fumble result = play_.FumbleResult;
    std::string& live = stats_.LiveUpdateText;
    if (IsPass() && Outcome() == Pass::Intercepted) {
      const PlayFigure r = SignedFigure(play_.InterceptionReturnYards);
      const std::string_view name = NameView(def_, play_.Interceptor);
      const TeamCode team = AbbrCode(def_);
      if (StatLineRecord* line = GameLine(def_, play_.Interceptor)) CountOne(line->InterceptionTouchdowns);
      AddPoints(def_, 6);
      AddScoringSummaryLine(s_, Joined({q, " ", team, " TD ", name, r, " interception return"}));
      Join(live, {team, " TD ", name, r, " Interception Return"});
    } else if (result == Fumble::Kept || result == Fumble::Lost) {
      const int side = result == Fumble::Kept ? off_ : def_;
      const int recoverer = play_.FumbleRecoveredBy;
      const std::string_view name = NameView(side, recoverer);
      const TeamCode team = AbbrCode(side);
      if (StatLineRecord* line = GameLine(side, recoverer)) CountOne(line->FumbleTouchdowns);
      AddPoints(side, 6);
      if (IsRun()) {
        AddScoringSummaryLine(s_, Joined({q, " ", team, " TD ", name, " ", PlainFigure(play_.FumbleReturnYards), " yd ",
                                          " fumble recovery"}));
        Join(live, {team, " TD ", name, " fumble return"});
      } else {
        AddScoringSummaryLine(s_, Joined({q, " ", team, " TD ", name, " fumble recovery"}));
        Join(live, {team, " TD ", name, Outcome() == Pass::Sack ? " fumble return " : " fumble return"});
      }
      if (result == Fumble::Lost) {
        // The defence has the ball now: it is the side that tries for the extra point.
        std::swap(sit_.OffenseSlot, sit_.DefenseSlot);
        ResetDrive();
      }
    } else if (result == Fumble::None && IsRun()) {
      const std::string_view name = NameView(off_, runner);
      const TeamCode team = AbbrCode(off_);
      const PlayFigure yards = SignedFigure(y_);
      if (StatLineRecord* line = GameLine(off_, runner)) CountOne(line->RushTouchdowns);
      ++stats_.RushingTouchdownsBySlot[off_];
      AddPoints(off_, 6);
      AddScoringSummaryLine(s_, Joined({q, " ", team, " TD ", name, yards, " run"}));
      Join(live, {team, " TD ", name, yards, " yd run"});
    } else if (result == Fumble::None && IsPass() && Outcome() == Pass::Complete) {
      const int scorer = IsLadder() ? calls_.LateralReceiver : receiver;
      const std::string_view passerName = NameView(off_, passer);
      const std::string_view receiverName = NameView(off_, scorer);
      const TeamCode team = AbbrCode(off_);
      const PlayFigure yards = SignedFigure(y_);
      if (StatLineRecord* line = GameLine(off_, passer)) CountOne(line->PassTouchdowns);
      ++stats_.TouchdownPassesBySlot[off_];
      if (StatLineRecord* line = GameLine(off_, scorer)) CountOne(line->ReceivingTouchdowns);
      AddPoints(off_, 6);
      AddScoringSummaryLine(s_, Joined({q, " ", team, " TD ", passerName, yards, " pass to ", receiverName}));
      Join(live, {team, " TD ", passerName, yards, " yd pass to ", receiverName});
    }
  }

  // A report for every mark this play's yards carried the total to or past. The marks
  // rise, so a total still below the first one, or already past the last one before the
  // play, reaches none: nearly every play is passed over there.
  template <class Text>
  void ReportMarks(long long total, std::initializer_list<int> marks, Text text) {
    if (total < *marks.begin() || total - y_ >= *(marks.end() - 1)) return;
    for (int mark : marks) {
      if (total >= mark && total - y_ < mark) Report(text());
    }
  }

  // The team code is put into a report only when a mark is reached, which few plays do.
  [[gnu::always_inline]] void ReportMilestones(const Credited& c) {
    const int runner = c.runner, passer = c.passer, receiver = c.receiver;
    if (IsRun()) {
      if (const StatLineRecord* line = c.runnerLine) {
        ReportMarks(line->RushYards, {100, 200, 300}, [&] {
          std::string text =
              Abbr(off_) + " " + Name(off_, runner) + " " + Plain(line->RushAttempts) + "-" + Plain(line->RushYards);
          if (line->RushTouchdowns > 0) text += " " + Plain(line->RushTouchdowns) + " Td";
          return text + " rushing";
        });
      }
      return;
    }
    if (!IsPass()) return;
    if (Outcome() == Pass::Complete) {
      if (const StatLineRecord* line = c.passerLine) {
        ReportMarks(line->PassYards, {200, 300, 400, 500}, [&] {
          std::string text = Abbr(off_) + " " + Name(off_, passer) + " " + Plain(line->PassAttempts) + "-" +
                             Plain(line->PassCompletions) + "-" + Plain(line->PassYards);
          if (line->PassTouchdowns > 0) text += " " + Plain(line->PassTouchdowns) + " Td";
          if (line->InterceptionsThrown > 0) text += " " + Plain(line->InterceptionsThrown) + " Int";
          return text;
        });
      }
      if (const StatLineRecord* line = c.receiverLine) {
        ReportMarks(line->ReceivingYards, {100, 200, 300}, [&] {
          std::string text =
              Abbr(off_) + " " + Name(off_, receiver) + " " + Plain(line->Receptions) + "-" + Plain(line->ReceivingYards);
          if (line->ReceivingTouchdowns > 0) text += " " + Plain(line->ReceivingTouchdowns) + " Td";
          return text + " receiving";
        });
      }
    } else if (Outcome() == Pass::Intercepted) {
      if (const StatLineRecord* line = c.passerLine; line && line->InterceptionsThrown >= 3) {
        Report(Abbr(off_) + " " + Name(off_, passer) + Signed(line->InterceptionsThrown) + " Ints");
      }
    }
  }

  // Season usage: this season's use (league season and game) against the real season's,
  // scaled to the league's season length. Thresholds are the rules' three levels.
  // A threshold rises with its level's figure, so a use at or below the threshold of the
  // smallest figure reaches none of the three: most players' use, told with one threshold
  // worked out instead of three.
  static int LowestFigure(const Arr<Byte, 0, 3>& figures) { return std::min({figures[1], figures[2], figures[3]}); }
  static double SeasonThreshold(int figure) { return (figure * 5 + 100) / 100.0; }
  int SeasonLevel(double use, int level) const {
    const RulesRecord& rules = s_.rules.LeagueRules;
    if (!(use > SeasonThreshold(LowestFigure(rules.SeasonUsageLevels)))) return level;
    for (int k = 3; k >= 1; --k) {
      if (use > SeasonThreshold(rules.SeasonUsageLevels[k])) return k;
    }
    return level;
  }
  // Game usage: this game's share of the real season's use, per game played.
  static double GameThreshold(int figure) { return 0.05 + 0.05 * (figure + 1); }
  int GameLevel(double use, int level) const {
    const RulesRecord& rules = s_.rules.LeagueRules;
    if (!(use > GameThreshold(LowestFigure(rules.GameUsageLevels)))) return level;
    for (int k = 3; k >= 1; --k) {
      if (use > GameThreshold(rules.GameUsageLevels[k])) return k;
    }
    return level;
  }
  double SeasonUse(double factor, int real, int season, int game) const {
    return factor * (game + season) / (1 + real * t_.SeasonLengthRatios[off_]);
  }
  static double GameUse(const StatLineRecord& real, int realCount, int gameCount) {
    const double g = std::clamp(real.Games / 16.0, 0.06, 1.0);
    return g * gameCount / (realCount + 1);
  }

  // One player's level of one kind: the season's use, then the game's, each with the level
  // so far as the one kept below its thresholds, and too few real-life plays of the kind
  // the highest level. A play never lowers a level, whatever the two rules worked out.
  template <class Count>
  void SetUsageLevel(Byte& level, int player, const StatLineRecord& game, Count StatLineRecord::*count,
                     double seasonFactor, int fewest, bool seasonRule, bool gameRule, bool exempt) {
    const StatLineRecord& real = t_.PlayerStats(StatKind::RealLife, off_, player);
    const int realCount = real.*count;
    const bool tooFew = realCount < fewest && !exempt;
    const Byte before = level;
    if (seasonRule) {
      const StatLineRecord& season = t_.PlayerStats(StatKind::Season, off_, player);
      level = static_cast<Byte>(SeasonLevel(SeasonUse(seasonFactor, realCount, season.*count, game.*count), level));
      if (tooFew) level = 3;
    }
    if (gameRule) {
      level = static_cast<Byte>(GameLevel(GameUse(real, realCount, game.*count), level));
      if (tooFew) level = 3;
    }
    level = std::max(level, before);
  }

  // The levels of the runner of a run, and of the receiver and passer of a completion.
  // A player has a game line exactly when he is one of the slot's players.
  void SetUsageLevels(const Credited& c) {
    const bool seasonRule = s_.switches.GameType == GameKind::League && s_.rules.SeasonUsagePenaltiesRule;
    const bool gameRule = s_.rules.GameUsagePenaltiesRule;
    if (!seasonRule && !gameRule) return;
    if (IsRun() && c.runnerLine) {
      SetUsageLevel(t_.RushingUsagePenalties(off_, c.runner), c.runner, *c.runnerLine, &StatLineRecord::RushAttempts,
                    1.0001, 10, seasonRule, gameRule, false);
    }
    if (!IsPass() || Outcome() != Pass::Complete) return;
    if (c.receiverLine) {
      SetUsageLevel(t_.ReceivingUsagePenalties(off_, c.receiver), c.receiver, *c.receiverLine,
                    &StatLineRecord::Receptions, 0.9801, 5, seasonRule, gameRule, false);
    }
    if (c.passerLine) {
      // The quarterback on the field is not put at the highest level for few real-life passes.
      const bool quarterback = c.passer == OffenseAt(kQuarterbackPlace);
      SetUsageLevel(t_.PassingUsagePenalties(off_, c.passer), c.passer, *c.passerLine, &StatLineRecord::PassAttempts,
                    0.9901, 10, seasonRule, gameRule && s_.rules.LeagueRules.QuarterbackUsagePenalties != 0,
                    quarterback);
    }
  }

  // An accepted penalty added to the play shows after its result.
  void AddPenaltyToResult() {
    if (!play_.FlagOnPlay || !play_.PenaltyAddedToPlay || play_.PenaltyYards == 0) return;
    PlayLogLine& row = CurrentPlayLogRow(stats_);
    PutColumn(
        row.ResultText,
        Trim(row.ResultText) + "/Pen" + Plain(std::abs(play_.PenaltyYards)) + "(" + play_.PenaltyOffenderName + ")");
  }

  ProgramState& s_;
  SlotState& t_;
  Situation& sit_;
  Calls& calls_;
  LastPlay& play_;
  GameStats& stats_;
  const int off_;  // the slots of the play as it was snapped
  const int def_;
  const int y_;
};

}  // namespace

void UpdatePlayStats(ProgramState& state) { PlayBooking(state).Run(); }

}  // namespace tolvane
