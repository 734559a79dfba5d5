/*
 * Draws the running game in three widgets: a scoreboard, a vertical field view and a horizontal
 * one. Each Refresh builds a display model from the program state, stores it and asks for a
 * repaint; painting and click testing then work from that stored model and the present widget
 * size, so resizing needs no new Refresh. Click areas follow the same geometry as the drawing, and
 * where a formula appears in both, the two must change together. Slots and places are counted from
 * 1 in callbacks and lookups, while the arrays behind them start at 0.
 */
#include "ui/field/field_widgets.hpp"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "core/display/field_pictures.hpp"
#include "ui/field/field_colours.hpp"
#include "ui/common/media.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

namespace {

QFont Sans(double pixels, bool bold = false) {
  QFont font("Liberation Sans");
  // The size is cut to whole pixels and held at 6 or more, since Qt does not accept a pixel size
  // of zero or less and a small widget could ask for one.
  font.setPixelSize(std::max(6, static_cast<int>(pixels)));
  font.setBold(bold);
  return font;
}

// Ground of the vertical view, and of the horizontal view while it has no field picture.
const QColor kGrass(40, 120, 50);

}  // namespace

// ---- Scoreboard ----

ScoreboardWidget::ScoreboardWidget(QWidget* parent) : QWidget(parent) {
  setObjectName("Scoreboard");
  setAccessibleName("Scoreboard");
  setMinimumSize(320, 90);
}

void ScoreboardWidget::Refresh(const ProgramState& state) {
  board_ = display::BuildScoreboard(state, state.rules, state.setup.LogoFolder);
  SetPlainToolTip(this, FromFileText(board_.caption));
  update();
}

