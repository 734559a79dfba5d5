#pragma once
// The loop draft (form DRAFTFORM, "Draft Players"), opened by the career tools after a
// rollover: every team takes free agents one pick at a time, either in a draft order of
// rounds (straight, or looped with every even round reversed), each team with a human or a
// computer general manager, or without an order, the user choosing the drafting team
// before each pick. The free agents are listed by position group in fixed columns; the
// picks made with the order are kept in DRAFT.TXT and shown by "&View Draft"; the draft's
// state is kept in the league's loop draft log when the window closes.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <memory>
#include <vector>

#include "core/career/loop_draft_lists.hpp"
#include "core/career/loop_draft_pick.hpp"
#include "core/data/state.hpp"

namespace tolvane::ui {

class WindowHost;

class LoopDraftWindow : public QDialog {
  Q_OBJECT
 public:
  // `pool` is the draft's free-agent pool, shared with the draft board; `draft` the loop
  // draft's state, kept while the program runs.
  LoopDraftWindow(ProgramState& state, WindowHost& windows, DraftPool& pool, LoopDraftState& draft,
                  QWidget* parent = nullptr);
  ~LoopDraftWindow() override;

  // The window's operations, by what they do.
  void Form_Activate();
  void SortAgents();
  void UpdateDraftLog();
  void ShowDraftOrder();
  void ShowGMlist();
  void exitdraftform();

  void DraftCommand_Click();           // "&Draft "
  void SuggestCommand_Click();         // "&Suggest"
  void ViewAgent_Click();              // "&View Agent"
  void PlayerList_DblClick(int row);   // drafts the row
  void DraftOrderList_DblClick(int row);
  void GMList_DblClick(int row);
  void RandomCommand_Click();
  void ResetCommand_Click();           // "Restart Draft"
  void ResetOrder_Click();             // "Reset Order"
  void AllHuman_Click();
  void AllComputer_Click();
  void TeamList_Click(int row);
  void ViewDraft_Click();              // the picks report
  void ViewAgents_Click();             // the free-agent report
  void UseOrder_Click();
  void Search_Change(const QString& text);

  QLabel* Label(const QString& control) const;
  QCheckBox* Check(const QString& control) const;
  QPushButton* Button(const QString& control) const;
  QComboBox* Combo(const QString& control) const;
  QListView* List(const QString& control) const;
  QScrollBar* Rounds() const { return roundScroll_; }
  QLineEdit* Text(const QString& control) const;
  QStringList Rows(const QString& list) const;
  // The agent on the highlighted row of the free-agent list; 0 when none.
  int HighlightedAgent() const;
  int DraftingTeam() const { return context_.draftingTeam; }
  const LoopDraftPickResult& LastPick() const { return lastPick_; }
  LoopDraftState& Draft() { return draft_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;  // Esc is "E&xit Draft"

 private:
  void Build();
  QString TeamName(int team) const;
  void RefreshUseOrder();
  void ShowPickLabel(bool withBlanks);
  void ShowCurrentTeam();
  void FillTeamLists();
  void RunPick();
  // Writes the log; a log that cannot be written is told.
  bool WriteLog();

  ProgramState& state_;
  WindowHost& windows_;
  DraftPool& pool_;
  LoopDraftState& draft_;
  std::unique_ptr<Game> scratch_;  // the drafting team is loaded into its slot 2
  std::vector<int> teams_;         // LoopDraftTeams: the named teams in number order
  LoopDraftAgentList list_;
  LoopDraftPickContext context_;
  LoopDraftPickResult lastPick_;
  bool filling_ = false;  // lists being filled: their clicks do nothing

  QLabel* statLabel_ = nullptr;
  QListView* playerList_ = nullptr;
  QStringListModel* playerModel_ = nullptr;
  QStringListModel* orderModel_ = nullptr;
  QStringListModel* gmModel_ = nullptr;
  QScrollBar* roundScroll_ = nullptr;
};

}  // namespace tolvane::ui
