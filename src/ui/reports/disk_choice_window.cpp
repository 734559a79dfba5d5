/*
 * Asks what to do with a file that is already there and reports the answer by signal. The three
 * buttons, reject() and the close box end in Answer, which hides the window and emits Answered, so
 * the answer comes through that signal and not as a dialog result.
 */
#include "ui/reports/disk_choice_window.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

DiskChoiceWindow::DiskChoiceWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("DISKCHOICE");
  setWindowTitle("File already exits");
  setAccessibleName("File already exists");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  QLabel* warning = PlainLabel("Warning , this file already exists!", this);
  warning->setObjectName("Label1");
  warning->setFont(ArialFont(12, true));
  warning->setStyleSheet("QLabel { color: red; }");
  warning->setFrameShape(QFrame::Box);
  warning->setAlignment(Qt::AlignCenter);
  warning->setMargin(8);
  layout->addWidget(warning);
  auto* buttons = new QHBoxLayout;
  QPushButton* overwrite = CommandButton("Command1", "&Overwrite file", this);
  QPushButton* add = CommandButton("Command2", "&Add to existing file", this);
  QPushButton* cancel = CommandButton("Command3", "&Cancel", this);
  for (QPushButton* b : {overwrite, add, cancel}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(overwrite, &QPushButton::clicked, this, [this] { Answer(DiskChoice::Overwrite); });
  connect(add, &QPushButton::clicked, this, [this] { Answer(DiskChoice::Append); });
  connect(cancel, &QPushButton::clicked, this, [this] { Answer(DiskChoice::Cancel); });
}

// Hides and does not close: close() would run closeEvent and so emit Cancel as well as the choice.
void DiskChoiceWindow::Answer(DiskChoice choice) {
  hide();
  Q_EMIT Answered(choice);
}

// The base handler is left out, since QDialog's calls reject() on a visible window and Cancel
// would then be sent twice.
void DiskChoiceWindow::closeEvent(QCloseEvent* e) {
  e->accept();
  Answer(DiskChoice::Cancel);
}

}  // namespace tolvane::ui