namespace {

// A font of at most `pixels` that sets `text` within `width`.
QFont FittedSans(const QString& text, double pixels, double width, bool bold = false) {
  QFont font = Sans(pixels, bold);
  // Shrinks one pixel at a time and gives up at 6, so a very long text may still be wider than
  // asked.
  while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace

QRectF ScoreboardWidget::NameRoom(int slot) const {
  const double w = width();
  // The height is split into four rows, and 0.4 of a row is left free at the outer edge for the
  // football. At 400 by 100 a row is 25, so slot 1 runs from x 10 to 196 and slot 2 from 202 to
  // 388.
  const double row = height() / 4.0;
  return slot == 1 ? QRectF(row * 0.4, 2, w / 2 - row * 0.4 - 4, row) : QRectF(w / 2 + 2, 2, w / 2 - row * 0.4 - 4, row);
}

void ScoreboardWidget::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  // Without a callback a click on a name does nothing.
  if (event->button() != Qt::LeftButton || !nameClick_) return;
  for (int slot = 1; slot <= 2; ++slot)
    if (NameRoom(slot).contains(event->position())) {
      nameClick_(slot);
      return;
    }
}

// Lays out every caption with its room, font and colour but draws nothing; paintEvent draws the
// list as it stands.
std::vector<ScoreboardWidget::Text> ScoreboardWidget::Texts() const {
  const double w = width();
  const double h = height();
  const double row = h / 4;
  std::vector<Text> texts;
  // The pixel size passed in is an upper limit, as FittedSans reduces it until the caption fits
  // the room's width.
  auto add = [&](const QRectF& room, Qt::Alignment alignment, const std::string& caption, double pixels, bool bold,
                 QColor colour) {
    const QString text = FromFileText(caption);
    texts.push_back({room, alignment, text, FittedSans(text, pixels, room.width(), bold), colour});
  };
  // Names with scores (the logos are on the side tabs), the timeouts and tallies below.
  for (int i = 0; i < 2; ++i) {
    const auto [fore, back] = TeamColoursOf(board_.colours[static_cast<std::size_t>(i)], i == 0 ? kVisitorFallback : kHomeFallback);
    const Qt::Alignment side = Qt::AlignVCenter | (i == 0 ? Qt::AlignLeft : Qt::AlignRight);
    const QRectF name = NameRoom(i + 1);
    add(name, side, board_.teamLabels[static_cast<std::size_t>(i)], row * 0.7, true, fore);
    const QRectF small(name.left(), row * 1.05, name.width(), row * 0.6);
    add(small, side,
        board_.timeouts[static_cast<std::size_t>(i)] + "   " + board_.tallies[static_cast<std::size_t>(i)], row * 0.45,
        false, Qt::yellow);
  }
  // Quarter, clock, down and spot; the drive and the weather.
  add(QRectF(0, row * 1.7, w, row), Qt::AlignCenter, "Qtr " + board_.quarter + "   " + board_.clock + "   " + board_.downs.down,
      row * 0.6, true, Qt::white);
  // The ball's spot turns red while the offence is in the red zone.
  add(QRectF(0, row * 2.5, w / 2, row), Qt::AlignCenter, board_.downs.ballOn, row * 0.6, true,
      board_.downs.redZone ? QColor(255, 0, 0) : QColor(Qt::white));
  add(QRectF(w / 2, row * 2.5, w / 2, row), Qt::AlignCenter, board_.drive, row * 0.45, false, Qt::white);
  add(QRectF(0, row * 3.2, w, row * 0.8), Qt::AlignCenter, board_.weather, row * 0.45, false, Qt::white);
  return texts;
}

void ScoreboardWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = width();
  const double h = height();
  p.fillRect(rect(), Qt::black);
  const double row = h / 4;
  for (int i = 0; i < 2; ++i) {
    const auto back = TeamColoursOf(board_.colours[static_cast<std::size_t>(i)], i == 0 ? kVisitorFallback : kHomeFallback).second;
    // The same rectangle as NameRoom(i + 1), which places the name and takes the clicks; a change
    // to one must be made to the other.
    p.fillRect(QRectF(i == 0 ? row * 0.4 : w / 2 + 2, 2, w / 2 - row * 0.4 - 4, row), back);
    if (board_.offenseSlot == i + 1) {
      // The team with the ball: a football with its laces in the margin beside the name.
      const double x = i == 0 ? row * 0.2 : w - row * 0.2;
      const QPointF centre(x, 2 + row / 2);
      p.setBrush(QColor(150, 75, 20));
      p.setPen(Qt::NoPen);
      // The ball sits in the middle of the 0.4-row margin. With a row of 25 its centre is 5 from
      // the edge and its half-width 4.5, so it ends at 9.5, just short of the name at 10.
      p.drawEllipse(centre, row * 0.18, row * 0.11);
      p.setPen(QPen(Qt::white, std::max(1.0, row * 0.03)));
      p.drawLine(centre - QPointF(row * 0.07, 0), centre + QPointF(row * 0.07, 0));
    }
  }
  // Texts come last so that the team backgrounds do not cover them.
  for (const Text& text : Texts()) {
    p.setPen(text.colour);
    p.setFont(text.font);
    p.drawText(text.room, static_cast<int>(text.alignment), text.text);
  }
}

// ---- Vertical view ----

VerticalFieldView::VerticalFieldView(QWidget* parent) : QWidget(parent) {
  setObjectName("VerticalField");
  setAccessibleName("Vertical field");
  setMinimumSize(400, 140);
}

void VerticalFieldView::Refresh(const ProgramState& state) {
  insetShown_ = state.setup.Settings.DisplayInsetField == 1;
  display::VerticalSize size;
  // Tells the builder that the inset map begins at 93 percent of the width, the same fraction
  // paintEvent uses to place it.
  if (insetShown_) size.insetLeft = display::kReferenceFieldWidth * 0.93;
  field_ = display::BuildVerticalField(state, state.setup.Settings, size);
  const std::filesystem::path endZone = display::VerticalEndZonePicture(state, state.setup.LogoFolder);
  // An empty path drops the earlier picture, and paintEvent then fills the end zone with plain
  // green.
  endZone_ = endZone.empty() ? QPixmap() : LoadPictureFile(endZone, kLogoMinimumBytes);
  update();
}

