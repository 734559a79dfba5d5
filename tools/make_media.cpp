// Draws the pictures and synthesises the sounds the program ships: field pictures, end
// zones and logos, the referee's signals and the other art of the windows, and the
// play-by-play sounds. Everything is made from code with fixed seeds, so every build makes
// the same files.
//
//   make-media FOLDER NAME...
//
// writes each NAME under FOLDER; the kind of picture or sound follows from the name, and
// an unknown name is an error.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTransform>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- pictures -------------------------------------------------------------------------

QFont Sans(int pixels, bool bold = true) {
  // The size is set in pixels, not points, so lettering keeps its size in the picture whatever
  // resolution the screen platform reports. The style hint lets Qt pick another sans-serif face
  // where the named family is not installed.
  QFont f("Liberation Sans");
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// A small generator of its own: the same numbers on every machine.
struct Lcg {
  // The state is the whole memory of the generator. Next() relies on unsigned arithmetic wrapping
  // at 32 bits, and each call moves the state on, so adding, dropping or reordering draws changes
  // everything drawn after them from the same seed.
  std::uint32_t state;
  explicit Lcg(std::uint32_t seed) : state(seed) {}
  std::uint32_t Next() { return state = state * 1664525u + 1013904223u; }
  // The low 8 bits are dropped because the low bits of such a generator repeat after short cycles.
  // The 24 bits left fit a double exactly, and 1 itself is not reached. Seed 0 gives 1013904223,
  // shifted to 3960563, which is about 0.236.
  double Unit() { return (Next() >> 8) / double(1u << 24); }     // 0 .. 1
  double Signed() { return Unit() * 2.0 - 1.0; }                // -1 .. 1
};

enum class Surface { Grass, Mud, Snow };

// The whole 120-yard field seen from the side: end zones, yard lines every five yards,
// numbers every ten, hash marks every yard.
QImage Field(Surface surface) {
  // Ten pixels to the yard: 120 yards make 1200 pixels, and 533 is a field's width of 53 1/3 yards
  // at the same scale.
  const int yard = 10, w = 120 * yard, h = 533;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QColor light, dark, line;
  switch (surface) {
    case Surface::Grass: light = QColor(58, 140, 58); dark = QColor(46, 122, 46); line = Qt::white; break;
    case Surface::Mud: light = QColor(104, 110, 60); dark = QColor(92, 94, 52); line = QColor(235, 230, 215); break;
    case Surface::Snow: light = QColor(232, 236, 240); dark = QColor(220, 226, 232); line = QColor(70, 100, 150); break;
  }
  // The 24 bands of 50 pixels cover all 1200 columns. That matters because a new QImage holds
  // undefined pixels until something paints them.
  for (int s = 0; s < 24; ++s) p.fillRect(s * 5 * yard, 0, 5 * yard, h, s % 2 ? dark : light);
  Lcg rng(surface == Surface::Mud ? 7u : 11u);
  if (surface != Surface::Grass) {
    // Patches of mud or drifts of snow.
    const QColor patch = surface == Surface::Mud ? QColor(110, 82, 48, 150) : QColor(255, 255, 255, 170);
    p.setPen(Qt::NoPen);
    p.setBrush(patch);
    for (int i = 0; i < 70; ++i) {
      // The three draws stand in one declaration, which C++ evaluates from left to right. Moved
      // into the arguments of a call, their order would be up to the compiler and the patches
      // could differ between builds.
      const double x = rng.Unit() * w, y = rng.Unit() * h, r = 10 + rng.Unit() * 38;
      p.drawEllipse(QPointF(x, y), r * 1.6, r);
    }
  }
  // Filled after the patches, so the end zones cover any patch that strays into them; the lines
  // and numbers follow and stay on top of both.
  const QColor endZone = surface == Surface::Snow ? QColor(200, 210, 225) : dark.darker(115);
  p.fillRect(0, 0, 10 * yard, h, endZone);
  p.fillRect(110 * yard, 0, 10 * yard, h, endZone);
  p.setPen(QPen(line, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(1, 1, w - 3, h - 3);
  // Here y counts yards from the left edge of the picture, end zone included, so the goal lines
  // are at 10 and 110 and y * yard is a horizontal position.
  for (int y = 10; y <= 110; y += 5) p.drawLine(y * yard, 0, y * yard, h);
  p.setPen(QPen(line, 2));
  for (int y = 11; y < 110; ++y) {
    // Every fifth yard already has a full line across the field.
    if (y % 5 == 0) continue;
    // Four rows of marks, 10 pixels long. The outer rows run from 4 to 14 and from 519 to 529, so
    // both keep 4 pixels from their edge.
    for (int mark : {4, h / 3, 2 * h / 3, h - 14}) p.drawLine(y * yard, mark, y * yard, mark + 10);
  }
  p.setFont(Sans(30));
  p.setPen(line);
  for (int y = 20; y <= 100; y += 10) {
    // Numbers rise to midfield and fall again: y = 20 gives 10, y = 60 gives 50, y = 70 gives 40
    // and y = 100 gives 10.
    const int number = y <= 60 ? y - 10 : 110 - y;
    const QString text = QString::number(number);
    p.drawText(QRect(y * yard - 40, 40, 80, 40), Qt::AlignCenter, text);
    // The lower number is turned to be read from the other side. Moving the origin to its centre
    // first makes it turn on the spot, and save and restore keep the rotation away from the next
    // pass.
    p.save();
    p.translate(y * yard, h - 60);
    p.rotate(180);
    p.drawText(QRect(-40, -20, 80, 40), Qt::AlignCenter, text);
    p.restore();
  }
  return img;
}

// An end zone: a coloured band with diagonal stripes and a word along it.
QImage EndZone(int w, int h, bool vertical, QColor colour, const QString& word) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(colour);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour.lighter(125), 6));
  // Each stripe runs down to the right at 45 degrees, moving h across while it falls h. The start
  // at -h is needed to reach the lower left corner: with h = 533 the first stripe ends at (0,
  // 533).
  for (int k = -h; k < w + h; k += 24) p.drawLine(k, 0, k + h, h);
  p.setPen(QPen(Qt::white, 3));
  p.drawRect(2, 2, w - 5, h - 5);
  // The letters are half as tall as the band's short side. With vertical set the word runs left to
  // right along a wide band; without it the word is turned to read upwards in a narrow one.
  p.setFont(Sans(vertical ? h / 2 : w / 2));
  p.setPen(Qt::white);
  if (vertical) {
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, word);
  } else {
    p.translate(w / 2.0, h / 2.0);
    p.rotate(-90);
    // After the quarter turn the axes have changed places, so the text box is h wide and w high,
    // centred on the moved origin.
    p.drawText(QRect(-h / 2, -w / 2, h, w), Qt::AlignCenter, word);
  }
  return img;
}

