// The print module: the system's printers and print dialog through Qt Print Support.
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print/printer_service.hpp"

namespace tolvane {

namespace {

class QtPrinterService : public PrinterService {
 public:
  std::unique_ptr<QPagedPaintDevice> NewPrinter() override {
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
  }

  std::unique_ptr<QPagedPaintDevice> DefaultPrinter() override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // A system without a default printer gives null, which callers must check.
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  }

  void OpenPrintDialog(QPagedPaintDevice& printer, const QString& title, QWidget* parent,
                       std::function<void()> accepted) override {
    // Every printer handed out here is a QPrinter.
    auto* dialog = new QPrintDialog(static_cast<QPrinter*>(&printer), parent);
    dialog->setWindowTitle(title);
    // The dialog deletes itself once closed, so nobody holds or frees it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Cancelling ends here as well, with another result, and then `accepted` is not called.
    QObject::connect(dialog, &QDialog::finished, dialog, [accepted = std::move(accepted)](int result) {
      if (result == QDialog::Accepted && accepted) accepted();
    });
    // open() returns at once and the choice comes later from the event loop, so `printer` must
    // live until the dialog has finished.
    dialog->open();
  }
};

}  // namespace

}  // namespace tolvane

// Hands out the module's one service as a PrinterService*, the type to cast back to; it is not the
// caller's to delete.
extern "C" __attribute__((visibility("default"))) void* TolvanePrinterService() {
  static tolvane::QtPrinterService service;
  return static_cast<tolvane::PrinterService*>(&service);
}
