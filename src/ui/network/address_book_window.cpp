/*
 * Edits one address book record held in the program state, together with the user's own screen
 * name and address in the settings. The list shows members by row, listed_ turns a row into a
 * member number, and selected_ holds the chosen member, 0 for none. Choosing a row fills the boxes
 * from the record, and leaving a member's box writes it back and rebuilds the list. The league
 * name waits for the save, which writes the preferences first and the book second.
 */
#include "ui/network/address_book_window.hpp"

#include <QFormLayout>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <exception>

#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "core/network/address_book.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/network/league_network_controls.hpp"

namespace tolvane::ui {

AddressBookWindow::AddressBookWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  setObjectName("FBADDRESSBOOK");
  setWindowTitle("Tolvane Football Address Book");
  setAccessibleName("Tolvane Football Address Book");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());

  auto* layout = new QVBoxLayout(this);
  folderLabel_ = PlainLabel(QString(), this);
  folderLabel_->setObjectName("Label1");
  folderLabel_->setAccessibleName("League folder");
  folderLabel_->setWordWrap(true);
  layout->addWidget(folderLabel_);

  auto* middle = new QHBoxLayout;
  auto* members = new QGroupBox("League Members", this);
  members->setObjectName("MembersFrame");
  auto* membersLayout = new QVBoxLayout(members);
  memberList_ = new QListView(members);
  memberList_->setObjectName("MemberList");
  memberList_->setAccessibleName("League Members");
  memberList_->setModel(&rows_);
  memberList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A click chooses the member. Setting the current index from BuildMemberList raises no click, so
  // rebuilding the list does not call back into ChooseRow.
  connect(memberList_, &QListView::clicked, this, [this](const QModelIndex& index) { ChooseRow(index.row()); });
  membersLayout->addWidget(memberList_);
  auto* buttons = new QHBoxLayout;
  QPushButton* add = CommandButton("AddCommand", "&Add Member", members);
  QPushButton* remove = CommandButton("DeleteCommand", "&Delete Member", members);
  connect(add, &QPushButton::clicked, this, &AddressBookWindow::AddMember);
  connect(remove, &QPushButton::clicked, this, &AddressBookWindow::DeleteMember);
  buttons->addWidget(add);
  buttons->addWidget(remove);
  membersLayout->addLayout(buttons);
  // Spare width is shared one part to the member list and two parts to the form.
  middle->addWidget(members, 1);

  auto* form = new QFormLayout;
  memberText_ = NetworkLineEdit("MemberText", "Member Name", this);
  emailText_ = NetworkLineEdit("EmailText", "Email Address", this);
  ipText_ = NetworkLineEdit("IPText", "IP Address", this);
  statistician_ = new QCheckBox("League Statistician", this);
  statistician_->setObjectName("LeagueStatisticianCheck");
  statistician_->setAccessibleName("League Statistician");
  autoReport_ = new QCheckBox("Send Automatic Game Reports", this);
  autoReport_->setObjectName("AutoReportCheck");
  autoReport_->setAccessibleName("Send Automatic Game Reports");
  leagueName_ = NetworkLineEdit("LeagueNameText", "League Name", this);
  myScreenName_ = NetworkLineEdit("MyScreenNameText", "My Screen Name", this);
  myAddress_ = NetworkLineEdit("MyIpAddressText", "My IP Address", this);
  form->addRow("Member Name", memberText_);
  form->addRow("Email Address", emailText_);
  form->addRow("IP Address", ipText_);
  form->addRow(QString(), statistician_);
  form->addRow(QString(), autoReport_);
  form->addRow("League Name", leagueName_);
  form->addRow("My Screen Name", myScreenName_);
  form->addRow("My IP Address", myAddress_);
  middle->addLayout(form, 2);
  layout->addLayout(middle, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  QPushButton* save = CommandButton("Command2", "&Save Changes", this);
  QPushButton* cancel = CommandButton("Command1", "&Cancel", this);
  connect(save, &QPushButton::clicked, this, &AddressBookWindow::SaveChanges);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  bottom->addWidget(save);
  bottom->addWidget(cancel);
  layout->addLayout(bottom);

  // A member's box changes his entry when the user leaves it.
  connect(memberText_, &QLineEdit::editingFinished, this, [this] {
    // editingFinished can come with no member chosen, when there is no entry to write to.
    if (selected_ < 1) return;
    // Clicking another row takes the focus from this box before the click is reported, so the text
    // still goes to the member it was typed for.
    SetMemberName(Book(), selected_, ToFileText(memberText_->text()));
    BuildMemberList();
  });
  connect(emailText_, &QLineEdit::editingFinished, this, [this] {
    if (selected_ < 1) return;
    SetMemberEmail(Book(), selected_, ToFileText(emailText_->text()));
    BuildMemberList();
  });
  connect(ipText_, &QLineEdit::editingFinished, this, [this] {
    if (selected_ < 1) return;
    SetMemberAddress(Book(), selected_, ToFileText(ipText_->text()));
    BuildMemberList();
  });
  // clicked answers to the user alone. With toggled, the setChecked calls in DisplayMember would
  // write to the book while a member is being shown.
  connect(statistician_, &QCheckBox::clicked, this, [this] {
    SetStatistician(Book(), selected_, statistician_->isChecked() ? CheckMark::Ticked : CheckMark::Cleared);
  });
  connect(autoReport_, &QCheckBox::clicked, this, [this] {
    SetAutoReport(Book(), selected_, autoReport_->isChecked() ? CheckMark::Ticked : CheckMark::Cleared);
  });
  connect(myScreenName_, &QLineEdit::editingFinished, this,
          [this] { StoreScreenName(state_, myScreenName_->text()); });
  // Only the user's own edits change the stored address, never the window emptying the box.
  connect(myAddress_, &QLineEdit::textEdited, this, [this](const QString& text) { StoreOwnAddress(state_, text); });
  FitToScreen(this, QSize(760, 460));
}

