// What a user of Reise waits for: the first window against a Qt window with one line of text, one
// day shown after "+", and a travel log of a year put on the clipboard, on the shipped data; the
// day and the log also on ten times as many encounters, holidays, appointments and events. Run:
// build/release/bench/bench_reise   (start-up as in windowstart.h)
#include "reise_main.h"

#include "benchsupport.h"
#include "common/settings.h"
#include "common/textfile.h"
#include "uikit/dialogs.h"
#include "uikit/messageservice.h"
#include "uikit/styledclipboard.h"
#include "uikit/styledtextview.h"
#include "windowstart.h"

#include <QApplication>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>

namespace {

const QString kBase = QStringLiteral(VELK_SOURCE_DIR "/data/");

// Offscreen child: loads the shipped data, shows the window and ends.
int showOnce()
{
    SuiteStart start;
    start.settings = loadSuiteSettings(kBase);
    Treise_haupt window(kBase, start);
    window.show();
    QApplication::processEvents();
    return 0;
}

bool report(QTextStream& out, const QString& what, double micros, double limit)
{
    out << what << ": " << qRound64(micros) << " µs, Verhältnis zur Grenze "
        << QString::number(micros / limit, 'f', 3) << " (Grenze " << qRound64(limit) << " µs)\n";
    return micros <= limit;
}

template <typename T> QList<T> tenTimes(const QList<T>& list)
{
    QList<T> out;
    for (int i = 0; i < 10; ++i)
        out += list;
    return out;
}

// What the user waits for inside the running window. False when a limit was missed.
bool reactions(QTextStream& out)
{
    bool ok = true;
    // The window on the shipped data, in the forest (encounters every day), no other program.
    SuiteStart start;
    start.settings = loadSuiteSettings(kBase);
    start.settings.travelLandscape = 4;
    Treise_haupt window(kBase, start);
    window.show();
    QApplication::processEvents();
    auto* forward = window.findChild<QToolButton*>(QStringLiteral("vorButton"));
    ok &= report(out, QStringLiteral("Ein Tag vor (\"+\", Anzeige des Tages)"),
                 medianMicros(365,
                              [forward] {
                                  forward->click();
                                  QApplication::processEvents();
                              }),
                 16000);
    ok &= report(out, QStringLiteral("Reisetagebuch, 365 Tage in die Zwischenablage"),
                 medianMicros(21,
                              [&window] {
                                  Dialogs::setNextText(u"365"_qs);
                                  MessageService::setNextAnswer(MessageService::Answer::Ok);
                                  window.writeLog();
                                  QApplication::processEvents();
                              }),
                 50000);

    // Ten times the lists: the same day and log as the window makes them.
    TReisedaten data;
    if (!data.load(kBase).messages().isEmpty())
        qFatal("the shipped travel data give notes");
    const auto lines = TextFile::readLines(TBegegnungen::filePath(kBase)).value_or(QStringList());
    static_cast<void>(data.encounters.loadLines(tenTimes(lines)));
    data.holidays = tenTimes(data.holidays);
    data.appointments = tenTimes(data.appointments);
    data.townEvents = tenTimes(data.townEvents);
    data.wildEvents = tenTimes(data.wildEvents);
    const TravelPlace place = travelPlace(data.geo, 4, start.settings.region);
    QTextEdit output;
    RandomSource rng;
    SuiteDate date{1, 1, 30};
    TWetter weather;
    ok &= report(out, QStringLiteral("Zehnfache Listen: ein Tag anzeigen"),
                 medianMicros(365,
                              [&] {
                                  date = nextDay(date);
                                  const TravelDay day = travelDay(data, place, date, weather, rng);
                                  weather = day.weather;
                                  showStyledText(&output, day.lines);
                              }),
                 16000);
    ok &= report(
        out, QStringLiteral("Zehnfache Listen: Reisetagebuch, 365 Tage"),
        medianMicros(21, [&] { copyStyledText(travelLog(data, place, date, 365, weather, rng)); }),
        50000);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    return windowBenchMain(argc, argv, QStringLiteral("Reise"), showOnce, reactions);
}
