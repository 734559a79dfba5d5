/*
 * Shows a report file a page at a time and prints, saves and mails it. Each showing by the program
 * reads the file into lines_, and ShowPage draws the rows from lines_, topLine_ and kind_.
 * Printing and saving work from lines_ with the header and footer, while mailing passes on the
 * file itself. A save may stretch over two dialogs, with its target waiting in pendingTarget_ in
 * between. Esc and Exit do their own clearing and then end in HideReport, which also has a running
 * game redrawn.
 */
#include "ui/reports/report_viewer_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPointer>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/data/files.hpp"
#include "core/reports/report_printing.hpp"
#include "core/reports/report_view.hpp"
#include "platform/print/printer_service.hpp"
#include "ui/common/clickable_label.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/printing.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"
#include "ui/common/waits.hpp"
#include "ui/reports/report_header_window.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kViewerTitle = "Tolvane Football Stat Report";
constexpr double kRowPoints = 9;

// The background is filled explicitly because a plain child widget otherwise lets its parent's
// background show through, and the white set here would not be painted.
void SetWhiteAndBlack(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

ReportViewerWindow::ReportViewerWindow(League& league, std::unique_ptr<GameRedraw> game,
                                       std::function<std::unique_ptr<MailSender>()> mail, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      league_(league), game_(std::move(game)), mail_(std::move(mail)), file_(ReportHandOffFile(league.setup)) {
  setObjectName("STATREPORT");
  setWindowTitle(kViewerTitle);
  setAccessibleName(kViewerTitle);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  SetWhiteAndBlack(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // BuildMenu hangs the menu bar on layout(), so the main layout has to exist before this call.
  BuildMenu();
  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(body, 1);

  // The 50 display rows, one under the other; the rows a short window cannot hold are cut
  // off rather than making the window taller.
  rowsArea_ = new QWidget(this);
  rowsArea_->setObjectName("ReportRows");
  rowsArea_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  SetWhiteAndBlack(rowsArea_);
  auto* rowsLayout = new QVBoxLayout(rowsArea_);
  rowsLayout->setContentsMargins(0, 0, 0, 0);
  rowsLayout->setSpacing(0);
  rowsLayout->setSizeConstraint(QLayout::SetNoConstraint);
  // Measured in bold because ShowPage can turn any row bold, while the row height stays fixed from
  // here on.
  const int rowHeight = QFontMetrics(CourierNewFont(kRowPoints, true)).lineSpacing();
  for (int r = 1; r <= kReportRows; ++r) {
    auto* row = new ClickableLabel(QString(), rowsArea_);
    row->setObjectName(QString("StatLabel%1").arg(r));
    row->setFixedHeight(rowHeight);
    // A narrow window cuts the rows off on the right rather than growing to their width.
    row->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    row->setFont(CourierNewFont(kRowPoints));
    SetWhiteAndBlack(row);
    connect(row, &ClickableLabel::clicked, this, &ReportViewerWindow::HideReport);
    rowsLayout->addWidget(row);
    rows_.push_back(row);
  }
  // Takes up the spare height of a tall window, so the rows stay together at the top.
  rowsLayout->addStretch(1);
  body->addWidget(rowsArea_, 1);

  scrollBar_ = new QScrollBar(Qt::Vertical, this);
  scrollBar_->setObjectName("VScroll1");
  scrollBar_->setAccessibleName("Report line");
  scrollBar_->setSingleStep(1);
  scrollBar_->setPageStep(1);
  // Lines count from 1. This moves the bar from 0 to 1 before the handler is connected, so no page
  // is drawn during construction.
  scrollBar_->setRange(1, 1);
  connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
    topLine_ = value;
    ShowPage();
  });
  body->addWidget(scrollBar_);

  headerWindow_ = new ReportHeaderWindow(this);
  // The texts are converted to the file's form once, on arrival; printing and saving use these
  // copies and never look into the header window.
  connect(headerWindow_, &ReportHeaderWindow::Chosen, this, [this](const QString& header, const QString& footer) {
    header_ = ToFileText(header);
    footer_ = ToFileText(footer);
  });
  diskChoice_ = new DiskChoiceWindow(this);
  connect(diskChoice_, &DiskChoiceWindow::Answered, this, &ReportViewerWindow::AnswerDiskChoice);

  // Opened beside a game the viewer keeps this size; from windows and menus it is maximized.
  resize(TwipsSize(12000, 9000));
}

// Defined here and not in the header, because destroying printer_ needs the full QPagedPaintDevice
// type, which the header only declares.
ReportViewerWindow::~ReportViewerWindow() = default;

void ReportViewerWindow::BuildMenu() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  QMenu* file = bar->addMenu("&File");
  file->setObjectName("FILEMENU");
  // The object name given here is what Command() searches for, so renaming an action also breaks
  // the lookups by that name.
  auto add = [&](const char* name, const char* caption, void (ReportViewerWindow::*command)()) {
    QAction* action = file->addAction(caption);
    action->setObjectName(name);
    if (command != nullptr) connect(action, &QAction::triggered, this, command);
    return action;
  };
  add("PRINTFILE", "&Print", &ReportViewerWindow::PrintReport);
  add("DISKFILE", "&Disk", &ReportViewerWindow::SaveReportFile);
  add("HTMLMENU", "&Html", &ReportViewerWindow::HtmlStatReport);
  QAction* email = add("EMAILLEAGUEMEMBERS", "&Email League Members", nullptr);
  // EmailLeagueMembers returns an outcome and so does not fit the void command pointer that `add`
  // takes; the lambda drops the result.
  connect(email, &QAction::triggered, this, [this] { EmailLeagueMembers(); });
  add("REPORTHEADER", "Report &Header", &ReportViewerWindow::ShowHeaderWindow);
  add("EXITFILE", "E&xit", &ReportViewerWindow::ExitReport);
}

