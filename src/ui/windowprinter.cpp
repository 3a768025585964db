#include "windowprinter.h"

#include <QPrinter>

namespace mirtal {

TWindowPrinter::TWindowPrinter(QObject* parent) : QObject(parent) { setObjectName("Printer"); }

TWindowPrinter::~TWindowPrinter() = default;

QPrinter& TWindowPrinter::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        // The report's fixed 1-unit pens and 4-unit dots must stay visible on paper.
        printer_->setResolution(300);
    }
    return *printer_;
}

}  // namespace mirtal