// A football seen from the side, centred at c.
void DrawFootball(QPainter& p, QPointF c, double length, double angle) {
  // The ball is drawn around the origin in its own turned frame, so the shading and laces turn
  // with it. Positive angles turn clockwise on screen. The restore gives callers back their own
  // pen, brush and transform.
  p.save();
  p.translate(c);
  p.rotate(angle);
  QPainterPath ball;
  ball.moveTo(-length / 2, 0);
  // The curve reaches three quarters of the way to its control points, so 0.36 of the length gives
  // a half thickness of 0.27: a ball 120 long is about 65 thick.
  ball.cubicTo(-length / 4, -length * 0.36, length / 4, -length * 0.36, length / 2, 0);
  ball.cubicTo(length / 4, length * 0.36, -length / 4, length * 0.36, -length / 2, 0);
  QLinearGradient shade(0, -length * 0.3, 0, length * 0.3);
  shade.setColorAt(0, QColor(160, 82, 40));
  shade.setColorAt(1, QColor(100, 48, 20));
  // The lower limit keeps the outline visible on small balls: at length 30 the division gives 0.75
  // and the pen stays at 1, while at 120 it is 3.
  p.setPen(QPen(QColor(60, 30, 10), std::max(1.0, length / 40)));
  p.setBrush(shade);
  p.drawPath(ball);
  p.setPen(QPen(Qt::white, std::max(1.0, length / 30)));
  p.drawLine(QPointF(-length * 0.14, 0), QPointF(length * 0.14, 0));
  for (int k = -2; k <= 2; ++k)
    p.drawLine(QPointF(k * length * 0.06, -length * 0.04), QPointF(k * length * 0.06, length * 0.04));
  p.restore();
}

