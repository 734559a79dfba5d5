// The league network: the address book saved and edited, who receives mailed reports, the
// live report's 160 characters, the receiver and the list of reports, the announcement's
// member match, and the sender and listeners over the in-memory sockets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/network/address_book.hpp"
#include "core/network/ip_announcement.hpp"
#include "core/network/league_network.hpp"
#include "core/network/live_report.hpp"
#include "core/network/memory_network.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

using namespace std::chrono_literals;

Bytes AsBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
std::string AsText(std::span<const Byte> bytes) { return std::string(bytes.begin(), bytes.end()); }

// Answers every question with `yes` and keeps what it was told.
struct AnsweringMessages : Messages {
  // Tests set this to false to play the user who answers No; deletion must then leave the book as
  // it was.
  bool yes = true;
  // Message boxes and questions go into the same list, in the order shown and without their
  // titles, so back() is the last text of either kind.
  std::vector<std::string> told;
  void MessageBox(const std::string& text, const std::string&, MessageIcon) override { told.push_back(text); }
  bool AskYesNo(const std::string& text, const std::string&, bool) override {
    told.push_back(text);
    return yes;
  }
};

// Program folder and league folder are the same temporary folder here. The state keeps a pointer
// to this object's own messages, so a BookLeague has to stay where it was built and must not be
// copied.
struct BookLeague {
  test::TempFolder folder;
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  // Bound to the object behind `owned`, which therefore has to be declared first.
  ProgramState& s = *owned;
  AnsweringMessages messages;
  BookLeague() {
    s.setup.ProgramFolder = folder.path();
    s.setup.LeagueFolder = folder.path();
    s.messages = &messages;
  }
  // The state holds two books. Index 1 is the one the edits and the mailing work on in these
  // tests; index 0 is only carried through saving and loading.
  AddressBookRecord& Book() { return s.addressBook.AddressBook[1]; }
  fs::path File() const { return folder.path() / kAddressBookFile; }
  Bytes FileBytes() const { return ReadWholeFile(File()); }
  // Writes the record's fields directly, with none of the trimming or cutting that the Set
  // functions do, and leaves the report tick and the statistician alone.
  void Member(int n, const std::string& name, const std::string& address = "", const std::string& email = "") {
    Book().MemberInUse[n] = 1;
    Book().MemberNames[n] = name;
    Book().MemberAddresses[n] = address;
    Book().MemberEmails[n] = email;
  }
};

