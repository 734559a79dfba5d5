/*
 * Turns the situation, lineups and calls into the geometry and texts of a field picture seen from
 * above: yard rows, a marker for each of the eleven places of both teams, and the captions, tips
 * and statistics on them. The game state is only read. Small helpers first turn position codes
 * into roles and lay out the defence by platoon; the builder then places the offence, fetches the
 * defence's spots and fills in the texts. Marker positions stay in twips of a reference field
 * until one scaling pass near the end, after which markers are pushed clear of the inset.
 */
#include <algorithm>
#include <cmath>

#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"
#include "core/display/display_common.hpp"
#include "core/display/field_views.hpp"

namespace tolvane::display {

namespace {

using detail::At;
using detail::Plain;
using detail::Platoon;
using detail::ValidPlayer;

// The role of an offensive place 1..5 for ranking receivers and for placing the marker: the
// code of the position it is played as, "RB", "TE" or "WR".
positions::CodeSet VerticalRoleByPlace(int place) {
  return place <= 2 ? positions::Codes({"RB"}) : place <= 4 ? positions::Codes({"WR"}) : positions::Codes({"TE"});
}

// RB, TE and WR stand for themselves, while a combined code is settled by the place. An HB counts
// as RB at places 1..3 and as TE at 4 and 5, a TE-WR is a TE only at place 5, and an RB-WR is an
// RB only at 1 and 2. A code not listed here falls back on the place alone.
positions::CodeSet VerticalRankingRole(positions::CodeSet code, int place) {
  const positions::CodeSet rb = positions::Codes({"RB"}), te = positions::Codes({"TE"}), wr = positions::Codes({"WR"});
  if (positions::In(code, positions::Codes({"RB", "TE", "WR"}))) return code;
  if (code == positions::Codes({"HB"})) return place >= 4 ? te : rb;
  if (code == positions::Codes({"TE-WR"})) return place == 5 ? te : wr;
  if (code == positions::Codes({"RB-WR"})) return place <= 2 ? rb : wr;
  if (code == positions::Codes({"QB-RB"})) return rb;
  if (code == positions::Codes({"QB-WR"})) return wr;
  return VerticalRoleByPlace(place);
}

// Differs from the ranking role for an HB alone: at place 3 he ranks as RB and at place 4 as TE,
// but at both he is drawn as a wide receiver.
positions::CodeSet VerticalPlacingRole(positions::CodeSet code, int place) {
  return code == positions::Codes({"HB"}) ? VerticalRoleByPlace(place) : VerticalRankingRole(code, place);
}

bool ThreeManLine(positions::CodeSet placeFour) {
  return positions::In(placeFour, positions::Codes({"LB", "DE-LB", "ILB", "OLB", "LB-S"}));
}

// A marker's position before scaling; a larger top lies lower in the picture, which for the
// defence means nearer the offence.
struct Spot {
  double left = 0;
  double top = 0;
};

// The defence's places (left, top) by platoon and line type, in twips of the reference field.
std::array<Spot, 11> DefensePlaces(const Game& state, int slot, int platoon) {
  const SlotState& t = state.teamSlots;
  auto player = [&](int place) { return t.DefenseLineups(platoon, place, slot); };
  // An empty place yields the blank code, so the role tests below need no player check of their
  // own.
  auto position = [&](int place) {
    const int p = player(place);
    return ValidPlayer(p) ? positions::CodeOfFieldAsWritten(t.Players(slot, p).DefensePosition) : positions::kBlank;
  };
  std::array<Spot, 11> at{};
  auto set = [&](int place, double left, double top) { at[At(place)] = {left, top}; };
  // Keeps the top set earlier. Platoons 6 and 7 use it to spread places 1..3 along the front row,
  // whose top of 1537 comes from the block below.
  auto setLeft = [&](int place, double left) { at[At(place)].left = left; };

  const positions::CodeSet four = position(4);
  const bool three = ThreeManLine(four);
  // Defaults for places 1..4. The platoon cases complete or override them, so this has to run
  // before the switch.
  if (three) {
    set(1, 5725, 1537);
    set(2, 3225, 1537);
    set(3, 4475, 1537);
    set(4, platoon == 3 || platoon == 5 ? 5055 : 5105, 860);
  } else {
    set(1, 6345, 1537);
    set(2, 2605, 1537);
    set(3, 5105, 1537);
    set(4, 3845, 1537);
  }
  // The two places that may trade sides after the switch: the first is set on the right at 8850,
  // the second on the left at 350. Platoons 6 and 7 keep the zeros, which means no trade.
  std::pair<int, int> corners{0, 0};
  switch (platoon) {
    case 1:
    case 2:
      set(5, three ? 3795 : 4475, 860);
      set(6, 6295, 860);
      set(7, 2555, 860);
      set(8, 8850, 1300);
      set(9, 350, 1300);
      set(10, 5400, 275);
      set(11, 3500, 275);
      corners = {8, 9};
      break;
    case 3:
      // With three in front, place 4 takes the middle between places 5 and 6, making three in the
      // second row; with four in front only places 5 and 6 stand there.
      if (three) {
        setLeft(4, 4425);
        set(5, 6295, 860);
        set(6, 2555, 860);
      } else {
        set(5, 5675, 860);
        set(6, 3175, 860);
      }
      set(7, 8850, 1300);
      set(8, 350, 1300);
      set(9, 6350, 275);
      set(10, 2550, 275);
      set(11, 4450, 275);
      corners = {7, 8};
      break;
    case 4:
      if (three) setLeft(4, 5425);
      set(5, three ? 3795 : 4425, 860);
      set(6, 8850, 1300);
      set(7, 350, 1300);
      set(8, 5400, 275);
      set(9, 3500, 275);
      set(10, 7200, 900);
      set(11, 1900, 900);
      corners = {6, 7};
      break;
    case 5:
      if (three) setLeft(4, 4425);
      set(5, 8850, 1300);
      set(6, 350, 1300);
      set(7, 5700, 275);
      set(8, 3100, 275);
      set(9, 7200, 900);
      set(10, 1900, 900);
      set(11, 4450, 275);
      corners = {5, 6};
      break;
    case 6: {
      // A code at place 4 that is neither a lineman nor a linebacker is set like a linebacker.
      if (positions::In(four, positions::Codes({"DT", "DL"}))) {
        setLeft(1, 6965);
        setLeft(2, 1985);
        setLeft(3, 4475);
        set(4, 3175, 1537);
        set(5, 5675, 1537);
        set(6, 4450, 860);
        set(7, 6295, 860);
        set(8, 2555, 860);
      } else {
        setLeft(1, 6345);
        setLeft(2, 2600);
        setLeft(3, 5105);
        set(4, 5055, 860);
        set(5, 3845, 1537);
        set(6, 3795, 860);
        set(7, 6295, 860);
        set(8, 2550, 860);
      }
      set(9, 8850, 1300);
      set(10, 4450, 275);
      set(11, 350, 1300);
      break;
    }
    default: {  // 7
      // The same choice as for platoon 6 with one more man in front: six and three with a DT or DL
      // at place 4, otherwise five and four.
      if (positions::In(four, positions::Codes({"DT", "DL"}))) {
        setLeft(1, 7775);
        setLeft(2, 1285);
        setLeft(3, 5175);
        set(4, 3875, 1537);
        set(5, 6475, 1537);
        set(6, 2575, 1537);
        set(7, 2825, 860);
        set(8, 4425, 860);
        set(9, 6025, 860);
      } else {
        setLeft(1, 7225);
        setLeft(2, 1625);
        setLeft(3, 4425);
        set(4, 5055, 860);
        set(5, 3025, 1537);
        set(6, 5625, 1537);
        set(7, 3795, 860);
        set(8, 6295, 860);
        set(9, 2550, 860);
      }
      set(10, 5500, 350);
      set(11, 3600, 350);
      break;
    }
  }
  // The better cover man stands on the right.
  if (corners.first != 0) {
    const int first = player(corners.first);
    const int second = player(corners.second);
    // Ratings of 5 and 8 trade sides, while equal ratings leave the first on the right. Both
    // places share one top, so exchanging the left values is enough.
    if (ValidPlayer(first) && ValidPlayer(second) &&
        t.Players(slot, first).PassDefense < t.Players(slot, second).PassDefense) {
      setLeft(corners.first, 350);
      setLeft(corners.second, 8850);
    }
  }
  // Linebackers and backs stand tighter or deeper with the coverage depth.
  const CoverDepth depth = state.calls.CoverageDepth;
  // A positive shift moves a man down towards the offence: a safety at 275 goes to 355 in tight
  // coverage and to 195 in very deep coverage. Other depths leave him in place.
  const double shift = depth == CoverDepth::Tight ? 80 : depth == CoverDepth::Short ? 40
                       : depth == CoverDepth::Deep ? -40 : depth == CoverDepth::VeryDeep ? -80 : 0;
  for (int place = 5; place <= 11; ++place) {
    if (positions::In(position(place), positions::Codes({"LB", "DE-LB", "OLB", "ILB", "DB", "S", "CB"}))) at[At(place)].top += shift;
  }
  return at;
}

// Repeats the pairs chosen in DefensePlaces, so a change to one has to be made in the other as
// well. Zeros mean the platoon has no such pair.
std::pair<int, int> CornerPlaces(int platoon) {
  switch (platoon) {
    case 1:
    case 2: return {8, 9};
    case 3: return {7, 8};
    case 4: return {6, 7};
    case 5: return {5, 6};
    default: return {0, 0};
  }
}

}  // namespace

// The steps build on each other: the line comes before the quarterback and backs, who take their
// left from place 9; ordinary spots come before the special formations that override them; and all
// placing comes before the scaling. An empty place still gets a marker with a position.
VerticalField BuildVerticalField(const Game& state, const SettingsRecord& settings, const VerticalSize& size) {
  const Situation& s = state.situation;
  const SlotState& t = state.teamSlots;
  const GameFlow& f = state.flow;
  const Calls& c = state.calls;
  VerticalField v;
  // Any slot other than 2 is read as 1, so the two team numbers are always 1 and 2 in some order.
  const int off = s.OffenseSlot == 2 ? 2 : 1;
  const int def = off == 1 ? 2 : 1;
  // The fraction is dropped before the comparison, so a width of 10318.6 still counts as the
  // reference size and is drawn unscaled.
  const double sx = static_cast<long long>(size.width) == 10318 ? 1.0 : size.width / kReferenceFieldWidth;
  const double sy = static_cast<long long>(size.height) == 3596 ? 1.0 : size.height / kReferenceFieldHeight;

  // Rows, yard lines and the end zones.
  const bool kickoff = s.PlayCallMode == PlayPhase::Kickoff || s.PlayCallMode == PlayPhase::KickReturn;
  const bool tryPlay =
      IsOneOf(s.PlayCallMode, {PlayPhase::ExtraPoint, PlayPhase::ExtraPointOffense, PlayPhase::ExtraPointDefense});
  const bool inset = size.insetLeft.has_value();
  for (int r = 0; r < kFieldRows; ++r) {
    FieldRow& row = v.rows[static_cast<std::size_t>(r)];
    // Rows are worked out in the picture's own units at once and take no part in the later scaling
    // of the markers.
    row.y = (r + 1) * size.height / kFieldRows - 130 * sy;
    // Yards left to the goal at this row. With 30 yards to go, index 0 gives 24 and index 6 gives
    // 30, the ball's own line; on a kickoff from the 35, index 6 gives 65.
    row.yard = kickoff ? r + 94 - f.KickoffLine : r + s.YardsToGoal - 6;
    const int y = row.yard;
    // Rows inside an end zone and on a goal line carry no hash marks.
    if (y <= 0 || y >= 100) {
      if (y == 0 && !kickoff) v.goalLineY = row.y;
      if (y == 100 && !kickoff) v.ownGoalLineY = row.y;
    } else if (y % 5 != 0) {
      // The inset takes the right part of the picture, so the right hash marks are left out when
      // it is shown.
      row.leftHash = true;
      row.rightHash = !inset;
    } else if (v.yardLines.size() < 3) {
      // Numbers count up to 50 and down again, so a row 65 yards from the goal is labelled 35.
      // Only the first three such rows are kept.
      v.yardLines.push_back({row.y, y <= 50 ? y : 100 - y});
    }
    if (tryPlay && r <= 4) row.leftHash = row.rightHash = false;
  }
  // The ball's place as a fraction of 120 yards, the field with both end zones: 50 yards to go
  // gives 0.5, and the goal line gives about 0.083.
  if (inset) v.insetBall = (s.YardsToGoal + 10) / 120.0;

  // Marker sizes follow the window and not the field, so they are already final and must not be
  // scaled again: a window 14400 wide gives 1640.
  v.markerWidth = size.windowWidth * 1640 / 14400;
  v.markerHeight = size.windowHeight * 310 / 11220;
  v.offenseColours = SlotColours(state, off);
  v.defenseColours = SlotColours(state, def);

  // Offence.
  const int op = Platoon(s.OffenseLineupNumber);
  auto offPlayer = [&](int place) { return t.OffenseLineups(op, place, off); };
  auto offRecord = [&](int place) -> const PlayerRecord* {
    const int p = offPlayer(place);
    return ValidPlayer(p) ? &t.Players(off, p) : nullptr;
  };
  auto offLast = [&](int place) {
    const int p = offPlayer(place);
    return ValidPlayer(p) ? t.PlayerLastNames(off, p) : std::string();
  };
  std::array<Marker, 11>& o = v.offense;
  const double centreTop = 1970;
  const std::array<double, 5> lineLefts{1975, 3225, 4475, 5725, 6975};
  // Places 7..11 run from left to right, with place 9 in the centre 40 twips higher than the other
  // four.
  for (int place = 7; place <= 11; ++place) {
    Marker& m = o[At(place)];
    m.left = lineLefts[At(place - 6)];
    m.top = place == 9 ? centreTop : centreTop + 40;
    if (const PlayerRecord* p = offRecord(place)) {
      m.caption = TrimRight(offLast(place) + " " + Plain((p->RunBlock + p->PassBlock) / 2));
      m.tip = Trim(p->FullName) + " Run:" + Plain(p->RunBlock) + " Pass:" + Plain(p->PassBlock);
    }
  }
  {
    Marker& qb = o[At(6)];
    qb.left = o[At(9)].left;
    // In the shotgun he stands at 2420; otherwise he is just below the centre's marker, at 2300
    // when markers are 310 high.
    qb.top = c.ShotgunOption ? centreTop + 450 : centreTop + v.markerHeight + 20;
    if (const PlayerRecord* p = offRecord(6)) {
      qb.tip = Trim(p->FullName);
      qb.caption = offLast(6) + " QB";
    }
  }

  // Receivers ranked by real-life receptions.
  std::array<std::string, 5> code{};
  // The ranking role feeds the receiver keys and the count of wide receivers, while the placing
  // role picks the branch that positions the marker.
  std::array<positions::CodeSet, 5> ranking{}, placing{};
  for (int place = 1; place <= 5; ++place) {
    const PlayerRecord* p = offRecord(place);
    code[At(place)] = p != nullptr ? TrimRight(p->OffensePosition) : "";
    const positions::CodeSet at = positions::CodeOf(code[At(place)]);
    ranking[At(place)] = VerticalRankingRole(at, place);
    placing[At(place)] = VerticalPlacingRole(at, place);
  }
  v.wideReceivers = static_cast<int>(std::count(ranking.begin(), ranking.end(), positions::Codes({"WR"})));
  const std::array<int, 5> key = detail::ReceiverKeys(state, off, op, ranking);

  // Places of the backs who are split wide; 0 matches no place and so means none.
  const int widePlaces[2] = {c.RbWideFlags[1] == 1 ? c.RbWideSlots[1] : 0, c.RbWideFlags[2] == 1 ? c.RbWideSlots[2] : 0};
  // Backs left behind the line: three backs with one split wide leave 2, which selects the layout
  // below.
  const int backfield = f.RunningBackCount - c.RbWideFlags[1] - c.RbWideFlags[2];
  int tightEnd = 0;
  int back = 0;
  const int placedTightEnds = static_cast<int>(std::count(placing.begin(), placing.end(), positions::Codes({"TE"})));
  for (int place = 1; place <= 5; ++place) {
    Marker& m = o[At(place)];
    const positions::CodeSet role = placing[At(place)];
    m.caption = offLast(place) + " " + code[At(place)].substr(0, 2);
    if (place == f.LeadBlockerSlot) m.caption = offLast(place) + " FB";
    if (role == positions::Codes({"TE"})) {
      ++tightEnd;
      m.top = centreTop + 40;
      // A tight end beyond the counted ones is placed as if the count had included him.
      const int count = std::max(f.TightEndCount, std::min(placedTightEnds, 3));
      if (count <= 1) {
        m.left = state.calls.StrongSide == FieldSide::Left ? 650 : 8350;
      } else if (tightEnd == 1) {
        m.left = 8350;
      } else if (tightEnd == 2) {
        m.left = 650;
      } else {
        m.left = 8650;
        m.top = 2766;
      }
    } else if (role == positions::Codes({"WR"})) {
      const int k = key[At(place)];
      // An odd rank goes right and an even one left, with lower ranks further back: five wide
      // receivers use three depths in pairs (1-2, 3-4, then 5), fewer use two.
      if (v.wideReceivers == 5) {
        m.top = k > 4 ? 3200 : k > 2 ? 2756 : 2366;
      } else {
        m.top = k > 2 ? 3000 : 2550;
      }
      m.left = k % 2 == 1 ? 8850 : 350;
      // Formations 3 and 4 gather ranks 1..4 on one side, left or right, in two rows of two; any
      // other rank keeps the ordinary spot given above.
      if ((s.SpecialFormation == 3 || s.SpecialFormation == 4) && k >= 1 && k <= 4) {
        const bool left = s.SpecialFormation == 3;
        m.left = left ? (k % 2 == 1 ? 100 : 1300) : (k % 2 == 1 ? 8600 : 7400);
        m.top = k <= 2 ? 2656 : 3136;
      }
    } else {
      const bool wide = place == widePlaces[0] || place == widePlaces[1];
      m.top = wide ? 2400 : 3020;
      if (!wide) {
        // Only backs who stay in the backfield are counted, so one split wide does not use up a
        // spot in the layouts below.
        ++back;
        const double centre = o[At(9)].left;
        switch (backfield) {
          case 2:
            // Formation 1 lines both backs up behind the centre, the tailback staying at 3020 and
            // the other moving up to 2600.
            if (s.SpecialFormation == 1) {
              m.left = centre;
              if (place != f.TailbackSlot) m.top = 2600;
            } else {
              m.left = back == 1 ? 3245 : 5705;
            }
            break;
          case 3: m.left = back == 1 ? 3225 : back == 2 ? 4475 : 5725; break;
          case 4:
            m.left = back == 1 ? 3225 : back == 2 ? 4475 : back == 3 ? 5725 : 175;
            if (back == 4) m.top = o[At(7)].top;
            break;
          default: m.left = centre; break;
        }
      }
      const int player = offPlayer(place);
      // The depth of a wide back was chosen by his place, but his side is chosen by player number,
      // so the two entries have to describe the same man.
      if (c.RbWideFlags[1] == 1 && player == c.RbWidePlayers[1]) m.left = 1600;
      if (c.RbWideFlags[2] == 1 && player == c.RbWidePlayers[2]) m.left = 6800;
      if (s.SpecialFormation == 2) {
        m.top = 2496;
        // Pushes each back 1200 twips outwards from where he was just put, so it must come last:
        // 3245 becomes 2045, and a back behind the centre at 4475 goes right to 5675.
        m.left += m.left >= 4425 ? 1200 : -1200;
      }
    }
  }
  // Formation 5 replaces the spots of places 1..6 altogether, but only the left of the linemen,
  // who keep their tops. The tables for the two strong sides are not exact mirror images.
  if (s.SpecialFormation == 5) {
    const bool left = state.calls.StrongSide == FieldSide::Left;
    const std::array<Spot, 6> wing = left ? std::array<Spot, 6>{{{4425, 3000}, {5625, 3000}, {300, 3000},
                                                                 {8075, 2260}, {675, 2460}, {1925, 2425}}}
                                          : std::array<Spot, 6>{{{4425, 3000}, {3225, 3000}, {300, 2300},
                                                                 {8275, 2960}, {8075, 2460}, {6925, 2425}}};
    const std::array<double, 5> line = left ? std::array<double, 5>{675, 1925, 4425, 3175, 5675}
                                            : std::array<double, 5>{3175, 5675, 4425, 6925, 8075};
    for (int place = 1; place <= 6; ++place) {
      o[At(place)].left = wing[At(place)].left;
      o[At(place)].top = wing[At(place)].top;
    }
    for (int place = 7; place <= 11; ++place) o[At(place)].left = line[At(place - 6)];
  }

  // Defence.
  const int dp = Platoon(s.DefenseLineupNumber);
  const std::array<Spot, 11> spots = DefensePlaces(state, def, dp);
  std::array<Marker, 11>& d = v.defense;
  for (int place = 1; place <= 11; ++place) {
    Marker& m = d[At(place)];
    m.left = spots[At(place)].left;
    m.top = spots[At(place)].top;
    const int p = t.DefenseLineups(dp, place, def);
    if (!ValidPlayer(p)) continue;
    const PlayerRecord& r = t.Players(def, p);
    m.caption = TrimRight(t.PlayerLastNames(def, p) + " " + Plain(r.RunDefense + r.PassRush + r.PassDefense));
    m.tip = t.PlayerFirstNames(def, p) + " " + t.PlayerLastNames(def, p) + "  Run-" + Plain(r.RunDefense) +
            "  Pass-" + Plain(r.PassDefense) + "  Rush-" + Plain(r.PassRush);
    m.stat = DefenseStatCaption(state, place);
  }
  // Trades the texts and leaves the spots alone, so it has to follow the loop that fills them. It
  // acts on top of any trade of sides made in DefensePlaces.
  if (c.SwapCornersFlags[def] == 1) {
    const auto [first, second] = CornerPlaces(dp);
    if (first != 0) {
      std::swap(d[At(first)].caption, d[At(second)].caption);
      std::swap(d[At(first)].tip, d[At(second)].tip);
      std::swap(d[At(first)].stat, d[At(second)].stat);
    }
  }

  // Receivers' tips name their cover men; statistics captions of the backs, receivers and passer.
  for (int place = 1; place <= 6; ++place) {
    Marker& m = o[At(place)];
    m.stat = OffenseStatCaption(state, place);
    // The quarterback's tip already holds his full name and must survive; from this loop he takes
    // only the statistics.
    if (place == 6) continue;
    const int p = offPlayer(place);
    // Indexed by the receiver's player number, not his place; the entry is the defender's player
    // number, and 0 stands for nobody.
    const int cover = ValidPlayer(p) ? c.CoverageAssignments[p] : 0;
    m.tip = ValidPlayer(cover) ? "Covered by " + TrimRight(t.Players(def, cover).ShortName) +
                                     NumberText(t.Players(def, cover).PassDefense)
                               : "";
  }

  // Rescale to the picture, then keep markers clear of the inset.
  for (std::array<Marker, 11>* side : {&v.offense, &v.defense}) {
    // The inset's edge is in picture units, so this has to come before the comparison with it.
    for (Marker& m : *side) {
      m.left *= sx;
      m.top *= sy;
    }
  }
  if (inset) {
    const double limit = *size.insetLeft;
    auto clear = [&](Marker& m) {
      // Leaves a gap of 75 scaled twips before the inset: with the edge at 8000, a marker 1640
      // wide and no scaling, left is at most 6285.
      if (m.left + v.markerWidth + 75 * sx > limit) m.left = limit - v.markerWidth - 75 * sx;
    };
    for (int place = 1; place <= 5; ++place) clear(o[At(place)]);
    for (Marker& m : d) clear(m);
  }
  if (settings.OffensiveStatsOnField == 0) {
    for (Marker& m : o) m.stat.clear();
  }
  if (settings.DefensiveStatsOnField == 0) {
    for (Marker& m : d) m.stat.clear();
  }
  return v;
}

MarkerStyle MarkerStyleOf(const SettingsRecord& settings) {
  MarkerStyle style;
  style.border = settings.PlayerLabelBorder == 1 ? MarkerBorder::Rounded : MarkerBorder::Square;
  style.bold = settings.PlayerFontBold != 0;
  style.fontSize = settings.PlayerFontSize + 1;  // the list shows sizes from 1
  return style;
}

// False only when the computer runs both teams and the ScheduleGame switch is on.
bool MarkerStyleApplies(const Game& state) {
  return !(BothComputer(state.situation) && state.switches.ScheduleGame);
}

}  // namespace tolvane::display
