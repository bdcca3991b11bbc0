// The run's printer: LUMENA_PRINT_TO_PDF turns it into a PDF file.
#include "platform/ui/print_target.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>

#include "support/temp_folder.h"

namespace lumena {
namespace {

TEST(PrintTargetTest, PrintsIntoThePdfFileTheEnvironmentNames) {
  testing::TempFolder folder;
  const std::filesystem::path pdf = folder / "out.pdf";
  // The variable is unset right after opening and the printer still writes the file, so it only
  // matters at that moment.
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString(pdf.string()));
  const std::unique_ptr<QPrinter> printer = OpenPrintTarget(nullptr);
  qunsetenv("LUMENA_PRINT_TO_PDF");
  ASSERT_TRUE(printer);
  EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
  {
    QPainter painter(printer.get());
    ASSERT_TRUE(painter.isActive());
    painter.drawText(100, 100, "page");
  }
  EXPECT_TRUE(testing::ReadFile(pdf).starts_with("%PDF"));
}

}  // namespace
}  // namespace lumena
