// Mailing a report to the league's members: who receives it, the message it becomes, and
// what the user is told, with a mail service that records instead of sending.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/address_book_record.hpp"
#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/data/text_lines.hpp"
#include "core/network/address_book.hpp"
#include "core/network/report_mail.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// Checks how a report file becomes one mail to the league's members, without a real server. Each
// test fills an address book from short member rows, then either asks for its recipients directly
// or writes the book to a temporary league folder and mails a report from there. The sign-on
// callback hands out a sender that appends to a list or throws, while the sign-ons, the busy
// switches and the messages shown are recorded beside it. The book has to be written before the
// report is mailed, because the mailing reads it from the league folder.
struct Member {
  Byte inUse = 1;
  const char* name = "Member";
  const char* email = "member@example.org";
  Byte reports = 1;
};

// Members go into slots 1 upward, because k is raised before its first use: the first row lands in
// slot 1 and slot 0 keeps its default. The four fields of one member share the same index.
AddressBookRecord Book(const std::vector<Member>& members) {
  AddressBookRecord book;
  int k = 0;
  for (const Member& m : members) {
    ++k;
    book.MemberInUse[k] = m.inUse;
    book.MemberNames[k] = m.name;
    book.MemberEmails[k] = m.email;
    book.AutoReport[k] = m.reports;
  }
  return book;
}

// Records each message, or refuses as a server would.
struct RecordingSender : MailSender {
  // Not owned. The list belongs to the test's league, so a recorded message is still there after
  // the sender is destroyed.
  std::vector<MailMessage>* sent;
  bool refuse = false;
  explicit RecordingSender(std::vector<MailMessage>* sent, bool refuse = false) : sent(sent), refuse(refuse) {}
  void Send(const MailMessage& m) override {
    // Throws before anything is recorded, so a refused message leaves the list empty.
    if (refuse) throw MailError("The mail was not sent: Login denied");
    sent->push_back(m);
  }
};

struct MailLeague {
  test::TempFolder folder;
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  // Bound to the state that owned holds, so owned must stay declared above it: members are
  // initialized in the order of their declaration.
  ProgramState& s = *owned;
  std::vector<MailMessage> sent;
  std::vector<bool> busy;
  int signOns = 0;
  bool refuse = false;
  bool configured = true;

  MailLeague() {
    s.setup.ProgramFolder = folder.path();
    s.setup.LeagueFolder = folder.path();
  }
  // The file gets two records in a single write: a default one first, then the book under test.
  // With the book alone in the file, it would sit where the default record belongs.
  void WriteBook(const AddressBookRecord& book) {
    Bytes record = EncodeRecord(AddressBookRecord{});
    const Bytes second = EncodeRecord(book);
    record.insert(record.end(), second.begin(), second.end());
    RecordFile(folder.path() / kAddressBookFile, kAddressBookRecordLength).writeRaw(1, record);
  }
  ReportMailOutcome Mail(const std::vector<std::string>& report) {
    const fs::path file = folder.path() / "TEMPQVF.TXT";
    WriteTextLines(file, report);
    ReportMailService service;
    // Both callbacks capture this, so the service may not outlive the league; here it ends with
    // the call. A null sender stands for a league with no mail server set up, and the attempt is
    // counted even then.
    service.signOn = [this]() -> std::unique_ptr<MailSender> {
      ++signOns;
      if (!configured) return nullptr;
      return std::make_unique<RecordingSender>(&sent, refuse);
    };
    service.busy = [this](bool on) { busy.push_back(on); };
    return MailReportToMembers(s, file, service);
  }
  std::vector<std::string> Told() const {
    std::vector<std::string> texts;
    for (const auto& m : s.silentMessages.shown) texts.push_back(m.text);
    return texts;
  }
};

TEST(ReportMail, WhoReceivesTheReport) {
  struct Case {
    const char* what;
    std::vector<Member> members;
    std::vector<std::string> to;
    bool anyone;  // one of them receives reports
  };
  const Case cases[] = {
      {"an address of 7 characters", {{1, "Abe", "a@b.org"}}, {"a@b.org"}, true},
      {"an address of 6 characters never", {{1, "Abe", "a@b.or"}}, {}, false},
      {"blanks around the address do not count", {{1, "Abe", "   a@b.or   "}}, {}, false},
      {"not in use", {{0, "Abe", "abe@example.org"}}, {}, false},
      {"no reports asked for", {{1, "Abe", "abe@example.org", 0}}, {}, false},
      {"a one-letter name alone", {{1, "A", "a@example.org"}}, {}, false},
      {"a one-letter name beside a full member",
       {{1, "A", "a@example.org"}, {1, "Bea", "bea@example.org"}},
       {"bea@example.org"},
       true},
      {"in the address book's order",
       {{1, "Cyd", "cy@example.org"}, {1, "Bea Member", "bea@example.org"}, {0, "Gone", "gone@example.org"},
        {1, "Al Member", " al@example.org "}},
       {"cy@example.org", "bea@example.org", "al@example.org"},
       true},
  };
  for (const Case& c : cases) {
    const AddressBookRecord book = Book(c.members);
    const ReportRecipients to = ReportRecipientsOf(book);
    EXPECT_EQ(to.addresses, c.to) << c.what;
    EXPECT_EQ(to.leftOut, std::vector<std::string>{}) << c.what;
    EXPECT_EQ(HasMembersForReports(book), c.anyone) << c.what;
  }
}

