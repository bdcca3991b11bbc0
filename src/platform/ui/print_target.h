#pragma once
// The run's printer: the default printer; with none installed the print
// dialog lets the user choose one (it offers a PDF file), so printing never
// fails unseen. LUMENA_PRINT_TO_PDF=FILE prints into that PDF file instead.
#include <memory>

class QPrinter;
class QWidget;

namespace lumena {

// Nothing when the user cancelled the dialog.
std::unique_ptr<QPrinter> OpenPrintTarget(QWidget* parent);

// Throws EFileError naming the printer, or the file it prints into.
[[noreturn]] void ThrowPrintError(const QPrinter& printer);

}  // namespace lumena
