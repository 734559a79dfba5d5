#pragma once
// A report shown as plain text, the way every window shows one until the report viewer
// is part of the program: read-only, in Courier New, unwrapped, over a "&Close" button.

#include <QDialog>
#include <QPlainTextEdit>
#include <QString>
#include <string>
#include <vector>

namespace tolvane::ui {

// Fills `dialog` with the report page and returns its text box, named `textName` for
// tests and `accessibleName` for screen readers. "&Close" closes the dialog.
QPlainTextEdit* BuildReportPage(QDialog& dialog, const QString& textName, const QString& accessibleName);

// Report lines of the league's files as shown: converted from the file text, trailing
// blanks dropped, one line each.
QString ReportLinesText(const std::vector<std::string>& lines);

}  // namespace tolvane::ui
