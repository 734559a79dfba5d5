/*
 * Builds the two mails that can follow a finished game and hands them to the caller's MailSender.
 * GameTitle feeds the subjects, the saved-game file name and the archive name, so they agree on
 * teams and score. Both send routines set their flag in state.flow, reload the address book, check
 * who can receive the mail, and only then build and send inside a try block. MailButtons reads the
 * same flags to decide what is still offered.
 */
#include "core/gamescreen/game_over_mail.hpp"

#include <exception>
#include <span>

#include "core/data/address_book_record.hpp"
#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/gamescreen/game_over.hpp"
#include "core/network/address_book.hpp"
#include "core/results/box_score_text.hpp"
#include "core/results/player_stats_text.hpp"

namespace tolvane {

namespace {

constexpr const char* kUnableToSend = "Unable to send boxscore!";

void Tell(League& state, const std::string& text) { state.messages->MessageBox(text, text, MessageIcon::None); }

// The size is taken after trimming, so an address needs at least 7 characters and a name at least
// 3: "Al" fails, "Ann" passes.
bool HasAddress(const AddressBookRecord& book, int k) { return Trim(book.MemberEmails[k]).size() > 6; }
bool HasName(const AddressBookRecord& book, int k) { return Trim(book.MemberNames[k]).size() > 2; }

// Refers into the league's own address book rather than to a copy, so the senders call
// LoadAddressBook before reading through it.
const AddressBookRecord& Book(const League& state) { return state.addressBook.AddressBook[1]; }

}  // namespace

std::string GameTitle(const Game& state) {
  const SlotState& t = state.teamSlots;
  const PerSlot<int>& score = state.situation.ScoreBySlot;
  // NumberText brings the blank before each score, so the only blank added by hand is the one
  // between the first score and the second city.
  return TrimRight(t.SlotTeams[1].City) + NumberText(score[1]) + " " + TrimRight(t.SlotTeams[2].City) +
         NumberText(score[2]);
}

std::string SavedGameFileName(const Game& state) { return SafeFileName(GameTitle(state) + ".xbx"); }
std::string SavedGameArchiveName(const Game& state) { return SafeFileName(GameTitle(state) + ".zip"); }

GameOverMailButtons MailButtons(const Game& state) {
  // A flag hides its button only at 1; SendBoxScoreMail sets its own back to 0 when nobody can
  // receive the mail.
  const bool frame = !state.switches.InternetClient && state.switches.GameType != GameKind::Exhibition;
  return {frame && state.flow.BoxScoreSent != 1, frame && state.flow.StatisticianSent != 1};
}

std::vector<std::string> BoxScoreRecipients(const AddressBookRecord& book) {
  std::vector<std::string> to;
  for (int k = 1; k <= kAddressBookMembers; ++k) {
    if (IsReportRecipient(book, k))
      to.push_back(TrimRight(book.MemberEmails[k]));
  }
  return to;
}

MailMessage BoxScoreMail(const Game& state, const AddressBookState& addressBook,
                         const std::vector<std::string>& reportLines) {
  MailMessage mail;
  mail.subject = GameTitle(state);
  // The break comes before each line, so lines A and B give "\r\nA\r\nB" and the body opens with
  // an empty line.
  for (const std::string& line : reportLines) mail.body += "\r\n" + line;
  mail.body += std::string(12, ' ');
  mail.recipients = BoxScoreRecipients(addressBook.AddressBook[1]);
  return mail;
}

std::vector<std::string> BoxScoreMailLines(Game& state, bool expanded) {
  PrintedText out;
  PrintGameOverBoxScore(state, out, expanded);
  PrintPlayByPlay(state, out);
  return out.TakeLines();
}

MailOutcome SendBoxScoreMail(League& league, Game& state, bool expanded, MailSender& mail) {
  state.flow.BoxScoreSent = 1;
  LoadAddressBook(league);
  const AddressBookRecord& book = Book(league);
  if (!HasReportRecipients(book)) {
    // The button stays offered: the user may fill in the address book and try again.
    state.flow.BoxScoreSent = 0;
    Tell(league, "No members are specified to receive game boxes!");
    return MailOutcome::NoRecipients;
  }
  try {
    // The report is printed inside the try as well, so an exception while building it ends as
    // Failed, just like one from Send.
    mail.Send(BoxScoreMail(state, league.addressBook, BoxScoreMailLines(state, expanded)));
    return MailOutcome::Sent;
  } catch (const std::exception&) {
    Tell(league, kUnableToSend);
    return MailOutcome::Failed;
  }
}

MailOutcome SendStatisticianMail(League& league, Game& state, MailSender& mail, ZipService& zip) {
  state.flow.StatisticianSent = 1;
  LoadAddressBook(league);
  const AddressBookRecord& book = Book(league);
  const int statistician = book.StatisticianMember;
  // The range test must stay first: it guards the member number before it is used as an index.
  if (statistician < 1 || statistician > kAddressBookMembers || book.MemberInUse[statistician] != 1 ||
      !HasAddress(book, statistician) || !HasName(book, statistician)) {
    Tell(league, "You must specify a statistician in your league address book!");
    return MailOutcome::NoRecipients;
  }
  try {
    const fs::path& folder = league.setup.LeagueFolder;
    const std::string title = GameTitle(state);
    // The saved game is a byte copy of the game's box file.
    const fs::path box = FileInsideFolder(folder, state.box.GameFileName);
    // The catch below drops this text; the user sees only the general message.
    if (!fs::exists(box)) throw FileError("The game's box file " + box.string() + " is missing");
    const fs::path saved = FileInsideFolder(folder, SavedGameFileName(state));
    WriteWholeFile(saved, ReadWholeFile(box));

    const fs::path archive = FileInsideFolder(folder, SavedGameArchiveName(state));
    RemoveFile(archive);
    zip.CreateArchive(archive, std::span<const fs::path>(&saved, 1));
    // An archive of length 0 counts as a failure even if CreateArchive returned normally, so it is
    // not mailed.
    if (FileLength(archive) == 0) throw FileError("The archive " + archive.string() + " was not written");

    MailMessage message;
    message.subject = title + " .xbx game file";
    message.body = "Attached please find the following .xbx file in zipped format:\r\n" + title + "    ";
    message.recipients = {TrimRight(book.MemberEmails[statistician])};
    message.attachment = archive;
    message.attachmentName = archive.filename().string();
    mail.Send(message);
    return MailOutcome::Sent;
  } catch (const std::exception&) {
    Tell(league, kUnableToSend);
    return MailOutcome::Failed;
  }
}

}  // namespace tolvane
