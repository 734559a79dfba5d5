#include "ui/exchange/import_coaches_window.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/league/coach_exchange.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/exchange/exchange_controls.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

namespace {

// The import's questions as the coach editors ask theirs: a yes or no through the league's
// messages, and a team's password in a masked box, checked at once and then forgotten.
class DialogImportQuestions : public CoachImportQuestions {
 public:
  DialogImportQuestions(QWidget* parent, Messages& messages) : parent_(parent), messages_(messages) {}

  bool ApplyToOtherTeam(const std::string& fileName, int team, const std::string& teamName) override {
    return messages_.AskYesNo("The coach file " + fileName + " carries the coaching of " + teamName + " (team " +
                                  std::to_string(team) + "), not of the team its name names. Apply it to " +
                                  teamName + "?",
                              "Import Coaches", false);
  }

  bool PasswordGiven(int, const std::string& teamName,
                     const std::function<bool(std::string_view)>& matches) override {
    QInputDialog dialog(parent_);
    dialog.setObjectName("PASSWORDCHECK");
    dialog.setWindowTitle("Enter Password");
    dialog.setAccessibleName("Enter password");
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setLabelText(FromFileText("Enter password for " + teamName + ":"));
    if (dialog.exec() != QDialog::Accepted) return false;
    std::string typed = ToFileText(dialog.textValue());
    dialog.setTextValue(QString());
    const bool accepted = matches(typed);
    std::fill(typed.begin(), typed.end(), '\0');
    if (!accepted) messages_.MessageBox("Access Denied!", "Wrong Password!", MessageIcon::None);
    return accepted;
  }

 private:
  QWidget* parent_;
  Messages& messages_;
};

}  // namespace

ImportCoachesWindow::ImportCoachesWindow(League& league, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), league_(league) {
  PrepareLeagueDialog(*this, "IMPORTCOACHESFORM", "Import Coaches");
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
  std::vector<std::string> names;
  for (int row = 0; row < files_->count(); ++row) names.push_back(files_->item(row)->text().toStdString());
  if (names.empty()) {
    league_.messages->MessageBox("No coaching files in this folder!", "No coaching files in this folder!",
                                MessageIcon::Exclamation);
    return;
  }
  std::vector<CoachImportResult> results;
  {
    HourglassPointer hourglass;
    DialogImportQuestions asked(this, *league_.messages);
    results = ImportCoaches(league_, TextPath(browser_->Folder()), names, questions_ ? *questions_ : asked);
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

void ImportCoachesWindow::Command2_Click() { hide(); }

}  // namespace tolvane::ui
