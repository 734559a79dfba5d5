#pragma once
// The field display of the game window: the scoreboard with the status line and the
// vertical and horizontal field views (the side tabs are in side_tabs.hpp). Each widget
// draws, with QPainter at its own size, what the engine's display code computed from the
// game state; nothing is decided here. Refresh after every change the user should see.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "core/data/state.hpp"
#include "core/display/field_views.hpp"
#include "core/display/scoreboard.hpp"

namespace tolvane::ui {

class ScoreboardWidget : public QWidget {
 public:
  explicit ScoreboardWidget(QWidget* parent = nullptr);
  void Refresh(const ProgramState& state);
  const display::Scoreboard& Shown() const { return board_; }
  // Each text of the board where it stands, in a font made smaller until it fits its room.
  struct Text {
    QRectF room;
    Qt::Alignment alignment;
    QString text;
    QFont font;
    QColor colour;
  };
  std::vector<Text> Texts() const;
  // Where a team's name stands (slot 1 visitor, 2 home); a click there runs `click`.
  QRectF NameRoom(int slot) const;
  void SetNameClick(std::function<void(int slot)> click) { nameClick_ = std::move(click); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  display::Scoreboard board_;
  std::function<void(int)> nameClick_;
};

// A player's marker clicked with the left button: the offence's (true) or the defence's,
// and his line-up place 1..11.
using MarkerClick = std::function<void(bool offense, int place)>;

class VerticalFieldView : public QWidget {
 public:
  explicit VerticalFieldView(QWidget* parent = nullptr);
  void Refresh(const ProgramState& state);
  const display::VerticalField& Shown() const { return field_; }
  // The markers drawn at the last paint that lie inside the view.
  int VisibleMarkers() const;
  void SetMarkerClick(MarkerClick click) { markerClick_ = std::move(click); }
  // The centre of a marker in the widget; the offence's markers lie over the defence's.
  QPointF MarkerCentre(bool offense, int place) const;
  // The frames' border and the texts' weight and size, kept until the next change.
  void SetMarkerStyle(const display::MarkerStyle& style);
  const display::MarkerStyle& MarkerStyle() const { return style_; }
  // A marker's frame in the widget: its place scaled to the widget, as wide as the space to
  // its neighbour in the same row allows, so that no frame covers another.
  QRectF MarkerFrame(bool offense, int place) const;
  // A marker's text: the preference's size, made smaller until its caption fits its frame
  // and the frame's height.
  QFont MarkerFont(bool offense, int place) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The frames of both sides as laid out for the widget's size (offence first).
  std::array<QRectF, 22> Frames() const;
  // Laid out at the reference size and scaled to the widget when drawn.
  bool insetShown_ = false;
  display::MarkerStyle style_;
  QPixmap endZone_;
  display::VerticalField field_;
  MarkerClick markerClick_;
};

class HorizontalFieldView : public QWidget {
 public:
  explicit HorizontalFieldView(QWidget* parent = nullptr);
  void Refresh(const ProgramState& state);
  const display::HorizontalField& Shown() const { return field_; }
  int VisibleMarkers() const;
  // A step of a replayed play: the markers and the ball where the player put them, drawn at
  // once. The next Refresh draws the formation again.
  void ShowScene(const display::HorizontalField& scene);
  void SetMarkerClick(MarkerClick click) { markerClick_ = std::move(click); }
  // The markers' square: a yard and a half across at most, less where two players stand
  // closer; and the text that fits every marker's two characters in it.
  double MarkerSize() const;
  QFont MarkerFont() const;
  QPointF MarkerCentre(bool offense, int place) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;  // kept when a later choice finds no usable picture
  QPixmap endZones_[2];
  bool showEndZones_ = false;
  display::HorizontalField field_;
  MarkerClick markerClick_;
  QRectF MarkerBox(const display::HorizontalMarker& m) const;
};

}  // namespace tolvane::ui