// Does no range check: the caller has to know that the file reaches offset + width, which is why
// the file's size is asserted before the first use.
std::string At(const Bytes& file, std::size_t offset, std::size_t width) {
  return std::string(file.begin() + static_cast<std::ptrdiff_t>(offset),
                     file.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

// ---- address book ----------------------------------------------------------------------

TEST(AddressBookFile, SaveThenLoadKeepsBothBooksAndThePlaceOfEveryField) {
  BookLeague l;
  l.s.addressBook.AddressBook[0].LeagueName = "Carried along";
  l.s.addressBook.AddressBook[0].SpareByte = 9;
  l.Book().SpareByte = 7;
  l.Member(4, "Pat Smith of Rivertown", "192.0.2.4", "pat@example.org");
  l.Book().AutoReport[4] = 1;
  l.Book().StatisticianMember = 4;
  l.Book().LeagueName = "Tolvane League";
  // Bytes past the two books in the record are the file's, written back as they were.
  WriteWholeFile(l.File(), Bytes(20000, 'x'));
  // A copy taken before saving, so that the loaded books are compared with what was entered and
  // not with anything the save may have changed in memory.
  const AddressBookState before = l.s.addressBook;
  ASSERT_TRUE(SaveAddressBook(l.s));
  const Bytes first = l.FileBytes();
  ASSERT_EQ(first.size(), 20000u);
  // Two books of 8559 bytes end at 17118, so this is the first byte that belongs to neither book
  // and must still hold the filler.
  EXPECT_EQ(At(first, 17118, 10), "xxxxxxxxxx");
  // The size of one book, and so the offset of the second. Inside a book the fields follow one
  // another with 51 slots per array, slot 0 included: in-use bytes at 0, names of 70 at 51,
  // e-mails of 70 at 51 + 51 * 70 = 3621, report ticks at 7191, the statistician at 7242, the
  // spare byte at 7243, the league name of 40 at 7244, addresses of 25 at 7284. The end is 7284 +
  // 51 * 25 = 8559.
  constexpr std::size_t kBook = 8559;
  EXPECT_EQ(first[kBook + 4], 1);
  // Member 4's name starts at 8559 + 51 + 280 = 8890. Slot 0 takes up room like the others, so the
  // member number is multiplied as it is, without subtracting one.
  EXPECT_EQ(At(first, kBook + 51 + 70 * 4, 22), "Pat Smith of Rivertown");
  EXPECT_EQ(At(first, kBook + 3621 + 70 * 4, 15), "pat@example.org");
  EXPECT_EQ(At(first, kBook + 7284 + 25 * 4, 9), "192.0.2.4");
  EXPECT_EQ(first[kBook + 7191 + 4], 1);
  EXPECT_EQ(first[kBook + 7242], 4);
  EXPECT_EQ(first[kBook + 7243], 7);
  EXPECT_EQ(At(first, kBook + 7244, 14), "Tolvane League");
  // Without kBook in the offset this is the league name of the first book, which must not be lost
  // or swapped with the second.
  EXPECT_EQ(At(first, 7244, 13), "Carried along");

  // Emptied first, so that a load that did nothing could not pass on what memory still held.
  l.s.addressBook = AddressBookState{};
  LoadAddressBook(l.s);
  EXPECT_EQ(l.s.addressBook.AddressBook[0], before.AddressBook[0]);
  EXPECT_EQ(l.s.addressBook.AddressBook[1], before.AddressBook[1]);
  // Saving what was just loaded has to give the same 20000 bytes, which shows that neither
  // direction shifts, pads or drops anything.
  ASSERT_TRUE(SaveAddressBook(l.s));
  EXPECT_EQ(l.FileBytes(), first);
}

TEST(AddressBookFile, ANewBookIsTheTwoBooksAlone) {
  BookLeague l;
  l.Member(1, "Noname");
  ASSERT_TRUE(SaveAddressBook(l.s));
  // With no earlier file there are no extra bytes to keep, so the size is exactly 17118.
  EXPECT_EQ(l.FileBytes().size(), 2u * 8559);
}

TEST(AddressBookEdits, AddingTakesTheLowestFreeNumberUntilTheBookIsFull) {
  BookLeague l;
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(AddAddressBookMember(l.s), n);
  l.Book().MemberAddresses[3] = "192.0.2.3";
  l.Book().StatisticianMember = 3;
  l.Book().AutoReport[3] = 1;
  // Deleting empties the whole slot and also clears the statistician when he is the one deleted.
  // Otherwise the next member to get number 3 would inherit the address, the report tick and the
  // statistician's job.
  ASSERT_TRUE(DeleteAddressBookMember(l.s, 3));
  EXPECT_EQ(l.messages.told.back(), kDeleteMemberQuestion);
  EXPECT_EQ(l.Book().MemberInUse[3], 0);
  EXPECT_EQ(l.Book().MemberAddresses[3], "");
  EXPECT_EQ(l.Book().AutoReport[3], 0);
  EXPECT_EQ(l.Book().StatisticianMember, 0);
  EXPECT_EQ(ListedMembers(l.Book()), (std::vector<int>{1, 2, 4, 5}));

  // Numbers 4 and 5 are still in use, so the gap at 3 is filled before 6 is handed out. The others
  // keep their numbers; nobody moves up after a deletion.
  EXPECT_EQ(AddAddressBookMember(l.s), 3);
  EXPECT_EQ(l.Book().MemberNames[3], "Noname");
  for (int n = 6; n <= kAddressBookMembers; ++n) EXPECT_EQ(AddAddressBookMember(l.s), n);
  // Forgets the earlier delete question, so that the comparison below sees the full-book message
  // and nothing else.
  l.messages.told.clear();
  // 0 is the answer for a full book. It is never a member's number, so callers can test for it.
  EXPECT_EQ(AddAddressBookMember(l.s), 0);
  EXPECT_EQ(l.messages.told, std::vector<std::string>{kAddressBookFullText});
}

TEST(AddressBookEdits, DeletingAsksFirstAndNeedsAChosenMember) {
  BookLeague l;
  l.Member(2, "Lee");
  l.Book().StatisticianMember = 2;
  // Member 0 stands for no choice: a message is shown and the delete question is not asked.
  EXPECT_FALSE(DeleteAddressBookMember(l.s, 0));
  EXPECT_EQ(l.messages.told, std::vector<std::string>{kNoMemberToDeleteText});
  l.messages.yes = false;
  EXPECT_FALSE(DeleteAddressBookMember(l.s, 2));
  EXPECT_EQ(l.Book().MemberInUse[2], 1);
  EXPECT_EQ(l.Book().StatisticianMember, 2);
}

TEST(AddressBookEdits, TheBoxesOfAMember) {
  AddressBookRecord book;
  SetStatistician(book, 5, CheckMark::Ticked);
  SetStatistician(book, 6, CheckMark::Cleared);  // another member's box leaves him
  // A greyed box means no change. Only clearing the statistician's own box sets the number back to
  // 0, as the next lines show.
  SetStatistician(book, 5, CheckMark::Greyed);
  EXPECT_EQ(book.StatisticianMember, 5);
  SetStatistician(book, 5, CheckMark::Cleared);
  EXPECT_EQ(book.StatisticianMember, 0);
  SetAutoReport(book, 5, CheckMark::Ticked);
  SetAutoReport(book, 5, CheckMark::Greyed);
  EXPECT_EQ(book.AutoReport[5], 1);
  // Blanks at both ends go first, then the text is cut to the 25 characters the file has room for,
  // so the leading blanks do not use up any of them.
  SetMemberAddress(book, 5, "  host-with-a-rather-long-name.example.org ");
  EXPECT_EQ(book.MemberAddresses[5], "host-with-a-rather-long-n");
  SetLeagueName(book, std::string(45, 'L') + "  ");
  EXPECT_EQ(book.LeagueName, std::string(40, 'L'));
  // Slot 0 exists in the arrays but is no member, so writing to it has to be ignored.
  SetMemberName(book, 0, "nobody");
  EXPECT_EQ(book.MemberNames[0], "");
}

TEST(AddressBookFile, ACancelledEditWritesNothingAndTheNextLoadForgetsIt) {
  BookLeague l;
  l.Member(1, "Saved Member");
  ASSERT_TRUE(SaveAddressBook(l.s));
  const Bytes saved = l.FileBytes();
  // The Set functions change memory only. Nothing reaches the file before SaveAddressBook, so
  // loading again is enough to cancel an edit.
  SetMemberName(l.Book(), 1, "Edited");
  EXPECT_EQ(l.FileBytes(), saved);
  LoadAddressBook(l.s);
  EXPECT_EQ(l.Book().MemberNames[1], "Saved Member");
}

// A member gets reports when he is in use, wants them, and has a name of at least 3 and an e-mail
// of at least 7 characters, both counted after trimming. Each refused case breaks just one of
// these conditions.
TEST(ReportRecipients, OneRuleForEveryMailer) {
  struct Case {
    Byte inUse, reports;
    const char* name;
    const char* email;
    bool receives;
  };
  const Case cases[] = {
      {1, 1, "Pat", "a@b.org", true},         // a name of 3, an e-mail of 7
      {1, 1, " Pa ", "a@b.org", false},       // a name of 2
      {1, 1, "Pat", " a@b.or ", false},       // an e-mail of 6
      {1, 0, "Pat", "a@b.org", false},        // no reports wanted
      {0, 1, "Pat", "a@b.org", false},        // not in use
  };
  for (const Case& c : cases) {
    AddressBookRecord book;
    book.MemberInUse[9] = c.inUse;
    book.AutoReport[9] = c.reports;
    book.MemberNames[9] = c.name;
    book.MemberEmails[9] = c.email;
    EXPECT_EQ(IsReportRecipient(book, 9), c.receives) << c.name << "/" << c.email;
    // Slot 9 is the only one filled, so the question about the whole book must give the same
    // answer as the one about this member.
    EXPECT_EQ(HasReportRecipients(book), c.receives);
  }
}

// ---- the report and its reader -------------------------------------------------------------

LiveReportContent Content() {
  // Highlight and underway line are both filled in and differ, so a test can tell which of them
  // BuildLiveReport put into the text.
  LiveReportContent c;
  c.quarter = "1";
  c.clock = "7:32";
  c.visitor = "Rivertown 14";
  c.home = "Lakeside 10";
  c.highlight = "Smith 12 yard run";
  c.underway = "Game Underway: Lakers favored by 3";
  return c;
}

TEST(LiveReportText, TheGoldenReport) {
  AddressBookRecord book;
  book.LeagueName = "Tolvane Football League of Friends";
  // Each number of the id is set to the right in five characters: 7 and 32000 give "    7" and
  // "32000". The flag `true` selects the underway line instead of the highlight.
  const std::string text = AsText(BuildLiveReport(Content(), true, book, ReportIdText(7, 32000)));
  ASSERT_EQ(text.size(), kLiveReportLength);
  EXPECT_EQ(text,
            "1 7:32    Rivertown 14        Lakeside 10         "
            "Game Underway: Lakers favored by 3                                              "
            "Tolvane Football Lea    732000");
  // The fields have fixed places: quarter at 0, clock at 2, visitor at 10, home at 30, highlight
  // or underway line at 50, league at 130 and id at 150. The league name is cut after 20
  // characters, here to "Tolvane Football Lea".
  EXPECT_EQ(text.substr(10, 20), "Rivertown 14        ");
  EXPECT_EQ(text.substr(150), "    732000");

  LiveReportContent c = Content();
  c.visitor = "Fifteen Letters 21";  // a city of 15 and 21 fill 18
  // An exhibition puts that word in the league's field, whatever name the book holds.
  c.exhibition = true;
  const std::string exhibition = AsText(BuildLiveReport(c, false, book, ReportIdText(1, 2)));
  EXPECT_EQ(exhibition.substr(10, 20), "Fifteen Letters 21  ");
  EXPECT_EQ(exhibition.substr(130, 20), "Exhibition          ");
  EXPECT_EQ(exhibition.substr(50, 17), "Smith 12 yard run");

  // Reading takes the padding off the fields, but the id keeps its leading blanks, because all ten
  // characters are what reports are told apart by.
  const LiveReport back = ReadLiveReport(AsBytes(text));
  EXPECT_EQ(back.Quarter, "1");
  EXPECT_EQ(back.Clock, "7:32");
  EXPECT_EQ(back.Home, "Lakeside 10");
  EXPECT_EQ(back.ReportId, "    732000");
}

// Starts from a state that passes and then breaks one condition at a time, restoring it before the
// next: the setting, the update text, being the internet client, and a game of two computer
// coaches played without display.
TEST(LiveReportText, TheGameDecidesWhetherItGoesOut) {
  ProgramState s;
  s.setup.Settings.SendLiveUpdates = 1;
  s.stats.LiveUpdateText = "Touchdown";
  s.situation.CoachTypes[1] = CoachKind::Computer;
  s.situation.CoachTypes[2] = CoachKind::Human;
  EXPECT_TRUE(LiveReportWanted(s.setup.Settings, s));
  s.setup.Settings.SendLiveUpdates = 0;
  EXPECT_FALSE(LiveReportWanted(s.setup.Settings, s));
  s.setup.Settings.SendLiveUpdates = 1;
  s.stats.LiveUpdateText.clear();
  EXPECT_FALSE(LiveReportWanted(s.setup.Settings, s));
  s.stats.LiveUpdateText = "Touchdown";
  s.switches.InternetClient = true;
  EXPECT_FALSE(LiveReportWanted(s.setup.Settings, s));
  s.switches.InternetClient = false;
  s.situation.CoachTypes[2] = CoachKind::Computer;
  s.switches.NoDisplayMode = true;
  EXPECT_FALSE(LiveReportWanted(s.setup.Settings, s));
  s.switches.NoDisplayMode = false;  // two computer coaches, watched
  EXPECT_TRUE(LiveReportWanted(s.setup.Settings, s));

  s.situation.Quarter = 4;
  // 245 seconds are 4 minutes and 5 seconds, so the clock must read "4:05" with the zero kept.
  s.situation.QuarterClock = 245;
  // The blanks after the city have to go before the score is added, or the visitor would read
  // "Rivertown       21". Slot 1 is the visitor and slot 2 the home team, whose score was never
  // set and shows as 0.
  s.teamSlots.SlotTeams[1].City = "Rivertown      ";
  s.situation.ScoreBySlot[1] = 21;
  s.teamSlots.SlotTeams[2].City = "Lakeside";
  const LiveReportContent c = LiveReportContentOf(s, " Even Matchup ");
  EXPECT_EQ(c.quarter, "4");
  EXPECT_EQ(c.clock, "4:05");
  EXPECT_EQ(c.visitor, "Rivertown 21");
  EXPECT_EQ(c.home, "Lakeside 0");
  EXPECT_EQ(c.highlight, "Touchdown");
  EXPECT_EQ(c.underway, "Game Underway: Even Matchup");
}

// A whole report with the highlight and a blank league name. Only id and clock vary, so two calls
// with the same arguments give the same bytes.
Bytes Report(const std::string& id, const std::string& clock = "7:32") {
  LiveReportContent c = Content();
  c.clock = clock;
  return BuildLiveReport(c, false, AddressBookRecord{}, id);
}

TEST(LiveReportReceiving, StraysAreDroppedAndEveryWholeReportIsTaken) {
  LiveReportReceiver receiver;
  // Nothing in here may be taken for the start of a report, the digit 0 included. If it were, the
  // 160 characters would be counted from the wrong place and both reports behind it would be
  // misread.
  Bytes arrival = AsBytes(" \r\n0junk");
  const Bytes a = Report(ReportIdText(1, 1));
  const Bytes b = Report(ReportIdText(2, 2));
  arrival.insert(arrival.end(), a.begin(), a.end());
  arrival.insert(arrival.end(), b.begin(), b.end());
  arrival.insert(arrival.end(), a.begin(), a.begin() + 40);
  const std::vector<LiveReport> taken = receiver.Take(arrival);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[1].ReportId, "    2    2");
  EXPECT_EQ(receiver.Buffered(), 40u);
  // The rest of the third comes later, in pieces.
  EXPECT_TRUE(receiver.Take(std::span<const Byte>(a).subspan(40, 60)).empty());
  // 40 bytes were waiting, 60 came in the step before and these last 60 make 160. The report
  // equals the first one taken: the receiver passes repeats on, and dropping them is the list's
  // work.
  const std::vector<LiveReport> third = receiver.Take(std::span<const Byte>(a).subspan(100));
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third[0], taken[0]);
  EXPECT_EQ(receiver.Buffered(), 0u);
}