// Gives null for a name that no action carries.
QAction* ReportViewerWindow::Command(const char* name) const { return findChild<QAction*>(name); }

QLabel* ReportViewerWindow::Row(int row) const {
  // Rows count from 1 but are stored from 0: Row(1) is rows_[0], and Row(0) or a row past the last
  // gives null.
  return row >= 1 && row <= kReportRows ? rows_[static_cast<std::size_t>(row - 1)] : nullptr;
}

// Only notes the file and the kind. The lines are read at the next showing, so a viewer already on
// screen keeps its old page until it is hidden and shown again.
void ReportViewerWindow::SetReport(const HandedOffReport& report) {
  file_ = report.file;
  // A new report may be mailed again.
  Command("EMAILLEAGUEMEMBERS")->setEnabled(true);
  if (report.kind) kind_ = *report.kind;
}

// ---- Showing ----

void ReportViewerWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Restoring a minimized window also sends a show event, a spontaneous one; skipping it keeps the
  // lines and the place the user had scrolled to.
  if (!e->spontaneous()) Activate();
}

void ReportViewerWindow::Activate() {
  // Emptied before the read, so a file that cannot be read leaves a blank page and not the lines
  // of the report before.
  lines_.clear();
  try {
    lines_ = ReadReportLines(file_);
  } catch (const FileError& e) {
    Tell(std::string("Unable to read the report: ") + e.what(), kViewerTitle);
  }
  topLine_ = ReportOpeningLine(kind_, static_cast<int>(lines_.size()));
  // Without the blocker the handler would overwrite topLine_ while the bar is being set. With the
  // bar at 300 and a new report of 120 lines, setRange pulls the value down to 120 and signals it,
  // and the opening line just worked out would be lost before setValue uses it.
  const QSignalBlocker quiet(scrollBar_);
  // An empty report still gets the range 1 to 1, so the bar never holds a line below 1.
  scrollBar_->setRange(1, std::max(1, static_cast<int>(lines_.size())));
  scrollBar_->setValue(topLine_);
  ShowPage();
  setFocus();
}

// The height is in pixels and is turned into twips for the calculation. It is taken afresh at each
// call, so the answer follows the window's size.
int ReportViewerWindow::LinesPerPage() const { return ReportLinesPerPage(rowsArea_->height() * kTwipsPerPixel); }