// The style is no part of the field model. Frames and fonts are worked out anew at each paint, so
// a repaint is enough to apply it.
void VerticalFieldView::SetMarkerStyle(const display::MarkerStyle& style) {
  style_ = style;
  update();
}

int VerticalFieldView::VisibleMarkers() const {
  int shown = 0;
  for (const auto* side : {&field_.offense, &field_.defense}) {
    for (const display::Marker& m : *side) {
      // Counts markers that lie wholly on the field, with one reference unit of tolerance at each
      // edge. It uses the positions as built, before Frames pulls any marker back inside.
      if (m.left >= -1 && m.top >= -1 && m.left + field_.markerWidth <= display::kReferenceFieldWidth + 1 &&
          m.top + field_.markerHeight <= display::kReferenceFieldHeight + 1) {
        ++shown;
      }
    }
  }
  return shown;
}

void VerticalFieldView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The model is in reference units; sx and sy turn them into pixels and may differ, so the field
  // stretches with the widget.
  const double sx = width() / display::kReferenceFieldWidth;
  const double sy = height() / display::kReferenceFieldHeight;
  p.fillRect(rect(), kGrass);
  const double w = width();
  // End zones.
  if (field_.goalLineY) {
    // The end zone reaches from the top of the widget down to the goal line; without a goal line
    // in view none is drawn.
    const QRectF zone(0, 0, w, *field_.goalLineY * sy);
    if (!endZone_.isNull()) p.drawPixmap(zone.toRect(), endZone_);
    else p.fillRect(zone, QColor(30, 90, 40));
  }
  // The rectangle is taller than the space left below the line; the widget's edge cuts off the
  // surplus.
  if (field_.ownGoalLineY) p.fillRect(QRectF(0, *field_.ownGoalLineY * sy, w, height()), QColor(30, 90, 40));
  // Hash marks and yard lines.
  p.setPen(QPen(Qt::white, std::max(1.0, 20 * sy)));
  for (const display::FieldRow& row : field_.rows) {
    const double y = row.y * sy;
    if (row.leftHash) p.drawLine(QPointF(0, y), QPointF(250 * sx, y));
    if (row.rightHash) p.drawLine(QPointF(w - 250 * sx, y), QPointF(w, y));
  }
  p.setFont(Sans(180 * sy, true));
  for (const display::YardLine& line : field_.yardLines) {
    const double y = line.y * sy;
    p.drawLine(QPointF(0, y), QPointF(w, y));
    const QString number = QString::number(line.number);
    p.drawText(QRectF(300 * sx, y - 200 * sy, 400 * sx, 180 * sy), Qt::AlignLeft | Qt::AlignBottom, number);
    if (!insetShown_) p.drawText(QRectF(w - 700 * sx, y - 200 * sy, 400 * sx, 180 * sy), Qt::AlignRight | Qt::AlignBottom, number);
  }
  if (field_.goalLineY) p.drawLine(QPointF(0, *field_.goalLineY * sy), QPointF(w, *field_.goalLineY * sy));
  // Markers.
  const std::array<QRectF, 22> frames = Frames();
  const double mh = field_.markerHeight * sy;
  // MarkerFont uses the same padding to decide whether a caption fits, so both formulas must stay
  // alike.
  const double pad = std::min(17 * sx, 3.0);
  // `first` is where the side begins in the order of Frames: 0 for the offence, 11 for the
  // defence. It also tells MarkerFont which side is meant.
  auto draw = [&](const std::array<display::Marker, 11>& markers, const display::TeamColours& colours, QColor fallback,
                  bool statBelow, std::size_t first) {
    const auto [fore, back] = TeamColoursOf(colours, fallback);
    for (std::size_t k = 0; k < markers.size(); ++k) {
      const display::Marker& m = markers[k];
      const QRectF frame = frames[first + k];
      p.setPen(QPen(fore, 2));
      p.setBrush(back);
      if (style_.border == display::MarkerBorder::Rounded) p.drawRoundedRect(frame, mh * 0.35, mh * 0.35);
      else p.drawRect(frame);
      p.setPen(fore);
      p.setFont(MarkerFont(first == 0, static_cast<int>(k) + 1));
      // The clip holds for the caption alone. It must be lifted before the stat is drawn, because
      // the stat lies outside the frame and would be cut away.
      p.save();
      p.setClipRect(frame);
      p.drawText(frame.adjusted(pad, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, FromFileText(m.caption));
      p.restore();
      if (!m.stat.empty()) {
        p.setPen(Qt::yellow);
        p.setFont(Sans(mh * 0.6));
        const QRectF stat(frame.left(), statBelow ? frame.bottom() : frame.top() - mh * 0.8, frame.width(), mh * 0.8);
        p.drawText(stat, Qt::AlignCenter, FromFileText(m.stat));
      }
    }
  };
  // The defence goes first, so the offence lies on top where frames overlap. mousePressEvent tests
  // the offence first for the same result.
  draw(field_.defense, field_.defenseColours, kHomeFallback, false, 11);
  draw(field_.offense, field_.offenseColours, kVisitorFallback, true, 0);
  // The inset map: 120 yards, the goal the offence attacks at the top.
  if (insetShown_ && field_.insetBall) {
    // The map covers 93 to 99 percent of the width. insetBall is a fraction of its height, so 0.25
    // puts the ball a quarter of the way down.
    const QRectF inset(display::kReferenceFieldWidth * 0.93 * sx, 0, w * 0.06, height());
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(20, 100, 30));
    p.drawRect(inset);
    p.setBrush(QColor(150, 75, 20));
    p.drawEllipse(QPointF(inset.center().x(), inset.top() + *field_.insetBall * inset.height()), inset.width() * 0.2,
                  inset.height() * 0.015 + 1);
  }
}

