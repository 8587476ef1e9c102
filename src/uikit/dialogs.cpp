#include "uikit/dialogs.h"

#include <QGuiApplication>

#include <cstdio>
#include <variant>

namespace Dialogs {

namespace {

struct FileAnswer {
    std::optional<QString> path;
};

struct State {
    QList<std::variant<Answer, FileAnswer>> queue;
    QStringList messages;
    QList<FileChoice> fileChoices;
    AskPresenter ask;
    FilePresenter chooseFile;
};

State& state()
{
    static State s;
    return s;
}

// The first queued answer of that kind, taken from the queue.
template <typename T> std::optional<T> takeQueued()
{
    auto& queue = state().queue;
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (const T* answer = std::get_if<T>(&queue[i])) {
            const T result = *answer;
            queue.removeAt(i);
            return result;
        }
    }
    return std::nullopt;
}

bool nobodyCanSee()
{
    return QGuiApplication::platformName() == u"offscreen" ||
           QGuiApplication::platformName() == u"minimal";
}

} // namespace

Answer ask(const QString& message, bool informationOnly, QWidget* parent)
{
    state().messages << message;
    if (const auto queued = takeQueued<Answer>())
        return *queued;
    const Answer escape = informationOnly ? Answer::Ok : Answer::Cancel;
    if (nobodyCanSee() || !state().ask) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return escape;
    }
    return state().ask(message, informationOnly, parent);
}

std::optional<QString> chooseFile(const FileChoice& choice, QWidget* parent)
{
    state().fileChoices << choice;
    if (const auto queued = takeQueued<FileAnswer>())
        return queued->path;
    if (nobodyCanSee() || !state().chooseFile)
        return std::nullopt;
    return state().chooseFile(choice, parent);
}

void setNextAnswer(Answer answer)
{
    state().queue << answer;
}

void setNextFile(const QString& path)
{
    state().queue << FileAnswer{path};
}

void setNextFileCancelled()
{
    state().queue << FileAnswer{};
}

QStringList messages()
{
    return state().messages;
}

QString lastMessage()
{
    return state().messages.isEmpty() ? QString() : state().messages.last();
}

QList<FileChoice> fileChoices()
{
    return state().fileChoices;
}

int pendingAnswers()
{
    return int(state().queue.size());
}

void reset()
{
    state().queue.clear();
    state().messages.clear();
    state().fileChoices.clear();
}

void setPresenters(AskPresenter ask, FilePresenter chooseFile)
{
    state().ask = std::move(ask);
    state().chooseFile = std::move(chooseFile);
}

} // namespace Dialogs
