#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The hero generator asks its questions and lets the user pick files through these two calls,
// so that window tests can answer them without a person:
//
//   if (Dialogs::ask(u"Diesen Helden vorher speichern?"_qs) == Dialogs::Answer::Yes) ...
//   const std::optional<QString> path = Dialogs::chooseFile(
//       {u"Helden wählen"_qs, u"Helden *.h42"_qs, Dialogs::FileChoice::Open, folder});
//
// In a test:
//
//   Dialogs::setNextAnswer(Dialogs::Answer::No);
//   Dialogs::setNextFile(path);      // or setNextFileCancelled()
//   ... the window asks; it gets the answer, and no dialog opens ...
//   QCOMPARE(Dialogs::lastMessage(), u"Diesen Helden vorher speichern?"_qs);
//
// Without queued answers the program's own windows show them (setPresenters); where nobody can
// see a window (the offscreen platform) the message goes to stderr and the Escape answer comes
// back, so a headless run never waits.
namespace Dialogs {

enum class Answer { Ok, Yes, No, Cancel };

// "OK" alone when informationOnly, else "JA", "NEIN" and "ABBRUCH".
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

// Test seam: the next questions and file choices are answered with these, in order.
void setNextAnswer(Answer answer);
void setNextFile(const QString& path);
void setNextFileCancelled();
// What was asked, newest last.
QStringList messages();
QString lastMessage();
QList<FileChoice> fileChoices();
// Answers still queued (a test that queued too many has asked too little).
int pendingAnswers();
void reset();

using AskPresenter =
    std::function<Answer(const QString& message, bool informationOnly, QWidget* parent)>;
using FilePresenter =
    std::function<std::optional<QString>(const FileChoice& choice, QWidget* parent)>;
void setPresenters(AskPresenter ask, FilePresenter chooseFile);

} // namespace Dialogs
