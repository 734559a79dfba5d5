#pragma once
// The side tabs of the game window, one per team (LineupTab1 for the visitor, LineupTab2
// for the home team), and the coverage grid beside them. The first page, captioned with
// the team's abbreviation, shows the team with its logo, the players on the field (or the
// special-team units on kicking plays), the platoon ratings and the players' game
// statistics; the second page repeats the team's name, colours, logo and ratings and shows
// both teams' game statistics and the weather. Everything shown comes from the engine's
// panes and scoreboard; the tab only lays it out.

#include <QPixmap>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <array>
#include <functional>

#include "core/display/scoreboard.hpp"
#include "core/display/side_panes.hpp"

class QFrame;
class QLabel;

namespace tolvane::ui {

class LineupGrid;

class SideTabWidget : public QTabWidget {
 public:
  // slot 1 visitor, 2 home
  explicit SideTabWidget(int slot, QWidget* parent = nullptr);

  // Shows the team's pane and its parts of the scoreboard and turns to the page the
  // preferences keep. The logos are read again only when the scoreboard asks (first
  // downs, a resumed game) or when none has been read yet; a missing, short or unreadable
  // logo gives the placeholder.
  void Refresh(const display::SidePanes& panes, const display::Scoreboard& board, int tabFontIndex);

  int Slot() const { return slot_; }
  // What a click on a row of the players on the field does (place 1..11 by row).
  void SetLineupClick(std::function<void(int place)> click);
  // The logo shown on the first page (copy 0) and on the second (copy 1).
  QPixmap Logo(int copy) const;
  // The play-by-play picture on the second page (LineupPbpPicture): its lines.
  void SetPbpLines(const QStringList& lines);
  QStringList PbpLines() const { return pbpLines_; }
  // What "<" (-1), ">" (+1) and a click on the picture (0) do.
  void SetPbpPaging(std::function<void(int step)> paging);

 private:
  struct TeamHeader {
    QFrame* shape = nullptr;  // TeamShape: the team's colours
    QLabel* logo = nullptr;   // SmallLogoImage
    QLabel* name = nullptr;   // LineupTeamLabel
  };
  TeamHeader BuildHeader(QWidget* page, int member);
  QLabel* TextPicture(QWidget* page, const QString& name, const QString& accessible);

  int slot_;
  bool logoRead_ = false;
  QPixmap logo_;
  std::array<TeamHeader, 2> headers_;
  LineupGrid* lineup_ = nullptr;
  std::array<QLabel*, 2> ratings_{};           // RatingPicture slot and slot + 2
  QLabel* playerStats_ = nullptr;              // TeamStatPicture
  QLabel* gameStats_ = nullptr;                // GameStatsPicture
  QLabel* weather_ = nullptr;                  // WeatherLabel
  QLabel* pbpPicture_ = nullptr;               // LineupPbpPicture
  QStringList pbpLines_;
  std::function<void(int)> pbpPaging_;
};

// The receivers of the offence (its places 1..5) with their real-life catches and yards per
// catch, and the defenders covering them; one grid for both teams.
class CoverGridWidget : public QTableWidget {
 public:
  explicit CoverGridWidget(QWidget* parent = nullptr);
  void Refresh(const display::SidePanes& panes);

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace tolvane::ui
