#pragma once
// Mailing a report to the league's members: the report viewer's "&Email League Members".
// The lines of the report's hand-off file become the text of one mail to every member of
// the league address book who asked for reports, sent through the program's mail service.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/network/mail.hpp"

namespace tolvane {

struct League;
struct AddressBookRecord;

inline constexpr const char* kReportMailSubject = "Tolvane Football Report";
inline constexpr const char* kNoReportMembersText = "Address book doesn't contain memebers who would like reports!";
inline constexpr const char* kUnableToSendReportText = "Unable to send report!";

// Whether some member receives reports (IsReportRecipient).
bool HasMembersForReports(const AddressBookRecord& book);

// The members who receive a report (IsReportRecipient), in address-book order. An address holding a line break,
// another control character or an angle bracket never goes on the wire: that member is
// named in `leftOut` instead.
struct ReportRecipients {
  std::vector<std::string> addresses;
  std::vector<std::string> leftOut;  // the members' names (control characters shown as "?")
};
ReportRecipients ReportRecipientsOf(const AddressBookRecord& book);

// The mail of a report: the subject, and for every line a line break followed by the line,
// then 12 blanks; lines beginning with "." are sent like any other.
MailMessage ReportMail(const std::vector<std::string>& reportLines, const std::vector<std::string>& recipients);

enum class ReportMailOutcome { Sent, NoMembers, Failed };

// Where the report mailer reaches the mail service and the pointer: `signOn` gives the
// sender (nullptr when the user has no mail settings, and nothing is sent); `busy` turns
// the busy pointer on and off around the sending.
struct ReportMailService {
  std::function<std::unique_ptr<MailSender>()> signOn;
  std::function<void(bool)> busy;
};

// "&Email League Members": reads the report file (all of it), loads the address book, and
// without a member fit to receive it tells kNoReportMembersText and sends nothing. Members
// left out for their addresses are named in a warning first. Any failure (the report
// unreadable, no mail service, the server refusing) tells kUnableToSendReportText with
// the reason on a line below.
ReportMailOutcome MailReportToMembers(League& league, const std::filesystem::path& reportFile,
                                      const ReportMailService& service);

}  // namespace tolvane
