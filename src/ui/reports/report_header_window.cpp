/*
 * Takes a header and a footer and hands them on through the Chosen signal, so the listener must
 * keep the texts itself. Ok and Cancel emit first and hide afterwards, and Esc reaches Cancel
 * through reject(). The close box only hides.
 */
#include "ui/reports/report_header_window.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/common/controls.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"

namespace tolvane::ui {

namespace {

// Cuts blanks at the end only, so blanks that indent a line stay: "  Week 3  " becomes "  Week 3",
// and a text of nothing but blanks becomes empty.
QString WithoutTrailingBlanks(QString text) {
  while (text.endsWith(' ')) text.chop(1);
  return text;
}

}  // namespace

ReportHeaderWindow::ReportHeaderWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("FBREPORTHEADER");
  setWindowTitle("Enter Header For This Report");
  setAccessibleName("Enter Header For This Report");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto box = [&](const char* name, const char* caption) {
    QLabel* label = PlainLabel(caption, this);
    layout->addWidget(label);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setAccessibleName(caption);
    label->setBuddy(edit);
    layout->addWidget(edit);
    return edit;
  };
  header_ = box("HeaderText", "Report Header");
  footer_ = box("FooterText", "Report Footer");
  auto* buttons = new QHBoxLayout;
  QPushButton* cancel = CommandButton("Command1", "&Cancel", this);
  QPushButton* ok = CommandButton("Command2", "&Ok", this);
  ok->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &ReportHeaderWindow::Ok);
  connect(cancel, &QPushButton::clicked, this, &ReportHeaderWindow::Cancel);
  resize(TwipsSize(6000, 2400).width(), sizeHint().height());
}

void ReportHeaderWindow::showEvent(QShowEvent* e) {
  // A spontaneous show comes from the window system, as when a minimized window is restored;
  // clearing then would lose half-typed text.
  if (!e->spontaneous()) {
    header_->clear();
    footer_->clear();
    header_->setFocus();
  }
  QDialog::showEvent(e);
}

void ReportHeaderWindow::Ok() {
  Q_EMIT Chosen(WithoutTrailingBlanks(header_->text()), WithoutTrailingBlanks(footer_->text()));
  hide();
}

void ReportHeaderWindow::Cancel() {
  Q_EMIT Chosen(QString(), QString());
  hide();
}

// QDialog's own closeEvent is not called, because it ends a visible dialog through reject(), which
// here is Cancel() and would emit two empty texts.
void ReportHeaderWindow::closeEvent(QCloseEvent* e) {
  // The close box leaves the header and footer as they are.
  hide();
  e->accept();
}

}  // namespace tolvane::ui
