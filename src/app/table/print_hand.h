// Printing the deal on one page.
#pragma once

#include <functional>
#include <memory>

class QPrinter;

namespace quorv {

struct Session;

// Gives the printer to print on, or nothing when the user cancels. The
// default takes the default printer, or asks with the print dialog when there
// is none; tests hand a PDF printer.
using PrinterChooser = std::function<std::unique_ptr<QPrinter>()>;
PrinterChooser DefaultPrinterChooser();

// The question, then the page. True when a page went to the printer.
bool PrintHand(Session& s, const PrinterChooser& choose);

}  // namespace quorv
