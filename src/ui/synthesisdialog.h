#pragma once
// The tooth synthesis of the inputs as they stand on the input page, beside
// Calculate rather than instead of it: the dialog runs its own calculation,
// so the window's result, tables and marker stay as they were. Every change
// of a setting synthesises again, off the GUI thread (synthesisrun.h), and the
// last answer stays on show until the new one is ready. The engineer may type
// their own tooth numbers into the tooth table (synthesisteeth.h), which are
// then weighed instead of synthesised until «Подобрать заново».

#include "calc/calculation.h"
#include "calc/synthesis.h"
#include "platform/canvas.h"
#include "platform/qt/messagebox.h"
#include "synthesisrun.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLayout;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace mirtal {

class TDriveBox;
class TRangeSpinBox;
class TStrengthPage;
class TStructureChoice;
class TResultTable;
class TToothCells;

// The inputs a synthesis needs and the request does not have, named in one
// message as the explorer names its own; an edit of blanks only counts as
// missing.
std::optional<Text> missingSynthesisInputs(const RunRequest& request);

// A picture of a synthesis in the rectangle Left, Top, Height, Width, in the
// argument order of the program's other drawings.
using SynthesisDrawing = std::function<void(Canvas&, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Synthesis&)>;

// A surface that shows one picture of the synthesis, drawn afresh on each
// repaint over the whole surface; nothing while nothing was built.
class TSynthesisPaintBox : public QWidget {
    Q_OBJECT

public:
    TSynthesisPaintBox(const Synthesis& synthesis, QWidget* parent);
    SynthesisDrawing Drawing;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Synthesis& synthesis_;
};

class TSynthesisDialog : public QDialog {
    Q_OBJECT

public:
    // Starts from `settings` (the window's, kept in its design file); what
    // the user sets is settings() once it closes.
    TSynthesisDialog(const RunRequest& request, QWidget* owner, const SynthesisSettings& settings = {},
                     const StrengthSettings& strength = {});

    // The synthesis on show: until the first answer, one whose message says
    // it is under way.
    const Synthesis& synthesis() const { return synthesis_; }
    // What the user set, the teeth typed among it; the synthesis on show may
    // still be of the settings before.
    const SynthesisSettings& settings() const { return settings_; }
    // The strength settings the user set, and the sizing of the box on show.
    const StrengthSettings& strengthSettings() const;
    const Sizing& sizing() const { return sizing_; }

    // The synthesis report of the synthesis on show, as the two buttons give
    // it, without their file and print dialogs. False, with a message naming
    // the file, when the file cannot be written in full; whatever was there
    // then stays as it was.
    bool savePdf(const QString& fileName);
    bool printOn(QPrinter& printer);

    // Closing, whichever way, cancels a synthesis under way.
    void done(int result) override;

private:
    void createControls();
    QWidget* createSettings();
    QLayout* createTables();
    QLayout* createButtons();
    void connectSettings();
    void connectDrive();
    // The settings as the controls hold them, synthesised again.
    void resynthesize();
    // The run of the settings taken: a formula's at its own number of speeds.
    void startRun();
    // A split or teeth are of one structure: a new one forgets them.
    void structureChanged();
    void teethGiven(const Text& teeth);
    void resynthesizeClick();
    void synthesisFinished(const Synthesis& synthesis);
    void sizingFinished(const Sizing& sizing);
    void showProgress(bool lasting);
    // The feasible splits listed anew when they changed, the one in use selected.
    void listSplits();
    void splitChosen(int index);
    void showSynthesis();
    void showTables();
    void showFindings();
    // The settings the teeth given make no use of are not offered meanwhile.
    void showGivenMode();
    void note(QLabel* line, const QString& text);
    QString inputsText() const;
    void printClick();
    void savePdfClick();

    RunRequest request_;
    Design design_;
    std::vector<int> runSplit_;
    SynthesisSettings settings_;
    Synthesis synthesis_;
    StrengthSettings strength_;  // as the dialog started; the page keeps the user's
    Sizing sizing_;
    SynthesisSettings shownSettings_;  // those the synthesis on show was made with
    std::vector<std::vector<int>> listed_;  // the splits SplitList offers, in its order
    TSynthesisRun run_;

    QLabel *Heading = nullptr, *InputsLine = nullptr;
    TRangeSpinBox *MinTeethSpin = nullptr, *MaxSumSpin = nullptr, *BlockGapSpin = nullptr;
    QLabel* SettingsNote = nullptr;
    QComboBox *TargetsList = nullptr, *BoxList = nullptr, *ObjectiveList = nullptr, *SplitList = nullptr;
    QCheckBox* ConstantPairCheck = nullptr;
    TDriveBox* DriveBox = nullptr;
    TStructureChoice* StructureBox = nullptr;
    QLabel *ToothLabel = nullptr, *SpeedsLabel = nullptr;
    QPushButton* ResynthesizeButton = nullptr;
    TResultTable *ToothTable = nullptr, *SpeedsTable = nullptr;
    TToothCells* ToothCells = nullptr;
    QLabel* TeethNote = nullptr;
    QLabel* DriveLines = nullptr;
    QLabel *WorstLine = nullptr, *Verdict = nullptr, *BrokenRules = nullptr, *SearchLimit = nullptr;
    QTabWidget* Drawings = nullptr;
    TSynthesisPaintBox *ChartBox = nullptr, *SchemeBox = nullptr;
    TStrengthPage* StrengthPage = nullptr;
    QProgressBar* SynthesisProgress = nullptr;
    QPushButton* SynthesisCancel = nullptr;
    QDialogButtonBox* Buttons = nullptr;
    QPushButton *PrintButton = nullptr, *SavePdfButton = nullptr, *CloseButton = nullptr;
    QPushButton* SaveReportButton = nullptr;  // the design report, PDF or ODT

    RunInputs inputs_;  // the texts the report prints
    MessageBoxes messages_{this};
    // Made at the first print: setting up a printer loads the print system.
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace mirtal
