#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The suite's help: German HTML pages of our own below the base folder, one folder per program,
// "Hilfe/<program>/index.html" its first page, one further page per help context, all linked to
// each other and to the overview of the suite, "Hilfe/index.html".
//
// A window names the page that F1 shows for it, and names another when its state changes:
//
//   setHelpPage(this, QStringLiteral("waehrungen")); // Hilfe/Metrik/waehrungen.html
//
// F1 (handled by the program frame) looks from the focused control up through its parents and
// shows the first page named; without one it shows the program's index page.
void setHelpPage(QWidget* widget, const QString& page);
// The page named on the widget or its nearest parent that names one; empty when none does.
QString helpPageFor(const QWidget* widget);

// One window per program that shows the help pages; links between the pages work as in a
// browser. It is not counted as a main window: the program ends when its main window closes.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // program is the folder name below "Hilfe" ("Metrik").
    HelpViewer(const QString& base, const QString& program, QWidget* parent = nullptr);

    // Shows the page (its name without ".html"; empty: "index") and brings the window to the
    // front. A page that does not exist shows a short German note with a link to the index.
    void showPage(const QString& page);
    // The file shown now; empty while the note about a missing page is shown.
    QString currentFile() const { return m_currentFile; }
    QTextBrowser* browser() const { return m_browser; }

private:
    void updateTitle();

    QString m_base;
    QString m_folder; // "Hilfe\<program>\"
    QString m_program;
    QString m_currentFile;
    QTextBrowser* m_browser = nullptr;
};
