/*
 * Loads, repairs and saves the draft log of a league, and formats the pick texts it holds. Both
 * loads share one record reader and end with the same repair, which changes memory only, so a
 * repaired value reaches the disk with the next save. Both saves share one record writer and take
 * effect at Commit. The texts keep a fixed width throughout, because they are stored as fixed
 * fields.
 */
#include "core/career/draft_log.hpp"

#include <algorithm>

#include "core/data/files.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

void RepairDraftLog(DraftLogRecord& log) {
  // A record that was never set up, such as the blank one used for an older loop log, gets its
  // mark here, so the next load after a save keeps the stored filter.
  if (log.SetupMark != kDraftSetupMark) {
    log.PositionFilter = 0;
    log.ResetByte = 0;
    log.SetupMark = kDraftSetupMark;
  }
  if (log.Rounds > kDraftRounds) log.Rounds = kDraftRounds;
  if (log.PositionFilter > 20) log.PositionFilter = 20;
  for (Byte& manager : log.GeneralManagers.items) manager = std::min<Byte>(manager, 1);
}

void ReadDraftLogRecord(const League& league, DraftState& state) {
  const FileView file(league.LeagueFile(kDraftLogFile));
  const std::span<const Byte> data = file.bytes();
  state.olderLoopDraftLog = IsOlderLoopDraftLog(data.size());
  state.log = state.olderLoopDraftLog ? DraftLogRecord{}
                                      : RecordAt<DraftLogRecord>(data, kDraftLogRecordLength, 1);
}

// Only the record's own bytes are written into its slot; the rest of the slot stays as it is.
void WriteDraftLogRecord(FileTransaction& unit, const League& league, const DraftState& state) {
  unit.WriteAt(league.LeagueFile(kDraftLogFile), 0, EncodeRecord(state.log));
}

}  // namespace

DraftState::DraftState() {
  for (DraftLogTextRecord& round : pickTexts.items)
    for (std::string& text : round.PickTexts.items) text.assign(kPickTextWidth, ' ');
}

// The size compared is that of the record, 19500 bytes, not its slot of 30000: 19499 bytes count
// as the older log, 19500 do not, and an empty file is simply a log not yet begun.
bool IsOlderLoopDraftLog(std::size_t length) {
  return length > 0 && length < RecordLayout<DraftLogRecord>::size;
}

void LoadDraftLogRecord(const League& league, DraftState& state) {
  ReadDraftLogRecord(league, state);
  RepairDraftLog(state.log);
}

void LoadDraftLog(const League& league, DraftState& state) {
  ReadDraftLogRecord(league, state);
  const FileView texts(league.LeagueFile(kDraftLogTextFile));
  for (int r = 1; r <= kDraftTextRounds; ++r) {
    state.pickTexts[r] = RecordAt<DraftLogTextRecord>(texts.bytes(), kDraftLogTextRecordLength, r);
    for (std::string& text : state.pickTexts[r].PickTexts.items) text.resize(kPickTextWidth, ' ');
  }
  RepairDraftLog(state.log);
}

void SaveDraftLogRecord(const League& league, const DraftState& state) {
  FileTransaction saving;
  WriteDraftLogRecord(saving, league, state);
  saving.Commit();
}

void SaveDraftLog(const League& league, const DraftState& state) {
  FileTransaction saving;
  WriteDraftLogRecord(saving, league, state);
  const fs::path texts = league.LeagueFile(kDraftLogTextFile);
  // Round r starts at (r - 1) * 5000, so round 3 is written at byte 10000.
  for (int r = 1; r <= kDraftTextRounds; ++r)
    saving.WriteAt(texts, static_cast<std::size_t>(r - 1) * kDraftLogTextRecordLength, EncodeRecord(state.pickTexts[r]));
  saving.Commit();
}

std::string PickText(std::string_view teamName, const PlayerRecord& player) {
  std::string text = TrimRight(teamName) + ": " + Trim(player.ShortName);
  std::string codes;
  for (const std::string& code : {player.OffensePosition, player.DefensePosition, player.SpecialPosition}) {
    const std::string c = Trim(code);
    if (!c.empty()) codes += " " + c;
  }
  text += codes.empty() ? " " : codes;
  // The cut falls on the right, so a long team name costs the position codes first. "Rivertown:
  // Smith QB K" has 21 characters and gets 4 blanks.
  text.resize(kPickTextWidth, ' ');
  return text;
}

const std::string& StoredPickText(const DraftState& state, int round, int pick) {
  return state.pickTexts[round].PickTexts[pick];
}

// An empty text becomes 25 blanks, which is how a pick is cleared.
void SetPickText(DraftState& state, int round, int pick, std::string text) {
  text.resize(kPickTextWidth, ' ');
  state.pickTexts[round].PickTexts[pick] = std::move(text);
}

}  // namespace tolvane