TEST(LiveReportReceiving, JunkNeverGrowsTheBuffer) {
  LiveReportReceiver receiver;
  Bytes junk(1 << 20);
  // 7919 is no multiple of the prime 251, so any 251 bytes in a row hold each value from 0 to 250
  // once. Digits that could begin a report therefore keep turning up among the junk.
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<Byte>((i * 7919) % 251);
  std::size_t reports = 0;
  for (std::size_t at = 0; at < junk.size(); at += 4096) {
    reports += receiver.Take(std::span<const Byte>(junk).subspan(at, 4096)).size();
    // Whatever arrives, what stays behind after a call is less than one report, since 160 waiting
    // bytes would have been taken or dropped.
    ASSERT_LT(receiver.Buffered(), kLiveReportLength);
  }
  // Each report uses up 160 bytes, so a megabyte can hold 6553 at most. More would mean that bytes
  // were counted twice.
  EXPECT_LE(reports, junk.size() / kLiveReportLength);
}

TEST(LiveReportList, NewestFirstAndARepeatedIdIsDroppedHoweverFarDown) {
  LiveReportList list;
  EXPECT_TRUE(list.Add(ReadLiveReport(Report(ReportIdText(7, 32000), "4:05")), "19:02:11"));
  for (int k = 1; k <= 30; ++k) EXPECT_TRUE(list.Add(ReadLiveReport(Report(ReportIdText(k, 100))), "19:03:00"));
  // The same id as the first report, now 30 rows down, but with the clock at 7:32 instead of 4:05.
  // The id alone decides, and the old row keeps its clock and time of arrival.
  EXPECT_FALSE(list.Add(ReadLiveReport(Report(ReportIdText(7, 32000))), "19:04:00"));
  ASSERT_EQ(list.Rows().size(), 31u);
  const LiveReportRow& first = list.Rows().back();
  EXPECT_EQ(first.quarter, "1   ");
  EXPECT_EQ(first.clock, "  4:05");
  EXPECT_EQ(first.id, "    732000");
  EXPECT_EQ(first.received, "19:02:11");
  EXPECT_EQ(list.Rows().front().id, ReportIdText(30, 100));
  // The blanks in front depend on the clock's length and do not fill it to one width: three before
  // ":07", two before "4:05", none before "12:30".
  EXPECT_EQ(LiveReportRowOf(ReadLiveReport(Report("1", ":07")), "").clock, "   :07");
  EXPECT_EQ(LiveReportRowOf(ReadLiveReport(Report("1", "12:30")), "").clock, "12:30");
}

