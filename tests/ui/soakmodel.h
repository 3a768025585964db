#pragma once
// What the user of the window should see after each action of the soak test,
// worked out without looking at the window: the edits as typed, the four lists
// as the cascade over the catalogue's lines fills them, and for each Calculate
// a fresh run of the inputs of that moment (the code path of mirtal-calc),
// from which follow the boxes shown, the marker, the page and both tables.

#include "platform/memorycontrols.h"
#include "press/session.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace mirtal::soak {

// A small generator of our own, so a seed replays the same session with any
// standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    int below(int n);  // 0 .. n - 1
    bool percent(int p) { return below(100) < p; }
    int between(int low, int high) { return low + below(high - low + 1); }
    template <typename T>
    const T& of(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

private:
    std::uint64_t state_;
};

struct ExpectedBox {
    QString title, text;
    QMessageBox::Icon icon;
    QStringList buttons;  // empty: any one button
};

struct ListState {
    std::vector<Text> items;
    int selected = -1;
    std::optional<Text> selectedText() const;
};

enum class ListId { NumbVel, GeomProg, Stupen, Structure };
enum class EditId { Vhod, MinVyh };

struct OutcomeCounts {
    int completed = 0;
    int completedWithWarnings = 0;
    int warnings = 0;
    int ratioLimit = 0;
    int speedError = 0;
    int listError = 0;
    int conversionError = 0;
    QString summary() const;
};

// The lines of a catalogue file as the program reads them.
std::vector<Text> catalogueLines(const QString& path);

class SoakModel {
public:
    SoakModel(std::vector<Text> speedsLines, std::vector<Text> variantsLines, std::vector<Text> ratios);

    ListState& list(ListId id);
    const ListState& list(ListId id) const;
    Text& edit(EditId id) { return id == EditId::Vhod ? in : min; }

    // A pick by the user: the item becomes selected and the cascade runs.
    void pick(ListId id, int index);
    void calculate();
    void clear();
    void print();
    void check();

    Text in, min;
    ListState numbVel, geomProg, stupen, structure;
    std::int32_t tag = 0;
    int page = 0;
    // The run whose result is on show; set exactly while the marker is 1.
    std::optional<FreshRun> result;
    MemoryTable speedsTable{SpeedsTableCols, SpeedsTableRows};
    MemoryTable toothTable{6, ToothTableInitialRows};
    std::vector<ExpectedBox> boxes;  // owed since the last check
    OutcomeCounts counts;

private:
    std::vector<Text> speedsLines_, variantsLines_;
};

}  // namespace mirtal::soak
