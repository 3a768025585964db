// «Вид → Язык»: the program's languages, the one in use checked. A choice is
// kept in the settings and taken at the next start: the texts on show, the
// results among them, were made in the language of this run.

#include "form1.h"

#include "languagechoice.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace mirtal {

void TForm1::createViewMenu()
{
    miView = menuBar()->addMenu(tr("&Вид"));
    miView->setObjectName("miView");
    miLanguage = miView->addMenu(tr("Язык"));
    miLanguage->setObjectName("miLanguage");
    auto* languages = new QActionGroup(miLanguage);
    languages->setExclusive(true);
    const std::pair<QAction*&, Language> items[] = {{miRussian, Language::Russian}, {miEnglish, Language::English}};
    for (const auto& [item, offered] : items) {
        item = miLanguage->addAction(ownName(offered));
        item->setObjectName(offered == Language::English ? "miEnglish" : "miRussian");
        item->setCheckable(true);
        item->setChecked(offered == language());
        languages->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, chosen = offered] { guarded([this, chosen] { chooseLanguage(chosen); }); });
    }
}

void TForm1::chooseLanguage(Language chosen)
{
    keepLanguage(chosen);
    // The check stays with the language the window speaks until it starts again.
    (language() == Language::English ? miEnglish : miRussian)->setChecked(true);
    messages_.showInformation(languageChoiceNote(chosen, language()));
}

}  // namespace mirtal