// A helmet facing right inside a w x h picture.
void DrawHelmet(QPainter& p, QRectF r, QColor shell, QColor stripe) {
  // Each point is a fraction of r, so the helmet stretches with its box. The painter is left with
  // the pen and brush of the last strokes; a caller that goes on drawing must set its own.
  const double w = r.width(), h = r.height();
  QPainterPath shellPath;
  shellPath.moveTo(r.left() + w * 0.12, r.top() + h * 0.78);
  shellPath.cubicTo(r.left() + w * 0.02, r.top() + h * 0.2, r.left() + w * 0.55, r.top() - h * 0.05,
                    r.left() + w * 0.78, r.top() + h * 0.35);
  shellPath.lineTo(r.left() + w * 0.72, r.top() + h * 0.6);
  shellPath.lineTo(r.left() + w * 0.55, r.top() + h * 0.62);
  shellPath.lineTo(r.left() + w * 0.5, r.top() + h * 0.9);
  shellPath.closeSubpath();
  QRadialGradient gloss(r.left() + w * 0.35, r.top() + h * 0.3, w * 0.6);
  gloss.setColorAt(0, shell.lighter(150));
  gloss.setColorAt(1, shell);
  p.setPen(QPen(shell.darker(180), std::max(1.5, w / 60)));
  p.setBrush(gloss);
  p.drawPath(shellPath);
  p.setPen(QPen(stripe, std::max(2.0, w / 22)));
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so the
  // stripe runs from 60 to 130 degrees, over the top of the shell.
  p.drawArc(QRectF(r.left() + w * 0.1, r.top() + h * 0.1, w * 0.7, h * 0.9), 60 * 16, 70 * 16);
  // Face mask.
  p.setPen(QPen(QColor(200, 200, 200), std::max(2.0, w / 30)));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(r.left() + w * 0.72, r.top() + h * 0.45), QPointF(r.left() + w * 0.95, r.top() + h * 0.5));
  p.drawLine(QPointF(r.left() + w * 0.6, r.top() + h * 0.66), QPointF(r.left() + w * 0.92, r.top() + h * 0.7));
  p.drawLine(QPointF(r.left() + w * 0.95, r.top() + h * 0.45), QPointF(r.left() + w * 0.9, r.top() + h * 0.85));
  p.drawLine(QPointF(r.left() + w * 0.5, r.top() + h * 0.88), QPointF(r.left() + w * 0.9, r.top() + h * 0.85));
}

QImage Transparent(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents, so it must be cleared before anything is drawn with soft
  // edges or left uncovered.
  img.fill(Qt::transparent);
  return img;
}

QImage Helmet(int w, int h, QColor shell, QColor stripe, bool transparent) {
  QImage img = transparent ? Transparent(w, h) : QImage(w, h, QImage::Format_RGB32);
  if (!transparent) img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  DrawHelmet(p, QRectF(w * 0.05, h * 0.08, w * 0.9, h * 0.84), shell, stripe);
  return img;
}

// The league's emblem: a shield with a T and a ball.
QImage Emblem(int size, bool transparent) {
  // With no alpha channel the background has to be a real colour, hence the white fill below. All
  // measures are fractions of the size, outline and letter included.
  QImage img = transparent ? Transparent(size, size) : QImage(size, size, QImage::Format_RGB32);
  if (!transparent) img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  QPainterPath shield;
  shield.moveTo(s * 0.12, s * 0.1);
  shield.lineTo(s * 0.88, s * 0.1);
  shield.lineTo(s * 0.88, s * 0.5);
  shield.cubicTo(s * 0.88, s * 0.75, s * 0.6, s * 0.88, s * 0.5, s * 0.95);
  shield.cubicTo(s * 0.4, s * 0.88, s * 0.12, s * 0.75, s * 0.12, s * 0.5);
  shield.closeSubpath();
  p.setPen(QPen(QColor(10, 40, 90), s / 28));
  p.setBrush(QColor(20, 70, 150));
  p.drawPath(shield);
  p.setFont(Sans(int(s * 0.5)));
  p.setPen(QColor(250, 200, 40));
  p.drawText(QRectF(0, s * 0.08, s, s * 0.6), Qt::AlignCenter, "T");
  DrawFootball(p, QPointF(s * 0.5, s * 0.72), s * 0.34, 0);
  return img;
}

QImage Coin(int size) {
  QImage img = Transparent(size, size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  QRadialGradient gold(s * 0.38, s * 0.35, s * 0.6);
  gold.setColorAt(0, QColor(255, 236, 150));
  gold.setColorAt(0.7, QColor(214, 168, 50));
  gold.setColorAt(1, QColor(150, 110, 20));
  p.setPen(QPen(QColor(120, 86, 10), s / 40));
  p.setBrush(gold);
  p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 110, 20), s / 60));
  p.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76));
  p.setFont(Sans(int(s * 0.42)));
  p.setPen(QColor(130, 92, 12));
  p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, "T");
  return img;
}