TEST(LiveReportList, TheTickerLeavesOutTheReceiversOwnGame) {
  const LiveReport report = ReadLiveReport(Report(ReportIdText(3, 4)));
  EXPECT_EQ(LiveTickerText(report), "1 7:32  Rivertown 14  Lakeside 10    Smith 12 yard run");
  EXPECT_TRUE(ReportAboutGame(report, "RIVERTOWN", "lakeside       "));
  // The cities are compared in their places, visitor with visitor and home with home, so the same
  // pair the other way round is another game.
  EXPECT_FALSE(ReportAboutGame(report, "Lakeside", "Rivertown"));
  EXPECT_TRUE(ReportAboutGame(report, "Riverton", "Lakesider"));  // seven letters decide
  // A short city is still the city, not the city and its score.
  LiveReport oslo = report;
  oslo.Visitor = "Oslo 3";
  // The score has to be taken off before comparing. Within the first seven letters "Oslo 3" would
  // still include it and never equal "Oslo".
  EXPECT_TRUE(ReportAboutGame(oslo, "Oslo", "Lakeside"));
  oslo.League = "Exhibition";
  // For an exhibition the ticker ends with that word; the highlight, which this copy still holds,
  // is left out.
  EXPECT_EQ(LiveTickerText(oslo), "1 7:32  Oslo 3  Lakeside 10 Exhibition");
}

