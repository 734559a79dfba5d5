#pragma once
// The player-card window (form FBPrintPlayerCards): the roster screen's players, in its
// grid's order, each with a tick; the ticked ones printed straight onto the system printer
// on small cards (ten to a landscape sheet) or large cards (four to a portrait sheet), with
// their real-life or league statistics. The card size is kept in the preferences; every
// showing starts with nothing ticked and "Real Statistics".

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <vector>

#include "core/archive/player_cards.hpp"
#include "core/data/state.hpp"

namespace tolvane::ui {

class PlayerCardsWindow : public QDialog {
  Q_OBJECT
 public:
  // The printer of each sheet: the system's by default (from the print module); null when
  // there is none.
  using PrinterSource = std::function<std::unique_ptr<QPagedPaintDevice>(int sheet)>;

  PlayerCardsWindow(ProgramState& state, QWidget* parent = nullptr);

  // The roster screen's team slot and its grid's players (roster indices, in grid order).
  void SetRoster(int slot, std::vector<int> players);
  void SetPrinterSource(PrinterSource source) {
    printers_ = std::move(source);
    printersProblem_.clear();
  }

  // Each time the window comes up.
  void Activate();
  void DisplayRoster();
  void SelectAllCommand_Click();
  void UnselectCommand_Click();
  void InvertCommand_Click();
  void CardOption_Click(int index);
  void PrintCommand_Click();
  void Command1_Click();  // "E&xit"

  // The ticked players in list order.
  std::vector<int> TickedPlayers() const;
  // Prints the cards of the ticked players: empty when every sheet printed, else why not.
  std::string PrintCards(CardSize size);

  QListWidget* PlayerList() const { return list_; }
  QComboBox* Zlist() const { return zlist_; }
  QRadioButton* CardOption(int index) const { return index == 0 ? small_ : large_; }
  QLabel* TeamLabel() const { return teamLabel_; }
  QPushButton* Button(const QString& control) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ProgramState& state_;
  int slot_ = 1;
  std::vector<int> cardPlayers_;  // the roster index of each list entry
  // The system's default printer; null, with printersProblem_ set when the print module
  // cannot be opened.
  std::unique_ptr<QPagedPaintDevice> SystemPrinter();

  PrinterSource printers_;
  std::string printersProblem_;
  QLabel* teamLabel_ = nullptr;
  QListWidget* list_ = nullptr;
  QComboBox* zlist_ = nullptr;
  QRadioButton* small_ = nullptr;
  QRadioButton* large_ = nullptr;
  QPushButton* selectAll_ = nullptr;
  QPushButton* unselect_ = nullptr;
  QPushButton* invert_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* exit_ = nullptr;
};

}  // namespace tolvane::ui
