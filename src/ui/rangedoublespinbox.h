#pragma once
// The decimal counterpart of rangespinbox.h: a number typed outside the range
// is reported once the typing ends instead of being put back without a word.
// Numbers are shown and read with the language's decimal sign.

#include <QDoubleSpinBox>

namespace mirtal {

class TRangeDoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    TRangeDoubleSpinBox(int decimals, QWidget* parent);

    void setLimits(double lowest, double highest);
    // "от 0,1 до 1000"
    QString rangeText() const;

signals:
    // A number outside the range was typed; the box kept `kept` (as shown).
    void refused(const QString& typed, const QString& kept);

protected:
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;

private:
    bool beyondRange(const QString& typed) const;
    void reportRefused();

    mutable QString refusedText_;
};

}  // namespace mirtal