// ---- announcements ---------------------------------------------------------------------

TEST(IpAnnouncementText, OneHundredCharacters) {
  const Bytes text = BuildIpAnnouncement(" pat ", "10.0.0.7");
  ASSERT_EQ(text.size(), kIpAnnouncementLength);
  EXPECT_EQ(AsText(text).substr(0, 4), "pat ");
  // The name has the first 50 characters and the address the other 50, each padded with blanks.
  EXPECT_EQ(AsText(text).substr(50, 9), "10.0.0.7 ");
  EXPECT_EQ(ReadIpAnnouncement(text), (IpAnnouncement{"pat", "10.0.0.7"}));
}

TEST(IpAnnouncementMatch, OnlyTheMemberOfThatWholeNameAndOnlyFromTheAddressAnnounced) {
  AddressBookRecord book;
  auto member = [&](int n, const char* name, const char* address = "192.0.2.1") {
    book.MemberInUse[n] = 1;
    book.MemberNames[n] = name;
    book.MemberAddresses[n] = address;
  };
  member(2, "Pat Smith");
  member(3, "Patricia Jones");
  member(4, "Chris");
  book.MemberNames[5] = "Pat Free";  // not in use
  struct Case {
    const char* screenName;
    const char* address;
    const char* sender;
    AnnouncementOutcome outcome;
    int member;
  };
  const Case cases[] = {
      {"Pat Smith", "10.0.0.7", "10.0.0.7", AnnouncementOutcome::Changed, 2},
      {"Pat Smith", "10.0.0.7", "::ffff:10.0.0.7", AnnouncementOutcome::Changed, 2},  // IPv4 over IPv6
      {"Patricia Jones", "2001:DB8::7", "2001:db8::7", AnnouncementOutcome::Changed, 3},
      {"Chris", "192.0.2.1", "192.0.2.1", AnnouncementOutcome::SameAddress, 4},
      // A stranger: the address announced is not the one it came from.
      {"Pat Smith", "10.0.0.7", "198.51.100.9", AnnouncementOutcome::NotFromThere, 0},
      {"Pat Smith", "host.example.org", "10.0.0.7", AnnouncementOutcome::NotFromThere, 0},
      // Part of a name, or the name in other letters, is nobody's.
      {"pat", "10.0.0.7", "10.0.0.7", AnnouncementOutcome::NoMember, 0},
      {"Pat", "10.0.0.7", "10.0.0.7", AnnouncementOutcome::NoMember, 0},
      {"PAT SMITH", "10.0.0.7", "10.0.0.7", AnnouncementOutcome::NoMember, 0},
      {"Pat Free", "10.0.0.7", "10.0.0.7", AnnouncementOutcome::NoMember, 0},
      {"Pa", "10.0.0.7", "10.0.0.7", AnnouncementOutcome::ShortName, 0},
      {"", "10.0.0.7", "10.0.0.7", AnnouncementOutcome::ShortName, 0},
      {"Pat Smith", "10.0.0.7/evil", "10.0.0.7", AnnouncementOutcome::BadAddress, 0},
      {"Pat Smith", "abcdefghijklmnopqrstuvwxyz", "10.0.0.7", AnnouncementOutcome::BadAddress, 0},  // 26
      {"Pat Smith", "300.1.1.1", "10.0.0.7", AnnouncementOutcome::BadAddress, 0},
  };
  for (const Case& c : cases) {
    const AnnouncementMatch m = MatchAnnouncement(book, IpAnnouncement{c.screenName, c.address}, c.sender);
    EXPECT_EQ(m.outcome, c.outcome) << c.screenName << " " << c.address << " " << c.sender;
    EXPECT_EQ(m.member, c.member) << c.screenName << " " << c.address << " " << c.sender;
    // A member number of 0 and a refusal go together. An unchanged address is no refusal, so Chris
    // is still reported as member 4.
    EXPECT_EQ(AnnouncementRefused(m.outcome), m.member == 0) << c.screenName;
  }
  // With two members of the same name the announcement could mean either, so neither is changed.
  member(7, "Pat Smith");
  EXPECT_EQ(MatchAnnouncement(book, IpAnnouncement{"Pat Smith", "10.0.0.7"}, "10.0.0.7").outcome,
            AnnouncementOutcome::SeveralMembers);
}

TEST(IpAnnouncementMatch, TheBookIsWrittenOnlyWhenAMemberChanged) {
  BookLeague l;
  l.Member(2, "Pat Smith of Rivertown", "192.0.2.1");
  ASSERT_TRUE(SaveAddressBook(l.s));
  // Comparing bytes alone would miss a file rewritten with the same content; the time of the last
  // write shows that too.
  const auto stamp = fs::last_write_time(l.File());
  const Bytes before = l.FileBytes();
  EXPECT_EQ(ApplyIpAnnouncement(l.s, {"nobody", "10.0.0.9"}, "10.0.0.9").outcome, AnnouncementOutcome::NoMember);
  EXPECT_EQ(ApplyIpAnnouncement(l.s, {"Pat Smith of Rivertown", "192.0.2.1"}, "192.0.2.1").outcome,
            AnnouncementOutcome::SameAddress);
  EXPECT_EQ(ApplyIpAnnouncement(l.s, {"Pat Smith of Rivertown", "10.0.0.9"}, "203.0.113.5").outcome,
            AnnouncementOutcome::NotFromThere);
  EXPECT_EQ(l.FileBytes(), before);
  EXPECT_EQ(fs::last_write_time(l.File()), stamp);

  const AnnouncementMatch m = ApplyIpAnnouncement(l.s, {"Pat Smith of Rivertown", "10.0.0.9"}, "10.0.0.9");
  EXPECT_EQ(m.outcome, AnnouncementOutcome::Changed);
  // Memory is emptied so that the new address checked below can only have come from the file.
  l.s.addressBook = AddressBookState{};
  LoadAddressBook(l.s);
  EXPECT_EQ(l.Book().MemberNames[2], "Pat Smith of Rivertown");
  EXPECT_EQ(l.Book().MemberAddresses[2], "10.0.0.9");
  EXPECT_EQ(AnnouncementNote(l.Book(), {"Pat Smith of Rivertown", "10.0.0.9"}, m, "10.0.0.9"),
            "Pat Smith of Rivertown is now at 10.0.0.9");
  EXPECT_EQ(AnnouncementNote(l.Book(), {"bob", "10.0.0.9"}, {AnnouncementOutcome::NotFromThere, 0}, "203.0.113.5"),
            "Refused the announcement of \"bob\" for 10.0.0.9: it came from 203.0.113.5");
}

