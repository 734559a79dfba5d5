/*
 * Builds a new league from an original league folder and a second folder that supplies new data.
 * Two browsers fill two read-only text boxes, the target is typed, and the three texts are copied
 * into one structure that goes to the worker. The finishing function brings the outcome back into
 * the window and closes it if the league was built. Until the worker is done, reject() keeps the
 * window open.
 */
#include "ui/league/league_model_window.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/league/league_model.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/folder_browser.hpp"
#include "ui/league/league_paths.hpp"
#include "ui/league/tool_progress_bar.hpp"

namespace tolvane::ui {

namespace {
constexpr const char* kLeagueModelCaption = "Tolvane Football League Modeling";

}  // namespace

LeagueModelWindow::LeagueModelWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  PrepareLeagueDialog(*this, "FBMODEL", kLeagueModelCaption);
  worker_ = new WindowWorker(this);
  setFont(ArialFont(8.25));
  auto* layout = new QVBoxLayout(this);

  // A source league: its folder's text and the lists that choose it.
  auto sourceFrame = [this](const char* name, const char* title, const char* textName, const char* driveName,
                            const char* dirName, QLineEdit*& text, FolderBrowser*& browser) {
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(name);
    auto* inner = new QVBoxLayout(frame);
    // text and browser are references to the member pointers passed in, so each call of this
    // function fills one pair, such as oldText_ and oldBrowser_.
    text = LeagueText(frame, textName, title);
    // The user changes this path through the browser below it, not by typing.
    text->setReadOnly(true);
    inner->addWidget(text);
    browser = new FolderBrowser(driveName, dirName, frame);
    inner->addWidget(browser, 1);
    connect(browser, &FolderBrowser::FolderChanged, text, &QLineEdit::setText);
    return frame;
  };
  auto* sources = new QHBoxLayout;
  sources->addWidget(
      sourceFrame("OldFrame", "Original League Folder", "OldText", "OldDrive", "OldDir", oldText_, oldBrowser_));
  sources->addWidget(sourceFrame("SourceFrame", "Use New Data From", "SourceText", "SourceDrive", "SourceDir",
                                 sourceText_, sourceBrowser_));
  layout->addLayout(sources, 1);

  auto* target = new QGroupBox("New League Folder", this);
  target->setObjectName("NewFrame");
  auto* targetLayout = new QVBoxLayout(target);
  newText_ = LeagueText(target, "NewText", "New League Folder");
  targetLayout->addWidget(newText_);
  layout->addWidget(target);

  progress_ = new QProgressBar(this);
  progress_->setObjectName("ModelProgress");
  progress_->setAccessibleName("Progress of the league modeling");
  progress_->setVisible(false);
  layout->addWidget(progress_);

  auto* buttons = new QHBoxLayout;
  begin_ = LeagueButton(this, "BeginCommand", "&Begin Model");
  auto* cancel = LeagueButton(this, "CancelCommand", "&Cancel");
  buttons->addStretch(1);
  buttons->addWidget(begin_);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  resize(760, 520);

  connect(begin_, &QPushButton::clicked, this, &LeagueModelWindow::BeginModel_Click);
  connect(cancel, &QPushButton::clicked, this, &LeagueModelWindow::Cancel_Click);
}

void LeagueModelWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

void LeagueModelWindow::Form_Activate() {
  // Cleared on each opening, so a result from an earlier run is not taken for a new one.
  built_ = false;
  progress_->setVisible(false);
  // The order of these two lines matters. SetFolder writes the browser's folder into the text box,
  // which may be a parent if the league folder is missing; the next line then puts back the folder
  // exactly as the setup has it.
  oldBrowser_->SetFolder(PathText(state_.setup.LeagueFolder));
  oldText_->setText(PathText(state_.setup.LeagueFolder));
  // No source is proposed, so newData stays empty until the user picks a folder.
  sourceText_->clear();
  newText_->setText(PathText(state_.setup.ProgramFolder / "New Folder"));
}

void LeagueModelWindow::BeginModel_Click() {
  // The texts are gathered here, before the run starts, so the worker's function touches no
  // widgets.
  LeagueModelFolders folders;
  folders.base = oldText_->text().toStdString();
  folders.newData = sourceText_->text().toStdString();
  folders.newLeague = newText_->text().toStdString();
  RunTool<LeagueModelOutcome>(
      *this, *worker_, progress_,
      [&state = state_, folders](ToolProgress& progress) { return ModelLeague(state, state, folders, progress); },
      [this](LeagueModelOutcome outcome, const QString& failure, int) {
        progress_->setVisible(false);
        if (!failure.isEmpty()) {
          state_.messages->MessageBox("The league could not be modelled: " + ToFileText(failure), kLeagueModelCaption,
                                      MessageIcon::Exclamation);
          // Leaving here keeps the typed target, built_ and the news switch as they were, and the
          // window stays open for another try.
          return;
        }
        // The target text is taken from the outcome even when no league was built, so the box
        // shows the folder name the modeling ended with.
        newText_->setText(QString::fromStdString(outcome.newLeagueText));
        built_ = outcome.built;
        // Set for every run that ends without a failure text, whether or not a league was built.
        state_.switches.RefreshNews = true;
        if (built_) accept();
      });
}

// Goes through the overridden reject(), so the button is held back during a run just like Esc and
// the close box.
void LeagueModelWindow::Cancel_Click() { reject(); }

void LeagueModelWindow::reject() {
  if (!Busy()) QDialog::reject();  // the window waits for the model it builds
}

}  // namespace tolvane::ui
