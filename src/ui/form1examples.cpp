// «Файл → Примеры»: the design files shipped with the program. An example
// opens as a new design, not as a file of the user's: it is in no recent
// list, and saving it asks where, never over the shipped file in a folder
// the user cannot write.

#include "form1.h"

#include "datafolder.h"
#include "platform/qt/qttext.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace mirtal {

namespace {

constexpr const char* ExamplesFolder = "examples";

}  // namespace

void TForm1::createExamplesMenu()
{
    miExamples = miFile->addMenu("Примеры");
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
        QAction* item = miExamples->addAction(files[i].completeBaseName().replace('&', "&&"));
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
    DesignFileError error;
    const std::optional<Design> design = loadDesignFile(QFile::encodeName(path).toStdString(), error);
    if (!design) {
        messages_.showError(designOpenMessage(shown, designFileErrorText(error)));
        return false;
    }
    if (const std::optional<Text> problem = catalogueProblem(design->inputs)) {
        messages_.showError(designOpenMessage(shown, *problem));
        return false;
    }
    applyDesign(design->inputs);
    synthesisSettings_ = design->synthesis;
    designPath_.clear();
    guarded(&TForm1::BBtnOKClick);
    savedDesign_ = currentDesign();
    updateTitle();
    return true;
}

}  // namespace mirtal
