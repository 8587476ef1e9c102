/*
 * Tags widgets with help page names through a dynamic property and shows the named pages in a
 * browser window. helpPageFor walks up the parent chain to the nearest tag. showPage turns a name
 * into an HTML file below the program's help folder, or falls back to a note that links the index,
 * then retitles and raises the window. The title follows every later page change through the
 * browser's sourceChanged signal.
 */
#include "uikit/helpviewer.h"

#include "common/paths.h"

#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
const char* const kHelpPageProperty = "velkHelpPage";
} // namespace

void setHelpPage(QWidget* widget, const QString& page)
{
    widget->setProperty(kHelpPageProperty, page);
}

QString helpPageFor(const QWidget* widget)
{
    // The widget itself is checked first, so a page set on a focused control wins over one set on
    // its window; an empty property counts as unset.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString page = w->property(kHelpPageProperty).toString();
        if (!page.isEmpty())
            return page;
    }
    return {};
}

HelpViewer::HelpViewer(const QString& base, const QString& program, QWidget* parent)
    : QWidget(parent, Qt::Window), m_base(base),
      m_folder(QStringLiteral("Hilfe\\") + program + u'\\'), m_program(program),
      m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(QStringLiteral("Hilfe – ") + program);
    // Without this, closing the help while it is the last visible window would end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Our pages only; a link that leaves them is not followed.
    m_browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
    // Escape closes the help as it closes a dialog; the program's window stays.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    // A link followed inside the help names its page in the title too.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { updateTitle(); });
}

void HelpViewer::updateTitle()
{
    // Page titles read "Gruppe – Talentproben"; the window says "Hilfe – Gruppe: Talentproben",
    // and for a program's first page "Hilfe – Gruppe".
    const QString dash = QStringLiteral(" – ");
    const QString pageTitle = m_browser->documentTitle().trimmed();
    QString title = QStringLiteral("Hilfe – ") + m_program;
    const qsizetype at = pageTitle.indexOf(dash);
    // Only the part after the first dash counts: "Gruppe – Talentproben" gives "Talentproben". A
    // title without a dash is taken whole, and one that only repeats "Hilfe" or the program's name
    // adds nothing.
    const QString subject = at >= 0 ? pageTitle.mid(at + dash.size()).trimmed() : pageTitle;
    if (!subject.isEmpty() && subject != u"Hilfe" && subject != m_program)
        title += QStringLiteral(": ") + subject;
    setWindowTitle(title);
}

void HelpViewer::showPage(const QString& page)
{
    const QString name = page.isEmpty() ? QStringLiteral("index") : page;
    const QString fileName = name + QStringLiteral(".html");
    // A name that fails isPlainFileName leaves file empty and so leads to the note.
    const QString file =
        isPlainFileName(fileName) ? suitePath(m_base, m_folder, fileName) : QString();
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
        m_currentFile = QFileInfo(file).absoluteFilePath();
        m_browser->setSource(QUrl::fromLocalFile(m_currentFile));
    } else {
        m_currentFile.clear();
        m_browser->setHtml(
            QStringLiteral("<p>Zu dieser Stelle gibt es keine Hilfeseite („%1“).</p>"
                           "<p><a href=\"%2\">Zur Übersicht</a></p>")
                .arg(name.toHtmlEscaped(),
                     QUrl::fromLocalFile(suitePath(m_base, m_folder, QStringLiteral("index.html")))
                         .toString()));
    }
    updateTitle();
    // Clears only the minimised flag, so a maximised help window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
