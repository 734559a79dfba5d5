#pragma once
// The rules window (form RULESMENU): every rule of the league, edited and saved into its
// rules files. "Cancel" reads the rules back, dropping whatever was changed.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/data/state.hpp"
#include "core/league/rules_editor.hpp"

namespace tolvane::ui {

class RulesWindow : public QDialog {
  Q_OBJECT
 public:
  explicit RulesWindow(League& league, QWidget* parent = nullptr);

  void Form_Activate();   // the rules read, the lists filled afresh, the values shown
  void Command3_Click();  // "Default Usage Penalties"
  void Command2_Click();  // "Save Changes"
  void Command1_Click();  // "Cancel"

  // What the controls hold now, as the rules editor takes it.
  RulesForm ShownForm() const;

  QLineEdit* Text(const QString& control) const;
  QCheckBox* Check(const QString& control) const;
  QComboBox* List(const QString& control) const;
  QRadioButton* Option(const QString& control) const;
  QPushButton* Button(const QString& control) const;
  QLabel* FolderLabel() const { return label3_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc and closing are "Cancel"

 private:
  void Show(const RulesForm& form);

  League& league_;
  QLabel* label3_ = nullptr;
  QButtonGroup* leagueTypes_ = nullptr;
  QButtonGroup* missSpots_ = nullptr;
  QButtonGroup* goalPosts_ = nullptr;
  QButtonGroup* kickoffLines_ = nullptr;
};

}  // namespace tolvane::ui
