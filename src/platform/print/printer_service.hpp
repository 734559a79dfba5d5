#pragma once
// The system's printers, as the print module (libtolvane_print.so, Qt Print Support and the
// printing system behind it) gives them: opened at the first print, so a start loads none of
// it. The windows draw on the printer as on any paged device (a PDF file in tests).

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QString;
class QWidget;

namespace tolvane {

class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // A printer of high resolution on the system's default printer, for the print dialog.
  virtual std::unique_ptr<QPagedPaintDevice> NewPrinter() = 0;
  // The system's default printer at high resolution; null when none is installed.
  virtual std::unique_ptr<QPagedPaintDevice> DefaultPrinter() = 0;
  // Opens the system print dialog on `printer` (one of NewPrinter's) titled `title`, modal to
  // `parent` alone, and returns at once: `accepted` runs once the user chooses to print.
  virtual void OpenPrintDialog(QPagedPaintDevice& printer, const QString& title, QWidget* parent,
                               std::function<void()> accepted) = 0;
};

inline constexpr const char* kPrintModule = "libtolvane_print.so";
inline constexpr const char* kPrintModuleEntry = "TolvanePrinterService";

}  // namespace tolvane
