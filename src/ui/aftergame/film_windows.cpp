/*
 * Lists the league folder's films and plays one back a page at a time. The library reads the
 * highlighted film, hands it to the viewer that the window host loads, and then opens that viewer
 * modally. The viewer keeps the film and the number of the play on show, and its bar and buttons
 * go through ShowPlay. The film has to be set before the viewer opens, because showing it sets the
 * bar's range and puts up the first play.
 */
#include "ui/aftergame/film_windows.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <QVBoxLayout>

#include "core/data/files.hpp"
#include "ui/aftergame/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kLibraryTitle = "Tolvane Football Game Films";

}  // namespace

// ---- the library -----------------------------------------------------------------------

FilmLibraryWindow::FilmLibraryWindow(const ProgramState& state, WindowHost& windows, MessageService& messages,
                                     QWidget* parent)
    : QDialog(parent), state_(state), windows_(windows), messages_(messages) {
  setObjectName("FBGAMEFILMS");
  setWindowTitle(kLibraryTitle);
  setAccessibleName(kLibraryTitle);
  auto* layout = new QHBoxLayout(this);
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  files_->setAccessibleName("Game films");
  layout->addWidget(files_, 1);
  // A double click takes the same path as the button: ViewFilm ignores the clicked item and asks
  // Highlighted.
  connect(files_, &QListWidget::itemDoubleClicked, this, &FilmLibraryWindow::ViewFilm);
  auto* buttons = new QVBoxLayout;
  QPushButton* view = NamedButton("&View Film", "ViewCommand", "View Film", this);
  QPushButton* remove = NamedButton("&Delete Film", "Command2", "Delete Film", this);
  QPushButton* ok = NamedButton("&Ok", "Command1", "Ok", this);
  buttons->addWidget(view);
  buttons->addWidget(remove);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  connect(view, &QPushButton::clicked, this, &FilmLibraryWindow::ViewFilm);
  connect(remove, &QPushButton::clicked, this, &FilmLibraryWindow::DeleteFilm);
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
  resize(460, 320);
}

// Reads the folder again at each show, so films saved or removed while the window was hidden are
// accounted for.
void FilmLibraryWindow::showEvent(QShowEvent* e) {
  Refresh();
  QDialog::showEvent(e);
}

// Clearing the list also drops the highlight, so the user has to choose again after a refresh.
void FilmLibraryWindow::Refresh() {
  files_->clear();
  for (const std::string& name : ListFilms(state_.setup.LeagueFolder)) files_->addItem(FromFileText(name));
}

// The current item can exist without being selected, so both are tested; an empty string tells the
// callers that nothing is highlighted.
QString FilmLibraryWindow::Highlighted() const {
  const QListWidgetItem* item = files_->currentItem();
  return item != nullptr && item->isSelected() ? item->text() : QString();
}

void FilmLibraryWindow::ViewFilm() {
  const QString name = Highlighted();
  if (name.isEmpty()) {
    messages_.Inform("You must highlight a film to view!", "You must highlight a film to view!");
    return;
  }
  Film film;
  try {
    // Read before the viewer is touched, so a bad file leaves the viewer with its earlier film.
    // The refresh after a failure drops the name from the list if the file has gone.
    film = ReadFilm(state_.setup.LeagueFolder, ToFileText(name));
  } catch (const FileError& e) {
    messages_.Inform(QString("The film cannot be read: ") + e.what(), kLibraryTitle, MessageIcon::Exclamation);
    Refresh();
    return;
  }
  // The cast gives null if the host has no window of this type under the name, and then nothing
  // opens.
  if (auto* viewer = qobject_cast<FilmViewerWindow*>(windows_.Load("FBFILM"))) {
    // Must come before Open, whose show event takes the number of plays from the film.
    viewer->SetFilm(std::move(film));
    windows_.Open("FBFILM", Modality::Modal);
  }
}

void FilmLibraryWindow::DeleteFilm() {
  const QString name = Highlighted();
  if (name.isEmpty()) {
    messages_.Inform("You must highlight a film to delete!", "You must highlight a film to delete!");
    return;
  }
  try {
    // The namespace is needed: a bare DeleteFilm here would find this member function and not the
    // one that removes the file.
    tolvane::DeleteFilm(state_.setup.LeagueFolder, ToFileText(name));
  } catch (const FileError& e) {
    messages_.Inform(QString("The film cannot be deleted: ") + e.what(), kLibraryTitle, MessageIcon::Exclamation);
  }
  // Runs after a failure too, so the list again matches what is in the folder.
  Refresh();
}