// A referee in a striped shirt, arms at the given angles (degrees from hanging down,
// positive = raised to that side), with the signal's name under him.
struct Arms {
  // 0 hangs straight down, 90 points straight out and 180 straight up. Left and right are the
  // sides of the picture. An upper arm of 60 with a forearm of 60 puts the forearm at 120 degrees.
  double left, right;        // upper arm
  double leftFore, rightFore;  // forearm, relative to the upper arm
};

void DrawReferee(QPainter& p, QRectF r, Arms arms) {
  // Everything hangs from the neck point and scales with r. The order is legs, shirt, head, arms,
  // so that an arm crossing the body or face lies in front of it.
  const double w = r.width(), h = r.height();
  const QPointF neck(r.center().x(), r.top() + h * 0.24);
  // Legs.
  p.setPen(QPen(Qt::black, w * 0.07, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(neck.x() - w * 0.05, r.top() + h * 0.6), QPointF(neck.x() - w * 0.09, r.bottom()));
  p.drawLine(QPointF(neck.x() + w * 0.05, r.top() + h * 0.6), QPointF(neck.x() + w * 0.09, r.bottom()));
  // Striped shirt.
  const QRectF body(neck.x() - w * 0.12, neck.y(), w * 0.24, h * 0.38);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(body, w * 0.04, w * 0.04);
  p.setBrush(Qt::black);
  // Each stripe sits in its own quarter of the shirt: a sixteenth of the width white, an eighth
  // black, a sixteenth white. This leaves the pattern symmetrical.
  for (int k = 0; k < 4; ++k)
    p.drawRect(QRectF(body.left() + k * body.width() / 4 + body.width() / 16, body.top(), body.width() / 8, body.height()));
  // The outline is drawn again without a fill because the square-ended stripes have painted over
  // the rounded edge.
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(body, w * 0.04, w * 0.04);
  // Head and cap.
  p.setPen(QPen(QColor(90, 60, 40), 1.5));
  p.setBrush(QColor(236, 196, 160));
  p.drawEllipse(QPointF(neck.x(), neck.y() - h * 0.08), w * 0.08, h * 0.075);
  p.setBrush(Qt::black);
  p.drawChord(QRectF(neck.x() - w * 0.085, neck.y() - h * 0.165, w * 0.17, h * 0.12), 0, 180 * 16);
  // Arms from the shoulders.
  auto arm = [&](double side, double upper, double fore) {
    // Angles start from straight down, so the sine gives the way outwards and the cosine the way
    // down; side mirrors the left arm. At 90 degrees the elbow is level with the shoulder, and at
    // 175 it is almost straight above it.
    const QPointF shoulder(neck.x() + side * w * 0.12, neck.y() + h * 0.03);
    const double len = h * 0.16;
    const double a1 = (upper) * kPi / 180.0;
    const QPointF elbow(shoulder.x() + side * len * std::sin(a1), shoulder.y() + len * std::cos(a1));
    const double a2 = (upper + fore) * kPi / 180.0;
    const QPointF hand(elbow.x() + side * len * std::sin(a2), elbow.y() + len * std::cos(a2));
    p.setPen(QPen(Qt::black, w * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, elbow);
    p.setPen(QPen(QColor(236, 196, 160), w * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(elbow, hand);
  };
  arm(-1, arms.left, arms.leftFore);
  arm(+1, arms.right, arms.rightFore);
}

QImage Signal(const QString& caption, std::vector<Arms> figures) {
  const int figureWidth = 150, h = 200;
  // Each figure gets a column of 150 pixels, so two figures make a picture 300 wide. An empty list
  // would give a null image, so callers pass at least one figure.
  QImage img(figureWidth * int(figures.size()), h, QImage::Format_RGB32);
  img.fill(QColor(255, 255, 200));  // the penalty window's yellow, lightened
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (std::size_t k = 0; k < figures.size(); ++k)
    DrawReferee(p, QRectF(k * figureWidth + 15, 12, figureWidth - 30, h - 52), figures[k]);
  p.setFont(Sans(14));
  p.setPen(Qt::black);
  // The figures end at 160 pixels (12 + 148) and the caption box starts at 164, so a caption
  // wrapped to two lines stays clear of the feet.
  p.drawText(QRect(2, h - 36, img.width() - 4, 34), Qt::AlignCenter | Qt::TextWordWrap, caption);
  return img;
}

QImage PuntPicture() {
  QImage img = Transparent(120, 90);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A kicking leg and the ball spiralling away.
  p.setPen(QPen(QColor(20, 50, 120), 14, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(18, 20), QPointF(40, 60));
  p.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(40, 60), QPointF(62, 48));
  p.setPen(QPen(Qt::black, 9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(62, 48), QPointF(74, 40));
  p.setPen(QPen(QColor(120, 120, 120), 2, Qt::DashLine));
  // A quarter circle from the top of the box at (100, 10) round to its left side at (70, 40),
  // which joins the ball to the tip of the boot.
  p.drawArc(QRectF(70, 10, 60, 60), 90 * 16, 90 * 16);
  DrawFootball(p, QPointF(98, 16), 30, -30);
  return img;
}

QImage FieldGoalPicture() {
  QImage img = Transparent(120, 90);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(240, 200, 0), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(60, 88), QPointF(60, 52));
  p.drawLine(QPointF(24, 52), QPointF(96, 52));
  p.drawLine(QPointF(24, 52), QPointF(24, 4));
  p.drawLine(QPointF(96, 52), QPointF(96, 4));
  DrawFootball(p, QPointF(60, 28), 30, -15);
  return img;
}

QImage ClockPicture() {
  QImage img = Transparent(96, 110);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 4));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(40, 4, 16, 10));
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(40, 40, 40), 6));
  p.drawEllipse(QPointF(48, 62), 40, 40);
  p.setPen(QPen(Qt::black, 3));
  for (int k = 0; k < 12; ++k) {
    // Sine for x and minus cosine for y put mark 0 at the top, since y grows downwards, and go
    // clockwise: k = 3 gives a mark from (80, 62) to (84, 62), just inside the rim.
    const double a = k * kPi / 6;
    p.drawLine(QPointF(48 + 32 * std::sin(a), 62 - 32 * std::cos(a)), QPointF(48 + 36 * std::sin(a), 62 - 36 * std::cos(a)));
  }
  p.setPen(QPen(QColor(200, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(48, 62), QPointF(70, 44));
  p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(48, 62), QPointF(48, 34));
  return img;
}