std::array<QRectF, 22> VerticalFieldView::Frames() const {
  const double sx = width() / display::kReferenceFieldWidth;
  const double sy = height() / display::kReferenceFieldHeight;
  const double mw = field_.markerWidth * sx;
  const double mh = field_.markerHeight * sy;
  std::array<QRectF, 22> frames;
  for (std::size_t k = 0; k < 22; ++k) {
    // Indices 0 to 10 are the offence and 11 to 21 the defence; place 3 of the defence is index
    // 13.
    const display::Marker& m = k < 11 ? field_.offense[k] : field_.defense[k - 11];
    frames[k] = QRectF(m.left * sx, m.top * sy, mw, mh);
    // A marker that reaches past an edge of the field stays on it whole, its caption
    // readable; one placed wholly off the field (not in play) stays there.
    if (frames[k].left() < width() && frames[k].right() > width()) frames[k].moveRight(width());
    // A frame from -10 to 30 moves to 0 to 40, while one from -50 to -10 is left off the field.
    if (frames[k].right() > 0 && frames[k].left() < 0) frames[k].moveLeft(0);
  }
  // A frame ends short of the next frame to its right that shares its row; a frame that
  // lies wholly over another (an empty place) is left as it is.
  constexpr double kGap = 2;
  // Trimming changes right edges only, and the tests read left edges, tops and bottoms, so the
  // order in which frames are handled does not affect the result.
  for (std::size_t k = 0; k < 22; ++k) {
    double right = frames[k].left() + mw;
    for (std::size_t j = 0; j < 22; ++j) {
      if (j == k) continue;
      const bool sameRow = frames[j].top() < frames[k].bottom() && frames[k].top() < frames[j].bottom();
      // Frames that begin within a pixel of each other count as one place and do not trim each
      // other. With a width of 40 and lefts at 100 and 120, the first frame ends at 118.
      if (sameRow && frames[j].left() > frames[k].left() + 1) right = std::min(right, frames[j].left() - kGap);
    }
    // A quarter of the full width is always kept. If the neighbour begins at 105, only 3 pixels
    // would remain, so a marker 40 wide gets 10.
    frames[k].setWidth(std::max(right - frames[k].left(), mw * 0.25));
  }
  return frames;
}

