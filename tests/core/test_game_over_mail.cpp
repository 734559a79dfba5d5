// The mails of a finished game, with the mail service and the zip archiver faked.

#include <gtest/gtest.h>

#include "core/data/address_book_record.hpp"
#include "core/data/files.hpp"
#include "core/gamescreen/game_over_mail.hpp"
#include "core/network/address_book.hpp"
#include "support/league_game_fixture.hpp"

namespace tolvane {
namespace {

// Sends a finished game's box score to the league's members and its zipped save to the
// statistician, then reads back what two recording fakes were handed. SetUp puts a box file in the
// league folder and WriteBook writes the address book there, so the code under test finds its
// input on disk and in the shared state s. Outcomes show in four places: the returned MailOutcome,
// the last message told to the user, the sent flags that MailButtons reads, and the files left in
// the folder. With fail set, a fake throws before it records, so its list stays empty.
struct FakeMail : MailSender {
  std::vector<MailMessage> sent;
  bool fail = false;
  void Send(const MailMessage& m) override {
    if (fail) throw MailError("connection refused");
    sent.push_back(m);
  }
};

// Notes which files each archive was asked to hold and leaves a real file on disk, because the
// tests check that the archive exists. The failure is a plain runtime_error, which the sender has
// to turn into MailOutcome::Failed.
struct FakeZip : ZipService {
  std::vector<std::vector<fs::path>> zipped;
  bool fail = false;
  void CreateArchive(const fs::path& archive, std::span<const fs::path> files) override {
    if (fail) throw std::runtime_error("disk full");
    zipped.emplace_back(files.begin(), files.end());
    // The archive is a byte copy of the first file, not zip data. The list must hold at least one
    // file, since front() of an empty span is undefined.
    WriteWholeFile(archive, ReadWholeFile(files.front()));
  }
  std::vector<std::string> ListMembers(const fs::path&) override { throw ZipError("not used by the mail"); }
  ZipExtract ExtractMember(const fs::path&, std::string_view, const fs::path&) override {
    throw ZipError("not used by the mail");
  }
};

// One entry for WriteBook: k is its index in the book's arrays, and reports is 1 for a member who
// wants box scores, 0 for one who does not.
struct Member {
  int k;
  const char* name;
  const char* email;
  int reports;
};

class GameOverMailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.box.GameFileName = "BOX2.BOX";
    WriteWholeFile(game.league() / "BOX2.BOX", std::string_view("the saved game"));
  }
  // Builds the book from defaults, so entries not listed stay unused. A statistician of 0 names
  // nobody.
  void WriteBook(std::initializer_list<Member> members, int statistician = 0) {
    AddressBookRecord book;
    for (const Member& m : members) {
      book.MemberInUse[m.k] = 1;
      book.MemberNames[m.k] = m.name;
      book.MemberEmails[m.k] = m.email;
      book.AutoReport[m.k] = static_cast<Byte>(m.reports);
    }
    book.StatisticianMember = static_cast<Byte>(statistician);
    // The file takes a default record first and the filled book second. Both go into one buffer,
    // so the single write from record 1 covers the two.
    Bytes record = EncodeRecord(AddressBookRecord{});
    const Bytes second = EncodeRecord(book);
    record.insert(record.end(), second.begin(), second.end());
    RecordFile(game.league() / kAddressBookFile, kAddressBookRecordLength).writeRaw(1, record);
  }
  // Gives an empty string when nothing was shown, since back() on an empty list is undefined.
  std::string Told() const { return s.silentMessages.shown.empty() ? "" : s.silentMessages.shown.back().text; }

  test::LeagueGameFixture game;
  // A reference into game, which must stay declared above it because members are initialised in
  // order of declaration.
  ProgramState& s = game.s;
  FakeMail mail;
  FakeZip zip;
};

TEST_F(GameOverMailTest, TitleAndNames) {
  EXPECT_EQ(GameTitle(s), "Riverton 27 Lakeport 17");
  EXPECT_EQ(SavedGameFileName(s), "Riverton 27 Lakeport 17.xbx");
  EXPECT_EQ(SavedGameArchiveName(s), "Riverton 27 Lakeport 17.zip");
  // The two leading dots and the slash become three underscores, the inner dots stay, and the
  // backslash, the colon and both line-end characters become one underscore each. A separator left
  // in would turn the name into a path.
  s.teamSlots.SlotTeams[1].City = "../..\\Evil:City\r\n";
  EXPECT_EQ(SavedGameFileName(s), "___.._Evil_City__ 27 Lakeport 17.xbx");
}

