#pragma once
// The header and footer window (FBREPORTHEADER): one header line and one footer line for the
// print-outs and saved files of the reports to come. It always opens empty. "&Ok" gives
// both lines, trailing blanks removed (two empty boxes clear them); "&Cancel" and Esc clear
// both; the close box changes nothing.

#include <QDialog>
#include <QString>

class QLineEdit;

namespace tolvane::ui {

class ReportHeaderWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ReportHeaderWindow(QWidget* parent = nullptr);

  QLineEdit* HeaderText() const { return header_; }
  QLineEdit* FooterText() const { return footer_; }

  void Ok();
  void Cancel();
  void reject() override { Cancel(); }

 Q_SIGNALS:
  void Chosen(const QString& header, const QString& footer);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  QLineEdit* header_ = nullptr;
  QLineEdit* footer_ = nullptr;
};

}  // namespace tolvane::ui
