// The "sizing" object: its keys and figures, read back by QJsonDocument,
// which lays it out again byte for byte (so the keys are in Qt's order).

#include "calc/sizing.h"
#include "cli/sizingjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace mirtal::cli {
namespace {

// One box serves both the ordinary and the overloaded test, so only the power varies. Three, two
// and two pairs give 3·2·2 = 12 spindle speeds; the constant pair comes before the three groups,
// which makes four entries in "groups" and six in "shafts", the motor's included.
SizingInput workedExample(Extended power)
{
    SizingInput input;
    input.motorPower = power;
    input.motorSpeeds = {1450};
    input.constantPair = GearTeeth{50, 53};
    input.groups = {{{46, 44}, {51, 39}, {56, 34}}, {{18, 72}, {45, 45}}, {{18, 72}, {30, 60}}};
    input.lowestTarget = 100;
    input.highestTarget = 1250;
    return input;
}

QJsonObject written(const Sizing& sizing)
{
    std::string out;
    {
        // The inner scope ends the writer's life before the text is read, so what is parsed is the
        // finished output.
        JsonWriter writer(out);
        writeSizingJson(writer, sizing);
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out;
    EXPECT_EQ(document.toJson(QJsonDocument::Compact).toStdString(), out);
    return document.object();
}

// A value that is not an object gives an empty list here, so a wrong shape shows up as a failed
// comparison of keys.
QStringList keys(const QJsonValue& value) { return value.toObject().keys(); }

TEST(SizingJson, WritesTheKeysAndFiguresOfTheWorkedExample)
{
    const QJsonObject o = written(sizeBox(workedExample(7.5L), {}));
    EXPECT_EQ(o.keys(), (QStringList{"design_speed", "groups", "message", "shafts", "total_centre_distance",
                                     "warnings"}));
    EXPECT_NEAR(o["design_speed"].toDouble(), 232.0794416806389, 1e-9);  // 100·12,5^(1/3)
    EXPECT_TRUE(o["message"].isNull());
    // Each centre distance is module times tooth sum over two: 2·103/2 + 2.5·90/2 + 3·90/2 +
    // 4·90/2 = 103 + 112.5 + 135 + 180.
    EXPECT_EQ(o["total_centre_distance"].toDouble(), 530.5);
    EXPECT_EQ(o["warnings"].toArray().size(), 0);

    const QJsonArray shafts = o["shafts"].toArray();
    ASSERT_EQ(shafts.size(), 6);
    EXPECT_EQ(keys(shafts[0]), (QStringList{"diameter", "name", "power", "speeds", "torque", "torque_speed"}));
    EXPECT_EQ(shafts[0]["name"].toString(), QString::fromUtf8("ЭД"));
    const QJsonObject output = shafts[5].toObject();
    EXPECT_EQ(output["name"].toString(), "V");
    EXPECT_EQ(output["speeds"].toArray().size(), 12);
    EXPECT_NEAR(output["torque"].toDouble(), 273.44692574180118, 1e-9);  // 9550·6,64517/n_c
    // A real spindle speed, 1450·50/53·51/39·18/72·30/60 = 223.603, whereas the torque above is
    // taken at the design speed: 9550·6.64517/232.079 = 273.447.
    EXPECT_NEAR(output["torque_speed"].toDouble(), 223.603047895501, 1e-9);
    EXPECT_EQ(output["diameter"].toDouble(), 45);

    const QJsonArray groups = o["groups"].toArray();
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(keys(groups[1]), (QStringList{"centre_distance", "module", "pairs", "shafts", "sum", "width"}));
    const QJsonObject group1 = groups[1].toObject();
    EXPECT_EQ(group1["shafts"].toString(), "II-III");
    EXPECT_EQ(group1["module"].toDouble(), 2.5);
    EXPECT_EQ(group1["sum"].toInt(), 90);
    EXPECT_EQ(group1["centre_distance"].toDouble(), 112.5);
    // Eight modules wide: 8·2.5 = 20.
    EXPECT_EQ(group1["width"].toInt(), 20);
    const QJsonObject pair = group1["pairs"].toArray()[1].toObject();
    EXPECT_EQ(pair.keys(), (QStringList{"d1", "d2", "da1", "da2", "m_bending", "m_contact", "torque", "z1", "z2"}));
    EXPECT_EQ(pair["z1"].toInt(), 51);
    EXPECT_EQ(pair["z2"].toInt(), 39);
    // Pitch diameter is m·z, 2.5·51 = 127.5, and the tip diameter below adds two modules, 2.5·(39
    // + 2) = 102.5.
    EXPECT_EQ(pair["d1"].toDouble(), 127.5);
    EXPECT_EQ(pair["da2"].toDouble(), 102.5);
    // Just over 2, so a module of 2 is too small for this pair and the group takes 2.5.
    EXPECT_NEAR(pair["m_contact"].toDouble(), 2.0053211506644186, 1e-12);
}

TEST(SizingJson, AGroupThatCouldNotBeSizedHasNoGeometryAndTheTotalIsNull)
{
    SizingSettings settings;
    // Narrow teeth need a larger module, which with 1000 kW pushes the last group past what can be
    // chosen.
    settings.widthFactor = 4;
    const Sizing sizing = sizeBox(workedExample(1000), settings);
    const QJsonObject o = written(sizing);
    EXPECT_EQ(o["message"].toString().toStdString(), toUtf8(*sizing.message));
    EXPECT_TRUE(o["total_centre_distance"].isNull());
    const QJsonObject group3 = o["groups"].toArray()[3].toObject();
    for (const char* key : {"centre_distance", "module", "width"})
        EXPECT_TRUE(group3[key].isNull()) << key;
    const QJsonObject pair = group3["pairs"].toArray()[0].toObject();
    EXPECT_TRUE(pair["d1"].isNull());
    // The required module stays in the output though no geometry follows from it: 23.76 is above
    // the 20 that group 2 still gets, and one failed group leaves its neighbour sized.
    EXPECT_NEAR(pair["m_contact"].toDouble(), 23.75992029612654, 1e-9);
    EXPECT_EQ(o["groups"].toArray()[2].toObject()["module"].toDouble(), 20);
}

TEST(SizingJson, ARefusedInputHasOnlyItsReason)
{
    SizingInput input = workedExample(7.5L);
    input.motorSpeeds.clear();
    const QJsonObject o = written(sizeBox(input, {}));
    // isNull() is false for a missing key, so these two lines also require the keys to be written.
    EXPECT_TRUE(o["design_speed"].isNull());
    EXPECT_TRUE(o["total_centre_distance"].isNull());
    EXPECT_TRUE(o["shafts"].toArray().isEmpty());
    EXPECT_TRUE(o["groups"].toArray().isEmpty());
    EXPECT_FALSE(o["message"].toString().isEmpty());
}

TEST(SizingJson, NamesEveryThinRim)
{
    SizingInput input;
    input.motorPower = 500;
    input.motorSpeeds = {1000};
    input.groups = {{{18, 72}}};
    input.lowestTarget = input.highestTarget = 250;
    SizingSettings settings;
    // The heavy torque calls for a thick shaft, while the hard material and wide teeth keep the
    // gear small, which leaves little rim between bore and teeth.
    settings.leastModule = 10;
    settings.material = MaterialPreset::CaseHardened20X;
    settings.widthFactor = 16;
    const Sizing sizing = sizeBox(input, settings);
    const QJsonArray warnings = written(sizing)["warnings"].toArray();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].toString().toStdString(), toUtf8(sizing.warnings[0]));
}

}  // namespace
}  // namespace mirtal::cli
