/*
 * Converts twips to pixels and keeps a form's controls in proportion to its size. Place records
 * each control's design rectangle and font; Rescale works out the current geometry from those
 * records, on each Place and on each resize of the form.
 */
#include "ui/common/scaling.hpp"

#include <QEvent>
#include <algorithm>
#include <cmath>

namespace tolvane::ui {

// Under the default rounding mode 37.5 twips (2.5 pixels) gives 2, and 52.5 (3.5 pixels) gives 4.
int TwipsToPixels(double twips) { return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel)); }

QSize TwipsSize(double width, double height) { return {TwipsToPixels(width), TwipsToPixels(height)}; }

QRect TwipsRect(double left, double top, double width, double height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

FormScaler::FormScaler(QWidget* form, QSize designTwips)
    : QObject(form), form_(form),
      designPixels_(double(designTwips.width()) / kTwipsPerPixel, double(designTwips.height()) / kTwipsPerPixel) {
  form->installEventFilter(this);
}

// The control's font at this moment becomes its design font, so set it before the call.
void FormScaler::Place(QWidget* control, double left, double top, double width, double height) {
  controls_.insert(control, {QRectF(left, top, width, height), control->font()});
  connect(control, &QObject::destroyed, this, [this, control] { controls_.remove(control); });
  Rescale();
}

void FormScaler::Rescale() {
  if (form_ == nullptr || designPixels_.isEmpty()) return;
  scaleX_ = form_->width() / designPixels_.width();
  scaleY_ = form_->height() / designPixels_.height();
  const double fontScale = std::min(scaleX_, scaleY_);
  for (auto it = controls_.begin(); it != controls_.end(); ++it) {
    const QRectF& t = it->twips;
    const double left = std::nearbyint(t.left() / kTwipsPerPixel * scaleX_);
    const double top = std::nearbyint(t.top() / kTwipsPerPixel * scaleY_);
    // Edges are rounded, not widths, so neighbours still meet: at scale 1, controls at 0-100 and
    // 100-200 twips share the edge 7 and become 7 and 6 pixels wide.
    const double right = std::nearbyint(t.right() / kTwipsPerPixel * scaleX_);
    const double bottom = std::nearbyint(t.bottom() / kTwipsPerPixel * scaleY_);
    it.key()->setGeometry(int(left), int(top), std::max(1, int(right - left)), std::max(1, int(bottom - top)));
    QFont font = it->font;
    // Scaled from the design font, so repeated resizes do not add up. A font set in pixels reports
    // no point size and keeps its own.
    if (font.pointSizeF() > 0) font.setPointSizeF(std::max(1.0, font.pointSizeF() * fontScale));
    it.key()->setFont(font);
  }
}

bool FormScaler::eventFilter(QObject* watched, QEvent* e) {
  if (watched == form_ && e->type() == QEvent::Resize) Rescale();
  return QObject::eventFilter(watched, e);
}

}  // namespace tolvane::ui
