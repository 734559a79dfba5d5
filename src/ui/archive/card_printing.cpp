/*
 * Measures card text and pictures for the layout and draws the finished sheets on a paged device.
 * The layout works in twips and the device in dots, so sizes are converted on the way in and
 * positions on the way out. Both sides take their fonts from CardQFont, which keeps the measured
 * width equal to the drawn one. The page has to be prepared before it is measured or drawn on,
 * because its orientation decides its size.
 */
#include "ui/archive/card_printing.hpp"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>

#include "ui/common/fonts.hpp"
#include "ui/common/printing.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

namespace {

constexpr double kTwipsPerInch = 1440.0;

// At 600 dots per inch, 300 dots are 300 * 1440 / 600 = 720 twips; TwipsToDots turns them back
// into 300.
double DotsToTwips(double dots, int resolution) { return dots * kTwipsPerInch / resolution; }
double TwipsToDots(double twips, int resolution) { return twips * resolution / kTwipsPerInch; }


}  // namespace

QFont CardQFont(const CardFont& f) {
  QFont font = f.face == CardFace::Arial ? ArialFont(f.points, f.bold, f.italic) : CourierNewFont(f.points, f.bold);
  // The Courier New call takes no italic argument, so the style is set here for both faces.
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

double PrinterCardMeasures::TextWidth(const CardFont& font, std::string_view text) const {
  // Given the device, the metrics count in its dots and not in the screen's, which the conversion
  // below relies on.
  const QFontMetricsF m(CardQFont(font), &printer_);
  return DotsToTwips(m.horizontalAdvance(FromFileText(std::string(text))), PrinterResolution(printer_));
}

double PrinterCardMeasures::LineHeight(const CardFont& font) const {
  const QFontMetricsF m(CardQFont(font), &printer_);
  return DotsToTwips(m.height(), PrinterResolution(printer_));
}

std::optional<TwipSize> PrinterCardMeasures::PictureSize(const std::filesystem::path& file) const {
  QImageReader reader(PathText(file));
  const QSize size = reader.size();
  // An unreadable file, or a format that does not tell its size, has no measure. Otherwise 100 by
  // 140 pixels give 1500 by 2100 twips.
  if (!size.isValid() || size.isEmpty()) return std::nullopt;
  // A picture's natural size: its pixels at the screen's 15 twips each.
  return TwipSize{size.width() * 15.0, size.height() * 15.0};
}

TwipSize PreparePrinterPage(QPagedPaintDevice& printer, CardOrientation orientation) {
  // Set before the paint rectangle is read, since turning the page swaps its sides.
  printer.setPageOrientation(orientation == CardOrientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
  const QRect page = printer.pageLayout().paintRectPixels(PrinterResolution(printer));
  return TwipSize{DotsToTwips(page.width(), PrinterResolution(printer)), DotsToTwips(page.height(), PrinterResolution(printer))};
}

std::string PrintCardSheet(QPagedPaintDevice& printer, const CardSheet& sheet, const QImage& football, const QImage& banner) {
  QPainter painter;
  if (!painter.begin(&printer)) return "the printer did not take the job";
  const int dpi = PrinterResolution(printer);
  const auto box = [dpi](double x, double y, double w, double h) {
    return QRectF(TwipsToDots(x, dpi), TwipsToDots(y, dpi), TwipsToDots(w, dpi), TwipsToDots(h, dpi));
  };
  // Steps are painted in order, so a later one covers an earlier one where they overlap.
  for (const CardStep& step : sheet.steps) {
    if (const auto* text = std::get_if<CardText>(&step)) {
      const QFont font = CardQFont(text->font);
      painter.setFont(font);
      const QFontMetricsF m(font, &printer);
      // The layout gives the top of the text while drawText wants the baseline, so the ascent is
      // added. Without it the line would sit too high by that much.
      painter.drawText(QPointF(TwipsToDots(text->x, dpi), TwipsToDots(text->y, dpi) + m.ascent()),
                       FromFileText(text->text));
    } else if (const auto* image = std::get_if<CardImage>(&step)) {
      const QRectF target = box(image->x, image->y, image->width, image->height);
      switch (image->picture) {
        case CardPicture::StockFootball: painter.drawImage(target, football); break;
        case CardPicture::Banner: painter.drawImage(target, banner); break;
        case CardPicture::Photo: {
          // A photo that cannot be read now leaves the stock picture alone.
          QImage photo(PathText(image->file));
          if (!photo.isNull()) painter.drawImage(target, photo);
          break;
        }
      }
    }
  }
  // Ending the painter here, and not in its destructor, lets a failure to finish be reported.
  if (!painter.end()) return "the printer did not finish the sheet";
  return {};
}

}  // namespace tolvane::ui