TEST_F(GameOverMailTest, ButtonsByKindOfGameAndOncePerGame) {
  struct Case {
    const char* type;
    bool client;
    int boxSent, statSent;
    bool box, stat;
  };
  // A button needs an "L" game that is not an internet client's, and its own mail still unsent.
  // Sending one mail leaves the other button as it was.
  const Case cases[] = {{"L", false, 0, 0, true, true},  {"E", false, 0, 0, false, false},
                        {"L", true, 0, 0, false, false}, {"L", false, 1, 0, false, true},
                        {"L", false, 0, 1, true, false}};
  for (const Case& c : cases) {
    s.switches.GameType = ParseGameKind(c.type);
    s.switches.InternetClient = c.client;
    s.flow.BoxScoreSent = c.boxSent;
    s.flow.StatisticianSent = c.statSent;
    const GameOverMailButtons b = MailButtons(s);
    EXPECT_EQ(b.boxScore, c.box) << c.type << c.client << c.boxSent;
    EXPECT_EQ(b.statistician, c.stat) << c.type << c.client << c.statSent;
  }
}

TEST_F(GameOverMailTest, BoxScoreGoesToMembersWhoAskedForIt) {
  // Entries 2 and 50 pass on name, address and report flag together. Bea's trailing blanks must be
  // gone from the recipient list, and Ed at 50 shows that the search goes on past a long run of
  // unused entries.
  WriteBook({{1, "Al", "al@example.org", 1},              // name too short
             {2, "Bea Member", "bea@example.org  ", 1},   // fit: makes the mail go
             {3, "Cy Member", "c@x.io", 1},                // address too short
             {4, "Di Member", "di@example.org", 0},        // asked for no reports
             {50, "Ed Member", "ed@example.org", 1}});
  ASSERT_EQ(SendBoxScoreMail(s, s, false, mail), MailOutcome::Sent);
  ASSERT_EQ(mail.sent.size(), 1u);
  const MailMessage& m = mail.sent[0];
  EXPECT_EQ(m.recipients, (std::vector<std::string>{"bea@example.org", "ed@example.org"}));
  EXPECT_EQ(m.subject, "Riverton 27 Lakeport 17");
  EXPECT_TRUE(m.attachment.empty());
  EXPECT_EQ(s.flow.BoxScoreSent, 1);
  EXPECT_FALSE(MailButtons(s).boxScore);

  // The body: each line after a line break, then twelve blanks.
  const MailMessage built = BoxScoreMail(s, s.addressBook, {"first", "", "last  "});
  // The empty line still gets its own break, so two stand in a row, and the blanks of "last  " are
  // kept ahead of the twelve.
  EXPECT_EQ(built.body, "\r\nfirst\r\n\r\nlast  " + std::string(12, ' '));
  const std::vector<std::string> lines = BoxScoreMailLines(s, true);
  // The expected body is joined from the same lines, so this checks the joining on a real box
  // score, not the wording of the lines.
  std::string expected;
  for (const std::string& line : lines) expected += "\r\n" + line;
  EXPECT_EQ(BoxScoreMail(s, s.addressBook, lines).body, expected + std::string(12, ' '));
  EXPECT_EQ(lines.back(), "Game");  // the play-by-play closes the mail
}

TEST_F(GameOverMailTest, NoFitMemberLeavesTheButtonOffered) {
  // Each member fails one condition: Al's name is too short, and Bea asked for no reports. The
  // sent flag stays clear, so the mail can be tried again once the book is filled in.
  WriteBook({{1, "Al", "al@example.org", 1}, {2, "Bea Member", "bea@example.org", 0}});
  EXPECT_EQ(SendBoxScoreMail(s, s, false, mail), MailOutcome::NoRecipients);
  EXPECT_EQ(Told(), "No members are specified to receive game boxes!");
  EXPECT_TRUE(mail.sent.empty());
  EXPECT_TRUE(MailButtons(s).boxScore);
}

TEST_F(GameOverMailTest, AFailedMailIsToldAndNotOfferedAgain) {
  WriteBook({{2, "Bea Member", "bea@example.org", 1}}, 2);
  // A failed send uses up the button just as a successful one does, unlike the case without
  // recipients.
  mail.fail = true;
  EXPECT_EQ(SendBoxScoreMail(s, s, false, mail), MailOutcome::Failed);
  EXPECT_EQ(Told(), "Unable to send boxscore!");
  EXPECT_EQ(SendStatisticianMail(s, s, mail, zip), MailOutcome::Failed);
  EXPECT_EQ(Told(), "Unable to send boxscore!");
  EXPECT_FALSE(MailButtons(s).boxScore);
  EXPECT_FALSE(MailButtons(s).statistician);
}