TEST(IpAnnouncementMatch, NoBookIsMadeAndUnsavedEditsInMemoryStay) {
  BookLeague l;
  // A league without a book: refused, and still without one.
  EXPECT_EQ(ApplyIpAnnouncement(l.s, {"Pat Smith", "10.0.0.9"}, "10.0.0.9").outcome, AnnouncementOutcome::NoBook);
  EXPECT_FALSE(fs::exists(l.File()));

  l.Member(2, "Pat Smith", "192.0.2.1");
  l.Member(3, "Chris", "192.0.2.3");
  ASSERT_TRUE(SaveAddressBook(l.s));
  // The address-book window's edits, not saved: a new member and a new league name.
  l.Member(4, "Noname");
  SetLeagueName(l.Book(), "Edited League");
  SetMemberAddress(l.Book(), 3, "192.0.2.33");
  // The change is made to the book as it stands on disk, and only the one address is copied into
  // memory. Saving the book in memory would have written the window's unfinished edits along with
  // it.
  EXPECT_EQ(ApplyIpAnnouncement(l.s, {"Pat Smith", "10.0.0.9"}, "10.0.0.9").outcome, AnnouncementOutcome::Changed);
  // In memory: the edits stay, and Pat's new address shows.
  EXPECT_EQ(l.Book().MemberInUse[4], 1);
  EXPECT_EQ(Trim(l.Book().LeagueName), "Edited League");
  EXPECT_EQ(Trim(l.Book().MemberAddresses[3]), "192.0.2.33");
  EXPECT_EQ(Trim(l.Book().MemberAddresses[2]), "10.0.0.9");
  // On disk: only Pat changed.
  AddressBookState disk;
  // Reads into a separate state, so the edits in memory are not overwritten by the check.
  ASSERT_TRUE(ReadAddressBookFile(l.s, disk));
  EXPECT_EQ(disk.AddressBook[1].MemberInUse[4], 0);
  EXPECT_EQ(Trim(disk.AddressBook[1].MemberAddresses[3]), "192.0.2.3");
  EXPECT_EQ(Trim(disk.AddressBook[1].MemberAddresses[2]), "10.0.0.9");
}

TEST(IpAnnouncementSending, TheBoxesAreCheckedInOrder) {
  EXPECT_EQ(AnnouncementRefusal("10", "anything"), kNoValidAddressText);
  // Both boxes are wrong here, and the address is the one complained about because it is checked
  // first.
  EXPECT_EQ(AnnouncementRefusal(" 10 ", ""), kNoValidAddressText);
  EXPECT_EQ(AnnouncementRefusal("10.0.0.1", " ab "), kNoValidScreenNameText);
  EXPECT_EQ(AnnouncementRefusal("10.0.0.1", "abc"), "");
  AddressBookRecord book;
  book.MemberInUse[1] = book.MemberInUse[2] = book.MemberInUse[3] = 1;
  book.MemberNames[1] = "Pat";
  book.MemberAddresses[1] = "1.";  // too short
  book.MemberNames[2] = "Lee";
  book.MemberAddresses[2] = "10.0.0.2";
  book.MemberNames[3] = "Al";
  book.MemberAddresses[3] = "10.0.0.3";
  // Member 1 drops out for an address of two characters and member 3 for a name of two.
  EXPECT_EQ(AnnouncementTargets(book), std::vector<int>{2});
}

// ---- the sender and listeners on the in-memory sockets ------------------------------------

struct Heard : LeagueNetworkEvents {
  std::vector<LiveReport> reports;
  std::vector<IpAnnouncement> announcements;
  void ReportReceived(const LiveReport& r) override { reports.push_back(r); }
  // Runs parallel to `announcements`: entry n is the address that announcement n came from.
  std::vector<std::string> senders;
  int turns = 0;
  void ReportsTaken() override { ++turns; }
  void AnnouncementReceived(const IpAnnouncement& a, const std::string& sender) override {
    announcements.push_back(a);
    senders.push_back(sender);
  }
};

// A peer that connects or is connected to and speaks raw bytes.
struct RawPeer : ConnectEvents, ConnectionEvents {
  std::unique_ptr<PendingConnect> pending;
  std::unique_ptr<Connection> connection;
  Bytes received;
  bool closed = false;
  void Connected(std::unique_ptr<Connection> c) override {
    connection = std::move(c);
    // The connection keeps a plain pointer to this peer, so a peer must not move in memory while
    // connected. That is why lists of peers hold them by unique_ptr.
    connection->SetEvents(this);
  }
  void ConnectFailed(ConnectFailure) override { closed = true; }
  void DataArrived(std::span<const Byte> b) override { received.insert(received.end(), b.begin(), b.end()); }
  void ConnectionClosed() override { closed = true; }
};

