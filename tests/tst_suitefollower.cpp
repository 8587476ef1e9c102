// The follower of the suite's date, travel region and group, reached through its socket as the
// other programs reach it.
#include "uikit/suitefollower.h"

#include "common/messageroutes.h"
#include "suite/suitemessages.h"

#include <QSignalSpy>
#include <QTest>

#include "testsupport.h"

// Registered so that QSignalSpy and QVariant can hold the date the follower emits.
Q_DECLARE_METATYPE(SuiteDate)

namespace {
// The follower listens under this class and caption, and each row's route targets it.
const MessageTarget kProbe{u"Tprobe_haupt"_qs, u"VelkProbe"_qs};
}

class TstSuiteFollower : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every row needs a usable private runtime folder.
    void initTestCase() { QVERIFY(m_runtime.isValid()); }
    void typedSignals_data();
    void typedSignals();

private:
    TestSupport::PrivateRuntime m_runtime;
};

void TstSuiteFollower::typedSignals_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("signal"); // empty: none
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("date") << WM_SUITE_DATE << dateMessageParameter({3, 7, -12}) << -12 << u"date"_qs
                          << QVariantList{QVariant::fromValue(SuiteDate{3, 7, -12})};
    // A date outside the calendar is delivered but raises no signal.
    QTest::newRow("a date the calendar does not have")
        << WM_SUITE_DATE << 13 * 30 << 1021 << QString() << QVariantList();
    // The second parameter packs the two letters as 256 × first + second; the signal gives the
    // number and the letters as text.
    QTest::newRow("town 12 in region GA") << WM_SUITE_REGION << 1305 << 256 * 'G' + 'A'
                                          << u"region"_qs << QVariantList{1305, u"GA"_qs};
    QTest::newRow("group") << WM_SUITE_GROUP << 0 << 0 << u"group"_qs << QVariantList();
    // An unknown number still counts as received but raises no signal.
    QTest::newRow("another number") << WM_SUITE_GROUP + 1 << 0 << 0 << QString() << QVariantList();
}

void TstSuiteFollower::typedSignals()
{
    QFETCH(int, number);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, signal);
    QFETCH(QVariantList, values);
    SuiteFollower follower(kProbe.className, kProbe.caption);
    QVERIFY(follower.listening());
    QSignalSpy date(&follower, &SuiteFollower::dateChanged);
    QSignalSpy region(&follower, &SuiteFollower::regionChanged);
    QSignalSpy group(&follower, &SuiteFollower::groupChanged);
    // The sender goes on once the message is handled: the signal has come by then.
    QCOMPARE(sendSuiteMessageAndWait({{number, {kProbe}}}, number, first, second), 1);
    // int(bool) turns the row's signal name into the expected count: 1 for the named spy, 0 for
    // the others.
    QCOMPARE(date.size(), int(signal == u"date"));
    QCOMPARE(region.size(), int(signal == u"region"));
    QCOMPARE(group.size(), int(signal == u"group"));
    if (signal == u"date")
        QCOMPARE(date.first().first().value<SuiteDate>(), values.first().value<SuiteDate>());
    if (signal == u"region")
        QCOMPARE(region.first(), values);
}

QTEST_MAIN(TstSuiteFollower)
#include "tst_suitefollower.moc"
