#pragma once
// The synthesis dialog's page «Расчёт на прочность»: the strength settings
// (the motor's power among them until the drive has settings of its own) and the shaft and group tables of the box on show. It computes
// nothing itself: the dialog sizes off the GUI thread and hands it the sizing.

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
    void showSizing(const Sizing& sizing);

signals:
    // The user changed a setting; settings() has it.
    void changed();

private:
    QWidget* createSettings(QWidget* parent);
    void createDrive(QGridLayout* grid);
    QDoubleSpinBox* spin(QGridLayout* grid, int row, int col, const char* name, const QString& text,
                         SettingRange range, int decimals, Extended value);
    QComboBox* list(QGridLayout* grid, int row, int col, const char* name, const QString& text,
                    const QStringList& items, int chosen);
    void readControls();
    // The preset's stresses shown in the stress boxes, which only a typed material edits.
    void showMaterial();

    StrengthSettings settings_;
    QDoubleSpinBox *MotorPowerSpin = nullptr, *BeltEfficiencySpin = nullptr, *GearEfficiencySpin = nullptr,
                   *BearingEfficiencySpin = nullptr, *WidthFactorSpin = nullptr, *BendingLoadSpin = nullptr,
                   *ContactLoadSpin = nullptr, *ContactStressSpin = nullptr, *BendingStressSpin = nullptr,
                   *ShearStressSpin = nullptr, *LeastModuleSpin = nullptr;
    QComboBox *DesignSpeedList = nullptr, *MaterialList = nullptr, *ModuleRowsList = nullptr;
    QLabel *DesignSpeedLine = nullptr, *SizingTotal = nullptr, *SizingFindings = nullptr;
    TResultTable *ShaftTable = nullptr, *GroupTable = nullptr;
};

}  // namespace mirtal
