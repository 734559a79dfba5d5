#include "core/results/big_games.hpp"

#include <algorithm>
#include <chrono>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/results/box_score_text.hpp"
#include "core/results/short_records.hpp"

namespace tolvane {

namespace {

constexpr const char* kBigGameFile = "BIGGAME";

Integer ToInteger(long long v) {
  return static_cast<Integer>(std::clamp<long long>(v, -32768, 32767));
}

// A team's net yards: rushing plus passing less the yards lost to sacks.
int NetYards(const ProgramState& state, int slot) {
  const GameStats& g = state.stats;
  return g.RushYardsBySlot[slot] + g.PassYardsBySlot[slot] - g.SackYardsLostBySlot[slot];
}

// "  99 rushing    80 passing": the rushing yards, then the passing yards net of sacks,
// each lined up by a blank in front of figures below 100.
std::string TeamText(const ProgramState& state, int slot) {
  const GameStats& g = state.stats;
  const int rush = g.RushYardsBySlot[slot];
  const int pass = g.PassYardsBySlot[slot];
  std::string text;
  if (rush < 100) text += " ";
  text += NumberText(rush) + " rushing " + " ";
  if (pass < 100) text += " ";
  text += NumberText(pass - g.SackYardsLostBySlot[slot]) + " passing";
  return text;
}

struct PlayerCategory {
  const char* key;
  bool (*taken)(const StatLineRecord&);
  int (*value)(const StatLineRecord&);
  std::string (*description)(const StatLineRecord&);
};

// [x] is a number with its leading blank, a bare x plain digits.
const PlayerCategory kPlayerCategories[] = {
    {"RUSH100", [](const StatLineRecord& l) { return l.RushYards > 99; },
     [](const StatLineRecord& l) { return static_cast<int>(l.RushYards); },
     [](const StatLineRecord& l) {
       return NumberText(l.RushAttempts) + "-" + std::to_string(l.RushYards) + " " + NumberText(l.RushTouchdowns) +
              " Td";
     }},
    {"REC100", [](const StatLineRecord& l) { return l.ReceivingYards > 99; },
     [](const StatLineRecord& l) { return static_cast<int>(l.ReceivingYards); },
     [](const StatLineRecord& l) {
       return NumberText(l.Receptions) + "-" + std::to_string(l.ReceivingYards) + " " +
              NumberText(l.ReceivingTouchdowns) + " Td";
     }},
    {"PASS300", [](const StatLineRecord& l) { return l.PassYards > 299; },
     [](const StatLineRecord& l) { return static_cast<int>(l.PassYards); },
     [](const StatLineRecord& l) {
       return NumberText(l.PassAttempts) + "-" + std::to_string(l.PassCompletions) + "-" +
              std::to_string(l.PassYards) + " " + NumberText(l.PassTouchdowns) + " Td";
     }},
    {"TACKLE10", [](const StatLineRecord& l) { return l.Tackles > 9; },
     [](const StatLineRecord& l) { return static_cast<int>(l.Tackles); },
     [](const StatLineRecord& l) { return NumberText(l.Sacks) + " Sacks " + NumberText(l.Stuffs) + " Stuffs"; }},
    {"INT2", [](const StatLineRecord& l) { return l.Interceptions > 1; },
     [](const StatLineRecord& l) { return static_cast<int>(l.Interceptions); },
     [](const StatLineRecord& l) {
       return NumberText(l.Interceptions) + "-" + std::to_string(l.InterceptionYards) + " " +
              NumberText(l.InterceptionTouchdowns) + " Td";
     }},
    {"SACK2", [](const StatLineRecord& l) { return l.Sacks > 1; },
     [](const StatLineRecord& l) { return static_cast<int>(l.Sacks); },
     [](const StatLineRecord& l) { return NumberText(l.Sacks) + "-" + std::to_string(l.SackYards); }},
};

}  // namespace

double DateValueOfText(std::string_view text) {
  using namespace std::chrono;
  if (text.size() < 10) return 0;
  const double month = LeadingNumber(text.substr(0, 2));
  const double day = LeadingNumber(text.substr(3, 2));
  const double yearNumber = LeadingNumber(text.substr(6, 4));
  const year_month_day date{year{static_cast<int>(yearNumber)}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) return 0;
  return static_cast<double>((sys_days{date} - sys_days{year{1899} / 12 / 30}).count());
}

std::vector<BigGameRecord> BigGamesOfGame(const ProgramState& state, std::string_view dateText) {
  const SlotState& t = state.teamSlots;
  const double date = DateValueOfText(dateText);
  std::vector<BigGameRecord> out;

  // 1. The players of each side.
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int other = 3 - slot;
    const int count = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
    for (int p = 1; p <= count; ++p) {
      const PlayerRecord& player = t.Players(slot, p);
      if (player.TeamNumber != t.SlotTeamNumbers[slot]) continue;
      const StatLineRecord& line = t.PlayerStats(3, slot, p);
      for (const PlayerCategory& c : kPlayerCategories) {
        if (!c.taken(line)) continue;
        BigGameRecord r;
        r.PlayerName = player.ShortName;
        r.Value = ToInteger(c.value(line));
        r.TeamCode = t.SlotTeams[slot].Abbreviation;
        r.OpponentCode = t.SlotTeams[other].Abbreviation;
        r.GameDate = date;
        r.Description = c.description(line).substr(0, 30);
        r.Category = c.key;
        out.push_back(r);
      }
    }
  }

  // 2. The teams, in the name of the slot's team against its opponent.
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int other = 3 - slot;
    auto teamRecord = [&](const char* key, int value, int textSlot) {
      BigGameRecord r;
      r.PlayerName = t.SlotTeams[slot].City.substr(0, 10);
      r.Value = ToInteger(value);
      r.OpponentCode = t.SlotTeams[other].Abbreviation;
      r.GameDate = date;
      r.Description = TeamText(state, textSlot).substr(0, 30);
      r.Category = key;
      out.push_back(r);
    };
    if (NetYards(state, slot) >= 400) teamRecord("OFFENSE400", NetYards(state, slot), slot);
    if (NetYards(state, other) < 200) teamRecord("DEFENSE200", NetYards(state, other), other);
  }
  return out;
}

void AppendBigGame(const ProgramState& state, const BigGameRecord& record) {
  const fs::path path = state.LeagueFile(kBigGameFile);
  const long at = NextShortRecord(FileLength(path), kBigGameSlotLength);
  WriteShortRecord(path, kBigGameSlotLength, at, EncodeRecord(record));
}

void SaveBigGames(const ProgramState& state, std::string_view dateText) {
  const std::string today = dateText.empty() ? TodayText() : std::string(dateText);
  for (const BigGameRecord& r : BigGamesOfGame(state, today)) AppendBigGame(state, r);
}

}  // namespace tolvane
