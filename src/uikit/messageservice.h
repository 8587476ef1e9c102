#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// Every question and every error or notice a window of the suite shows goes through here, so
// that window tests can answer it without a person, and a program can show it in its own
// dialog.
//
//   MessageService::error(this, QStringLiteral("Die Datei fehlt."));
//   if (MessageService::question(this, QStringLiteral("Wirklich löschen?")) ==
//       MessageService::Answer::Yes) ...
//
// In a test:
//
//   MessageService::setNextAnswer(MessageService::Answer::No);
//   ... the code under test asks; it gets No, and no dialog opens ...
//   QCOMPARE(MessageService::lastMessage().text, u"Wirklich löschen?"_qs);
//
// The default dialog is a plain message box with German buttons "OK", "Ja", "Nein" and
// "Abbrechen" (Alt letters J, N, A); Escape, and closing it, give Ok, No or Cancel: a question
// that offers "Abbrechen" (every question about saving does) is cancelled, nothing is lost. The
// title is the application's title
// ("VelkMetrik") unless the message names one. In test mode (dialogs.h) a message without a
// queued answer goes to stderr and takes the Escape answer, so a headless run never waits for a
// click. dialogs.h holds the rule for every question a window asks.
namespace MessageService {

enum class Kind { Information, Warning, Error, Question };
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Message {
    Kind kind = Kind::Information;
    Buttons buttons = Buttons::Ok;
    QString text;
    QString title; // empty: the application's title
};

// Shows the message modally over parent (nullptr: over no window) and returns the answer.
Answer show(QWidget* parent, const Message& message);

void information(QWidget* parent, const QString& text);
void warning(QWidget* parent, const QString& text);
void error(QWidget* parent, const QString& text);
Answer question(QWidget* parent, const QString& text, Buttons buttons = Buttons::YesNo);

// Test seam: the next message is not shown but answered with this (several calls queue up,
// one answer per message, in order).
void setNextAnswer(Answer answer);
// The last message shown or answered, for tests to check what was said.
Message lastMessage();
// Every message shown or answered since the last reset, oldest first.
QList<Message> messages();
// Forgets queued answers and the messages.
void reset();

// A program with a dialog of its own replaces the message box here; queued test answers still
// come first. An empty function brings the message box back.
using Presenter = std::function<Answer(QWidget* parent, const Message& message)>;
void setPresenter(Presenter presenter);

} // namespace MessageService
