#include "rangespinbox.h"

#include <QLabel>
#include <QRegularExpression>

namespace mirtal {

namespace {

bool isWholeNumber(const QString& text)
{
    static const QRegularExpression number("^[+-]?[0-9]{1,9}$");
    return number.match(text).hasMatch();
}

}  // namespace

TRangeSpinBox::TRangeSpinBox(QWidget* parent) : QSpinBox(parent), rangeLabel_(new QLabel(parent))
{
    // A value typed is taken once the typing ends (Enter, another control),
    // so that the start of it is never taken on the way: the 1 of an 11
    // typed into 0 … 10.
    setKeyboardTracking(false);
    setLimits(minimum(), maximum());
}

void TRangeSpinBox::setLimits(int lowest, int highest)
{
    setRange(lowest, highest);
    rangeLabel_->setText(rangeText());
    setToolTip(tr("Допустимо %1").arg(rangeText()));
}

QString TRangeSpinBox::rangeText() const
{
    return tr("от %1 до %2").arg(QString::number(minimum()), QString::number(maximum()));
}

QValidator::State TRangeSpinBox::validate(QString& text, int& position) const
{
    const QValidator::State state = QSpinBox::validate(text, position);
    // Any whole number may be typed, its sign first, to be said once the typing ends.
    const QString typed = text.trimmed();
    if (state != QValidator::Acceptable && (isWholeNumber(typed) || typed == "-" || typed == "+"))
        return QValidator::Intermediate;
    return state;
}

void TRangeSpinBox::fixup(QString& text) const
{
    const QString typed = text.trimmed();
    if (isWholeNumber(typed)) {
        const bool queued = !refusedText_.isEmpty();
        refusedText_ = typed;
        if (!queued)
            QMetaObject::invokeMethod(const_cast<TRangeSpinBox*>(this), &TRangeSpinBox::reportRefused,
                                      Qt::QueuedConnection);
    }
    QSpinBox::fixup(text);
}

void TRangeSpinBox::reportRefused()
{
    const QString typed = refusedText_;
    refusedText_.clear();
    emit refused(typed, value());
}

}  // namespace mirtal
