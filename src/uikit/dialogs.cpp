#include "uikit/dialogs.h"

#include <QGuiApplication>

namespace Dialogs {

namespace {

struct State {
    QList<std::optional<QString>> queue;
    QList<FileChoice> fileChoices;
    FileChooser chooser;
};

State& state()
{
    static State s;
    return s;
}

bool nobodyCanSee()
{
    const QString platform = QGuiApplication::platformName();
    return platform == u"offscreen" || platform == u"minimal";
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
    s.fileChoices << choice;
    if (!s.queue.isEmpty())
        return s.queue.takeFirst();
    if (nobodyCanSee() || !s.chooser)
        return std::nullopt;
    return s.chooser(choice, parent);
}

void setNextFile(const QString& path)
{
    state().queue << path;
}

void setNextFileCancelled()
{
    state().queue << std::nullopt;
}

QList<FileChoice> fileChoices()
{
    return state().fileChoices;
}

int pendingFiles()
{
    return int(state().queue.size());
}

void reset()
{
    state().queue.clear();
    state().fileChoices.clear();
    MessageService::reset();
}

void setFileChooser(FileChooser chooser)
{
    state().chooser = std::move(chooser);
}

} // namespace Dialogs
