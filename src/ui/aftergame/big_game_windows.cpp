/*
 * Builds two small dialogs, one that asks for a big-game report and one that displays a score. The
 * chart window turns the checked category and the typed quantity into a report, then passes it to
 * the report viewer. The ticker only shows the texts given to SetEntry, which can be replaced at
 * any time. Their buttons hide the dialogs and do not destroy them, so the contents last as long
 * as the object does.
 */
#include "ui/aftergame/big_game_windows.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/data/files.hpp"
#include "core/gamescreen/game_over.hpp"
#include "ui/aftergame/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/report_viewer.hpp"

namespace tolvane::ui {

BigGameWindow::BigGameWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent)
    : QDialog(parent), state_(state), windows_(windows), messages_(messages) {
  setObjectName("BIGGAMEFORM");
  setWindowTitle("Big Game Chart");
  setAccessibleName("Big Game Chart");
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Available Reports", this);
  frame->setObjectName("ReportsFrame");
  frame->setAccessibleName("Available Reports");
  auto* frameLayout = new QVBoxLayout(frame);
  const auto& categories = BigGameChartCategoryList();
  // Categories count from 1 and the arrays from 0: category 1 is options_[0] and is named
  // "Option1_1".
  for (int k = 1; k <= kBigGameChartCategories; ++k) {
    const char* caption = categories[static_cast<std::size_t>(k - 1)].caption;
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QString("Option1_%1").arg(k));
    option->setAccessibleName(QString(caption).trimmed());
    frameLayout->addWidget(option);
    options_[static_cast<std::size_t>(k - 1)] = option;
  }
  // Radio buttons under one parent exclude each other, so with one checked from the start there is
  // a choice from then on.
  options_[0]->setChecked(true);
  layout->addWidget(frame);
  auto* quantityRow = new QHBoxLayout;
  quantityRow->addWidget(new QLabel("View Quantity", this));
  quantity_ = new QLineEdit("40", this);
  quantity_->setObjectName("Text1");
  quantity_->setAccessibleName("View Quantity");
  // Limits the length, not the kind of character: the field can be empty or hold letters, and
  // ViewReport passes the text on as typed.
  quantity_->setMaxLength(3);
  quantity_->setMaximumWidth(60);
  quantityRow->addWidget(quantity_);
  quantityRow->addStretch(1);
  layout->addLayout(quantityRow);
  auto* buttons = new QHBoxLayout;
  auto* view = new QPushButton("&View Report", this);
  view->setObjectName("Command1");
  view->setAccessibleName("View Report");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command2");
  cancel->setAccessibleName("Cancel");
  buttons->addWidget(view);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(view, &QPushButton::clicked, this, &BigGameWindow::ViewReport);
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

// Returns the number counted from 1 that ViewBigGameChart is given, not the array index. The
// fallback is the category checked at the start.
int BigGameWindow::Option() const {
  for (int k = 1; k <= kBigGameChartCategories; ++k)
    if (options_[static_cast<std::size_t>(k - 1)]->isChecked()) return k;
  return 1;
}

// The report is made in full before a viewer is opened. If a file fails, the user gets a message,
// no viewer opens, and this window stays up with its choices for another try.
void BigGameWindow::ViewReport() {
  HandedOffReport report;
  try {
    report = ViewBigGameChart(state_, Option(), quantity_->text().toStdString());
  } catch (const FileError& e) {
    messages_.Inform(QString("The big-game chart cannot be made: ") + e.what(), "Big Game Chart",
                     MessageIcon::Exclamation);
    return;
  }
  ShowHandedOffReport(windows_, report);
}

TickerWindow::TickerWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("TICKERFORM");
  setWindowTitle("Ten Minute Ticker");
  setAccessibleName("Ten Minute Ticker");
  // The first rule finds the dialog by its object name, so it must change together with
  // setObjectName above, or the white text loses its black background.
  setStyleSheet("#TICKERFORM { background-color: black; } QLabel { color: white; }");
  auto* layout = new QVBoxLayout(this);
  // Each call appends to the layout, so the order of the calls below is the order on screen:
  // score, time, last score.
  auto label = [this, layout](const char* name, const char* accessible, const QFont& font) {
    QLabel* l = PlainLabel(QString(), this);
    l->setObjectName(name);
    l->setAccessibleName(accessible);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    layout->addWidget(l);
    return l;
  };
  score_ = label("SCORELABEL", "Score", ArialFont(18, true));
  time_ = label("TIMELABEL", "Time", ArialFont(12, true, true));
  lastScore_ = label("LASTSCORELABEL", "Last score", ArialFont(10, true));
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  ok->setAccessibleName("Ok");
  // Makes Enter press the button, which hides the ticker.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  resize(520, 220);
}

// The three arguments have the same type, so the compiler cannot catch a swap: the last score
// comes before the time here, although the time stands above it in the window.
void TickerWindow::SetEntry(const std::string& score, const std::string& lastScore, const std::string& time) {
  score_->setText(FromFileText(score));
  time_->setText(FromFileText(time));
  lastScore_->setText(FromFileText(lastScore));
}

}  // namespace tolvane::ui