QRectF VerticalFieldView::MarkerFrame(bool offense, int place) const {
  // A place outside 1 to 11 gives an empty rectangle, which keeps the array index below in range.
  if (place < 1 || place > 11) return {};
  return Frames()[static_cast<std::size_t>(place - 1 + (offense ? 0 : 11))];
}

QFont VerticalFieldView::MarkerFont(bool offense, int place) const {
  const double sy = height() / display::kReferenceFieldHeight;
  const QRectF frame = MarkerFrame(offense, place);
  const double pad = std::min(17 * width() / display::kReferenceFieldWidth, 3.0);
  // For a place out of range the caption is empty and the frame has no height, so the function
  // returns the smallest font.
  const std::string caption =
      place >= 1 && place <= 11 ? (offense ? field_.offense : field_.defense)[static_cast<std::size_t>(place - 1)].caption
                                : std::string();
  QFont text("Liberation Sans");
  text.setBold(style_.bold);
  // A point is 20 twips; the text never stands taller than its frame, and shrinks until the
  // caption fits the frame's width.
  int pixels = static_cast<int>(std::lround(style_.fontSize * 20 * sy));
  // Caps the text at 85 percent of the frame's height: a frame 20 high allows 17 pixels.
  pixels = std::min(pixels, static_cast<int>(frame.height() * 0.85));
  constexpr int kSmallest = 6;
  // The smallest size is accepted without a test, so a caption may still be too wide there;
  // paintEvent clips it to the frame.
  for (pixels = std::max(pixels, kSmallest); pixels > kSmallest; --pixels) {
    text.setPixelSize(pixels);
    const QFontMetricsF metrics(text);
    // The caption starts `pad` inside the frame and keeps one pixel spare: a frame 30 wide with a
    // pad of 3 leaves 26 for the text.
    if (metrics.height() <= frame.height() + 1 && metrics.horizontalAdvance(FromFileText(caption)) + pad + 1 <= frame.width())
      break;
  }
  // Needed when the loop runs out or never starts, since size 6 is not set inside it.
  text.setPixelSize(pixels);
  return text;
}

QPointF VerticalFieldView::MarkerCentre(bool offense, int place) const {
  if (place < 1 || place > 11) return {};
  return MarkerFrame(offense, place).center();
}

void VerticalFieldView::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton || !markerClick_) return;
  const std::array<QRectF, 22> frames = Frames();
  // The offence is tested first because it is drawn on top, and the first frame hit ends the
  // search, so one click reports one player.
  for (const bool offense : {true, false}) {
    for (int k = 0; k < 11; ++k) {
      if (frames[static_cast<std::size_t>(k + (offense ? 0 : 11))].contains(event->position())) {
        markerClick_(offense, k + 1);
        return;
      }
    }
  }
}

// ---- Horizontal view ----

HorizontalFieldView::HorizontalFieldView(QWidget* parent) : QWidget(parent) {
  setObjectName("HorizontalField");
  setAccessibleName("Horizontal field");
  setMinimumSize(480, 220);
}

void HorizontalFieldView::Refresh(const ProgramState& state) {
  field_ = display::BuildHorizontalField(state, state.rules, state.setup.Settings);
  const std::filesystem::path file = display::ChooseFieldPicture(state, state.setup.LogoFolder);
  if (!file.empty()) {
    const QPixmap chosen = LoadPictureFile(file, kFieldMinimumBytes);
    // A picture that fails to load does not replace the one already shown; the grass colour
    // appears only while none has ever loaded.
    if (!chosen.isNull()) picture_ = chosen;
  }
  showEndZones_ = state.setup.Settings.ShowEndZoneLogos == 1;
  const auto zones = display::HorizontalEndZonePictures(state, state.setup.LogoFolder);
  for (int i = 0; i < 2; ++i) {
    const auto& zone = zones[static_cast<std::size_t>(i)];
    if (!zone.empty()) endZones_[i] = LoadPictureFile(zone, kLogoMinimumBytes);
  }
  update();
}

