#pragma once
// The league address book (form FBADDRESSBOOK): the league's members with their names,
// e-mail and IP addresses, who wants the automatic reports and who is the statistician,
// the league's name, and the user's own screen name and address. Edits change the book in
// memory at once; "&Save Changes" writes it and the preferences, "&Cancel" writes nothing.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane::ui {

class AddressBookWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AddressBookWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();   // the book loaded again and shown, no member chosen
  void BuildMemberList();
  void DisplayMember();
  void ChooseRow(int row);  // a click on the member list
  void AddMember();
  void DeleteMember();
  void SaveChanges();

  int SelectedMember() const { return selected_; }
  const std::vector<int>& Listed() const { return listed_; }
  QListView* MemberList() const { return memberList_; }
  QStringListModel& MemberRows() { return rows_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  AddressBookRecord& Book();

  ProgramState& state_;
  QStringListModel rows_;
  std::vector<int> listed_;
  int selected_ = 0;
  QLabel* folderLabel_;
  QListView* memberList_;
  QLineEdit* memberText_;
  QLineEdit* emailText_;
  QLineEdit* ipText_;
  QCheckBox* statistician_;
  QCheckBox* autoReport_;
  QLineEdit* leagueName_;
  QLineEdit* myScreenName_;
  QLineEdit* myAddress_;
};

}  // namespace tolvane::ui
