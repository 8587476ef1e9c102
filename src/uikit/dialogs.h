#pragma once

#include "uikit/messageservice.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// Every question a window of the suite asks goes through here or through MessageService, and
// this is the one test seam for them: answer queues. Messages and yes/no questions go through
// MessageService (whose look the program sets: Wiege shows its framed message dialog), file
// choices and typed answers through the functions below:
//
//   if (Dialogs::ask(u"Diesen Helden vorher speichern?"_qs) == Dialogs::Answer::Yes) ...
//   const std::optional<QString> path = Dialogs::chooseFile(
//       {u"Helden wählen"_qs, u"Helden *.h42"_qs, Dialogs::FileChoice::Open, folder});
//   const std::optional<QString> days =
//       Dialogs::askText({u"Reise aufzeichnen"_qs, u"Dauer in Tagen:"_qs, u"10"_qs});
//
// In a test (guisupport.h switches the test mode on for every window test):
//
//   MessageService::setNextAnswer(MessageService::Answer::No);
//   Dialogs::setNextFile(path);      // or setNextFileCancelled()
//   Dialogs::setNextText(u"3"_qs);   // or setNextTextCancelled()
//   ... the window asks; it gets the answers in order, and no dialog opens ...
//   QCOMPARE(Dialogs::fileChoices().last().title, u"Helden speichern"_qs);
//
// The rule for windows: ask only through these functions (no QFileDialog, QInputDialog or
// QMessageBox of their own, no std::function a test replaces, no look at the platform), and
// give what a dialog needs to look right as fields of the question. Random sources are not
// dialogs: their seams stay with the window.
//
// Test mode replaces the guess "nobody can see a window": with it on, a question that no queued
// answer meets never opens a dialog. It is written to stderr and takes its Escape answer, a file
// choice or a typed answer is cancelled, so a headless run never waits for a click. Programs
// started by tests switch it on with VELK_TEST_DIALOGS=1 (programframe.h).
namespace Dialogs {

using Answer = MessageService::Answer;

// "OK" alone when informationOnly, else "JA", "NEIN" and "ABBRUCH" (Escape: ABBRUCH).
Answer ask(const QString& message, bool informationOnly = false, QWidget* parent = nullptr);
inline void inform(const QString& message, QWidget* parent = nullptr)
{
    ask(message, true, parent);
}

struct FileChoice {
    enum Mode { Open, Save };
    QString title;
    // Entries "description mask" separated by ";" ("Helden *.h42;Alle Dateien *.*"). In Qt's
    // dialog the extension of the filter chosen is added to a name that has none.
    QString filters;
    Mode mode = Open;
    QString startFolder;
    QString proposedName;
    // Lists executable files whatever the mask says (a viewer program on Linux).
    bool executablesOnly = false;
    // Qt's dialog: the help page F1 shows (then always Qt's own dialog, never the desktop's).
    QString helpPage;
    // Qt's dialog: names only, without the detail columns.
    bool namesOnly = false;
};
// The chosen full path; nullopt when the user cancels.
std::optional<QString> chooseFile(const FileChoice& choice, QWidget* parent = nullptr);

struct TextQuestion {
    QString title;
    QString label;
    QString proposed; // the text the field starts with
};
// The text typed; nullopt when the user cancels.
std::optional<QString> askText(const TextQuestion& question, QWidget* parent = nullptr);

// Test seams: the next file choices and typed answers are answered with these, in order.
void setNextFile(const QString& path);
void setNextFileCancelled();
void setNextText(const QString& text);
void setNextTextCancelled();
// The questions asked, newest last.
QList<FileChoice> fileChoices();
QList<TextQuestion> textQuestions();
// Answers still queued (a test that queued too many has asked too little).
int pendingFiles();
int pendingTexts();
// Forgets queued answers and the questions asked, also those of MessageService; the test mode
// stays.
void reset();

void setTestMode(bool on);
bool testMode();

// A program with a file chooser of its own (Wiege) puts it here; queued test answers still come
// first. An empty function brings Qt's file dialog back.
using FileChooser =
    std::function<std::optional<QString>(const FileChoice& choice, QWidget* parent)>;
void setFileChooser(FileChooser chooser);

} // namespace Dialogs
