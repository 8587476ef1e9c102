#pragma once

// What the window tests of Wiege share: a base folder with the shipped data, and typing,
// clicking and waiting as the user does.
#include "common/startup.h"
#include "common/textfile.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include "../testsupport.h"
#include "guisupport.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using GuiSupport::child;

const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");


// A base folder with the shipped data, the suite date and the first-start flag given.
struct Base {
    QTemporaryDir dir;
    QString path;
    SuiteStart start;

    explicit Base(int year = 1015, bool firstStart = false)
    {
        path = dir.path() + u'/';
        for (const char* folder : {"Daten", "Helden", "Heldentypen", "Namen", "Vorlagen"})
            TestSupport::copyFolder(kData + QString::fromLatin1(folder),
                                    path + QString::fromLatin1(folder));
        // The very first start has no settings file at all.
        if (!firstStart &&
            !TextFile::writeLines(path + u"VelkSuite.ini"_qs,
                                  {u"[Datum]"_qs, u"Jahr="_qs + QString::number(year),
                                   u"[Erster]"_qs, u"Start=0"_qs}))
            qFatal("the settings file cannot be written");
        start = startSuite(path, SettingsScope::HeroGenerator);
    }
    QString hero() const { return path + u"Helden/Beispielheld.h42"_qs; }
};

[[maybe_unused]] void click(QWidget& window, const QString& name)
{
    QTest::mouseClick(child<TZapLabel>(window, name), Qt::LeftButton);
}

// Types into a field and leaves it with Tab, as the user does.
void enter(TZapEdit* field, const QString& text)
{
    QWidget* window = field->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    field->setFocus();
    field->selectAll();
    GuiSupport::type(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(!field->hasFocus());
}

// Runs the action once the window shows: from inside the event loop of a modal window.
void onceShown(QWidget* window, std::function<void()> action)
{
    auto* timer = new QTimer(window);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, window, [timer, window, action] {
        if (!window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}

} // namespace
