/*
 * Applies all the coach files listed for a folder to their teams, off the window thread.
 * Command1_Click copies what the import needs, turns the controls off and starts the worker;
 * questions raised on the way are answered through DialogImportQuestions, and ImportFinished
 * reports the outcome back on the window thread. While the worker runs, the window refuses to
 * start a second import or to be cancelled, so the controls and the wait cursor are restored
 * exactly once for each attempt.
 */
#include "ui/exchange/import_coaches_window.hpp"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QShowEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/league/coach_exchange.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/game_thread.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/exchange/exchange_controls.hpp"
#include "ui/league/league_paths.hpp"
#include "ui/league/tool_progress_bar.hpp"

namespace tolvane::ui {

namespace {

// The import's questions as the coach editors ask theirs: a yes or no through the league's
// messages, and a team's password in a masked box over the window, checked at once and then
// forgotten. They are asked from the import's worker, which waits for the answer while the
// window thread goes on.
class DialogImportQuestions : public CoachImportQuestions {
 public:
  DialogImportQuestions(QWidget* parent, Messages& messages) : parent_(parent), messages_(messages) {}

  bool ApplyToOtherTeam(const std::string& fileName, int team, const std::string& teamName) override {
    return messages_.AskYesNo("The coach file " + fileName + " carries the coaching of " + teamName + " (team " +
                                  std::to_string(team) + "), not of the team its name names. Apply it to " +
                                  teamName + "?",
                              "Import Coaches", false);
  }

  // Runs on the worker: it hands the making of the box to the window thread, sleeps in AwaitWindow
  // until the box calls `done`, then tests the typed text with `matches`. Cancelling counts as a
  // refusal without a message; a wrong password is refused with one.
  bool PasswordGiven(int, const std::string& teamName,
                     const std::function<bool(std::string_view)>& matches) override {
    // Without a worker behind the call there is no thread that could wait while the window thread
    // shows the box, so such a call is a programming error and throws.
    GameThread* worker = GameThread::Here();
    if (worker == nullptr) throw std::logic_error("a team's password is asked only from the import's worker");
    // What was typed, where the box and the worker both reach it; none when the box was cancelled.
    auto typed = std::make_shared<std::optional<std::string>>();
    const QString label = FromFileText("Enter password for " + teamName + ":");
    // The captures are copies: `typed` is shared because the box writes it on one thread and the
    // worker reads it on the other, and the QPointer turns null if the window is deleted, leaving
    // the box without a parent.
    worker->AwaitWindow([parent = parent_, typed, label](std::function<void()> done) {
      auto* dialog = new QInputDialog(parent);
      dialog->setObjectName("PASSWORDCHECK");
      dialog->setWindowTitle("Enter Password");
      dialog->setAccessibleName("Enter password");
      dialog->setAttribute(Qt::WA_DeleteOnClose);
      dialog->setInputMode(QInputDialog::TextInput);
      dialog->setTextEchoMode(QLineEdit::Password);
      dialog->setLabelText(label);
      // `finished` comes for OK and Cancel alike, and `done` must be called for both, or the
      // worker would go on waiting. The text is stored before that call because the worker reads
      // it as soon as it wakes.
      QObject::connect(dialog, &QDialog::finished, dialog, [dialog, typed, done](int result) {
        if (result == QDialog::Accepted) *typed = ToFileText(dialog->textValue());
        dialog->setTextValue(QString());
        done();
      });
      // open() returns at once, so no nested event loop runs here; the dialog deletes itself when
      // it closes.
      dialog->open();
    });
    // Empty means cancelled. OK on a blank box stores an empty string, which has a value and is
    // still put to `matches`.
    if (!typed->has_value()) return false;
    std::string& text = **typed;
    const bool accepted = matches(text);
    // Overwritten before the message box, which would otherwise keep the typed text in memory for
    // as long as it is up.
    std::fill(text.begin(), text.end(), '\0');
    if (!accepted) messages_.MessageBox("Access Denied!", "Wrong Password!", MessageIcon::None);
    return accepted;
  }

 private:
  QPointer<QWidget> parent_;
  Messages& messages_;
};

}  // namespace

ImportCoachesWindow::ImportCoachesWindow(League& league, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), league_(league) {
  PrepareLeagueDialog(*this, "IMPORTCOACHESFORM", "Import Coaches");
  // The button handlers, reject() and Busy() use this pointer without a test, so it is set before
  // any of them can be reached. As a child of the window it is deleted with it.
  worker_ = new WindowWorker(this);
  setFont(ArialFont(8.25));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  browser_ = FramedBrowser(this, left, "Choose import source directory:");
  layout->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  auto* frame = new QGroupBox("Coaches Available", this);
  frame->setAccessibleName("Coaches Available");
  auto* inner = new QVBoxLayout(frame);
  files_ = ExchangeList(frame, "File1", "Coaches Available");
  files_->setMinimumWidth(200);
  inner->addWidget(files_);
  right->addWidget(frame, 1);
  QPushButton* begin = LeagueButton(this, "Command1", "Begin &Import");
  QPushButton* cancel = LeagueButton(this, "Command2", "&Cancel");
  right->addWidget(begin);
  right->addWidget(cancel);
  layout->addLayout(right, 1);
  connect(browser_, &FolderBrowser::FolderChanged, this, [this] { Dir1_Change(); });
  connect(begin, &QPushButton::clicked, this, &ImportCoachesWindow::Command1_Click);
  connect(cancel, &QPushButton::clicked, this, &ImportCoachesWindow::Command2_Click);
}

QPushButton* ImportCoachesWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }

void ImportCoachesWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous()) return;
  // The first opening sets a folder and leaves the listing to FolderChanged. Later openings keep
  // the folder, so the list is refreshed directly, as its files may have changed since.
  if (browser_->Folder().isEmpty())
    browser_->SetFolder(PathText(league_.setup.ProgramFolder));
  else
    Dir1_Change();
}

void ImportCoachesWindow::Dir1_Change() {
  files_->clear();
  for (const std::string& name : CoachFilesIn(TextPath(browser_->Folder()))) files_->addItem(QString::fromStdString(name));
}

void ImportCoachesWindow::Command1_Click() {
  // The import reads and writes every team a file names: it runs on the worker, the window
  // drawing meanwhile with its controls off; a second click while it runs does nothing.
  if (worker_->Running()) return;
  // Takes every listed file, whatever line is selected; the import works from the names on show,
  // not from a new look at the folder.
  std::vector<std::string> names;
  for (int row = 0; row < files_->count(); ++row) names.push_back(files_->item(row)->text().toStdString());
  if (names.empty()) {
    league_.messages->MessageBox("No coaching files in this folder!", "No coaching files in this folder!",
                                MessageIcon::Exclamation);
    return;
  }
  // The work captures `asked` along with the plain pointer, which keeps the dialogs' object alive
  // until the import ends. An answerer given to SetQuestions is not owned here and must itself
  // outlive the import.
  auto asked = std::make_shared<DialogImportQuestions>(this, *league_.messages);
  CoachImportQuestions* questions = questions_ != nullptr ? questions_ : asked.get();
  // Filled on the worker and read in `done`. If the import throws, the assignment never happens
  // and the vector stays empty.
  auto results = std::make_shared<std::vector<CoachImportResult>>();
  // Captures the league by reference and the rest by value, without `this`, since the window's
  // members may be gone before the work ends.
  auto work = [&league = league_, folder = TextPath(browser_->Folder()), names = std::move(names), questions, asked,
               results] { *results = ImportCoaches(league, folder, names, *questions); };
  SetControlsEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Cursor and controls come back before ImportFinished, whose message boxes would otherwise
  // appear under the wait cursor.
  auto done = [this, results](const QString& failure) {
    QApplication::restoreOverrideCursor();
    SetControlsEnabled(true);
    ImportFinished(*results, failure);
  };
  // A refused start never calls `done`, so the cursor and the controls are put back here.
  if (!worker_->Start(std::move(work), std::move(done))) {
    QApplication::restoreOverrideCursor();
    SetControlsEnabled(true);
  }
}

void ImportCoachesWindow::SetControlsEnabled(bool enabled) {
  EnableButtons(*this, enabled);
  browser_->setEnabled(enabled);
}

// A stopped import is reported and leaves the window open. Failures of single files are gathered
// into one message, a line such as "a.coa: reason" for each, and do not keep the window from
// reporting the end and hiding.
void ImportCoachesWindow::ImportFinished(const std::vector<CoachImportResult>& results, const QString& failure) {
  if (!failure.isEmpty()) {
    league_.messages->MessageBox("The import stopped: " + ToFileText(failure), "Import Coaches",
                                 MessageIcon::Exclamation);
    Dir1_Change();
    return;
  }
  if (results.empty()) return;  // the league is another program's; it said so
  std::string failures;
  for (const CoachImportResult& r : results)
    if (!r.failure.empty()) failures += "\n" + r.fileName + ": " + r.failure;
  if (!failures.empty())
    league_.messages->MessageBox("These coach files were not imported and stay in the folder:" + failures,
                                "Import Coaches", MessageIcon::Exclamation);
  Dir1_Change();
  league_.messages->MessageBox("Finished importing coaches!", "Finished Importing Coaches", MessageIcon::Information);
  hide();
}

void ImportCoachesWindow::Command2_Click() {
  if (!worker_->Running()) hide();
}

// Escape and the title bar's close button arrive here through QDialog, so both are ignored during
// an import. Command2_Click hides the window directly and needs its own test.
void ImportCoachesWindow::reject() {
  if (!worker_->Running()) QDialog::reject();
}

}  // namespace tolvane::ui
