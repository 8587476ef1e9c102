#pragma once

#include "uikit/messageservice.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The hero generator's questions and file choices. Questions go through MessageService (whose
// look the program sets: Wiege shows its framed message dialog), file choices through the
// chooser given here, so window tests answer both without a person:
//
//   if (Dialogs::ask(u"Diesen Helden vorher speichern?"_qs) == Dialogs::Answer::Yes) ...
//   const std::optional<QString> path = Dialogs::chooseFile(
//       {u"Helden wählen"_qs, u"Helden *.h42"_qs, Dialogs::FileChoice::Open, folder});
//
// In a test:
//
//   MessageService::setNextAnswer(MessageService::Answer::No);
//   Dialogs::setNextFile(path);      // or setNextFileCancelled()
//   ... the window asks; it gets the answers, and no dialog opens ...
//   QCOMPARE(Dialogs::fileChoices().last().title, u"Helden speichern"_qs);
//
// Without a queued file the chooser set with setFileChooser shows; where nobody can see a
// window (the offscreen platform) the choice is cancelled, so a headless run never waits.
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
    // Entries "description mask" separated by ";" ("Helden *.h42;Alle Dateien *.*").
    QString filters;
    Mode mode = Open;
    QString startFolder;
    QString proposedName;
    // Lists executable files whatever the mask says (a viewer program on Linux).
    bool executablesOnly = false;
};
// The chosen full path; nullopt when the user cancels.
std::optional<QString> chooseFile(const FileChoice& choice, QWidget* parent = nullptr);

// Test seam: the next file choices are answered with these, in order.
void setNextFile(const QString& path);
void setNextFileCancelled();
// The file choices asked for, newest last.
QList<FileChoice> fileChoices();
// File answers still queued (a test that queued too many has asked too little).
int pendingFiles();
void reset();

using FileChooser =
    std::function<std::optional<QString>(const FileChoice& choice, QWidget* parent)>;
void setFileChooser(FileChooser chooser);

} // namespace Dialogs