// One member who never answers, one who listens and one without an address, all in the same book.
// The network is a fixture member and so outlives every LeagueNetwork a test makes on it.
struct NetworkTest : ::testing::Test {
  MemoryNetwork net;
  Heard sent, heard;
  LeagueNetworkOptions options;
  AddressBookRecord book;
  NetworkTest() {
    book.LeagueName = "Tolvane League";
    book.MemberInUse[1] = book.MemberInUse[2] = book.MemberInUse[3] = 1;
    book.MemberNames[1] = "Silent Member";
    book.MemberAddresses[1] = "192.0.2.99";  // never answers
    book.MemberNames[2] = "Listening Member";
    book.MemberAddresses[2] = "127.0.0.2";
    book.MemberNames[3] = "No Address";
    net.MakeSilent("192.0.2.99");
  }
};

TEST_F(NetworkTest, TheFirstReportOpensTheLinksThenEachReportArrivesOnce) {
  LeagueNetwork sender(net, sent, options);
  LeagueNetwork receiver(net, heard, options);
  std::string error;
  ASSERT_TRUE(receiver.ListenForReports(error)) << error;
  // A fixed seed makes the report ids the same in every run.
  sender.ReportIds().Seed(5);

  sender.SendReport(Content(), book);
  EXPECT_EQ(sender.MemberLink(1), LinkState::Connecting);
  EXPECT_EQ(sender.MemberLink(2), LinkState::Connecting);
  // A member without an address gets no link at all, not even an attempt.
  EXPECT_EQ(sender.MemberLink(3), LinkState::None);
  net.Pump();
  EXPECT_EQ(sender.MemberLink(2), LinkState::Open);
  ASSERT_EQ(heard.reports.size(), 1u);  // the answer brought "Game Underway" only
  EXPECT_EQ(heard.reports[0].Highlight, "Game Underway: Lakers favored by 3");
  EXPECT_EQ(heard.reports[0].League, "Tolvane League");

  LiveReportContent next = Content();
  next.highlight = "Field goal";
  sender.SendReport(next, book);
  // The same content is sent twice on purpose. Each sending needs its own id, because the
  // receiver's list drops a report whose id it already has.
  sender.SendReport(next, book);
  net.Pump();
  ASSERT_EQ(heard.reports.size(), 3u);
  EXPECT_EQ(heard.reports[1].Highlight, "Field goal");
  EXPECT_NE(heard.reports[1].ReportId, heard.reports[2].ReportId);  // a new id each report
  EXPECT_EQ(sender.MemberLink(1), LinkState::Connecting);  // the silent one costs only his own
}

TEST_F(NetworkTest, AClosedLinkStaysClosedAndTheListenerReleasesItsConnection) {
  // Held by pointer so that the test can destroy the listener while the sender lives on.
  auto receiver = std::make_unique<LeagueNetwork>(net, heard, options);
  LeagueNetwork sender(net, sent, options);
  std::string error;
  ASSERT_TRUE(receiver->ListenForReports(error));
  sender.SendReport(Content(), book);
  net.Pump();
  EXPECT_EQ(receiver->OpenReportConnections(), 1u);
  receiver.reset();
  net.Pump();
  // Once the listener is gone the link reads Connecting, no longer Open, and sending another
  // report with nobody listening leaves it there.
  EXPECT_EQ(sender.MemberLink(2), LinkState::Connecting);
  sender.SendReport(Content(), book);
  net.Pump();
  EXPECT_EQ(sender.MemberLink(2), LinkState::Connecting);
}

TEST_F(NetworkTest, StrangersHoldingConnectionsNeverKeepAMemberOut) {
  LeagueNetwork receiver(net, heard, options);
  LeagueNetwork sender(net, sent, options);
  std::string error;
  ASSERT_TRUE(receiver.ListenForReports(error));
  ASSERT_TRUE(receiver.ListenForAnnouncements(error));
  for (std::uint16_t port : {options.reportPort, options.announcementPort}) {
    std::vector<std::unique_ptr<RawPeer>> strangers;
    // Fills the port to its limit. The 80 bytes each stranger sends are short of a report's 160
    // and of an announcement's 100, so none of them ever completes a text on either port.
    for (std::size_t k = 0; k < LeagueNetwork::kMaxConnections; ++k) {
      strangers.push_back(std::make_unique<RawPeer>());
      strangers.back()->pending = net.Connect("127.0.0.2", port, *strangers.back());
      net.Pump();
      // Half a text each, and never the rest.
      strangers.back()->connection->Send(std::span<const Byte>(Report(ReportIdText(1, 1))).first(80));
      net.Pump();
      // Gives every stranger a different age. Without this step there would be no single
      // longest-quiet one, and the check on strangers[0] would depend on chance.
      net.Advance(1ms);
    }
    if (port == options.reportPort) {
      // A member's machine calls: it gets in, and its reports arrive.
      sender.SendReport(Content(), book);
      net.Pump();
      ASSERT_EQ(heard.reports.size(), 1u);
      EXPECT_EQ(sender.MemberLink(2), LinkState::Open);
    } else {
      RawPeer member;
      member.pending = net.Connect("127.0.0.2", port, member);
      net.Pump();
      // The listener greets whoever it accepts, so the greeting shows that this connection got in
      // although the port was full.
      EXPECT_EQ(AsText(member.received), kConnectionGreeting);
      member.connection->Send(BuildIpAnnouncement("Member", "127.0.0.1"));
      net.Pump();
      EXPECT_EQ(heard.announcements.size(), 1u);
    }
    // The stranger quiet the longest made room.
    EXPECT_TRUE(strangers[0]->closed);
    // Only one place was needed, so only one stranger is closed.
    EXPECT_FALSE(strangers[1]->closed);
    // The half-sent connections go when the wait is over; the member's stays.
    net.Advance(LeagueNetwork::kAnnouncementWait);
    // Time passing closes nothing by itself; the waits are looked at in Tick, and the pump then
    // carries the closing to the other side.
    receiver.Tick();
    net.Pump();
    for (const auto& stranger : strangers) EXPECT_TRUE(stranger->closed);
  }
  // The sender's connection from the first round has lived through the wait of both rounds,
  // because its report was whole and nothing half-sent was left on it.
  EXPECT_EQ(receiver.OpenReportConnections(), 1u);
  EXPECT_EQ(receiver.OpenAnnouncementConnections(), 0u);
  LiveReportContent later = Content();
  later.highlight = "Field goal";
  sender.SendReport(later, book);
  net.Pump();
  ASSERT_EQ(heard.reports.size(), 2u);
  EXPECT_EQ(heard.reports[1].Highlight, "Field goal");
}

