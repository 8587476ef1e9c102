#pragma once

#include "uikit/dialogs.h"
#include "uikit/newwindow.h"

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class TZapEdit;

// The file chooser: title line, drive selector, folder tree, file list, filter selector,
// file-name field and the buttons "OK" and "ABBRUCH". In open mode "OK" needs a file of the
// list; in save mode a name, to which the filter's extension is added when it has none, and
// an existing file is overwritten only after "Diese Datei wirklich überschreiben?".
// With "Vorlage" in the title the folder is fixed: drives and tree are disabled.
class Tfiles : public TNeuesFenster {
    Q_OBJECT
public:
    static inline const QString kOverwriteQuestion =
        QStringLiteral("Diese Datei wirklich überschreiben?");

    explicit Tfiles(QWidget* parent = nullptr);

    // Fills the chooser from the disk without showing it.
    void prepare(const Dialogs::FileChoice& choice);
    // prepare, then modal: the chosen path, or nullopt when cancelled.
    std::optional<QString> choose(const Dialogs::FileChoice& choice);

    // The path chosen last; kept after the chooser closes.
    QString chosenPath() const { return m_chosen; }
    bool accepted() const { return m_accepted; }
    QString currentFolder() const { return m_folder; }
    // "*.h42": the mask of the selected filter.
    QString mask() const { return m_mask; }
    // Shows that folder's files (and selects it in the tree when it lies below the drive).
    void openFolder(const QString& folder);
    // "OK", Enter in the file-name field and a double click on a file end up here.
    void confirm();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillDrives();
    void fillTree(const QString& root);
    void populate(QTreeWidgetItem* item);
    void fillFiles();
    void selectFilter(int index);
    void updateOk();
    QString folderOf(const QTreeWidgetItem* item) const;

    Dialogs::FileChoice m_choice;
    QString m_folder;
    QString m_mask;
    QString m_chosen;
    bool m_accepted = false;

    TZapLabel* m_titleLine = nullptr;
    QComboBox* m_drives = nullptr;
    QTreeWidget* m_tree = nullptr;
    QListWidget* m_files = nullptr;
    QComboBox* m_filter = nullptr;
    TZapEdit* m_name = nullptr;
    TZapLabel* m_ok = nullptr;
    TZapLabel* m_cancel = nullptr;
};
