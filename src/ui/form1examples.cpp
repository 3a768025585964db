// «Файл → Примеры»: the design files shipped with the program, in the order
// of their file names, each under the title it carries. An example
// opens as a new design, not as a file of the user's: it is in no recent
// list, and saving it asks where, never over the shipped file in a folder
// the user cannot write.

#include "form1.h"

#include "datafolder.h"
#include "platform/json.h"
#include "platform/lineloader.h"
#include "platform/qt/qttext.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace mirtal {

namespace {

constexpr const char* ExamplesFolder = "examples";

// The menu's name of an example: the "title" it carries (a key the design
// file's readers pass over), else its file's name.
QString exampleTitle(const QFileInfo& file)
{
    json::ParseError error;
    const std::optional<std::string> bytes = loadBytes(QFile::encodeName(file.absoluteFilePath()).toStdString());
    const std::optional<json::Value> document = bytes ? json::parse(*bytes, error) : std::nullopt;
    const json::Value* title = document && document->isObject() ? document->find(U"title") : nullptr;
    return title && title->isString() && !title->asString().empty() ? toQString(title->asString())
                                                                   : file.completeBaseName();
}

}  // namespace

void TForm1::createExamplesMenu()
{
    miExamples = miFile->addMenu(tr("Примеры"));
    miExamples->setObjectName("miExamples");
}

void TForm1::listExamples(const std::string& catalogueFolder)
{
    // Beside the catalogue the window reads, else where the install put them.
    QDir folder(QFile::decodeName(QByteArray::fromStdString(catalogueFolder)) + "/" + ExamplesFolder);
    if (!folder.exists())
        folder.setPath(installedDataFolder() + "/" + ExamplesFolder);
    miExamples->clear();
    const QFileInfoList files = folder.entryInfoList({"*.mirtal"}, QDir::Files | QDir::Readable, QDir::Name);
    for (qsizetype i = 0; i < files.size(); ++i) {
        QAction* item = miExamples->addAction(exampleTitle(files[i]).replace('&', "&&"));
        item->setObjectName(QString("miExample%1").arg(i + 1));
        const QString path = files[i].absoluteFilePath();
        connect(item, &QAction::triggered, this, [this, path] {
            guarded([this, &path] {
                if (mayDiscardChanges())
                    openExample(path);
            });
        });
    }
    miExamples->setEnabled(!files.isEmpty());
}

bool TForm1::openExample(const QString& path)
{
    const Text shown = fromQString(QDir::toNativeSeparators(path));
    const auto design = loadDesignFile(QFile::encodeName(path).toStdString());
    if (!design) {
        messages_.showError(designOpenMessage(shown, designFileErrorText(design.why())));
        return false;
    }
    if (const std::optional<Text> problem = catalogueProblem(design->inputs)) {
        messages_.showError(designOpenMessage(shown, *problem));
        return false;
    }
    applyDesign(design->inputs);
    keepSettings(design->synthesis, design->strength, design->inputs);
    designPath_.clear();
    guarded(&TForm1::BBtnOKClick);
    savedDesign_ = currentDesign();
    updateTitle();
    return true;
}

}  // namespace mirtal