TEST_F(NetworkTest, ABurstOfReportsIsTakenInTurnsAndAFloodIsClosed) {
  LeagueNetwork receiver(net, heard, options);
  std::string error;
  ASSERT_TRUE(receiver.ListenForReports(error));
  RawPeer peer;
  peer.pending = net.Connect("127.0.0.2", options.reportPort, peer);
  net.Pump();
  Bytes burst;
  for (int k = 1; k <= 200; ++k) {
    const Bytes r = Report(ReportIdText(k, 1));
    burst.insert(burst.end(), r.begin(), r.end());
  }
  peer.connection->Send(burst);
  // A single round of the network, to see one turn by itself. Pump would run until nothing is left
  // and hide the division into turns.
  net.PumpOnce();
  EXPECT_EQ(heard.reports.size(), LeagueNetwork::kReportsPerTurn);
  EXPECT_EQ(heard.turns, 1);
  std::size_t seenByOtherWork = 0;
  // Queued after the first turn, this has to run before the reports are finished. It shows that a
  // burst lets other work in between its turns.
  net.Post([&] { seenByOtherWork = heard.reports.size(); });
  net.Pump();
  EXPECT_EQ(heard.reports.size(), 200u);
  EXPECT_LT(seenByOtherWork, 200u);
  // Six full turns take 192 reports and the seventh the last 8. ReportsTaken is called once a
  // turn, not once a report.
  EXPECT_EQ(heard.turns, 7);  // 200 reports, 32 a turn
  EXPECT_FALSE(peer.closed);

  // More waiting than a member ever sends: closed.
  peer.connection->Send(Bytes(LeagueNetwork::kMostUnread + 1, Byte{'1'}));
  net.Pump();
  EXPECT_TRUE(peer.closed);
  EXPECT_EQ(receiver.OpenReportConnections(), 0u);
}

TEST_F(NetworkTest, AnAnnouncementInPiecesIsTakenOnceWholeAndASilentOneIsClosed) {
  LeagueNetwork receiver(net, heard, options);
  std::string error;
  ASSERT_TRUE(receiver.ListenForAnnouncements(error));
  RawPeer peer;
  peer.pending = net.Connect("127.0.0.2", options.announcementPort, peer);
  net.Pump();
  const Bytes text = BuildIpAnnouncement("pat", "10.0.0.7");
  peer.connection->Send(std::span<const Byte>(text).first(30));
  net.Pump();
  EXPECT_TRUE(heard.announcements.empty());
  // The missing 70 bytes and a whole second announcement arrive together. One connection may
  // deliver only one, so the second is ignored and the connection closed.
  Bytes rest(text.begin() + 30, text.end());
  rest.insert(rest.end(), text.begin(), text.end());  // a second one on the same connection
  peer.connection->Send(rest);
  net.Pump();
  ASSERT_EQ(heard.announcements.size(), 1u);
  EXPECT_EQ(heard.announcements[0], (IpAnnouncement{"pat", "10.0.0.7"}));
  EXPECT_EQ(heard.senders[0], "127.0.0.1");
  EXPECT_TRUE(peer.closed);
  EXPECT_EQ(receiver.OpenAnnouncementConnections(), 0u);

  RawPeer silent;
  silent.pending = net.Connect("127.0.0.2", options.announcementPort, silent);
  net.Pump();
  EXPECT_EQ(receiver.OpenAnnouncementConnections(), 1u);
  // Just under the limit of ten seconds the connection must survive a Tick; one second more and it
  // is closed.
  net.Advance(9s);
  receiver.Tick();
  EXPECT_EQ(receiver.OpenAnnouncementConnections(), 1u);
  net.Advance(1s);
  receiver.Tick();
  net.Pump();
  EXPECT_EQ(receiver.OpenAnnouncementConnections(), 0u);
  EXPECT_TRUE(silent.closed);
}

TEST_F(NetworkTest, AnAnnouncementGoesToEveryMemberWithANameAndAnAddress) {
  LeagueNetwork sender(net, sent, options);
  LeagueNetwork receiver(net, heard, options);
  std::string error;
  ASSERT_TRUE(receiver.ListenForAnnouncements(error));
  // Counts the members tried, not those reached: the silent one and the listening one, while the
  // one without an address is passed over.
  EXPECT_EQ(sender.SendAnnouncement(book, "Pat", "10.0.0.7"), 2);
  net.Pump();
  ASSERT_EQ(heard.announcements.size(), 1u);
  EXPECT_EQ(heard.announcements[0], (IpAnnouncement{"Pat", "10.0.0.7"}));
  EXPECT_EQ(sender.PendingAnnouncements(), 1u);  // the silent member
  net.Advance(10s);
  // An attempt that gets no answer is given up after ten seconds, but only when Tick is called.
  sender.Tick();
  EXPECT_EQ(sender.PendingAnnouncements(), 0u);
  EXPECT_EQ(sender.SendAnnouncement(AddressBookRecord{}, "Pat", "10.0.0.7"), 0);
}

}  // namespace
}  // namespace tolvane