// The program's icon: a football, for the windows (64 px) and the desktop (256 px).
QImage Icon(int size) {
  QImage img = Transparent(size, size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The ball fills the same share of either size: 60 of 64 pixels, or 240 of 256. The rest is room
  // for the outline.
  DrawFootball(p, QPointF(size / 2.0, size / 2.0), size * 60.0 / 64.0, -35);
  return img;
}

QImage GoalPost() {
  QImage img = Transparent(120, 140);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(240, 200, 0), 8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(60, 136), QPointF(60, 78));
  p.drawLine(QPointF(14, 78), QPointF(106, 78));
  p.drawLine(QPointF(14, 78), QPointF(14, 6));
  p.drawLine(QPointF(106, 78), QPointF(106, 6));
  return img;
}

// A player of the leather-helmet days in silhouette, stiff-arming.
QImage OldPlayer() {
  QImage img = Transparent(110, 150);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(70, 50, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QPointF(52, 22), 13, 14);                       // leather helmet
  p.drawPolygon(QPolygonF({{40, 38}, {66, 36}, {72, 84}, {40, 86}}));  // body
  p.setPen(QPen(ink, 11, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(66, 44), QPointF(100, 34));                // stiff arm
  p.drawLine(QPointF(44, 46), QPointF(30, 70));                 // carrying arm
  p.drawLine(QPointF(46, 84), QPointF(30, 116));                // legs in stride
  p.drawLine(QPointF(30, 116), QPointF(18, 146));
  p.drawLine(QPointF(64, 84), QPointF(84, 112));
  p.drawLine(QPointF(84, 112), QPointF(74, 146));
  // Drawn last, so the ball covers the end of the carrying arm at (30, 70).
  DrawFootball(p, QPointF(30, 66), 26, 60);
  return img;
}

QImage Decorative(const QString& name) {
  if (name == "menu-football") {
    QImage img = Transparent(140, 100);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DrawFootball(p, QPointF(70, 50), 120, -20);
    return img;
  }
  if (name == "menu-logo") return Emblem(128, true);
  if (name == "menu-goalpost") return GoalPost();
  if (name == "menu-helmet") return Helmet(140, 110, QColor(170, 20, 20), Qt::white, true);
  // Names not matched above all get this picture, so this function has no null result to report an
  // unknown name.
  return OldPlayer();
}

QImage SignalPicture(const QString& which) {
  // Arms: upper arm angle from hanging down, forearm angle relative to it.
  if (which == "falsestart") return Signal("False start", {{90, 90, 100, -100}});
  if (which == "interference") return Signal("Pass interference", {{90, 90, 0, 0}});
  if (which == "holding") return Signal("Holding", {{60, 40, 60, 10}});
  if (which == "illegalshift") return Signal("Illegal formation", {{90, 90, 30, 30}});
  if (which == "tripping") return Signal("Tripping", {{20, 10, -30, 0}});
  if (which == "offside") return Signal("Offside", {{20, 90, 0, 0}});
  if (which == "ineligiblereceiver") return Signal("Ineligible man downfield", {{160, 30, 40, 120}});
  if (which == "facemask") return Signal("Face mask", {{140, 20, 30, 0}});
  if (which == "delay") return Signal("Delay of game", {{130, 10, 60, 0}});
  if (which == "passeroverline") return Signal("Illegal forward pass", {{30, 150, 50, 30}});
  if (which == "intentionalgrounding") return Signal("Intentional grounding", {{60, 60, 30, 30}});
  if (which == "unsportsmanlike") return Signal("Unsportsmanlike conduct", {{100, 100, 0, 0}, {170, 170, 0, 0}});
  if (which == "roughingpasser") return Signal("Roughing the passer", {{100, 30, 90, 0}});
  if (which == "decline") return Signal("Penalty declined", {{60, 60, 40, 40}});
  if (which == "touchdown") return Signal("Touchdown", {{175, 175, 0, 0}});
  if (which == "firstdown") return Signal("First down", {{10, 90, 0, 0}});
  if (which == "personalfoul") return Signal("Personal foul", {{165, 165, 10, 10}});
  // The null image makes Write report failure for a signal that is not in the table.
  return {};
}

// ---- sounds ---------------------------------------------------------------------------

constexpr int kRate = 22050;

// A biquad filter, to colour noise.
struct BandPass {
  // The last two inputs and outputs are the filter's memory, so it must be fed every sample once
  // and in order, and each band or sound needs a filter of its own.
  double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  BandPass(double centre, double q) {
    // w is the centre frequency as an angle per sample, so the centre must stay below half of
    // kRate. A larger q makes alpha smaller and the band narrower. Dividing by a0 gives a gain of
    // 1 at the centre.
    const double w = 2 * kPi * centre / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value must be moved along before the newer one is overwritten.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

using Samples = std::vector<double>;

Samples Thud(double seconds, double pitch, double decay, std::uint32_t seed) {
  Samples s(std::size_t(seconds * kRate));
  Lcg rng(seed);
  // A low body and a crack six times higher, both fed with the same noise. Tackle 3 has a pitch of
  // 126 Hz, a crack around 756 Hz and, below, a sine at 63 Hz.
  BandPass body(pitch, 1.2), crack(pitch * 6, 2.0);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    const double env = std::exp(-t * decay);
    const double noise = rng.Signed();
    // The crack is damped by env as well, so it dies five times as fast as the body and is heard
    // at the start. The weights matter relative to each other; Wave sets the final level.
    s[i] = env * (2.5 * body(noise) + 0.8 * std::exp(-t * decay * 4) * crack(noise) +
                  0.5 * std::sin(2 * kPi * pitch * 0.5 * t));
  }
  return s;
}

Samples Whoosh(double seconds, std::uint32_t seed) {
  Samples s(std::size_t(seconds * kRate));
  Lcg rng(seed);
  BandPass air(900, 1.5);
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Unlike in the other sounds, t is the share of the sound already played, not seconds. The
    // squared sine therefore rises from silence, peaks halfway and falls back at any length.
    const double t = double(i) / double(s.size());  // 0..1
    const double env = std::sin(kPi * t);
    s[i] = env * env * air(rng.Signed());
  }
  return s;
}

Samples Kick(double pitch, std::uint32_t seed) {
  Samples s(std::size_t(0.35 * kRate));
  Lcg rng(seed);
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    const double f = pitch * (1.0 + 1.5 * std::exp(-t * 30));
    // The phase is summed step by step because the frequency changes: it drops from 2.5 times the
    // pitch towards the pitch, for kick 1 from 262.5 Hz towards 105. Computing the sine from f * t
    // would bend the sweep.
    phase += 2 * kPi * f / kRate;
    s[i] = std::exp(-t * 14) * std::sin(phase) + std::exp(-t * 200) * 0.6 * rng.Signed();
  }
  return s;
}

