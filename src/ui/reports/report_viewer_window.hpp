#pragma once
// The report viewer (STATREPORT): every report of the program is shown here, a page at a
// time in 50 rows of fixed-pitch text with the emphasis of its kind, and printed, saved as
// text or as an HTML page, with an optional header and footer (FBREPORTHEADER), and
// mailed to the league's members who asked for reports ("&Email League Members").
//
// Each showing reads the hand-off file afresh (at most 10,000 lines). Esc hides the viewer
// with its lines emptied; the right mouse button and a click on a row hide it keeping them;
// "E&xit" and the close box delete the hand-off file and clear the header and footer.
// Hidden while a game is in progress, the viewer has the game drawn again (GameRedraw).
//
// Windows show a report through ShowHandedOffReport (report_viewer.hpp), not here.

#include <QDialog>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/state.hpp"
#include "core/network/report_mail.hpp"
#include "core/reports/report_handoff.hpp"
#include "core/reports/report_saving.hpp"
#include "ui/reports/disk_choice_window.hpp"
#include "ui/reports/game_redraw.hpp"

class QAction;
class QLabel;
class QPagedPaintDevice;
class QScrollBar;
class QWidget;

namespace tolvane::ui {

class ReportHeaderWindow;

class ReportViewerWindow : public QDialog {
  Q_OBJECT
 public:
  // `mail` gives the mail service's sender; without one "&Email League Members" tells
  // that the report cannot be sent.
  ReportViewerWindow(League& league, std::unique_ptr<GameRedraw> game,
                     std::function<std::unique_ptr<MailSender>()> mail = {}, QWidget* parent = nullptr);
  ~ReportViewerWindow() override;

  // The report the next showing reads, and its kind when it has one (a report without one
  // keeps the kind of the last).
  void SetReport(const HandedOffReport& report);

  // The commands of the File menu and the keys.
  void PrintReport();        // the system print dialog, then PrintReportTo
  bool PrintReportTo(QPagedPaintDevice& printer);
  void SaveReportFile();     // "&Disk": the save dialog, then SaveAs as a text file
  void HtmlStatReport();     // "&Html": the same as an HTML page
  void ShowHeaderWindow();   // "Report &Header"
  // "&Email League Members": the report file as one mail to the members who asked for
  // reports; after a mail that went out the command is off for this report.
  ReportMailOutcome EmailLeagueMembers();
  void ExitReport();         // "E&xit" and the close box
  void HideReport();         // the right mouse button, a click on a row
  void EscapeReport();       // Esc: the lines emptied, then hidden
  void reject() override { EscapeReport(); }

  // Saves the report under the name chosen in the save dialog (empty: none was chosen). A
  // file that holds something asks first (DISKCHOICE).
  void SaveAs(const QString& chosen, ReportFileFormat format);

  // What the viewer holds and shows.
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::string& Kind() const { return kind_; }
  const std::string& HeaderLine() const { return header_; }
  const std::string& FooterLine() const { return footer_; }
  const std::filesystem::path& ReportFile() const { return file_; }
  int TopLine() const { return topLine_; }
  int LinesPerPage() const;
  QLabel* Row(int row) const;  // 1..50
  QScrollBar* ScrollBar() const { return scrollBar_; }
  QAction* Command(const char* name) const;
  ReportHeaderWindow* HeaderWindow() const { return headerWindow_; }
  DiskChoiceWindow* DiskChoiceQuestion() const { return diskChoice_; }
  void SetGameRedraw(std::unique_ptr<GameRedraw> game) { game_ = std::move(game); }

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildMenu();
  void Activate();
  void ShowPage();
  void ChooseFile(ReportFileFormat format);
  void AnswerDiskChoice(DiskChoice choice);
  void WriteReport(const std::filesystem::path& target, ReportFileFormat format, bool adding);
  void Tell(const std::string& text, const std::string& title, MessageIcon icon = MessageIcon::Exclamation);

  League& league_;
  std::unique_ptr<GameRedraw> game_;
  std::function<std::unique_ptr<MailSender>()> mail_;
  std::filesystem::path file_;  // the hand-off file of the report
  std::string kind_;
  std::string header_, footer_;
  std::vector<std::string> lines_;
  int topLine_ = 1;
  QWidget* rowsArea_ = nullptr;
  std::vector<QLabel*> rows_;
  QScrollBar* scrollBar_ = nullptr;
  ReportHeaderWindow* headerWindow_ = nullptr;
  DiskChoiceWindow* diskChoice_ = nullptr;
  // The save that waits for the answer of DISKCHOICE.
  std::filesystem::path pendingTarget_;
  ReportFileFormat pendingFormat_ = ReportFileFormat::Text;
  std::unique_ptr<QPagedPaintDevice> printer_;
};

}  // namespace tolvane::ui
