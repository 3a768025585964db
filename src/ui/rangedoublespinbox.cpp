/*
 * Lets a decimal outside the range be typed and reports it afterwards. validate keeps such text as
 * Intermediate, so the keys are accepted; when typing ends Qt calls fixup, which stores the text
 * and queues reportRefused. That runs later from the event loop, once the box has settled on a
 * value, and emits both.
 */
#include "rangedoublespinbox.h"

#include "platform/language.h"

#include <QLocale>
#include <QRegularExpression>

namespace mirtal {

namespace {

// The language's decimal sign, and "1000" as the program writes it elsewhere.
QLocale numberLocale()
{
    QLocale locale = decimalSign() == U',' ? QLocale(QLocale::Russian, QLocale::Russia)
                                          : QLocale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

TRangeDoubleSpinBox::TRangeDoubleSpinBox(int decimals, QWidget* parent) : QDoubleSpinBox(parent)
{
    // The locale is fixed here, so the language must be set before the box is made.
    setLocale(numberLocale());
    setDecimals(decimals);
    setKeyboardTracking(false);
}

void TRangeDoubleSpinBox::setLimits(double lowest, double highest)
{
    setRange(lowest, highest);
    setToolTip(tr("Допустимо %1").arg(rangeText()));
}

QString TRangeDoubleSpinBox::rangeText() const
{
    return tr("от %1 до %2").arg(locale().toString(minimum(), 'g', 6), locale().toString(maximum(), 'g', 6));
}

bool TRangeDoubleSpinBox::beyondRange(const QString& typed) const
{
    // Any number may be typed, to be said once the typing ends, but more
    // decimals than shown within the range are refused at the key, as usual.
    bool ok = false;
    const double number = locale().toDouble(typed, &ok);
    // With limits 0.1 to 10, both 0.05 and 12 are beyond; 5.123 is not, however many decimals are
    // shown.
    return ok && (number < minimum() || number > maximum());
}

QValidator::State TRangeDoubleSpinBox::validate(QString& text, int& position) const
{
    const QValidator::State state = QDoubleSpinBox::validate(text, position);
    const QString typed = text.trimmed();
    // A lone sign is not yet a number, so it is let through separately.
    if (state != QValidator::Acceptable && (beyondRange(typed) || typed == "-" || typed == "+"))
        return QValidator::Intermediate;
    return state;
}

void TRangeDoubleSpinBox::fixup(QString& text) const
{
    const QString typed = text.trimmed();
    if (beyondRange(typed)) {
        // Text still waiting means a report is already queued; a further call only replaces the
        // text.
        const bool queued = !refusedText_.isEmpty();
        refusedText_ = typed;
        if (!queued)
            QMetaObject::invokeMethod(const_cast<TRangeDoubleSpinBox*>(this), &TRangeDoubleSpinBox::reportRefused,
                                      Qt::QueuedConnection);
    }
    QDoubleSpinBox::fixup(text);
}

void TRangeDoubleSpinBox::reportRefused()
{
    // Cleared before the signal, so that a refusal arising while it is handled queues its own
    // report.
    const QString typed = refusedText_;
    refusedText_.clear();
    emit refused(typed, textFromValue(value()));
}

}  // namespace mirtal