// A line break, tab or angle bracket in an address excludes that member, even a single trailing
// line feed as in Bea's. Unlike blanks, these are not trimmed away. The line feed inside Bea's
// name is shown as a question mark, which keeps each name on one line of the message.
TEST(ReportMail, AddressesThatWouldChangeTheProtocolAreLeftOutAndNamed) {
  const AddressBookRecord book = Book({{1, "Al Member", "al@example.org\r\nRCPT TO:<x@evil.org>"},
                                       {1, "Bea\nMember", "bea@example.org\n"},
                                       {1, "Cy Member", "cy@example.org"},
                                       {1, "Di Member", "di@exa\tmple.org"},
                                       {1, "Ed Member", "<ed@example.org>"}});
  const ReportRecipients to = ReportRecipientsOf(book);
  EXPECT_EQ(to.addresses, std::vector<std::string>{"cy@example.org"});
  EXPECT_EQ(to.leftOut, (std::vector<std::string>{"Al Member", "Bea?Member", "Di Member", "Ed Member"}));

  MailLeague l;
  l.WriteBook(book);
  // Leaving four members out does not make the mailing fail: the one remaining address is still
  // served, and the user gets one message naming the others.
  EXPECT_EQ(l.Mail({"Week 3"}), ReportMailOutcome::Sent);
  ASSERT_EQ(l.sent.size(), 1u);
  EXPECT_EQ(l.sent[0].recipients, std::vector<std::string>{"cy@example.org"});
  ASSERT_EQ(l.Told().size(), 1u);
  EXPECT_NE(l.Told()[0].find("left out"), std::string::npos);
  EXPECT_NE(l.Told()[0].find("\nBea?Member\n"), std::string::npos);
}

TEST(ReportMail, OneMessageWithEveryLineAfterALineBreakAndTwelveBlanks) {
  MailLeague l;
  l.WriteBook(Book({{1, "Al Member", "al@example.org"}, {1, "Bea Member", "bea@example.org"}}));
  EXPECT_EQ(l.Mail({" 5-Week", "", ".hidden line", "."}), ReportMailOutcome::Sent);
  ASSERT_EQ(l.sent.size(), 1u);
  const MailMessage& m = l.sent[0];
  EXPECT_EQ(m.subject, "Tolvane Football Report");
  // The line break comes before each line, not after it, so the 12 blanks follow the last line
  // directly. Lines that start with a dot reach the sender unchanged.
  EXPECT_EQ(m.body, "\r\n 5-Week\r\n\r\n.hidden line\r\n." + std::string(12, ' '));
  EXPECT_EQ(m.recipients, (std::vector<std::string>{"al@example.org", "bea@example.org"}));
  EXPECT_TRUE(m.attachment.empty());
  EXPECT_EQ(l.busy, (std::vector<bool>{true, false}));
  EXPECT_EQ(l.Told(), std::vector<std::string>{});

  // An empty report is 12 blanks.
  EXPECT_EQ(ReportMail({}, {"al@example.org"}).body, std::string(12, ' '));
}

TEST(ReportMail, WhatTheUserIsTold) {
  const std::string noMembers = "Address book doesn't contain memebers who would like reports!";
  {
    // The only member who asked has a one-letter name: nothing is sent, nor signed on.
    MailLeague l;
    l.WriteBook(Book({{1, "A", "a@example.org"}, {1, "Bea", "bea@example.org", 0}}));
    EXPECT_EQ(l.Mail({"line"}), ReportMailOutcome::NoMembers);
    EXPECT_EQ(l.Told(), std::vector<std::string>{noMembers});
    EXPECT_EQ(l.s.silentMessages.shown[0].title, noMembers);
    // Recipients are settled before the sign-on, so a book with nobody to write to never reaches
    // the mail service.
    EXPECT_EQ(l.signOns, 0);
  }
  {
    // A league without an address book.
    MailLeague l;
    EXPECT_EQ(l.Mail({"line"}), ReportMailOutcome::NoMembers);
    EXPECT_EQ(l.Told(), std::vector<std::string>{noMembers});
  }
  for (const bool configured : {true, false}) {
    // The server refuses, or no mail server is set up.
    MailLeague l;
    // With true, the sign-on succeeds and Send throws; with false, no sender is made, so refusing
    // would have no effect.
    l.refuse = configured;
    l.configured = configured;
    l.WriteBook(Book({{1, "Bea", "bea@example.org"}}));
    EXPECT_EQ(l.Mail({"line"}), ReportMailOutcome::Failed);
    ASSERT_EQ(l.Told().size(), 1u);
    // Searching backward from position 0 can match only at the start, so this checks the opening
    // words and leaves the reason after them free.
    EXPECT_EQ(l.Told()[0].rfind("Unable to send report!\n\n", 0), 0u) << l.Told()[0];
    EXPECT_EQ(l.s.silentMessages.shown[0].title, "Unable to send report!");
    EXPECT_EQ(l.sent.size(), 0u);
    // The busy sign is switched off again even when Send throws, and never comes on when there is
    // no sender.
    EXPECT_EQ(l.busy, configured ? (std::vector<bool>{true, false}) : (std::vector<bool>{}));
  }
}

}  // namespace
}  // namespace tolvane
