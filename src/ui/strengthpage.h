#pragma once
// The synthesis dialog's page «Расчёт на прочность»: the strength settings and
// the shaft and group tables of the box on show. The motor's power is the
// drive's, set in the dialog's «Привод». It computes nothing itself: the
// dialog sizes off the GUI thread and hands it the sizing.

#include "calc/boxsizing.h"

#include <QScrollArea>

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;

namespace mirtal {

class TResultTable;

class TStrengthPage : public QScrollArea {
    Q_OBJECT

public:
    TStrengthPage(const StrengthSettings& settings, QWidget* parent);

    // As the controls hold them.
    const StrengthSettings& settings() const { return settings_; }
    // The drive's power, which the box is sized at; no changed() for it.
    void setMotorPower(Extended kilowatts) { settings_.motorPower = kilowatts; }
    void showSizing(const Sizing& sizing);

signals:
    // The user changed a setting; settings() has it.
    void changed();

private:
    QWidget* createSettings(QWidget* parent);
    QDoubleSpinBox* spin(QGridLayout* grid, int row, int col, const char* name, const QString& text,
                         SettingRange range, int decimals, Extended value);
    QComboBox* list(QGridLayout* grid, int row, int col, const char* name, const QString& text,
                    const QStringList& items, int chosen);
    void readControls();
    // The preset's stresses shown in the stress boxes, which only a typed material edits.
    void showMaterial();

    StrengthSettings settings_;
    QDoubleSpinBox *BeltEfficiencySpin = nullptr, *GearEfficiencySpin = nullptr,
                   *BearingEfficiencySpin = nullptr, *WidthFactorSpin = nullptr, *BendingLoadSpin = nullptr,
                   *ContactLoadSpin = nullptr, *ContactStressSpin = nullptr, *BendingStressSpin = nullptr,
                   *ShearStressSpin = nullptr, *LeastModuleSpin = nullptr;
    QComboBox *DesignSpeedList = nullptr, *MaterialList = nullptr, *ModuleRowsList = nullptr;
    QLabel *DesignSpeedLine = nullptr, *SizingTotal = nullptr, *SizingFindings = nullptr;
    TResultTable *ShaftTable = nullptr, *GroupTable = nullptr;
};

}  // namespace mirtal