// This window works on slot 1 of the state's address books; its handlers reach the record through
// here.
AddressBookRecord& AddressBookWindow::Book() { return state_.addressBook.AddressBook[1]; }

void AddressBookWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

void AddressBookWindow::Form_Activate() {
  // Cleared before the list is built, so that no row is highlighted and DisplayMember leaves the
  // member's boxes empty.
  selected_ = 0;
  folderLabel_->setText("League Folder:" + QString::fromStdString(state_.setup.LeagueFolder.string()));
  // Reading the book here replaces member edits that were left in memory without being saved.
  LoadAddressBook(state_);
  BuildMemberList();
  DisplayMember();
  // These two come after DisplayMember, which empties both boxes and returns early when no member
  // is chosen.
  myScreenName_->setText(FromFileText(Trim(state_.setup.Settings.ScreenName)));
  myAddress_->setText(FromFileText(Trim(state_.setup.Settings.OwnAddress)));
}

void AddressBookWindow::BuildMemberList() {
  const AddressBookRecord& book = Book();
  leagueName_->setText(FromFileText(TrimRight(book.LeagueName)));
  // listed_ and the rows are filled in the same order and must stay in step: with members 1 and 3
  // listed, row 1 stands for member 3.
  listed_ = ListedMembers(book);
  QStringList rows;
  for (int member : listed_) rows << ShownText(TrimRight(book.MemberNames[member]));
  rows_.setStringList(rows);
  // New strings reset the model and lose the current row, so it is found again by member number:
  // member 3 in a list of 1 and 3 gives row 1. A member who is not listed leaves no row
  // highlighted.
  const auto at = std::find(listed_.begin(), listed_.end(), selected_);
  if (at != listed_.end()) memberList_->setCurrentIndex(rows_.index(static_cast<int>(at - listed_.begin())));
  myScreenName_->setText(FromFileText(Trim(state_.setup.Settings.ScreenName)));
}

// Clears first, so nothing of the previous member remains, then fills from the book. Setting text
// and ticks in code raises neither textEdited nor clicked, so neither the stored address nor the
// tick marks change by being shown.
void AddressBookWindow::DisplayMember() {
  for (QLineEdit* box : {memberText_, emailText_, ipText_, myScreenName_, myAddress_}) box->clear();
  statistician_->setChecked(false);
  autoReport_->setChecked(false);
  if (selected_ < 1) return;
  const AddressBookRecord& book = Book();
  memberText_->setText(FromFileText(Trim(book.MemberNames[selected_])));
  emailText_->setText(FromFileText(Trim(book.MemberEmails[selected_])));
  ipText_->setText(FromFileText(Trim(book.MemberAddresses[selected_])));
  myScreenName_->setText(FromFileText(Trim(state_.setup.Settings.ScreenName)));
  myAddress_->setText(FromFileText(Trim(state_.setup.Settings.OwnAddress)));
  // The book keeps one statistician, by member number, while the automatic reports are marked for
  // each member separately.
  statistician_->setChecked(selected_ == book.StatisticianMember);
  autoReport_->setChecked(book.AutoReport[selected_] == 1);
}

void AddressBookWindow::ChooseRow(int row) {
  // Keeps the lookup within listed_, whose length changes with each rebuild.
  if (row < 0 || row >= static_cast<int>(listed_.size())) return;
  selected_ = listed_[static_cast<std::size_t>(row)];
  DisplayMember();
}

void AddressBookWindow::AddMember() {
  const int member = AddAddressBookMember(state_);
  // 0 means no member was added; the current choice and the boxes then stay as they are.
  if (member == 0) return;
  // Chosen before the list is rebuilt, so that BuildMemberList can highlight the new member's row.
  selected_ = member;
  DisplayMember();
  BuildMemberList();
}

void AddressBookWindow::DeleteMember() {
  // A refused deletion changes nothing on screen. After a successful one selected_ keeps its
  // number, so the boxes show what that entry now holds.
  if (!DeleteAddressBookMember(state_, selected_)) return;
  BuildMemberList();
  DisplayMember();
}

void AddressBookWindow::SaveChanges() {
  // The address and screen name are taken from their boxes once more, so the settings hold what is
  // on screen when they are written.
  StoreOwnAddress(state_, myAddress_->text());
  StoreScreenName(state_, myScreenName_->text());
  // The league name's box has no handler of its own; this is where its text reaches the book.
  SetLeagueName(Book(), ToFileText(leagueName_->text()));
  // A failed write leaves the window open with the edits still in memory. If the book fails after
  // the preferences succeeded, the preferences stay written.
  if (!SavePreferences(state_)) return;
  if (!SaveAddressBook(state_)) return;
  hide();
}

}  // namespace tolvane::ui
