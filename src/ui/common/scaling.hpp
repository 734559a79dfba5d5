#pragma once
// Window geometry. Places and sizes of the game's windows are given in twips (1/1440
// inch); at the standard 96 dots per inch a device-independent pixel is 15 twips, and Qt
// maps those pixels to the screen's own (high-DPI screens included). A window laid out in
// twips keeps its proportions when resized: FormScaler moves, sizes and re-fonts its
// controls in proportion to the window's size against the size they were designed for.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace tolvane::ui {

inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel, a half going to the even neighbour.
int TwipsToPixels(double twips);
QSize TwipsSize(double width, double height);
QRect TwipsRect(double left, double top, double width, double height);

class FormScaler : public QObject {
  Q_OBJECT
 public:
  // `form` is the window (or the area of it) designed at `designTwips`.
  FormScaler(QWidget* form, QSize designTwips);

  // Places a control at its designed place; it follows the form's size from now on.
  void Place(QWidget* control, double left, double top, double width, double height);
  // Applies the current size of the form (also run on every resize).
  void Rescale();
  double ScaleX() const { return scaleX_; }
  double ScaleY() const { return scaleY_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  struct Design {
    QRectF twips;
    QFont font;
  };
  QPointer<QWidget> form_;
  QSizeF designPixels_;
  QHash<QWidget*, Design> controls_;
  double scaleX_ = 1.0;
  double scaleY_ = 1.0;
};

}  // namespace tolvane::ui
