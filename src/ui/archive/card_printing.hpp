#pragma once
// The player cards on a printer: the layout's measures taken from the printer's fonts and
// pictures, and each sheet drawn with QPainter as a print document of its own. The
// designed faces Arial and Courier New are drawn in their metric-compatible free faces.

#include <QImage>
#include <QPagedPaintDevice>
#include <string>

#include "core/archive/player_cards.hpp"

namespace tolvane::ui {

// Measures in twips on `printer`'s resolution.
class PrinterCardMeasures : public CardMeasures {
 public:
  explicit PrinterCardMeasures(QPagedPaintDevice& printer) : printer_(printer) {}
  double TextWidth(const CardFont& font, std::string_view text) const override;
  double LineHeight(const CardFont& font) const override;
  std::optional<TwipSize> PictureSize(const std::filesystem::path& file) const override;

 private:
  QPagedPaintDevice& printer_;
};

// The font a card's text is drawn in.
QFont CardQFont(const CardFont& font);

// Sets the printer's orientation for a sheet and returns the page's printable size in twips.
TwipSize PreparePrinterPage(QPagedPaintDevice& printer, CardOrientation orientation);

// Draws `sheet` as one document on `printer` (prepared for its orientation): empty when it
// printed, else why not. `football` and `banner` are the stock and banner pictures.
std::string PrintCardSheet(QPagedPaintDevice& printer, const CardSheet& sheet, const QImage& football, const QImage& banner);

}  // namespace tolvane::ui
