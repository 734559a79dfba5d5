/*
 * Lets the coach pick an audible for each defensive look and stores a pick in the program state as
 * soon as it is made. The constructor builds one list per look, and each showing refills the lists
 * from the state, so reopening shows what is stored. The filling_ flag separates the coach's picks
 * from changes the window makes itself. Ok has nothing left to save and only hides the window.
 */
#include "ui/game/audible_window.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/state.hpp"
#include "core/gamescreen/audible_setup.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

AudibleWindow::AudibleWindow(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("FBAUDIBLE");
  setWindowTitle("Audible Setup");
  setAccessibleName("Audible setup");
  setWindowIcon(ArtPicture("icon"));
  auto* layout = new QVBoxLayout(this);
  audibleLabel_ = PlainLabel(QString(), this);
  audibleLabel_->setObjectName("AUDIBLELabel");
  audibleLabel_->setAccessibleName("Quarterback's audible rating");
  audibleLabel_->setFont(ArialFont(10, true));
  layout->addWidget(audibleLabel_);

  auto* frame = new QGroupBox("Attempt to call audible if defense shows:", this);
  frame->setObjectName("Frame1");
  frame->setAccessibleName("Audibles by defensive look");
  auto* grid = new QGridLayout(frame);
  // The labels count from 0 but looks and lists_ from 1: look 1 takes looks[0] and grid row 0, and
  // lists_[0] stays null.
  const std::vector<std::string>& looks = AudibleLookLabels();
  for (int look = 1; look <= kAudibleLookCount; ++look) {
    QLabel* label = PlainLabel(QString::fromStdString(looks[look - 1]), frame);
    label->setObjectName(QString("LookLabel%1").arg(look));
    auto* list = new QComboBox(frame);
    list->setObjectName(QString("AudibleList%1").arg(look));
    list->setAccessibleName(QString("Audible against ") + QString::fromStdString(looks[look - 1]));
    label->setBuddy(list);
    // The list index itself is stored as the play, so the order of AudiblePlayItems must agree
    // with the numbers AudibleFor returns.
    connect(list, &QComboBox::currentIndexChanged, this, [this, look](int play) {
      if (!filling_) AudibleList_Click(look, play);
    });
    lists_[look] = list;
    grid->addWidget(label, look - 1, 0);
    grid->addWidget(list, look - 1, 1);
  }
  layout->addWidget(frame);

  auto* buttons = new QHBoxLayout;
  auto* clear = new QPushButton("&Clear", this);
  clear->setObjectName("Command2");
  clear->setAccessibleName("Clear");
  clear->setAutoDefault(false);
  connect(clear, &QPushButton::clicked, this, &AudibleWindow::Command2_Click);
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  ok->setAccessibleName("Ok");
  ok->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &AudibleWindow::Command1_Click);
  buttons->addWidget(clear);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
}

void AudibleWindow::showEvent(QShowEvent* e) {
  audibleLabel_->setText(FromFileText(AudibleRatingText(state_)));
  // Clearing a filled list signals index -1 and adding its first item signals 0; without the flag
  // either would overwrite the stored audible before AudibleFor reads it.
  filling_ = true;
  for (int look = 1; look <= kAudibleLookCount; ++look) {
    lists_[look]->clear();
    for (const std::string& play : AudiblePlayItems()) lists_[look]->addItem(QString::fromStdString(play));
    lists_[look]->setCurrentIndex(AudibleFor(state_, look));
  }
  filling_ = false;
  QDialog::showEvent(e);
}

void AudibleWindow::AudibleList_Click(int look, int play) { SetAudible(state_, look, play); }

void AudibleWindow::Command2_Click() {
  ClearAudibles(state_);
  // ClearAudibles has already reset the state, so moving the lists to entry 0 must not store
  // anything again.
  filling_ = true;
  for (int look = 1; look <= kAudibleLookCount; ++look) lists_[look]->setCurrentIndex(0);
  filling_ = false;
}

void AudibleWindow::Command1_Click() { hide(); }

}  // namespace tolvane::ui
