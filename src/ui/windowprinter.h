#pragma once
// The window's printer, a child of the window named "Printer", made at the
// first print, preview or printer setup: finding the printers costs start-up
// time a user who never prints should not pay.

#include <QObject>

#include <memory>

class QPrinter;

namespace mirtal {

class TWindowPrinter : public QObject {
    Q_OBJECT

public:
    explicit TWindowPrinter(QObject* parent);
    ~TWindowPrinter() override;

    QPrinter& printer();
    bool created() const { return printer_ != nullptr; }

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace mirtal