// ---- the viewer --------------------------------------------------------------------------

FilmViewerWindow::FilmViewerWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("FBFILM");
  setWindowTitle("GAME FILM");
  setAccessibleName("Game film");
  setStyleSheet("#FBFILM { background-color: #FFFFE0; }");
  const QFont font = ArialFont(8.25, true);
  auto* layout = new QVBoxLayout(this);
  page_ = PlainLabel(QString(), this);
  page_->setObjectName("FilmPage");
  page_->setAccessibleName("Play");
  page_->setFont(font);
  page_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  page_->setMinimumSize(380, 330);
  layout->addWidget(page_, 1);
  playLabel_ = PlainLabel(QString(), this);
  playLabel_->setObjectName("PlayLabel");
  playLabel_->setAccessibleName("Play number");
  playLabel_->setFont(font);
  layout->addWidget(playLabel_);
  scroll_ = new QScrollBar(Qt::Horizontal, this);
  scroll_->setObjectName("HScroll");
  scroll_->setAccessibleName("Plays");
  // Plays are numbered from 1, so the bar's value can be passed to ShowPlay as it is.
  scroll_->setMinimum(1);
  layout->addWidget(scroll_);
  // Only a move of the user's changes the play; the buttons leave the bar where it is.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    // Changes of value while the window is hidden are passed over; showEvent puts up the first
    // play itself.
    if (isVisible()) ShowPlay(value);
  });
  auto* buttons = new QHBoxLayout;
  QPushButton* first = NamedButton("&First Play", "FirstPlayCommand", "First Play", this);
  QPushButton* previous = NamedButton("&Previous Play", "PreviousPlayCommand", "Previous Play", this);
  QPushButton* next = NamedButton("&Next Play", "NextPlayCommand", "Next Play", this);
  QPushButton* last = NamedButton("&Last Play", "LastPlayCommand", "Last Play", this);
  for (QPushButton* b : {first, previous, next, last}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(first, &QPushButton::clicked, this, [this] { ShowPlay(1); });
  // No bounds are checked here: on play 1 this asks for play 0, and Next on the last play asks for
  // one past the end. ShowPlay leaves such numbers to FilmPageOf.
  connect(previous, &QPushButton::clicked, this, [this] { ShowPlay(play_ - 1); });
  connect(next, &QPushButton::clicked, this, [this] { ShowPlay(play_ + 1); });
  connect(last, &QPushButton::clicked, this, [this] { ShowPlay(film_.playCount()); });
  // "&Cancel" sits out of sight: Escape closes the viewer.
  QPushButton* cancel = NamedButton("&Cancel", "Command1", "Cancel", this);
  cancel->setGeometry(-2000, 0, 1, 1);
  // Keeps Tab from landing on a button that cannot be seen.
  cancel->setFocusPolicy(Qt::NoFocus);
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  resize(440, 480);
}

void FilmViewerWindow::showEvent(QShowEvent* e) {
  {
    // A smaller maximum can pull the bar's value down and signal a change, which would show a play
    // ahead of the call below. The block ends before that call, so the bar signals again
    // afterwards.
    const QSignalBlocker quiet(scroll_);
    // A film without plays would give 0, below the bar's minimum of 1, so the range is kept at 1
    // to 1.
    scroll_->setMaximum(std::max(1, film_.playCount()));
  }
  ShowPlay(1);
  QDialog::showEvent(e);
}

// `play_` takes the number FilmPageOf settled on, not the one asked for, so the next Previous or
// Next counts from the page really on show.
void FilmViewerWindow::ShowPlay(int play) {
  const FilmPage page = FilmPageOf(film_, play);
  play_ = page.play;
  QStringList lines;
  for (const std::string& line : page.lines) lines << FromFileText(line);
  // One label holds the whole page, its lines joined by line breaks, so each call replaces the
  // earlier play completely.
  page_->setText(lines.join('\n'));
  playLabel_->setText(FromFileText(page.label));
}

}  // namespace tolvane::ui