TEST_F(GameOverMailTest, StatisticianGetsTheZippedGame) {
  // Nobody here asked for reports: the statistician is picked by number alone, and that flag does
  // not matter.
  WriteBook({{1, "Al Member", "al@example.org", 0}, {7, "Stat Member", "stats@example.org   ", 0}}, 7);
  ASSERT_EQ(SendStatisticianMail(s, s, mail, zip), MailOutcome::Sent);
  ASSERT_EQ(mail.sent.size(), 1u);
  const MailMessage& m = mail.sent[0];
  EXPECT_EQ(m.recipients, std::vector<std::string>{"stats@example.org"});
  EXPECT_EQ(m.subject, "Riverton 27 Lakeport 17 .xbx game file");
  EXPECT_EQ(m.body,
            "Attached please find the following .xbx file in zipped format:\r\nRiverton 27 Lakeport 17    ");
  EXPECT_EQ(m.attachment, game.league() / "Riverton 27 Lakeport 17.zip");
  EXPECT_EQ(m.attachmentName, "Riverton 27 Lakeport 17.zip");
  ASSERT_EQ(zip.zipped.size(), 1u);
  // The archive holds the copy named after the game, not BOX2.BOX itself.
  EXPECT_EQ(zip.zipped[0], std::vector<fs::path>{game.league() / "Riverton 27 Lakeport 17.xbx"});
  // The saved game is the box file's copy; both files stay.
  const Bytes saved = ReadWholeFile(game.league() / "Riverton 27 Lakeport 17.xbx");
  EXPECT_EQ(std::string(saved.begin(), saved.end()), "the saved game");
  EXPECT_TRUE(fs::exists(m.attachment));
}

TEST_F(GameOverMailTest, TheStatisticiansOwnEntryMustBeFit) {
  struct Case {
    // The list merely points at its members. Those written inside the braces of cases live as long
    // as cases does, so the lists must be filled there.
    std::initializer_list<Member> members;
    int statistician;
  };
  // Another member's fit entry does not stand in for the statistician's.
  const Case cases[] = {{{{1, "Al Member", "al@example.org", 1}}, 0},
                        {{{1, "Al Member", "al@example.org", 1}, {2, "Bo", "bo@example.org", 0}}, 2},
                        {{{1, "Al Member", "al@example.org", 1}, {2, "Bo Member", "b@x.io", 0}}, 2},
                        {{{1, "Al Member", "al@example.org", 1}}, 3},
                        {{{1, "Al Member", "al@example.org", 1}}, 51}};
  for (const Case& c : cases) {
    // In turn: no statistician named, a name too short, an address too short, an entry not in use,
    // and a number above the highest entry used in these tests.
    WriteBook(c.members, c.statistician);
    EXPECT_EQ(SendStatisticianMail(s, s, mail, zip), MailOutcome::NoRecipients) << c.statistician;
    EXPECT_EQ(Told(), "You must specify a statistician in your league address book!");
  }
  EXPECT_TRUE(mail.sent.empty());
}

TEST_F(GameOverMailTest, AFailedZipNeverMailsAnOldArchive) {
  WriteBook({{7, "Stat Member", "stats@example.org", 0}}, 7);
  // An archive of the same name is already there. It has to be gone after the failure, or the old
  // game could be taken for the new one.
  WriteWholeFile(game.league() / "Riverton 27 Lakeport 17.zip", std::string_view("an old game"));
  zip.fail = true;
  EXPECT_EQ(SendStatisticianMail(s, s, mail, zip), MailOutcome::Failed);
  EXPECT_EQ(Told(), "Unable to send boxscore!");
  EXPECT_TRUE(mail.sent.empty());
  EXPECT_FALSE(fs::exists(game.league() / "Riverton 27 Lakeport 17.zip"));

  // A missing box file fails the same way, before anything is zipped.
  zip.fail = false;
  // No such file was written, so making the copy fails. The list of zipped files is still empty
  // from the first half, because the fake threw before recording.
  s.box.GameFileName = "BOX9.BOX";
  EXPECT_EQ(SendStatisticianMail(s, s, mail, zip), MailOutcome::Failed);
  EXPECT_TRUE(zip.zipped.empty());
}

}  // namespace
}  // namespace tolvane