Samples Crowd(double seconds, double loudness, std::uint32_t seed) {
  // The samples must start at zero because each voice is added to them.
  Samples s(std::size_t(seconds * kRate), 0.0);
  Lcg rng(seed);
  // Voices: noise through vowel-like bands, each swelling on its own.
  const double centres[] = {350, 520, 700, 900, 1200, 1600, 2300};
  for (double c : centres) {
    // Each centre moves by up to 5 % either way. All voices draw from the one generator in turn,
    // so changing the length or the list of centres also changes the voices that follow.
    BandPass f(c * (0.95 + 0.1 * rng.Unit()), 4.0);
    const double rate = 2 + 3 * rng.Unit(), offset = rng.Unit() * 6;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double t = double(i) / kRate;
      s[i] += f(rng.Signed()) * (0.7 + 0.3 * std::sin(rate * t + offset));
    }
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    // The sound fades in over a quarter of a second and out over the last 0.6 seconds.
    const double attack = std::min(1.0, t / 0.25), release = std::min(1.0, (seconds - t) / 0.6);
    s[i] *= loudness * attack * std::max(0.0, release);
  }
  return s;
}

Samples Whistle(double seconds, double pitch, double trill) {
  Samples s(std::size_t(seconds * kRate));
  double phase = 0;
  // The pitch, cut to a whole number, is also the seed, so whistles of different whole pitches get
  // different hiss.
  Lcg rng(pitch);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    // The trill swings the pitch by 3 % either way, trill times a second; 0 leaves it steady.
    // Whistle 3 swings around 3350 Hz 22 times a second.
    const double f = pitch * (1 + 0.03 * std::sin(2 * kPi * trill * t));
    phase += 2 * kPi * f / kRate;
    // Short ramps of 20 ms and 50 ms at the ends avoid the clicks of a tone that starts or stops
    // abruptly.
    const double env = std::min(1.0, t / 0.02) * std::min(1.0, (seconds - t) / 0.05);
    s[i] = env * (0.8 * std::sin(phase) + 0.15 * std::sin(2 * phase) + 0.05 * rng.Signed());
  }
  return s;
}

