// A long seeded session of random user actions on the main window, checked
// after every action against what the user should see (soaksession.h).
// MIRTAL_SOAK_SEED replays a session, MIRTAL_SOAK_ACTIONS sets its length.

#include "driver/windowdriver.h"
#include "soaksession.h"

#include "platform/qt/runtimedir.h"
#include "ui/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace mirtal;
using namespace mirtal::soak;

namespace {

constexpr std::uint64_t DefaultSeed = 7031;
constexpr int DefaultActions = 5000;

// Appended to the shipped catalogue. Groups of five pairs at 1,06 can find no
// tooth sum within the tolerance (the warning after the run); "5" has a block
// without items, which puts the "*" below it into the list of numbers; "1"
// stands below a "*" without being a key; "3xa", eleven groups and 99 speeds
// end a run with the conversion report.
const char* const ExtraSpeedsBlocks =
    "*\n5\n*\n*\n15\n*\n5x3\n3x5\n*\n7\n*\n1\n3xa\n2x2x2x2x2x2x2x2x2x2x2\n*\n99\n*\n3x3\n";

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

QtMessageHandler testLog = nullptr;

// Every popup makes the offscreen platform say it cannot raise or grab; over
// thousands of actions that would use up the test log's quota of warnings.
void dropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith("This plugin does not support"))
        return;
    testLog(type, context, message);
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private:
    std::uint64_t seed = DefaultSeed;
    int actions = DefaultActions;
    QTemporaryDir folder;

    bool writeCatalogue()
    {
        QFile shipped(MIRTAL_DATA_DIR "/mirtal.sk"), speeds(folder.filePath("mirtal.sk"));
        if (!shipped.open(QIODevice::ReadOnly) || !speeds.open(QIODevice::WriteOnly))
            return false;
        speeds.write(shipped.readAll() + ExtraSpeedsBlocks);
        speeds.close();
        return QFile::copy(MIRTAL_DATA_DIR "/mirtal.ss", folder.filePath("mirtal.ss"));
    }

private slots:
    void initTestCase()
    {
        testLog = qInstallMessageHandler(dropPlatformNoise);
        seed = fromEnvironment("MIRTAL_SOAK_SEED", DefaultSeed);
        actions = static_cast<int>(fromEnvironment("MIRTAL_SOAK_ACTIONS", DefaultActions));
        qInfo().noquote() << QString("soak: MIRTAL_SOAK_SEED=%1 MIRTAL_SOAK_ACTIONS=%2").arg(seed).arg(actions);
        QVERIFY(folder.isValid());
        QVERIFY(writeCatalogue());
    }

    void survivesALongSessionOfRandomUserActions()
    {
        QElapsedTimer clock;
        clock.start();
        const int shippedNumbers =
            static_cast<int>(SoakModel(catalogueLines(MIRTAL_DATA_DIR "/mirtal.sk"), {}, {}).numbVel.items.size());
        SoakSession session(seed, folder.path(), shippedNumbers);
        session.start();
        QVERIFY(!QTest::currentTestFailed());
        for (int i = 1; i <= actions; ++i) {
            session.step(i);
            if (QTest::currentTestFailed()) {
                qWarning().noquote()
                    << QString("soak failed at action %1 (MIRTAL_SOAK_SEED=%2); the last actions:").arg(i).arg(seed);
                for (const QString& line : session.recent())
                    qWarning().noquote() << "  " + line;
                return;
            }
        }
        session.close();

        const OutcomeCounts& counts = session.counts();
        qInfo().noquote() << QString("soak: %1 actions in %2 s; %3")
                                 .arg(actions)
                                 .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                                 .arg(counts.summary());
        qInfo().noquote() << "soak: " + session.actionSummary();
        // The default session is known to reach every outcome; another seed
        // or length may miss a rare one without anything being wrong.
        if (seed == DefaultSeed && actions == DefaultActions) {
            QVERIFY(counts.completed > 0);
            QVERIFY(counts.completedWithWarnings > 0);
            QVERIFY(counts.ratioLimit > 0);
            QVERIFY(counts.speedError > 0);
            QVERIFY(counts.listError > 0);
            QVERIFY(counts.conversionError > 0);
        }
    }

    void cleanupTestCase() { qInstallMessageHandler(testLog); }
};

MIRTAL_WINDOW_TEST_MAIN(SoakTest)

#include "soak_test.moc"