int HorizontalFieldView::VisibleMarkers() const {
  int shown = 0;
  for (const auto* side : {&field_.offense, &field_.defense}) {
    for (const display::HorizontalMarker& m : *side) {
      // Positions are in yards: 120 along the field with both end zones, and 26.65 to either side
      // of the middle, half of the 53.3-yard width.
      if (m.x >= 0 && m.x <= 120 && std::abs(m.y) <= 26.65) ++shown;
    }
  }
  return shown;
}

void HorizontalFieldView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = width();
  const double h = height();
  // Lengths along the field use this scale and lengths across it use `across`. At 1200 by 533 both
  // are 10 pixels a yard, and a ball at x 60, y -5 is drawn at 600, 216.5.
  const double yard = w / 120;
  if (!picture_.isNull()) p.drawPixmap(rect(), picture_);
  else p.fillRect(rect(), kGrass);
  if (showEndZones_) {
    for (int i = 0; i < 2; ++i) {
      // Each end zone is 10 yards deep, so the right one begins at yard 110.
      if (!endZones_[i].isNull()) p.drawPixmap(QRectF(i == 0 ? 0 : w - 10 * yard, 0, 10 * yard, h).toRect(), endZones_[i]);
    }
  }
  const double mid = h / 2;
  const double across = h / 53.3;  // the picture's height is the field's width
  // Goal posts, first-down line and the ball.
  p.setPen(QPen(QColor(255, 220, 0), std::max(2.0, yard * 0.4)));
  for (double x : field_.goalPostX) p.drawLine(QPointF(x * yard, mid - 3 * across), QPointF(x * yard, mid + 3 * across));
  // The line is drawn only when the model holds a first-down position.
  if (field_.firstDownX) {
    p.setPen(QPen(QColor(255, 230, 0), std::max(2.0, yard * 0.25)));
    p.drawLine(QPointF(*field_.firstDownX * yard, 0), QPointF(*field_.firstDownX * yard, h));
  }
  // In a replay the ball is drawn over the markers, with its border.
  auto drawBall = [&] {
    // Indexed by the value of BallBorder, so the colours must stay in the order of that enum.
    static const QColor kBorders[] = {Qt::transparent, Qt::black, Qt::white, Qt::red, Qt::yellow};
    const QColor border = kBorders[static_cast<int>(field_.ballBorder)];
    p.setPen(field_.ballBorder == display::BallBorder::None ? QPen(Qt::NoPen) : QPen(border, 2));
    p.setBrush(QColor(150, 75, 20));
    p.drawEllipse(QPointF(field_.ballX * yard, mid + field_.ballY * across), yard * 0.6, across * 0.35);
  };
  // A ball border other than None is what marks a scene as a replay. Otherwise the ball is drawn
  // now, beneath the markers, with the down beside it.
  const bool replaying = field_.ballBorder != display::BallBorder::None;
  if (!replaying) drawBall();
  if (!field_.down.empty() && !replaying) {
    p.setPen(Qt::white);
    p.setFont(Sans(across * 1.4, true));
    p.drawText(QPointF(field_.ballX * yard - yard * 0.5, mid - across * 1.2), FromFileText(field_.down));
  }
  // Markers: squares of two characters, a yard and a half across at most and never wider
  // than the room between two players, the text as large as the square holds.
  const double size = MarkerSize();
  // Size and font are worked out once for all markers, since each calculation goes through both
  // sides.
  const QFont markerFont = MarkerFont();
  auto draw = [&](const std::array<display::HorizontalMarker, 11>& markers, const display::TeamColours& colours,
                  QColor fallback) {
    const auto [fore, back] = TeamColoursOf(colours, fallback);
    p.setFont(markerFont);
    for (const display::HorizontalMarker& m : markers) {
      const QRectF box(m.x * yard - size / 2, mid + m.y * across - size / 2, size, size);
      p.setPen(Qt::NoPen);
      p.setBrush(back);
      p.drawRect(box);
      p.setPen(fore);
      p.drawText(box, Qt::AlignCenter, FromFileText(m.text));
    }
  };
  // The defence is drawn first so that the offence lies on top, in keeping with the order in which
  // clicks are tested.
  draw(field_.defense, field_.defenseColours, kHomeFallback);
  draw(field_.offense, field_.offenseColours, kVisitorFallback);
  if (replaying) drawBall();
}

