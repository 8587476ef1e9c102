/*
 * Asks the partly-read question, then keeps a backup copy; returns true only on Yes and a copy
 * that succeeds, showing the copy's error otherwise.
 */
#include "uikit/partlyreadquestion.h"

#include "common/partlyread.h"
#include "uikit/messageservice.h"

bool confirmSaveOverPartlyRead(QWidget* parent, const QString& path, const QString& shownPath)
{
    if (MessageService::question(parent, partlyReadQuestion(shownPath)) !=
        MessageService::Answer::Yes)
        return false;
    if (const Outcome kept = keepBackup(path); !kept) {
        MessageService::error(parent, kept.error().message());
        return false;
    }
    return true;
}
