#pragma once
// The synthesis dialog's «Привод» and «Структура»: the motor and its power, a
// two-speed motor's lower speed (its higher one is the input speed), the belt
// with its slip and pulley limits; and the structure, the window's
// decomposition and variant or a structural formula typed by the user. Each
// says when a setting changed, and what it would not take, as the dialog's
// other settings do; the dialog synthesises again.

#include "calc/drive.h"
#include "platform/text.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace mirtal {

class TRangeDoubleSpinBox;
class TRangeSpinBox;

class TDriveBox : public QWidget {
    Q_OBJECT

public:
    // `inputSpeed` is the window's, a two-speed motor's higher speed.
    TDriveBox(const DriveSettings& start, Extended inputSpeed, QWidget* parent);

    // As the controls hold them.
    const DriveSettings& settings() const { return settings_; }

signals:
    void changed();
    // A value outside its range was typed: what and where, the value kept.
    void refused(const QString& why);

private:
    void createControls(QGridLayout* grid);
    void connectControls();
    void readControls();
    // The belt's and the two-speed motor's own settings only while in use.
    void showInUse();

    DriveSettings settings_;
    Extended inputSpeed_;
    TRangeDoubleSpinBox *MotorPowerSpin = nullptr, *SlipSpin = nullptr;
    QCheckBox *TwoSpeedCheck = nullptr, *BeltCheck = nullptr;
    TRangeSpinBox *LowSpeedSpin = nullptr, *PulleyMinSpin = nullptr, *PulleyMaxSpin = nullptr;
};

// «Структура:» with the formula's edit, in two cells of the settings grid.
class TStructureChoice : public QWidget {
    Q_OBJECT

public:
    // `windowSpeeds` is the window's number of speeds, which a formula's Z
    // stands in for.
    TStructureChoice(const std::optional<Text>& formula, int windowSpeeds, QWidget* parent);

    // None: the window's decomposition and variant.
    const std::optional<Text>& formula() const { return formula_; }
    // "Структура:" for the grid's label column.
    QLabel* label() const { return label_; }
    // What a formula's own number of speeds means, for a line of the grid;
    // hidden while it has the window's.
    QLabel* speedsLine() const { return FormulaSpeedsLine; }

signals:
    void changed();
    // The formula typed cannot be read: where and what was expected. The
    // formula before stays in use.
    void refused(const QString& why);

private:
    void take();
    void showSpeeds();

    std::optional<Text> formula_;
    int windowSpeeds_;
    QLabel* label_;
    QComboBox* StructureList = nullptr;
    QLineEdit* FormulaEdit = nullptr;
    QLabel* FormulaSpeedsLine = nullptr;
};

}  // namespace mirtal
