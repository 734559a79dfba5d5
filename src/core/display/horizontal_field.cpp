/*
 * Works out where the 22 players stand on the horizontal field and what their markers say. Offense
 * and Defense each fill their own half of a FormationFrame, in yards relative to the ball,
 * choosing a fixed layout for kicks and otherwise deriving one from the line-up, the calls and the
 * coverage. BuildHorizontalField then turns the frame into places on the 120-yard field, mirroring
 * it by the side the offence attacks. Line-up places count from 1, and At turns them into array
 * indexes.
 */
#include <algorithm>
#include <cmath>

#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"
#include "core/display/display_common.hpp"
#include "core/display/field_views.hpp"
#include "core/game/game_common.hpp"

namespace tolvane::display {

namespace {

using detail::At;
using detail::Plain;
using detail::Platoon;
using detail::ValidPlayer;

// Two characters: right-aligned whole numbers ("38", " 7").
std::string TwoCharacters(long long n) {
  const std::string text = Plain(n);
  return text.size() >= 2 ? text : " " + text;
}

// With uniform numbers shown: "00" for 0, 1..99 in two characters; a higher number keeps
// the role text.
std::string UniformOr(const SettingsRecord& settings, const PlayerRecord* p, const std::string& text) {
  if (settings.ShowUniformNumbers != 1 || p == nullptr) return text;
  if (p->UniformNumber == 0) return "00";
  if (p->UniformNumber <= 99) return TwoCharacters(p->UniformNumber);
  return text;
}

// A role is the code of the position the place is played as: "RB", "TE" or "WR".
positions::CodeSet TextRole(positions::CodeSet code, int place) {
  const positions::CodeSet rb = positions::Codes({"RB"}), te = positions::Codes({"TE"}), wr = positions::Codes({"WR"});
  if (positions::In(code, positions::Codes({"RB", "TE", "WR"}))) return code;
  // Codes that allow two positions are settled by the line-up place: an HB is "RB" in places 1 to
  // 3 and "TE" in 4 and 5, while a TE-WR is "TE" only in place 5. Codes not named here fall
  // through to the last line, which goes by place alone.
  if (code == positions::Codes({"HB"})) return place <= 3 ? rb : te;
  if (code == positions::Codes({"TE-WR"})) return place == 5 ? te : wr;
  if (code == positions::Codes({"RB-WR"})) return place <= 2 ? rb : wr;
  if (code == positions::Codes({"QB-RB"})) return rb;
  if (code == positions::Codes({"QB-WR"})) return wr;
  return place <= 2 ? rb : place <= 4 ? wr : te;
}

// The role used for counting and ranking the wide receivers. It differs from TextRole only for an
// HB in place 4, which is a back here and a tight end there.
positions::CodeSet RankingRole(positions::CodeSet code, int place) {
  if (code == positions::Codes({"HB"})) return place <= 4 ? positions::Codes({"RB"}) : positions::Codes({"TE"});
  return TextRole(code, place);
}

// The role that decides where a place stands. Here an HB in place 3 or 4 is set out as a wide
// receiver, though RankingRole does not count it as one, so the three roles of one player can
// differ and must not be merged.
positions::CodeSet PlacingRole(positions::CodeSet code, int place) {
  if (code == positions::Codes({"HB"}))
    return place <= 2 ? positions::Codes({"RB"}) : place <= 4 ? positions::Codes({"WR"}) : positions::Codes({"TE"});
  if (positions::In(code, positions::Codes({"RB", "TE", "WR"}))) return code;
  return TextRole(code, place);
}

bool IsPunt(PlayPhase phase) { return phase == PlayPhase::Punt || phase == PlayPhase::PuntReturn; }
bool IsKickoff(PlayPhase phase) { return phase == PlayPhase::Kickoff || phase == PlayPhase::KickReturn; }

// Fills the offence's half of the frame. The three kick layouts return early, so tips and the wide
// receiver count keep their empty values there. At scrimmage the order matters: texts give the
// codes, codes give the ranking, the ranking places the receivers, and special formation 5
// overwrites all the places at the end.
void Offense(const Game& state, const SettingsRecord& settings, FormationFrame& fr) {
  const Situation& s = state.situation;
  const SlotState& t = state.teamSlots;
  const GameFlow& f = state.flow;
  const Calls& c = state.calls;
  const int off = s.OffenseSlot == 2 ? 2 : 1;
  const int def = off == 1 ? 2 : 1;
  const int op = Platoon(s.OffenseLineupNumber);
  auto player = [&](int place) { return t.OffenseLineups(op, place, off); };
  auto record = [&](int place) -> const PlayerRecord* {
    const int p = player(place);
    return ValidPlayer(p) ? &t.Players(off, p) : nullptr;
  };
  auto set = [&](int place, int lateral, int depth) {
    fr.offenseLateral[At(place)] = lateral;
    fr.offenseDepth[At(place)] = depth;
  };
  const PlayPhase& mode = s.PlayCallMode;
  fr.offenseLateral.fill(0);
  fr.offenseDepth.fill(0);

  // The man in place 6 stands 15 yards back unless the end line is too near. With 95 yards to the
  // goal, 95 - 109 puts him 14 back, and with 99 it puts him 10 back, both one yard short of the
  // end line.
  if (IsPunt(mode)) {
    fr.offenseTexts = {" O", " W", " B", " W", " O", " P", " O", " O", " O", " O", " O"};
    set(6, 0, s.YardsToGoal > 94 ? s.YardsToGoal - 109 : -15);
    set(1, 9, -1);
    set(2, 16, -1);
    set(3, -2, -4);
    set(4, -16, -1);
    // The fifth man stands on the line opposite the first.
    set(5, -9, 0);
    // Gives the laterals 6, 3, 0, -3 and -6, five men three yards apart with place 9 over the
    // ball.
    for (int place = 7; place <= 11; ++place) set(place, 6 - 3 * (place - 7), 0);
    return;
  }
  if (IsKickoff(mode)) {
    fr.offenseTexts.fill(" O");
    // Depths here are measured from the receiving side's mirrored spot, so a positive one lies
    // ahead of it, towards the ball.
    const int line = f.KickoffLine - state.lastPlay.KickoffPenaltyShift;
    set(1, 0, line - 55);
    set(2, 7, line - 45);
    set(3, -7, line - 45);
    set(4, 9, line - 15);
    set(5, 0, line - 15);
    set(6, -9, line - 15);
    for (int place = 7; place <= 11; ++place) set(place, 10 - 5 * (place - 7), line);
    for (int& depth : fr.offenseDepth) {
      depth = static_cast<int>(RoundHalfEven(depth - (f.KickoffLine - 30) * 2.75));
    }
    return;
  }
  if (mode == PlayPhase::FieldGoalReturn || mode == PlayPhase::ExtraPoint) {
    fr.offenseTexts = {" H", " O", " B", " B", " O", " K", " O", " O", " O", " O", " O"};
    set(1, 0, -7);
    set(2, 12, -1);
    set(3, -6, -3);
    set(4, 6, -3);
    set(5, -9, -1);
    set(6, 3, -9);
    for (int place = 7; place <= 11; ++place) set(place, 6 - 3 * (place - 7), 0);
    return;
  }

  // Scrimmage. Texts first.
  std::array<positions::CodeSet, 5> code{};
  for (int place = 1; place <= 5; ++place) {
    const PlayerRecord* p = record(place);
    code[At(place)] = p != nullptr ? positions::CodeOfFieldAsWritten(p->OffensePosition) : positions::kBlank;
    const positions::CodeSet role = TextRole(code[At(place)], place);
    std::string text = role == positions::Codes({"WR"}) ? "W" : role == positions::Codes({"RB"}) ? " R" : " T";
    // Only a text that is already " R" can become " F", so a lead blocker shown as a tight end or
    // receiver keeps his letter.
    if (text == " R" && place == f.LeadBlockerSlot) text = " F";
    fr.offenseTexts[At(place)] = UniformOr(settings, p, text);
    // The assignments are indexed by the offensive player's number and hold a defender's number.
    // Both are checked, since an empty place has no valid index and a receiver may have no
    // defender.
    const int cover = ValidPlayer(player(place)) ? c.CoverageAssignments[player(place)] : 0;
    fr.offenseTips[At(place)] =
        p == nullptr ? "" : Trim(p->ShortName) + (ValidPlayer(cover) ? " covered by " + TrimRight(t.Players(def, cover).ShortName) + NumberText(t.Players(def, cover).PassDefense) : "");
  }
  fr.offenseTexts[At(6)] = UniformOr(settings, record(6), " Q");
  if (const PlayerRecord* p = record(6)) fr.offenseTips[At(6)] = Trim(p->ShortName);
  for (int place = 7; place <= 11; ++place) {
    const PlayerRecord* p = record(place);
    if (p == nullptr) continue;
    // The mean of the two blocking ratings, rounded down by whole-number division: 5 and 4 show as
    // " 4". An empty place was skipped above and keeps an empty text.
    fr.offenseTexts[At(place)] = UniformOr(settings, p, TwoCharacters((p->RunBlock + p->PassBlock) / 2));
    fr.offenseTips[At(place)] = Trim(p->ShortName) + " Run:" + Plain(p->RunBlock) + " Pass:" + Plain(p->PassBlock);
  }

  set(6, 0, c.ShotgunOption ? -5 : -3);
  for (int place = 7; place <= 11; ++place) set(place, 6 - 3 * (place - 7), 0);

  // Receivers ranked by real-life receptions.
  std::array<positions::CodeSet, 5> ranking{};
  for (int place = 1; place <= 5; ++place) ranking[At(place)] = RankingRole(code[At(place)], place);
  fr.wideReceivers = static_cast<int>(std::count(ranking.begin(), ranking.end(), positions::Codes({"WR"})));
  const std::array<int, 5> key = detail::ReceiverKeys(state, off, op, ranking);

  // A back who is not flagged wide gives 0, which equals no line-up place, so the comparisons
  // below need no further test of the flag.
  const int widePlaces[2] = {c.RbWideFlags[1] == 1 ? c.RbWideSlots[1] : 0, c.RbWideFlags[2] == 1 ? c.RbWideSlots[2] : 0};
  const int backfield = f.RunningBackCount - c.RbWideFlags[1] - c.RbWideFlags[2];
  int tightEnd = 0;
  int back = 0;
  for (int place = 1; place <= 5; ++place) {
    const positions::CodeSet role = PlacingRole(code[At(place)], place);
    if (role == positions::Codes({"TE"})) {
      ++tightEnd;
      // The larger of the stated count and the tight ends met so far is used, so a second one is
      // never treated as a lone one. A lone tight end goes to the strong side at 9 or -9, a pair
      // takes both sides, and a third stands at -12, three yards back.
      const int count = std::max(f.TightEndCount, tightEnd);
      if (count <= 1) {
        set(place, c.StrongSide == FieldSide::Left ? 9 : -9, 0);
      } else if (tightEnd <= 2) {
        set(place, tightEnd == 1 ? -9 : 9, 0);
      } else {
        set(place, -12, -3);
      }
    } else if (role == positions::Codes({"WR"})) {
      const int k = key[At(place)];
      // Tight ends and ranked receivers share two places on the line, which with the five linemen
      // makes seven. With one tight end, key 1 gives 1 + 1 = 2 and stays on the line, while key 2
      // gives 3 and drops back a yard.
      const int depth = k + f.TightEndCount > 2 ? -1 : 0;
      static constexpr std::array<int, 6> kLaterals{0, -14, 14, -17, 17, -20};
      set(place, k >= 1 && k <= 5 ? kLaterals[static_cast<std::size_t>(k)] : 0, depth);
      // Formations 3 and 4 gather the first four receivers on one side, left for 3 and right for
      // 4. Keys 1 and 3 stand 17 yards out, 2 and 4 stand 14 out, and keys 3 and 4 are three yards
      // deep; a fifth keeps his usual place.
      if ((s.SpecialFormation == 3 || s.SpecialFormation == 4) && k >= 1 && k <= 4) {
        const int side = s.SpecialFormation == 3 ? 1 : -1;
        set(place, side * (k % 2 == 1 ? 17 : 14), k <= 2 ? depth : -3);
      }
    } else {
      const bool wide = place == widePlaces[0] || place == widePlaces[1];
      int lateral = 0;
      int depth = wide ? -3 : (c.ShotgunOption ? -8 : -7);
      if (!wide) {
        // Wide backs are not counted, so the remaining backs take the spots of the chosen layout
        // in line-up order without a gap.
        ++back;
        switch (backfield) {
          case 2:
            if (s.SpecialFormation == 1) {
              lateral = 0;
              depth = place == f.TailbackSlot ? -11 : -7;
            } else {
              lateral = back == 1 ? -3 : 3;
            }
            break;
          case 3: lateral = back == 1 ? -3 : back == 2 ? 0 : 3; break;
          case 4:
            lateral = back == 1 ? -3 : back == 2 ? 0 : back == 3 ? 3 : -13;
            if (back == 4) depth = 0;
            break;
          default: lateral = 0; break;
        }
      }
      if (place == widePlaces[0]) lateral = -11;
      if (place == widePlaces[1]) lateral = 11;
      // This comes after the wide laterals are set, so it widens those too: -11 becomes -18 and 11
      // becomes 18. A back in the middle counts as right-hand and moves from 0 to -7.
      if (s.SpecialFormation == 2) {
        depth = -3;
        lateral += lateral < 1 ? -7 : 7;
      }
      set(place, lateral, depth);
    }
  }
  // Replaces every place set above but leaves the texts and tips. Places 4, 5 and 7 to 11 form a
  // line of seven, three yards apart and heavier on the strong side: from 12 to -6 when that is
  // the left, and from -12 to 6 otherwise.
  if (s.SpecialFormation == 5) {
    const bool left = c.StrongSide == FieldSide::Left;
    const std::array<std::pair<int, int>, 6> wing =
        left ? std::array<std::pair<int, int>, 6>{{{0, -5}, {3, -4}, {15, -3}, {-6, 0}, {12, 0}, {9, -4}}}
             : std::array<std::pair<int, int>, 6>{{{0, -5}, {-3, -4}, {-15, -3}, {6, 0}, {-12, 0}, {-9, -4}}};
    const std::array<int, 5> line = left ? std::array<int, 5>{9, 6, 0, 3, -3} : std::array<int, 5>{3, -3, 0, -6, -9};
    for (int place = 1; place <= 6; ++place) set(place, wing[At(place)].first, wing[At(place)].second);
    for (int place = 7; place <= 11; ++place) set(place, line[At(place - 6)], 0);
  }
}

// Fills the defence's half of the frame. At scrimmage each step adjusts the laterals left by the
// one before: platoon layout, choice of sides for the corners, spread of the backs, then shading
// of the linemen. Changing the order would change which distances the later steps see.
void Defense(const Game& state, const SettingsRecord& settings, FormationFrame& fr) {
  const Situation& s = state.situation;
  const SlotState& t = state.teamSlots;
  const Calls& c = state.calls;
  const int off = s.OffenseSlot == 2 ? 2 : 1;
  const int def = off == 1 ? 2 : 1;
  const int dp = Platoon(s.DefenseLineupNumber);
  auto player = [&](int place) { return t.DefenseLineups(dp, place, def); };
  auto position = [&](int place) {
    const int p = player(place);
    return ValidPlayer(p) ? positions::CodeOfFieldAsWritten(t.Players(def, p).DefensePosition) : positions::kBlank;
  };
  auto set = [&](int place, int lateral, int depth) {
    fr.defenseLateral[At(place)] = lateral;
    fr.defenseDepth[At(place)] = depth;
  };
  auto setLateral = [&](int place, int lateral) { fr.defenseLateral[At(place)] = lateral; };
  const PlayPhase& mode = s.PlayCallMode;
  fr.defenseLateral.fill(0);
  fr.defenseDepth.fill(0);

  if (IsPunt(mode)) {
    fr.defenseTexts.fill(" X");
    // Place 1 waits at the 10-yard line when fewer than 43 yards remain: with 30 to the goal, 10 -
    // 30 puts him 20 yards deep. From 43 yards on he stands 43 deep.
    fr.defenseTexts[At(1)] = " R";
    set(1, 0, s.YardsToGoal < 43 ? 10 - s.YardsToGoal : -43);
    setLateral(2, -16);
    setLateral(4, 16);
    // Together with -16 and 16 above this spreads ten men along the line, from -14 for place 3 to
    // 10 for place 11.
    for (int place : {3, 5, 6, 7, 8, 9, 10, 11}) setLateral(place, 3 * place - 23);
    return;
  }
  if (IsKickoff(mode)) {
    fr.defenseTexts.fill(" X");
    fr.defenseTexts[At(6)] = " K";
    static constexpr std::array<int, 11> kDepths{0, -1, -2, -3, -4, -7, -4, -3, -2, -1, 0};
    for (int place = 1; place <= 11; ++place) {
      set(place, place == 6 ? 0 : 3 * place - 18, kDepths[At(place)]);
    }
    return;
  }

  // Scrimmage.
  for (int place = 1; place <= 11; ++place) {
    const int p = player(place);
    if (!ValidPlayer(p)) continue;
    const PlayerRecord& r = t.Players(def, p);
    fr.defenseTips[At(place)] = TrimRight(r.ShortName) + "  Run-" + Plain(r.RunDefense) + "  Pass-" +
                                Plain(r.PassDefense) + "  Rush-" + Plain(r.PassRush);
    fr.defenseTexts[At(place)] = UniformOr(settings, &r, TwoCharacters(r.RunDefense + r.PassRush + r.PassDefense));
  }
  const CoverDepth cover = c.CoverageDepth;
  // Depths of linebackers, corners and safeties for a coverage that none of the next four lines
  // names.
  int lb = -5, cb = -4, sf = -11;
  if (cover == CoverDepth::Tight) lb = -4, cb = -1, sf = -8;
  if (cover == CoverDepth::Short) lb = -4, cb = -3, sf = -10;
  if (cover == CoverDepth::Deep) lb = -6, cb = -6, sf = -14;
  if (cover == CoverDepth::VeryDeep) lb = -7, cb = -8, sf = -17;

  // The man in place 4 decides the front: with one of these linebacker codes three men stand on
  // the line and he joins the linebackers, otherwise he is a fourth lineman. The platoon layouts
  // below all read this choice.
  const positions::CodeSet four = position(4);
  const bool three = positions::In(four, positions::Codes({"LB", "DE-LB", "ILB", "OLB", "LB-S"}));
  if (three) {
    set(1, 6, 0);
    set(2, -6, 0);
    set(3, 0, 0);
    set(4, -2, lb);
  } else {
    set(1, 6, 0);
    set(2, -6, 0);
    set(3, 2, 0);
    set(4, -2, 0);
  }
  // The line-up places of the two corners, for the steps after the switch. Platoons 6 and 7 leave
  // it at 0, which turns those steps off.
  std::pair<int, int> corners{0, 0};
  switch (dp) {
    case 1:
    case 2:
      set(5, three ? 3 : 0, lb);
      set(6, 8, lb);
      set(7, -8, lb);
      set(8, 14, cb);
      set(9, -14, cb);
      set(10, 6, sf);
      set(11, -6, sf);
      corners = {8, 9};
      break;
    case 3:
      set(5, 8, lb);
      set(6, -8, lb);
      if (three) set(4, 0, lb);
      else fr.defenseDepth[At(4)] = 0;
      set(7, 14, cb);
      set(8, -14, cb);
      set(9, 8, sf + 1);
      set(10, -8, sf + 1);
      set(11, 0, sf);
      corners = {7, 8};
      break;
    case 4:
      set(5, three ? 2 : 0, lb);
      set(6, 14, cb);
      set(7, -14, cb);
      set(8, 7, sf + 1);
      set(9, -7, sf + 1);
      set(10, 2, sf);
      set(11, -2, sf);
      corners = {6, 7};
      break;
    case 5:
      if (three) setLateral(4, 0);
      set(5, 14, cb);
      set(6, -14, cb);
      set(7, 4, sf);
      set(8, -4, sf);
      set(9, 9, sf + 1);
      set(10, -9, sf + 1);
      set(11, 0, sf);
      corners = {5, 6};
      break;
    case 6:
      setLateral(1, 8);
      setLateral(2, -8);
      setLateral(3, three ? 4 : 2);
      if (three) set(4, 2, lb);
      else set(4, -2, 0);
      set(5, three ? -2 : 5, 0);
      set(6, three ? -2 : 3, lb);
      set(7, 6, lb);
      set(8, -6, lb);
      set(9, 14, cb);
      set(10, 0, sf);
      set(11, -14, cb);
      break;
    default:  // 7
      setLateral(1, 8);
      setLateral(2, -8);
      setLateral(3, three ? 0 : 2);
      set(4, -2, three ? lb : 0);
      set(5, 5, 0);
      set(6, -5, 0);
      set(7, three ? 2 : 0, lb);
      set(8, 6, lb);
      set(9, -6, lb);
      set(10, 11, sf);
      set(11, -11, sf);
      break;
  }
  // The first corner stands at 14 by the layout, so the two trade sides only when the second is
  // the better pass defender; equal ratings change nothing. Lateral 14 is the defence's left,
  // facing the offence's -14, where the receiver with key 1 usually stands.
  if (corners.first != 0) {
    const int first = player(corners.first);
    const int second = player(corners.second);
    if (ValidPlayer(first) && ValidPlayer(second) &&
        t.Players(def, first).PassDefense < t.Players(def, second).PassDefense) {
      setLateral(corners.first, -14);
      setLateral(corners.second, 14);
    }
  }
  // Backs spread out or pinch in.
  if (c.PassSpread == Spread::Out || c.PassSpread == Spread::In) {
    const int sign = c.PassSpread == Spread::Out ? 1 : -1;
    for (int place = 4; place <= 11; ++place) {
      positions::CodeSet pos = position(place);
      // A linebacker-safety counts as a linebacker in places 4 to 6, which do not move, and as a
      // safety from place 7 on.
      if (pos == positions::Codes({"LB-S"})) pos = place < 7 ? positions::Codes({"LB"}) : positions::Codes({"S"});
      if (!positions::In(pos, positions::Codes({"S", "CB", "DB"}))) continue;
      int& lateral = fr.defenseLateral[At(place)];
      int move = 0;
      // Men six or more yards from the middle move three yards, those two to five away move one,
      // and those nearer stay. Spread out, a corner at -14 goes to -17; pinched in, he goes to
      // -11.
      if (lateral < -5) move = -3;
      else if (lateral <= -2) move = -1;
      else if (lateral >= 6) move = 3;
      else if (lateral >= 2) move = 1;
      lateral += sign * move;
    }
  }
  // The linemen shade.
  const int linemen = (three ? 4 : 5) + (dp == 6 ? 1 : dp == 7 ? 2 : 0);
  for (int place = 1; place <= std::min(linemen, 11); ++place) {
    if (!positions::In(position(place), positions::Codes({"DE", "DE-LB", "DT", "DL"}))) continue;
    int& lateral = fr.defenseLateral[At(place)];
    const Shade shade = c.LineShading;
    if (shade == Shade::Left) lateral += 2;
    if (shade == Shade::Right) lateral -= 2;
    // The test for 0 keeps a man over the ball in place, since he has no inside or outside to move
    // to.
    if (shade == Shade::Inside && lateral != 0) lateral += lateral > 0 ? -1 : 1;
    if (shade == Shade::Outside && lateral != 0) lateral += lateral > 0 ? 1 : -1;
  }
  if (c.SwapCornersFlags[def] == 1 && corners.first != 0) {
    std::swap(fr.defenseTexts[At(corners.first)], fr.defenseTexts[At(corners.second)]);
  }
  // Nobody stands beyond the end line.
  for (int& depth : fr.defenseDepth) {
    // The end line is 10 yards behind the goal line. With 5 yards to the goal a safety 17 deep
    // exceeds the limit of 14 and is brought up to 9, while one 14 deep stays.
    if (-depth > s.YardsToGoal + 9) depth = -9;
  }
}

}  // namespace

double HorizontalBallLeft(int slot, int yardsToGoal, double width, double ballWidth) {
  // Slot 1 moves right, so the ball's right edge touches the spot and its width is taken off; for
  // slot 2 the left edge does. On a picture 1200 wide with a ball of 20 and 30 yards to go to the
  // goal, the results are 780 and 400.
  if (slot == 1) return (110 - yardsToGoal) / 120.0 * width - ballWidth;
  return (yardsToGoal + 10) / 120.0 * width;
}

FormationFrame BuildFormationFrame(const Game& state, const RulesState& rules, const SettingsRecord& settings) {
  FormationFrame fr;
  const Situation& s = state.situation;
  // At a kickoff the spot comes from the rules, not from the situation's yards to the goal.
  fr.yardsToGoal = IsKickoff(s.PlayCallMode) ? KickoffSpot(rules.KickoffYardLine) : s.YardsToGoal;
  Defense(state, settings, fr);
  Offense(state, settings, fr);
  return fr;
}

HorizontalField BuildHorizontalField(const Game& state, const RulesState& rules, const SettingsRecord& settings) {
  const Situation& s = state.situation;
  HorizontalField h;
  h.frame = BuildFormationFrame(state, rules, settings);
  const int off = s.OffenseSlot == 2 ? 2 : 1;
  const int def = off == 1 ? 2 : 1;
  // The ball in yards from the left end line: the visitor attacks the right goal.
  const double anchor = off == 1 ? 110 - h.frame.yardsToGoal : h.frame.yardsToGoal + 10;
  h.ballX = anchor;
  // At a kickoff the spot is seen from the kicking team (the defence): the ball stands on
  // its side, and the receiving team lines up from the mirrored spot.
  if (IsKickoff(s.PlayCallMode)) h.ballX = def == 1 ? 110 - h.frame.yardsToGoal : h.frame.yardsToGoal + 10;
  // With the goal as near as the first down or nearer, no line is set and the optional stays
  // empty. For slot 1 with 30 yards to the goal and 10 to go, the ball is at 80 and the line at
  // 90.
  if (s.YardsToGo < s.YardsToGoal &&
      IsOneOf(s.PlayCallMode, {PlayPhase::Punt, PlayPhase::Offense, PlayPhase::OffensePlayer, PlayPhase::Defense,
                               PlayPhase::PuntReturn})) {
    h.firstDownX = off == 1 ? h.ballX + s.YardsToGo : h.ballX - s.YardsToGo;
  }
  const bool endLine = rules.GoalPostRule != GoalPostLine::GoalLine;
  h.goalPostX = endLine ? std::array<double, 2>{0, 120} : std::array<double, 2>{10, 110};
  if (state.switches.GameStarted) h.down = Plain(s.Down);
  h.offenseColours = SlotColours(state, off);
  h.defenseColours = SlotColours(state, def);
  const double offDir = off == 1 ? 1 : -1;  // the way the offence moves
  for (int place = 1; place <= 11; ++place) {
    HorizontalMarker& o = h.offense[At(place)];
    // The half yard here and the yard and a half for the defence keep the two lines two yards
    // apart: with slot 1's ball at 80, linemen at depth 0 stand at 79.5 and 81.5. The offence is
    // measured from the anchor and the defence from the ball, which differ at a kickoff.
    o.x = anchor + offDir * (h.frame.offenseDepth[At(place)] - 0.5);
    // Negative y is up, and a team moving right has its left at the top, so slot 1's laterals
    // change sign and slot 2's do not.
    o.y = -offDir * h.frame.offenseLateral[At(place)];
    o.text = h.frame.offenseTexts[At(place)];
    o.tip = h.frame.offenseTips[At(place)];
    HorizontalMarker& d = h.defense[At(place)];
    // The defence faces the offence: its depth runs the offence's way, its left is the offence's right.
    d.x = h.ballX - offDir * (h.frame.defenseDepth[At(place)] - 1.5);
    d.y = offDir * h.frame.defenseLateral[At(place)];
    d.text = h.frame.defenseTexts[At(place)];
    d.tip = h.frame.defenseTips[At(place)];
  }
  return h;
}

}  // namespace tolvane::display
