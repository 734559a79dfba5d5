#pragma once
// The team comparison charts (TEAMCOMPAREFORM): the ten best offences and defences of the
// teams of the report filter by net yards per play, the side of the report ("Offense" or
// "Defense"), how many teams the main ranking and each secondary ranking lists, and
// "&View Report", which builds the report and shows it in the viewer. The teams are read
// once, when the window is made.

#include <QDialog>

#include "core/data/state.hpp"
#include "core/reports/team_compare.hpp"
#include "ui/common/window_host.hpp"

class QLabel;
class QLineEdit;
class QListView;
class QRadioButton;
class QStringListModel;

namespace tolvane::ui {

class TeamCompareWindow : public QDialog {
  Q_OBJECT
 public:
  TeamCompareWindow(League& league, WindowHost& windows, QWidget* parent = nullptr);

  TeamComparison& Comparison() { return comparison_; }
  QListView* OffenseList() const { return offenseList_; }
  QListView* DefenseList() const { return defenseList_; }
  QStringList OffenseLines() const;
  QStringList DefenseLines() const;
  QRadioButton* OffenseOption() const { return offenseOption_; }
  QRadioButton* DefenseOption() const { return defenseOption_; }
  QLineEdit* MainText() const { return mainText_; }
  QLineEdit* OptionText() const { return optionText_; }

  // The main chart of a side (the window's options).
  void SelectSide(ChartSide side);
  // The report of the chosen side, without showing it.
  std::vector<std::string> BuildReport();
  // "&View Report": the report, in the viewer.
  void ViewReport();

 private:
  League& league_;
  WindowHost& windows_;
  TeamComparison comparison_;
  QListView* offenseList_ = nullptr;
  QListView* defenseList_ = nullptr;
  QStringListModel* offenseModel_ = nullptr;
  QStringListModel* defenseModel_ = nullptr;
  QRadioButton* offenseOption_ = nullptr;
  QRadioButton* defenseOption_ = nullptr;
  QLineEdit* mainText_ = nullptr;
  QLineEdit* optionText_ = nullptr;
};

}  // namespace tolvane::ui
