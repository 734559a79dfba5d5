#pragma once
// Whether a window shows its texts whole: each label, button, check box, option, drop-down
// list, list entry and table cell is measured with its own font against the room it has,
// and the room against every widget around it (a text running past the edge of a scroll
// area's view is cut as surely as one past its own edge). Vertical room is not measured:
// the lists and panes scroll up and down on purpose.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/common/qt_text.hpp"
#include "ui/field/field_widgets.hpp"

namespace tolvane::test {

// The horizontal span of `rect` (in `w`'s coordinates) that shows, in the window's
// coordinates, after every widget between `w` and the window has cut it.
inline std::pair<int, int> ShownSpan(const QWidget* w, const QRect& rect, const QWidget* window) {
  const QPoint origin = w->mapTo(window, QPoint(0, 0));
  int left = origin.x() + rect.left();
  int right = origin.x() + rect.right();
  for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
    const int x = p == window ? 0 : p->mapTo(window, QPoint(0, 0)).x();
    left = std::max(left, x);
    right = std::min(right, x + p->width() - 1);
    if (p == window) break;
  }
  return {left, right};
}

// Every text of `window` that does not show whole, each told with its control's name; empty
// when all do. Hidden controls are passed over.
inline QStringList CutTexts(const QWidget& window) {
  QStringList cut;
  const QWidget* top = &window;
  auto note = [&](const QWidget* w, const QString& text, int needed, int shown) {
    cut << QString("%1 \"%2\" needs %3 px, shows %4").arg(w->objectName(), text).arg(needed).arg(shown);
  };
  // `text` laid in `room` (in w's coordinates) shows whole inside w and its surroundings.
  auto measure = [&](const QWidget* w, const QString& text, const QRect& room, int needed) {
    if (needed <= 0) return;
    const int width = std::min(needed, room.width());
    const auto [left, right] = ShownSpan(w, QRect(room.left(), room.top(), width, 1), top);
    const int shown = right - left + 1;
    // A pixel of antialiasing is no cut.
    if (needed > room.width() + 1 || shown + 1 < width) note(w, text, needed, std::min(shown, room.width()));
  };
  // The same for a text set in `room` with `alignment`: it starts where the alignment puts it.
  auto measureAligned = [&](const QWidget* w, const QString& text, const QRect& room, Qt::Alignment alignment,
                            int needed) {
    const QRect laid =
        QStyle::alignedRect(w->layoutDirection(), alignment, QSize(std::min(needed, room.width()), 1), room);
    measure(w, text, QRect(laid.left(), room.top(), room.right() - laid.left() + 1, 1), needed);
  };
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(top) || w->width() <= 0) continue;
    if (const auto* board = dynamic_cast<const ui::ScoreboardWidget*>(w)) {
      for (const ui::ScoreboardWidget::Text& text : board->Texts()) {
        if (text.text.trimmed().isEmpty()) continue;
        const int needed = static_cast<int>(std::ceil(QFontMetricsF(text.font).horizontalAdvance(text.text)));
        measureAligned(board, text.text, text.room.toAlignedRect(), text.alignment, needed);
      }
    } else if (const auto* field = dynamic_cast<const ui::VerticalFieldView*>(w)) {
      // The players' markers: each caption within its frame.
      const display::VerticalField& shown = field->Shown();
      for (const bool offense : {true, false})
        for (int place = 1; place <= 11; ++place) {
          const display::Marker& m = (offense ? shown.offense : shown.defense)[static_cast<std::size_t>(place - 1)];
          const QString text = ui::FromFileText(m.caption);
          if (text.trimmed().isEmpty()) continue;
          const QRectF frame = field->MarkerFrame(offense, place);
          const double needed = QFontMetricsF(field->MarkerFont(offense, place)).horizontalAdvance(text);
          if (needed > frame.width() + 0.5)
            cut << QString("marker \"%1\" needs %2 px, has %3").arg(text).arg(needed, 0, 'f', 0).arg(frame.width(), 0, 'f', 0);
        }
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull()) continue;
      const QFontMetrics metrics(label->font());
      int needed = 0;
      for (const QString& line : label->text().split('\n')) needed = std::max(needed, metrics.horizontalAdvance(line));
      const QRect room = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
      measureAligned(label, label->text(), room, label->alignment(), needed);
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
      const QString text = QString(button->text()).remove('&');
      if (text.isEmpty()) continue;
      const int needed = button->fontMetrics().horizontalAdvance(text);
      // The caption sits centred inside the button's frame.
      const QRect room = button->contentsRect().adjusted(2, 0, -2, 0);
      measureAligned(button, text, room, Qt::AlignCenter, needed);
    } else if (qobject_cast<const QCheckBox*>(w) != nullptr || qobject_cast<const QRadioButton*>(w) != nullptr) {
      const auto* box = static_cast<const QAbstractButton*>(w);
      const QString text = QString(box->text()).remove('&');
      if (text.isEmpty()) continue;
      // The indicator, its spacing and the caption, as the box itself asks.
      const int needed = box->sizeHint().width();
      measure(box, text, box->rect(), needed);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
      if (combo->currentText().isEmpty()) continue;
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.editable = combo->isEditable();
      option.currentText = combo->currentText();
      const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
      measure(combo, combo->currentText(), field, combo->fontMetrics().horizontalAdvance(combo->currentText()));
    } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
      const QWidget* viewport = list->viewport();
      const QFontMetrics metrics(list->font());
      for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        if (text.trimmed().isEmpty()) continue;
        // An entry starts at the view's left edge, however the list is scrolled.
        int needed = metrics.horizontalAdvance(text) + 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
        // A checked entry's box stands before its text.
        if (list->item(row)->data(Qt::CheckStateRole).isValid())
          needed += list->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
        measure(viewport, text.trimmed(), viewport->rect(), needed);
      }
    } else if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
      const QWidget* viewport = table->viewport();
      const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
      for (int row = 0; row < table->rowCount(); ++row) {
        if (table->isRowHidden(row)) continue;
        for (int column = 0; column < table->columnCount(); ++column) {
          const QTableWidgetItem* item = table->item(row, column);
          if (item == nullptr || item->text().trimmed().isEmpty() || table->isColumnHidden(column)) continue;
          const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
          const int needed = QFontMetrics(font).horizontalAdvance(item->text());
          const QRect cell = table->visualItemRect(item).adjusted(margin, 0, -margin, 0);
          measureAligned(viewport, item->text().trimmed(), cell, Qt::Alignment(item->textAlignment()), needed);
        }
      }
    }
  }
  return cut;
}

// Whether `window` lies wholly within `screen` (the screen's available area), its frame
// included.
inline bool OnScreen(const QWidget& window, const QRect& screen) {
  return screen.contains(window.frameGeometry()) && screen.contains(window.geometry());
}

}  // namespace tolvane::test
