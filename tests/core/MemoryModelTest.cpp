#include "core/study/MemoryModel.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace vorlane::study;

namespace {

MemoryState afterFirstGood()
{
    return MemoryModel().review({}, 0, Rating::Good);
}

} // namespace

// The worked values of the model's reference, one row each.
TEST(MemoryModel, WorkedValues)
{
    const MemoryModel model;
    struct Case
    {
        const char *name;
        MemoryState state;
        double stability;
        double difficulty; // < 0: not given
    };
    const Case cases[] = {
        { "first Good", model.review({}, 0, Rating::Good), 2.3065, 2.118104 },
        { "first Again", model.review({}, 0, Rating::Again), 0.212, 6.4133 },
        { "first Hard", model.review({}, 0, Rating::Hard), 1.2931, 5.112171 },
        { "first Easy", model.review({}, 0, Rating::Easy), 8.2956, 1 },
        { "Good then Good 3 days later", model.review(afterFirstGood(), 3, Rating::Good), 13.826904,
            2.111214 },
        { "Good then Again 3 days later", model.review(afterFirstGood(), 3, Rating::Again), 0.636851,
            7.394503 },
        { "Good then Hard 3 days later", model.review(afterFirstGood(), 3, Rating::Hard), 9.234871,
            4.752858 },
        { "Good then Again the same day", model.review(afterFirstGood(), 0, Rating::Again), 0.775084, -1 },
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(c.state.stability, c.stability, 5e-6) << c.name;
        if (c.difficulty >= 0) {
            EXPECT_NEAR(c.state.difficulty, c.difficulty, 5e-6) << c.name;
        }
    }
    EXPECT_NEAR(model.recall(3, 2.3065), 0.880948, 5e-7);
    EXPECT_NEAR(model.recall(2.3065, 2.3065), 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(model.recall(0, 2.3065), 1.0);
    EXPECT_NEAR(model.rawInterval(0.8, 2.3065), 7.648261, 5e-6);
    EXPECT_NEAR(model.rawInterval(0.95, 2.3065), 0.928502, 5e-6);
    EXPECT_EQ(model.interval(0.9, 2.3065), 2);
    EXPECT_EQ(model.interval(0.95, 2.3065), 1); // at least a day
    EXPECT_EQ(model.interval(0.9, 1e9), int(MemoryModel::LongestInterval));
}

// Sequences of reviews run once through the reference implementation (ts-fsrs, see
// fixtures/fsrs-reference.js) and kept: every state after the last review, the recall before
// it and the next interval must agree.
TEST(MemoryModel, AgreesWithTheReferenceImplementation)
{
    QFile file(QStringLiteral(VORLANE_SOURCE_DIR "/tests/core/fixtures/fsrs-reference.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const MemoryModel model;
    int sequences = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList halves = line.split(QLatin1Char(';'));
        ASSERT_EQ(halves.size(), 2) << line.toStdString();
        MemoryState state;
        double recallBefore = 1;
        for (const QString &step : halves.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const double days = step.section(QLatin1Char(':'), 0, 0).toDouble();
            const auto rating = Rating(step.section(QLatin1Char(':'), 1, 1).toInt());
            recallBefore = state.isNew() ? 1.0 : model.recall(days, state.stability);
            state = model.review(state, days, rating);
        }
        const QStringList expected = halves.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_EQ(expected.size(), 4);
        const double stability = expected.at(0).toDouble();
        EXPECT_NEAR(state.stability, stability, 1e-6 * std::max(1.0, stability)) << line.toStdString();
        EXPECT_NEAR(state.difficulty, expected.at(1).toDouble(), 1e-6) << line.toStdString();
        EXPECT_NEAR(recallBefore, expected.at(2).toDouble(), 1e-7) << line.toStdString();
        EXPECT_EQ(model.interval(0.9, state.stability), expected.at(3).toInt()) << line.toStdString();
        ++sequences;
    }
    EXPECT_EQ(sequences, 60);
}
