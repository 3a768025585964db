#pragma once
// A spin box that says what it takes: its range in a label beside it, and a
// typed value outside the range is reported once the typing ends, where a
// plain spin box would refuse the keys or put its old value back without a
// word. A value typed is taken when the typing ends, not key by key.

#include <QSpinBox>

class QLabel;

namespace mirtal {

class TRangeSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit TRangeSpinBox(QWidget* parent);

    // The range, and the label beside the box that shows it ("от 12 до 40").
    void setLimits(int lowest, int highest);
    QLabel* rangeLabel() const { return rangeLabel_; }
    QString rangeText() const;

signals:
    // A whole number outside the range was typed; the box kept `kept`.
    void refused(const QString& typed, int kept);

protected:
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;

private:
    void reportRefused();

    QLabel* rangeLabel_;
    // A value given up by the typing, reported once however many times Qt
    // asks for its fixing.
    mutable QString refusedText_;
};

}  // namespace mirtal
