/*
 * Builds the high-resolution printer for one job. A non-empty LUMENA_PRINT_TO_PDF skips every
 * printer lookup. Otherwise an installed default printer is returned untouched, and the modal
 * dialog runs only when there is none.
 */
#include "platform/ui/print_target.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cerrno>
#include <cstdlib>

#include "platform/file_error.h"

namespace lumena {

std::unique_ptr<QPrinter> OpenPrintTarget(QWidget* parent) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (const char* pdf = std::getenv("LUMENA_PRINT_TO_PDF"); pdf && *pdf) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromLocal8Bit(pdf));
    return printer;
  }
  if (!QPrinterInfo::defaultPrinter().isNull()) return printer;
  QPrintDialog dialog(printer.get(), parent);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return printer;
}

void ThrowPrintError(const QPrinter& printer) {
  // A printer writing into a file is named by that file, any other by its printer name.
  const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  ThrowFileError("Cannot print to", target.toStdString(), EIO);
}

}  // namespace lumena
