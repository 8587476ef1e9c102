/*
 * Answers file choices and typed questions either from queued test answers or from a real dialog,
 * and records each question asked. One shared State holds the queues, the records, the test-mode
 * flag and an optional chooser supplied by the program. chooseFile and askText first record the
 * question, then take the oldest queued answer, then in test mode log it and cancel, and only then
 * open a dialog.
 */
#include "uikit/dialogs.h"

#include "uikit/screenfit.h"

#include "uikit/helpviewer.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

#include <cstdio>

namespace Dialogs {

namespace {

struct State {
    QList<std::optional<QString>> files;
    QList<std::optional<QString>> texts;
    QList<FileChoice> fileChoices;
    QList<TextQuestion> textQuestions;
    FileChooser chooser;
    bool testMode = false;
};

State& state()
{
    // A function-local static, built on first use and shared by every call for the rest of the
    // run.
    static State s;
    return s;
}

// "Helden *.h42" → "Helden (*.h42)"; the mask is the last word.
QString qtFilter(const QString& entry)
{
    // An entry with no space is passed to Qt as it is.
    const qsizetype space = entry.lastIndexOf(u' ');
    if (space < 0)
        return entry;
    return entry.left(space) + QStringLiteral(" (") + entry.mid(space + 1) + u')';
}

// "Helden *.h42" → "h42"; "Alle Dateien *.*" gives none.
QString extensionOf(const QString& entry)
{
    // With no space, lastIndexOf gives -1, so the whole entry is the mask. "*.h42" gives "h42",
    // while "*.*" is refused because of its '*'.
    const QString mask = entry.mid(entry.lastIndexOf(u' ') + 1);
    const QString extension = mask.mid(2);
    if (!mask.startsWith(u"*.") || extension.isEmpty() || extension.contains(u'*'))
        return {};
    return extension;
}

std::optional<QString> qtFileDialog(const FileChoice& choice, QWidget* parent)
{
    QFileDialog dialog(parent, choice.title);
    if (!choice.helpPage.isEmpty()) {
        // F1 finds the page only on Qt's own dialog.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        setHelpPage(&dialog, choice.helpPage);
    }
    const bool open = choice.mode == FileChoice::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (open)
        dialog.setFileMode(QFileDialog::ExistingFile);
    // Empty parts are dropped before both lists are built, so entries[i] and filters[i] stay
    // paired, which the filterSelected lambda relies on.
    const QStringList entries = choice.filters.split(u';', Qt::SkipEmptyParts);
    QStringList filters;
    for (const QString& entry : entries)
        filters << qtFilter(entry);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.setDefaultSuffix(extensionOf(entries.first()));
        // The extension follows the filter chosen.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, entries, filters](const QString& filter) {
                             const qsizetype i = filters.indexOf(filter);
                             if (i >= 0)
                                 dialog.setDefaultSuffix(extensionOf(entries[i]));
                         });
    }
    if (choice.executablesOnly)
        dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDot);
    if (!choice.startFolder.isEmpty())
        dialog.setDirectory(choice.startFolder);
    if (!choice.proposedName.isEmpty())
        dialog.selectFile(choice.proposedName);
    if (choice.namesOnly)
        dialog.setViewMode(QFileDialog::List);
    // An accepted dialog with nothing selected also counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> qtInputDialog(const TextQuestion& question, QWidget* parent)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(question.title);
    dialog.setLabelText(question.label);
    dialog.setTextValue(question.proposed);
    // Room for the whole title in the window manager's title bar. The dialog's layout sets its
    // minimum size from its content, so the field carries the width.
    const int width = std::max(320, ScreenFit::widthForTitle(&dialog, question.title));
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
        field->setMinimumWidth(width - 24);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void unanswered(const QString& kind, const QString& title)
{
    std::fprintf(stderr, "%s ohne Antwort: %s\n", qUtf8Printable(kind), qUtf8Printable(title));
}

} // namespace

Answer ask(const QString& message, bool informationOnly, QWidget* parent)
{
    using namespace MessageService;
    return show(parent, {informationOnly ? Kind::Information : Kind::Question,
                         informationOnly ? Buttons::Ok : Buttons::YesNoCancel,
                         message,
                         {}});
}

std::optional<QString> chooseFile(const FileChoice& choice, QWidget* parent)
{
    State& s = state();
    // The question is recorded before it is answered, so fileChoices also lists questions answered
    // from the queue or cancelled.
    s.fileChoices << choice;
    // Queued answers come before test mode and before a program's own chooser. A queued nullopt
    // acts as a cancel.
    if (!s.files.isEmpty())
        return s.files.takeFirst();
    if (s.testMode) {
        unanswered(QStringLiteral("Dateiwahl"), choice.title);
        return std::nullopt;
    }
    // An empty std::function tests false, so setting an empty chooser brings back Qt's dialog.
    if (s.chooser)
        return s.chooser(choice, parent);
    return qtFileDialog(choice, parent);
}

std::optional<QString> askText(const TextQuestion& question, QWidget* parent)
{
    State& s = state();
    s.textQuestions << question;
    // Same order as chooseFile, except that nothing can replace the input dialog.
    if (!s.texts.isEmpty())
        return s.texts.takeFirst();
    if (s.testMode) {
        unanswered(QStringLiteral("Eingabe"), question.title);
        return std::nullopt;
    }
    return qtInputDialog(question, parent);
}

void setNextFile(const QString& path)
{
    state().files << path;
}

void setNextFileCancelled()
{
    state().files << std::nullopt;
}

void setNextText(const QString& text)
{
    state().texts << text;
}

void setNextTextCancelled()
{
    state().texts << std::nullopt;
}

QList<FileChoice> fileChoices()
{
    return state().fileChoices;
}

QList<TextQuestion> textQuestions()
{
    return state().textQuestions;
}

int pendingFiles()
{
    return int(state().files.size());
}

int pendingTexts()
{
    return int(state().texts.size());
}

void reset()
{
    // Test mode and the file chooser are kept. Only the queues, the records and the message
    // service's state are cleared.
    State& s = state();
    s.files.clear();
    s.texts.clear();
    s.fileChoices.clear();
    s.textQuestions.clear();
    MessageService::reset();
}

void setTestMode(bool on)
{
    state().testMode = on;
}

bool testMode()
{
    return state().testMode;
}

void setFileChooser(FileChooser chooser)
{
    state().chooser = std::move(chooser);
}

} // namespace Dialogs