void ReportViewerWindow::ShowPage() {
  const std::vector<ReportRow> page = ReportPage(lines_, topLine_, LinesPerPage(), kind_);
  // Every row is written each time, also those past the end of the page. If the page has 30
  // entries, rows 31 and up get a default ReportRow, which clears what an earlier page left there.
  for (int r = 1; r <= kReportRows; ++r) {
    const std::size_t at = static_cast<std::size_t>(r - 1);
    const ReportRow shown = at < page.size() ? page[at] : ReportRow{};
    QFont font = CourierNewFont(kRowPoints, shown.emphasis.bold);
    font.setUnderline(shown.emphasis.underline);
    rows_[at]->setFont(font);
    const QString text = FromFileText(shown.caption);
    rows_[at]->setText(text);
    // A screen reader reads the row's words, without the blanks that pad it to its width.
    rows_[at]->setAccessibleName(text.trimmed());
  }
}

void ReportViewerWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Another height can change how many lines make a page, so the page is composed again from the
  // same top line; the file is not read again.
  ShowPage();
}

// ---- Keys and the mouse ----

void ReportViewerWindow::keyPressEvent(QKeyEvent* e) {
  // Shift is left out of the test, so p and P both print, while Ctrl+P or Alt+P does not count as
  // plain and goes on to QDialog.
  const bool plain = (e->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
  if (plain && e->key() == Qt::Key_P) {
    PrintReport();
    return;
  }
  if (plain && e->key() == Qt::Key_D) {
    SaveReportFile();
    return;
  }
  // Esc is handled in here: QDialog answers it with reject(), which this class turns into
  // EscapeReport.
  QDialog::keyPressEvent(e);
}

void ReportViewerWindow::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    HideReport();
    return;
  }
  QDialog::mousePressEvent(e);
}

void ReportViewerWindow::wheelEvent(QWheelEvent* e) {
  // The rows scroll with the wheel as the scroll bar does.
  QCoreApplication::sendEvent(scrollBar_, e);
}

// ---- Hiding and closing ----

void ReportViewerWindow::HideReport() {
  // The viewer goes out of sight first, so the game is redrawn with nothing over it. The maximized
  // state set afterwards applies to the next showing, unless the caller sets another one, as
  // ShowHandedOffReportOverGame does.
  hide();
  if (game_ != nullptr && game_->GameInProgress()) {
    RedrawGameBeneath(*game_);
    setWindowState(Qt::WindowMaximized);
  }
}

// The file, the header and the footer are kept, so showing the viewer again reads the same report
// back.
void ReportViewerWindow::EscapeReport() {
  lines_.clear();
  HideReport();
}

void ReportViewerWindow::ExitReport() {
  header_.clear();
  footer_.clear();
  lines_.clear();
  topLine_ = 1;
  // Draws the emptied page before the deletion, so a message about a failure does not stand over
  // the old report.
  ShowPage();
  try {
    RemoveFile(file_);
  } catch (const FileError& e) {
    Tell(std::string("Unable to delete the report file: ") + e.what(), kViewerTitle);
  }
  // Reached also when the file could not be deleted: the user is told, and the viewer is hidden
  // all the same.
  HideReport();
}

// QDialog's closeEvent is left out because it would end a visible dialog through reject(), the Esc
// path, which keeps the file and the header and footer.
void ReportViewerWindow::closeEvent(QCloseEvent* e) {
  ExitReport();
  e->accept();
}

// ---- Printing ----

void ReportViewerWindow::PrintReport() {
  std::string problem;
  PrinterService* printers = Printers(problem);
  // With no printer service, `problem` holds the text to show.
  if (printers == nullptr) {
    Tell(problem, "Print Report");
    return;
  }
  // The printer is kept, and with it the user's choices, from one print to the next.
  if (printer_ == nullptr) printer_ = printers->NewPrinter();
  // The printing happens in the callback. The viewer may be gone by then, so the callback holds it
  // through a QPointer, which turns null when the window is destroyed.
  printers->OpenPrintDialog(*printer_, "Print Report", this, [self = QPointer<ReportViewerWindow>(this)] {
    if (self != nullptr && !self->PrintReportTo(*self->printer_)) self->Tell("Unable to print the report.", "Print Report");
  });
}

bool ReportViewerWindow::PrintReportTo(QPagedPaintDevice& printer) {
  return PrintStyledDocuments(printer, ReportPrintDocuments(lines_, kind_, header_, footer_));
}