// 16-bit mono PCM, the samples scaled to 80 % of the full range.
QByteArray Wave(const Samples& samples) {
  // The tiny starting value keeps the division below from dividing by zero when all samples are
  // silent.
  double peak = 1e-9;
  for (double v : samples) peak = std::max(peak, std::abs(v));
  QByteArray data;
  for (double v : samples) {
    // The loudest sample becomes 26214 or -26214, so the conversion to 16 bits cannot overflow.
    const auto value = static_cast<std::int16_t>(std::lround(v / peak * 0.8 * 32767));
    data.append(char(value & 0xff));
    data.append(char((value >> 8) & 0xff));
  }
  QByteArray out;
  // WAV numbers are stored lowest byte first. Writing them byte by byte gives that order on any
  // machine.
  auto u32 = [&](std::uint32_t v) { for (int k = 0; k < 4; ++k) out.append(char((v >> (8 * k)) & 0xff)); };
  auto u16 = [&](std::uint16_t v) { out.append(char(v & 0xff)); out.append(char(v >> 8)); };
  out.append("RIFF");
  // The RIFF size leaves out its own 8-byte head: 4 bytes for WAVE, 24 for the format chunk and 8
  // for the head of the data chunk make 36.
  u32(36 + std::uint32_t(data.size()));
  out.append("WAVEfmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Bytes per second, then bytes per sample frame, then bits per sample; with one 16-bit channel
  // these are 44100, 2 and 16, and they must agree with each other.
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.append("data");
  u32(std::uint32_t(data.size()));
  out.append(data);
  return out;
}

// The sound of a play-by-play file name ("QVF tackle 3.wav").
QByteArray Sound(const QString& name) {
  const QString stem = name.chopped(4);  // without ".wav"
  // The last word is the number and the words between the first and the last are the kind, so "QVF
  // block long 2.wav" gives 2 and "block long". A last word that is no number counts as 0.
  const int n = stem.section(' ', -1).toInt();
  const QString kind = stem.section(' ', 1, -2);
  // The number varies length, pitch or both, and also the seed. The kinds start their seeds 100
  // apart so that small numbers do not share noise between them.
  if (kind == "tackle") return Wave(Thud(0.35, 90 + 12 * n, 11, 100 + n));
  if (kind == "block long") return Wave(Thud(0.8, 70 + 10 * n, 4.5, 200 + n));
  if (kind == "block") return Wave(Thud(0.2, 140 + 15 * n, 18, 300 + n));
  if (kind == "pass") return Wave(Whoosh(0.5, 400 + n));
  if (kind == "kick") return Wave(Kick(90 + 15 * n, 500 + n));
  if (kind == "cheer") return Wave(Crowd(n == 5 ? 3.2 : 1.4 + 0.25 * n, 1.0, 600 + n));
  if (kind == "Referee Whistle") return Wave(Whistle(0.45 + 0.2 * n, 2900 + 150 * n, n == 3 ? 22 : 0));
  return {};
}

// ---- files ----------------------------------------------------------------------------

QImage Picture(const QString& base) {
  // Names are matched exactly, capitals included, and without their folder. A name that matches
  // nothing ends in a null image, which Write turns into a failure.
  if (base == "QVFGrassfield.JPG") return Field(Surface::Grass);
  if (base == "QVFmudfield.JPG") return Field(Surface::Mud);
  if (base == "QVFsnowfield.JPG") return Field(Surface::Snow);
  // 100 by 533 is the size of an end zone in Field, ten yards at ten pixels each, so the picture
  // fits over it.
  if (base == "EndZoneLeft.bmp") return EndZone(100, 533, false, QColor(20, 60, 140), "TOLVANE");
  if (base == "EndZone.bmp") return EndZone(100, 533, false, QColor(150, 20, 30), "TOLVANE");
  if (base == "VerticalEndZone.jpg") return EndZone(533, 100, true, QColor(20, 60, 140), "TOLVANE");
  if (base == "Tolvane.jpg") return Emblem(128, false);
  if (base == "QVFHELM3.WMF") return Helmet(128, 100, QColor(20, 60, 140), QColor(250, 200, 40), false);
  if (base == "QVFHELM4.WMF") return Helmet(128, 100, QColor(150, 20, 30), Qt::white, false);
  if (base == "icon.png") return Icon(64);
  if (base == "tolvane.png") return Icon(256);
  if (base == "coin.png") return Coin(128);
  if (base == "punt.png") return PuntPicture();
  if (base == "fieldgoal.png") return FieldGoalPicture();
  if (base == "clock.png") return ClockPicture();
  if (base == "logo-placeholder.png") return Helmet(128, 100, QColor(150, 150, 150), QColor(90, 90, 90), true);
  if (base == "card-football.png") {
    // The stock picture of the printed player cards: a football of 84 x 75 pixels.
    QImage img(84, 75, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DrawFootball(p, QPointF(42, 37.5), 72, -25);
    return img;
  }
  if (base.startsWith("menu-")) return Decorative(base.chopped(4));
  // Seven characters for the prefix and four for the extension are cut off: "signal-offside.png"
  // becomes "offside".
  if (base.startsWith("signal-")) return SignalPicture(base.mid(7).chopped(4));
  return {};
}

bool Write(const QString& folder, const QString& name) {
  const QString path = folder + "/" + name;
  // The name may carry subfolders, which are created here. If that fails, opening the file below
  // fails too and is reported there.
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QString base = QFileInfo(name).fileName();
  // The whole file is built in memory first, so a name that cannot be made leaves an existing file
  // untouched.
  QByteArray bytes;
  if (base.endsWith(".wav", Qt::CaseInsensitive)) {
    bytes = Sound(base);
  } else {
    const QImage image = Picture(base);
    if (image.isNull()) return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Upper case makes .jpg and .JPG choose the same format.
    const QString ext = QFileInfo(base).suffix().toUpper();
    // Metafile names hold a PNG: the windows read pictures by their content.
    const char* format = ext == "JPG" ? "JPEG" : ext == "BMP" ? "BMP" : "PNG";
    // JPEG gets quality 88; -1 asks Qt for the default of the other formats.
    if (!image.save(&buffer, format, ext == "JPG" ? 88 : -1)) return false;
  }
  if (bytes.isEmpty()) return false;
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make-media FOLDER NAME...\n");
    return 2;
  }
  // Must be set before the application object is created, as that is when Qt chooses its platform.
  // It lets the tool run without a display, while the object is still needed for drawing text.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int k = 2; k < argc; ++k) {
    const QString name = QString::fromLocal8Bit(argv[k]);
    // The first failure stops the run with status 1, and files written before it stay in place.
    // Wrong usage has status 2.
    if (!Write(folder, name)) {
      std::fprintf(stderr, "make-media: cannot make %s\n", argv[k]);
      return 1;
    }
  }
  return 0;
}
