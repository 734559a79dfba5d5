/*
 * Turns a report file into one mail for the members who want reports, and tells the user by
 * message box whatever prevents it. The steps run in a fixed order: read the file, load the
 * address book, pick the recipients, sign on, send. Each step that cannot go on ends the run with
 * its own box and outcome, so nothing is sent after a failed step.
 */
#include "core/network/report_mail.hpp"

#include <algorithm>
#include <exception>

#include "core/data/address_book_record.hpp"
#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/data/text_lines.hpp"
#include "core/network/address_book.hpp"

namespace tolvane {

namespace {

bool ReportMailUnsafe(const std::string& address) {
  return std::any_of(address.begin(), address.end(), [](char ch) {
    // Where char is signed, Windows-1252 letters from 0x80 up would be negative and count as
    // control characters without this cast.
    const auto c = static_cast<unsigned char>(ch);
    return c < 0x20 || c == 0x7f || c == '<' || c == '>';
  });
}

std::string ShownMemberName(const AddressBookRecord& book, int k) {
  std::string name = Trim(book.MemberNames[k]);
  std::replace_if(name.begin(), name.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c < 0x20 || c == 0x7f;
  }, '?');
  // A member without a name is shown by number, such as "member 7".
  return name.empty() ? "member " + std::to_string(k) : name;
}

}  // namespace

bool HasMembersForReports(const AddressBookRecord& book) { return HasReportRecipients(book); }

ReportRecipients ReportRecipientsOf(const AddressBookRecord& book) {
  ReportRecipients to;
  for (int k = 1; k <= kAddressBookMembers; ++k) {
    if (!IsReportRecipient(book, k)) continue;
    // Blanks on either side are no part of an address.
    const std::string address = Trim(book.MemberEmails[k]);
    if (ReportMailUnsafe(address))
      to.leftOut.push_back(ShownMemberName(book, k));
    else
      to.addresses.push_back(address);
  }
  return to;
}

MailMessage ReportMail(const std::vector<std::string>& reportLines, const std::vector<std::string>& recipients) {
  MailMessage mail;
  mail.subject = kReportMailSubject;
  // 12 for the closing blanks and 2 for the CR LF ahead of each line: lines of 10 and 20
  // characters reserve 12 + 12 + 22 = 46.
  std::size_t size = 12;
  for (const std::string& line : reportLines) size += line.size() + 2;
  mail.body.reserve(size);
  for (const std::string& line : reportLines) {
    mail.body += "\r\n";
    mail.body += line;
  }
  mail.body += std::string(12, ' ');
  mail.recipients = recipients;
  return mail;
}

ReportMailOutcome MailReportToMembers(League& league, const std::filesystem::path& reportFile,
                                      const ReportMailService& service) {
  // Shows the reason and yields Failed, so a failing step can return it directly.
  const auto fail = [&](const std::string& why) {
    league.messages->MessageBox(std::string(kUnableToSendReportText) + "\n\n" + why, kUnableToSendReportText,
                                MessageIcon::Exclamation);
    return ReportMailOutcome::Failed;
  };
  std::vector<std::string> lines;
  try {
    // Read before the address book is loaded, so an unreadable report ends here with the league
    // untouched. Only FileError is turned into a box; other exceptions pass to the caller.
    lines = ReadTextLines(reportFile);
  } catch (const FileError& e) {
    return fail(e.what());
  }
  LoadAddressBook(league);
  const AddressBookRecord& book = league.addressBook.AddressBook[1];
  if (!HasMembersForReports(book)) {
    league.messages->MessageBox(kNoReportMembersText, kNoReportMembersText, MessageIcon::None);
    return ReportMailOutcome::NoMembers;
  }
  const ReportRecipients to = ReportRecipientsOf(book);
  if (!to.leftOut.empty()) {
    std::string names;
    for (const std::string& name : to.leftOut) names += "\n" + name;
    league.messages->MessageBox(
        "These members are left out: their mail addresses hold a line break, another control character or an "
        "angle bracket." + names,
        "Email League Members", MessageIcon::Exclamation);
  }
  // Reached when the members left out above were the only recipients; the user then sees the
  // warning first and this failure after it.
  if (to.addresses.empty()) return fail("No member who asked for reports has an address the mail can go to.");
  // An unset signOn counts as no mail service; calling an empty std::function would throw.
  std::unique_ptr<MailSender> sender = service.signOn ? service.signOn() : nullptr;
  if (sender == nullptr) return fail("No mail server is set up.");
  const MailMessage mail = ReportMail(lines, to.addresses);
  if (service.busy) service.busy(true);
  std::string why;
  try {
    // Any standard exception is caught, not just MailError, so the busy pointer is turned off
    // before the failure box appears.
    sender->Send(mail);
  } catch (const std::exception& e) {
    why = e.what();
    // An empty `why` means sent further down, so a failure without a text must be given one.
    if (why.empty()) why = "The mail service failed.";
  }
  if (service.busy) service.busy(false);
  return why.empty() ? ReportMailOutcome::Sent : fail(why);
}

}  // namespace tolvane
