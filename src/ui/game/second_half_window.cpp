/*
 * Asks one coach to receive or kick off and writes the answer into the situation as offence and
 * defence slots. showEvent dresses the window in the chooser's name, colours and logo, read from
 * SecondHalfChooserSlot. Both buttons and Esc end in Choose, which reads that slot again, sets
 * both sides and accepts the dialog.
 */
#include "ui/game/second_half_window.hpp"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/field/field_colours.hpp"

namespace tolvane::ui {

SecondHalfWindow::SecondHalfWindow(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("SECONDHALF");
  setAccessibleName("Second half choice");
  setWindowTitle("Second Half Choice");
  auto* layout = new QVBoxLayout(this);
  label_ = PlainLabel(QString(), this);
  label_->setObjectName("Label1");
  label_->setAccessibleName("Who chooses");
  label_->setAlignment(Qt::AlignCenter);
  label_->setAutoFillBackground(true);
  label_->setMargin(6);
  label_->setFont(ArialFont(12, true));
  layout->addWidget(label_);
  logo_ = new QLabel(this);
  logo_->setObjectName("LOGOImage");
  logo_->setAccessibleName("Team logo");
  logo_->setAlignment(Qt::AlignCenter);
  logo_->setMinimumSize(96, 96);
  layout->addWidget(logo_, 1);
  receive_ = new QPushButton("&Receive", this);
  receive_->setObjectName("RECEIVECommand");
  receive_->setAccessibleName("Receive");
  receive_->setDefault(true);
  auto* kick = new QPushButton("&Kickoff", this);
  kick->setObjectName("KICKCommand");
  kick->setAccessibleName("Kickoff");
  // Kickoff never becomes the default button, so Enter means Receive even while Kickoff has the
  // focus.
  kick->setAutoDefault(false);
  connect(receive_, &QPushButton::clicked, this, [this] { Choose(true); });
  connect(kick, &QPushButton::clicked, this, [this] { Choose(false); });
  layout->addWidget(receive_);
  layout->addWidget(kick);
  resize(340, 260);
}

void SecondHalfWindow::showEvent(QShowEvent* e) {
  const int chooser = state_.flow.SecondHalfChooserSlot;
  // Without a valid chooser the label and logo keep what they had.
  if (ValidSlot(chooser)) {
    const TeamRecord& team = state_.teamSlots.SlotTeams[chooser];
    const TeamMiscRecord& misc = state_.teamSlots.TeamMiscs[chooser];
    label_->setText(FromFileText(TrimRight(team.City)) + " make second half choice.");
    const auto [fore, back] = TeamColoursOf({misc.HomeForeColor, misc.HomeBackColor}, Qt::black);
    QPalette p = label_->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, fore);
    label_->setPalette(p);
    // The logo when the team has one of some substance; otherwise the picture stays.
    const std::string file = TrimRight(misc.LogoFile);
    if (misc.ColorsSet == 1 && !file.empty()) {
      const QFileInfo info(QString::fromStdString((state_.setup.LogoFolder / file).string()));
      const QPixmap logo(info.filePath());
      // A file of 50 bytes or less is passed over, as is one that does not load as a picture. The
      // logo is fitted into 96 by 96 with its proportions kept: 200 by 100 becomes 96 by 48.
      if (info.isFile() && info.size() > 50 && !logo.isNull())
        logo_->setPixmap(logo.scaled(logo_->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
  }
  // Puts the focus back on Receive at each showing, wherever it was left before.
  receive_->setFocus();
  QDialog::showEvent(e);
}

void SecondHalfWindow::Choose(bool receive) {
  Situation& s = state_.situation;
  const int chooser = state_.flow.SecondHalfChooserSlot;
  if (ValidSlot(chooser)) {
    // With chooser 1, receiving gives offence 1 and defence 2; kicking off gives offence 2 and
    // defence 1. Both slots are set together so that they never name the same team.
    const int other = chooser == 1 ? 2 : 1;
    s.OffenseSlot = receive ? chooser : other;  // at a kickoff the offence receives
    s.DefenseSlot = receive ? other : chooser;
  }
  // Accepts even without a valid chooser, in which case the slots stay untouched.
  accept();
}

void SecondHalfWindow::keyPressEvent(QKeyEvent* e) {
  // Esc chooses Receive, as Enter does; only the close box leaves the choice as it was.
  if (e->key() == Qt::Key_Escape) {
    // Caught before the base class, where Esc would reject the dialog without setting the slots.
    Choose(true);
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace tolvane::ui
