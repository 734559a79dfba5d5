/*
 * Shows who holds one place of a platoon and lets a double-click give that place to another
 * player. SetPlace has to come before the window is shown, because showEvent looks up the holder
 * and fills the list from place_. A double-click runs through List1_DblClick to Substitute and
 * then to QUICKSUBSTATS, which redraws photo, caption, label and statistics from holder_. The list
 * rows and entryPlayers_ run in parallel, so a row number is enough to find the player.
 */
#include "ui/game/quick_sub_window.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"
#include "ui/common/stored_colour.hpp"

namespace tolvane::ui {

// The window surface the holder's statistics are printed on, one line under another.
class StatsSurface : public QWidget {
 public:
  explicit StatsSurface(QWidget* parent) : QWidget(parent) {
    setObjectName("StatsSurface");
    setAccessibleName("Holder's statistics");
    setMinimumSize(TwipsToPixels(4200), TwipsToPixels(4200));
  }
  // Painted text is out of a screen reader's reach, so the same lines also go into the accessible
  // description.
  void SetLines(std::vector<StatsLine> lines) {
    lines_ = std::move(lines);
    QStringList text;
    for (const StatsLine& l : lines_) text << FromFileText(l.text);
    setAccessibleDescription(text.join('\n'));
    update();
  }
  const std::vector<StatsLine>& Lines() const { return lines_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFont plain = CourierNewFont(9);
    const QFont bold = CourierNewFont(9, true);
    const int step = QFontMetrics(plain).lineSpacing();
    // drawText takes the baseline, so the first line starts one step down; at 0 it would lie above
    // the top edge. With a step of 14 the baselines are 14, 28 and 42. Lines past the bottom are
    // cut off, as the surface does not scroll.
    int y = step;
    for (const StatsLine& l : lines_) {
      p.setFont(l.bold ? bold : plain);
      p.drawText(QPoint(4, y), FromFileText(l.text));
      y += step;
    }
  }

 private:
  std::vector<StatsLine> lines_;
};

QuickSubWindow::QuickSubWindow(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("QUICKSUB");
  setWindowTitle("Quick Sub");
  setAccessibleName("Quick substitution");
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  label1_ = PlainLabel(QString(), this);
  label1_->setObjectName("Label1");
  label1_->setAccessibleName("Player being replaced");
  label1_->setAutoFillBackground(true);
  label1_->setFont(ArialFont(10, true));
  left->addWidget(label1_);
  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->setAccessibleName("Player photo");
  image1_->setFixedSize(TwipsSize(1200, 1500));
  // The photo is stretched to the fixed size, whatever its own proportions.
  image1_->setScaledContents(true);
  image1_->setTextFormat(Qt::PlainText);
  left->addWidget(image1_);
  surface_ = new StatsSurface(this);
  left->addWidget(surface_, 1);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(PlainLabel("Possible Subs", this));
  list1_ = new QListWidget(this);
  list1_->setObjectName("List1");
  list1_->setAccessibleName("Possible substitutes");
  list1_->setFont(CourierNewFont(9));
  SetPlainToolTip(list1_, "Double click to choose a player");
  list1_->setMinimumWidth(TwipsToPixels(4000));
  connect(list1_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { List1_DblClick(list1_->row(item)); });
  right->addWidget(list1_, 1);
  command1_ = new QPushButton("&Ok", this);
  command1_->setObjectName("Command1");
  command1_->setAccessibleName("Ok");
  // Keeps Enter in the list from pressing Ok and hiding the window.
  command1_->setAutoDefault(false);
  connect(command1_, &QPushButton::clicked, this, &QuickSubWindow::Command1_Click);
  right->addWidget(command1_, 0, Qt::AlignHCenter);
  layout->addLayout(right, 1);
  resize(TwipsSize(9600, 6600));
}

// Only stores the place: holder and list follow at the next showEvent, so set it while the window
// is hidden.
void QuickSubWindow::SetPlace(const SubstitutionPlace& place) { place_ = place; }

void QuickSubWindow::showEvent(QShowEvent* e) {
  holder_ = PlaceHolder(state_, place_);
  image1_->show();
  // A slot other than 2 is read as 1, here and in QUICKSUBSTATS.
  const TeamMiscRecord& misc = state_.teamSlots.TeamMiscs[place_.slot == 2 ? 2 : 1];
  QPalette p = label1_->palette();
  p.setColor(QPalette::Window, StoredColour(misc.HomeBackColor));
  p.setColor(QPalette::WindowText, StoredColour(misc.HomeForeColor));
  // A team whose colours were never set would read black on black.
  if (misc.HomeBackColor == misc.HomeForeColor) {
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
  }
  label1_->setPalette(p);
  QUICKSUBSTATS();
  // Both are emptied and refilled together, so that row i of the list stays the player in
  // entryPlayers_[i].
  list1_->clear();
  entryPlayers_.clear();
  for (const SubstituteEntry& entry : SubstituteCandidates(state_, place_)) {
    list1_->addItem(FromFileText(entry.text));
    entryPlayers_.push_back(entry.player);
  }
  QUICKSUBSTATS();
  QDialog::showEvent(e);
}

void QuickSubWindow::List1_DblClick(int row) {
  // QListWidget::row gives -1 for an item it does not hold; such a row changes nothing.
  if (row < 0 || row >= static_cast<int>(entryPlayers_.size())) return;
  // The list is not rebuilt: a further double-click replaces the new holder in turn.
  Substitute(state_, place_, entryPlayers_[row]);
  holder_ = entryPlayers_[row];
  QUICKSUBSTATS();
}

// Reads holder_, so a caller sets that first. It leaves the list of substitutes alone.
void QuickSubWindow::QUICKSUBSTATS() {
  const int slot = place_.slot == 2 ? 2 : 1;
  // The photo: only a plain picture name inside the photo folder.
  QPixmap photo;
  // With holder 0 no photo is looked up and the pixmap stays null.
  if (holder_ != 0) {
    const std::string name = TrimRight(state_.teamSlots.PlayerExtras(slot, holder_).PhotoFile);
    if (IsBareFileName(name)) photo = LoadPictureFile(FindFile(state_.setup.PhotoFolder, name), 50);
  }
  // A null pixmap also clears the previous holder's photo, and the empty label is then hidden.
  image1_->setPixmap(photo);
  image1_->setVisible(!photo.isNull());
  setWindowTitle(FromFileText(QuickSubCaption(state_, slot, holder_)));
  label1_->setText(FromFileText(HolderLabel(state_, place_, holder_)));
  surface_->SetLines(HolderStatsLines(state_, place_, holder_));
}

// Esc arrives here too, through reject(). Hiding leaves place_ and holder_ as they are, so
// Holder() still answers afterwards.
void QuickSubWindow::Command1_Click() { hide(); }

}  // namespace tolvane::ui