// ---- Saving ----

void ReportViewerWindow::SaveReportFile() { ChooseFile(ReportFileFormat::Text); }

void ReportViewerWindow::HtmlStatReport() { ChooseFile(ReportFileFormat::Html); }

void ReportViewerWindow::ChooseFile(ReportFileFormat format) {
  const bool html = format == ReportFileFormat::Html;
  auto* dialog = new QFileDialog(this, html ? "Save Report as HTML" : "Save Report",
                                 QString::fromStdString(league_.setup.LeagueFolder.string()),
                                 html ? "HTML pages (*.htm)" : "Text files (*.txt)");
  dialog->setObjectName("CommonDialog1");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  // An existing file is asked about by DISKCHOICE, after the name is put in capitals.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  // open() returns at once and the result arrives here. A cancelled dialog passes an empty name,
  // the same as a dialog without a selection, so SaveAs deals with both in one place.
  connect(dialog, &QFileDialog::finished, this, [this, dialog, format](int result) {
    SaveAs(result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString(), format);
  });
  dialog->open();
}

// Ends in one of three ways: a message when the target is empty or refused, an immediate write
// when there is nothing to ask, or a wait for the answer that AnswerDiskChoice receives.
void ReportViewerWindow::SaveAs(const QString& chosen, ReportFileFormat format) {
  const std::filesystem::path target = ReportSaveTarget(std::filesystem::path(chosen.toStdString()), format);
  if (target.empty()) {
    Tell("You must specify a valid file path and name.", "Invalid File", MessageIcon::None);
    ShowPage();
    return;
  }
  try {
    RequireReportTarget(target);  // refused before the question whether to add to it
  } catch (const FileError& e) {
    Tell(std::string("Unable to save the report: ") + e.what(), "Save Report");
    ShowPage();
    return;
  }
  if (!ReportSaveAsks(target)) {
    WriteReport(target, format, false);
    return;
  }
  // Kept in members because open() does not wait for the answer; both must be set before the
  // question appears.
  pendingTarget_ = target;
  pendingFormat_ = format;
  diskChoice_->open();
}

void ReportViewerWindow::AnswerDiskChoice(DiskChoice choice) {
  // Taking the target also empties it, so an answer that arrives without a new SaveAs finds no
  // path and writes nothing.
  const std::filesystem::path target = std::exchange(pendingTarget_, {});
  if (choice == DiskChoice::Cancel || target.empty()) {
    ShowPage();
    return;
  }
  // Append is the one answer that adds to the file; what remains after Cancel and Append writes
  // with `adding` false.
  WriteReport(target, pendingFormat_, choice == DiskChoice::Append);
}

void ReportViewerWindow::WriteReport(const std::filesystem::path& target, ReportFileFormat format, bool adding) {
  try {
    SaveReport(target, lines_, header_, footer_, format, adding);
  } catch (const FileError& e) {
    Tell(std::string("Unable to save the report: ") + e.what(), "Save Report");
  }
  ShowPage();
}

// ---- Header and footer ----

void ReportViewerWindow::ShowHeaderWindow() { headerWindow_->open(); }

// ---- Mail ----

ReportMailOutcome ReportViewerWindow::EmailLeagueMembers() {
  // Holds the hourglass only while the service reports itself busy. Being a local, it also goes
  // away on return if the service never reports the end.
  std::optional<HourglassPointer> hourglass;
  ReportMailService service;
  service.signOn = mail_;
  service.busy = [&hourglass](bool on) {
    if (on)
      hourglass.emplace();
    else
      hourglass.reset();
  };
  // Works from the file and not from lines_, so the header and footer kept here are not handed
  // over.
  const ReportMailOutcome outcome = MailReportToMembers(league_, file_, service);
  // The report stays in the viewer whatever happened; one that went out is not sent twice.
  if (outcome == ReportMailOutcome::Sent) Command("EMAILLEAGUEMEMBERS")->setEnabled(false);
  ShowPage();
  return outcome;
}

void ReportViewerWindow::Tell(const std::string& text, const std::string& title, MessageIcon icon) {
  league_.messages->MessageBox(text, title, icon);
}

}  // namespace tolvane::ui
