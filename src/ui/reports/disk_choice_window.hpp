#pragma once
// The question before a report is saved into a file that already holds something
// (DISKCHOICE): overwrite it, add to it, or cancel. The close box and Esc cancel: nothing is
// written on an answer that was not given.

#include <QDialog>

namespace tolvane::ui {

enum class DiskChoice { Overwrite, Append, Cancel };

class DiskChoiceWindow : public QDialog {
  Q_OBJECT
 public:
  explicit DiskChoiceWindow(QWidget* parent = nullptr);

  void Answer(DiskChoice choice);
  void reject() override { Answer(DiskChoice::Cancel); }

 Q_SIGNALS:
  void Answered(tolvane::ui::DiskChoice choice);

 protected:
  void closeEvent(QCloseEvent* e) override;
};

}  // namespace tolvane::ui