double HorizontalFieldView::MarkerSize() const {
  const double yard = width() / 120.0;
  const double across = height() / 53.3;
  // Starts from 1.6 yards on the tighter of the two scales, then shrinks to suit the closest
  // players.
  double size = std::min(yard, across) * 1.6;
  // The nearest two players that stand apart set the largest square that covers neither.
  std::vector<QPointF> centres;
  // Markers without text are left out, so an empty place cannot shrink the others.
  for (const auto* side : {&field_.offense, &field_.defense})
    for (const display::HorizontalMarker& m : *side)
      if (!m.text.empty()) centres.emplace_back(m.x * yard, m.y * across);
  for (std::size_t a = 0; a < centres.size(); ++a)
    for (std::size_t b = a + 1; b < centres.size(); ++b) {
      // Two equal squares are clear of each other once either axis separates them by their side,
      // so the larger distance counts. Centres 12 apart along and 5 across allow a side of 11,
      // with one pixel between.
      const double apart = std::max(std::abs(centres[a].x() - centres[b].x()), std::abs(centres[a].y() - centres[b].y()));
      // Pairs less than 4 pixels apart are treated as standing in one place; counting them would
      // shrink every marker to almost nothing.
      if (apart >= 4) size = std::min(size, apart - 1);
    }
  // The floor of 8 wins over the spacing: players 6 pixels apart would allow 5, yet get 8 and
  // overlap.
  return std::max(size, 8.0);
}

QFont HorizontalFieldView::MarkerFont() const {
  const double size = MarkerSize();
  QFont font = Sans(size * 0.6, true);
  // Two characters and a pixel either side.
  for (int pixels = font.pixelSize(); pixels > 5; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    // All markers share one font, so the widest text on either side decides its size.
    double widest = 0;
    for (const auto* side : {&field_.offense, &field_.defense})
      for (const display::HorizontalMarker& m : *side) widest = std::max(widest, metrics.horizontalAdvance(FromFileText(m.text)));
    // If no size fits, the loop ends with the font at 6 pixels or whatever smaller limit it
    // reached.
    if (widest + 2 <= size && metrics.height() <= size + 1) break;
  }
  return font;
}

QRectF HorizontalFieldView::MarkerBox(const display::HorizontalMarker& m) const {
  const double yard = width() / 120.0;
  const double across = height() / 53.3;
  const double size = MarkerSize();
  // Repeats the box that paintEvent draws, so that clicks land on what is seen; the two must be
  // kept alike.
  return {m.x * yard - size / 2, height() / 2.0 + m.y * across - size / 2, size, size};
}

QPointF HorizontalFieldView::MarkerCentre(bool offense, int place) const {
  // An empty point stands for a place out of range, and the check must come before the array is
  // indexed.
  if (place < 1 || place > 11) return {};
  return MarkerBox((offense ? field_.offense : field_.defense)[place - 1]).center();
}

void HorizontalFieldView::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton || !markerClick_) return;
  for (const bool offense : {true, false}) {
    const std::array<display::HorizontalMarker, 11>& markers = offense ? field_.offense : field_.defense;
    for (int k = 0; k < 11; ++k) {
      // A marker with no text at x 0 is taken as not placed; without this test its unseen box
      // would catch clicks at the left edge.
      if (markers[k].text.empty() && markers[k].x == 0) continue;
      if (MarkerBox(markers[k]).contains(event->position())) {
        markerClick_(offense, k + 1);
        return;
      }
    }
  }
}

void HorizontalFieldView::ShowScene(const display::HorizontalField& scene) {
  // The scene replaces the refreshed field until the next Refresh or scene, while the pictures
  // already loaded stay in use.
  field_ = scene;
  // Paints at once, where update() would wait for the event loop and could merge several scenes
  // into one paint.
  repaint();
}

}  // namespace tolvane::ui
