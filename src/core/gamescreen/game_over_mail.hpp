#pragma once
// The two mails of a finished game: the box score to the league members who asked for
// game reports, and the saved game, zipped, to the league statistician. Each is tried
// once per game; a failure is told as "Unable to send boxscore!".

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/zip_service.hpp"
#include "core/network/mail.hpp"

namespace tolvane {

struct League;
struct Game;
struct AddressBookRecord;
struct AddressBookState;

// "Chicago 21 Detroit 14": each city without its trailing blanks, each score with its
// leading blank.
std::string GameTitle(const Game& state);

// The saved game for the statistician ("<title>.xbx") and its archive ("<title>.zip"), as
// safe file names of the league folder.
std::string SavedGameFileName(const Game& state);
std::string SavedGameArchiveName(const Game& state);

// Whether each mail button is offered: neither on a network client nor for an exhibition
// game, and neither once tried in this game.
struct GameOverMailButtons {
  bool boxScore = false;
  bool statistician = false;
};
GameOverMailButtons MailButtons(const Game& state);

// The members who get the box score (IsReportRecipient), in member order.
std::vector<std::string> BoxScoreRecipients(const AddressBookRecord& book);

// The box-score mail: subject the title; body each report line after a line break, then
// twelve blanks; sent to the box-score recipients of the league's address book.
MailMessage BoxScoreMail(const Game& state, const AddressBookState& addressBook,
                         const std::vector<std::string>& reportLines);

// The box score of the chosen kind followed by the play-by-play, as the mail carries it.
std::vector<std::string> BoxScoreMailLines(Game& state, bool expanded);

enum class MailOutcome { Sent, NoRecipients, Failed };

// "Send Box To League Members". Marks the mail as tried, reads the address book, and
// with no member fit to receive it tells "No members are specified to receive game
// boxes!" (the button stays offered). Any failure tells "Unable to send boxscore!".
MailOutcome SendBoxScoreMail(League& league, Game& state, bool expanded, MailSender& mail);

// "Send Game Data To League Statistician". Marks the mail as tried; without a
// statistician whose own entry is in use with a name and an address tells "You must
// specify a statistician in your league address book!". Copies the game's box file to
// the saved-game file, zips it (an old archive is removed first, so a failed zip never
// mails a stale one) and mails the archive to the statistician. Any failure tells
// "Unable to send boxscore!".
MailOutcome SendStatisticianMail(League& league, Game& state, MailSender& mail, ZipService& zip);

}  // namespace tolvane
