/*
 * Runs four season jobs for the main menu: a statistics check, starter lists, a data conversion
 * and a projection. Each menu command does its core work inside a try block under a wait cursor,
 * and an exception ends the command with a message. The check hands its lines to the report
 * viewer, while the starter lists and the conversion go through one shared print step. The
 * conversion's lines stay in a member, so they can be printed again without converting twice.
 */
#include "ui/season/season_data_tools.hpp"

#include <QApplication>
#include <QPointer>
#include <QPagedPaintDevice>
#include <QWidget>
#include <exception>

#include "core/season/season_conversion.hpp"
#include "core/season/season_projection.hpp"
#include "core/season/starter_list.hpp"
#include "core/season/statistics_check.hpp"
#include "ui/common/printing.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/report_viewer.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kCheckTitle = "League Stat Check";
constexpr const char* kStarterTitle = "Starter List";
constexpr const char* kConversionTitle = "Stats Conversion";

// The hourglass while a tool reads or writes every team.
struct Busy {
  // Declared inside the try blocks, so unwinding restores the cursor before a catch handler opens
  // its message box.
  Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Busy() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

SeasonDataTools::SeasonDataTools(ProgramState& state, WindowHost& windows, QWidget* parent)
    : QObject(parent), state_(state), windows_(windows), parent_(parent) {}

void SeasonDataTools::Failed(const std::string& what, const std::string& title) {
  state_.messages->MessageBox(what, title, MessageIcon::Exclamation);
}

void SeasonDataTools::Print(std::vector<std::vector<std::string>> documents, const QString& title,
                            const std::string& failure) {
  // The callback owns the documents and holds this object only through a QPointer, so it stays
  // valid if the tools are destroyed before it runs.
  const std::string problem = ChoosePrinter(
      title, parent_,
      [self = QPointer<SeasonDataTools>(this), documents = std::move(documents), title, failure](QPagedPaintDevice& printer) {
        // Printing comes first in the condition and needs no live object; only the failure message
        // is dropped when the tools are gone.
        if (!PrintDocuments(printer, documents) && self != nullptr) self->Failed(failure, title.toStdString());
      });
  if (!problem.empty()) Failed(problem, title.toStdString());
}

void SeasonDataTools::StatisticsCheck() {
  std::vector<std::string> lines;
  try {
    Busy busy;
    lines = StatisticsCheckReport(state_);
  } catch (const std::exception& e) {
    Failed(e.what(), kCheckTitle);
    return;
  }
  // The check sets no kind of its own: the viewer keeps the last report's.
  ShowReportLines(windows_, state_, lines, std::nullopt, kCheckTitle);
}

void SeasonDataTools::StarterList() {
  std::vector<std::vector<std::string>> documents;
  try {
    Busy busy;
    for (StarterListPage& page : StarterLists(state_)) documents.push_back(std::move(page.lines));
  } catch (const std::exception& e) {
    Failed(e.what(), kStarterTitle);
    return;
  }
  Print(std::move(documents), kStarterTitle, "The starter list could not be printed.");
}

// Exceptions from building the lists reach the caller here, unlike in StarterList.
bool SeasonDataTools::PrintStarterListsTo(QPagedPaintDevice& printer) {
  std::vector<std::vector<std::string>> documents;
  for (StarterListPage& page : StarterLists(state_)) documents.push_back(std::move(page.lines));
  return PrintDocuments(printer, documents);
}

void SeasonDataTools::Conversion() {
  try {
    Busy busy;
    // Assigned only once the conversion returns, so a conversion that throws leaves the previous
    // check list in place.
    conversionLines_ = ConvertSeasonData(state_).printLines;
  } catch (const std::exception& e) {
    Failed(e.what(), kConversionTitle);
    return;
  }
  // Passes a copy, because PrintConversionTo still needs the member afterwards.
  Print({conversionLines_}, kConversionTitle, "The check list could not be printed.");
}

bool SeasonDataTools::PrintConversionTo(QPagedPaintDevice& printer) { return PrintLines(printer, conversionLines_); }

bool SeasonDataTools::Projection() {
  ProjectionResult result;
  try {
    Busy busy;
    result = ProjectSeason(state_);
  } catch (const std::exception& e) {
    // A failure also returns true: false is kept for a projection already made, which makes the
    // caller hide its button.
    Failed(e.what(), "Projection Year Advancement");
    return true;
  }
  if (!result.alreadyMade) return true;
  state_.messages->MessageBox(kProjectionAlreadyMade, kProjectionAlreadyMade, MessageIcon::None);
  return false;
}

}  // namespace tolvane::ui
