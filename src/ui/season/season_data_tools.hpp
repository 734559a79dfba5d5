#pragma once
// The season-data tools behind the main menu's hidden buttons: the league statistics
// check (Alt+L), the starter list, the season-data conversion and the season projection.
// Printed output goes through the system print dialog; the "...To" routines print on a
// given printer (a PDF file in tests).

#include <QObject>
#include <string>
#include <vector>

#include "core/data/state.hpp"

class QPagedPaintDevice;
class QWidget;

namespace tolvane::ui {

class WindowHost;

class SeasonDataTools : public QObject {
  Q_OBJECT
 public:
  SeasonDataTools(ProgramState& state, WindowHost& windows, QWidget* parent);

  // The report handed to the report viewer.
  void StatisticsCheck();
  void StarterList();
  void Conversion();
  // False when the projection was refused because it was already made (the caller hides
  // its button).
  bool Projection();

  bool PrintStarterListsTo(QPagedPaintDevice& printer);
  // The check list of the last conversion.
  const std::vector<std::string>& ConversionLines() const { return conversionLines_; }
  bool PrintConversionTo(QPagedPaintDevice& printer);

 private:
  void Failed(const std::string& what, const std::string& title);
  // The print dialog over the window; `failure` is told when the printer cannot print.
  void Print(std::vector<std::vector<std::string>> documents, const QString& title, const std::string& failure);

  ProgramState& state_;
  WindowHost& windows_;
  QWidget* parent_;
  std::vector<std::string> conversionLines_;
};

}  // namespace tolvane::ui
