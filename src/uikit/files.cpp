/*
 * A file dialog in the suite's style: drives and a folder tree that is read lazily on the left,
 * the matching files and a filter box on the right, and a name field with OK and ABBRUCH below.
 * prepare loads a FileChoice, reads the drives and opens the start folder. choose runs the dialog
 * modally and returns the path that confirm stored. The current folder (m_folder) and the mask
 * (m_mask) together decide what fillFiles lists, and fillFiles rebuilds the list whenever either
 * one changes. Each tree item keeps its folder path and a flag showing whether it has been read in
 * two item-data roles.
 */
#include "uikit/files.h"

#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QStorageInfo>
#include <QTreeWidget>

namespace {

// Item-data roles on column 0: the item's folder path, and whether its subfolders have been read
// yet.
constexpr int kFolderRole = Qt::UserRole;
constexpr int kPopulatedRole = Qt::UserRole + 1;

// The folder itself, or the nearest folder above it that exists; the home folder when none.
QString existingFolder(const QString& folder)
{
    // Example: for "/home/u/x/y" where only "/home/u" exists, y and then x are stripped until
    // isDir holds. A root maps to itself, and a relative path runs down to ".", which ends the
    // loop.
    QString path = QDir::fromNativeSeparators(folder);
    while (!path.isEmpty()) {
        const QFileInfo info(path);
        if (info.isDir())
            return QDir::cleanPath(info.absoluteFilePath());
        const QString up = QFileInfo(path).path();
        if (up == path || up == u".")
            break;
        path = up;
    }
    return QDir::homePath();
}

// The drives: the file systems a user keeps files on, and the home folder.
QStringList driveRoots()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
#ifdef Q_OS_WIN
        roots << root;
#else
        // Outside Windows, only the file system root and the usual removable-media mount points
        // count as drives.
        if (root == u"/" || root.startsWith(u"/media/") || root.startsWith(u"/mnt/") ||
            root.startsWith(u"/run/media/"))
            roots << root;
#endif
    }
    // Home is added last. removeDuplicates keeps the first of any equal paths, for example a home
    // folder that is also a mount root.
    roots << QDir::homePath();
    roots.removeDuplicates();
    return roots;
}

// The longest root that the folder lies in.
QString rootOf(const QStringList& roots, const QString& folder)
{
    QString best;
    for (const QString& root : roots) {
        // The trailing slash stops "/media/a" from matching "/media/ab". Longest wins: for
        // "/home/u/x" with roots "/" and "/home/u", the result is "/home/u". With no match the
        // result is empty.
        const QString prefix = root.endsWith(u'/') ? root : root + u'/';
        if ((folder == root || folder.startsWith(prefix)) && root.size() > best.size())
            best = root;
    }
    return best;
}

// "Helden *.h42" → "*.h42": "*" and the entry from its first ".".
QString maskOf(const QString& entry)
{
    // Everything from the first dot: "Alle Dateien *.*" gives "*.*", and an entry with no dot
    // gives "*".
    const qsizetype dot = entry.indexOf(u'.');
    return dot < 0 ? u"*"_qs : u'*' + entry.mid(dot);
}

} // namespace

Tfiles::Tfiles(QWidget* parent) : TNeuesFenster(parent)
{
    setObjectName(QStringLiteral("Tfiles"));
    setHelpPage(this, QStringLiteral("dateiwahl"));
    setTexture(ImageStore::Slate);
    setTitel(QStringLiteral("Datei wählen"));
    resize(540, 380);

    QFont controls = heroGeneratorFont(14);
    m_titleLine = caption(QString(), content(), 16, true);
    m_titleLine->setObjectName(QStringLiteral("titelzeile"));

    m_drives = new QComboBox(content());
    m_drives->setObjectName(QStringLiteral("laufwerk"));
    m_tree = new QTreeWidget(content());
    m_tree->setObjectName(QStringLiteral("ordner"));
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(12);
    m_files = new QListWidget(content());
    m_files->setObjectName(QStringLiteral("dateien"));
    m_filter = new QComboBox(content());
    m_filter->setObjectName(QStringLiteral("filter"));
    m_name = new TZapEdit(content());
    m_name->setObjectName(QStringLiteral("dateiname"));
    // Each control gets the application's font size and palette set directly, so it does not
    // inherit them from the textured window.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_drives, m_tree, m_files, m_filter, m_name}) {
        w->setFont(controls);
        w->setPalette(QApplication::palette());
    }

    m_ok = addButton(new TZapLabel(QStringLiteral("OK"), content()), QColor(0, 255, 0));
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setFont(heroGeneratorFont(16, true));
    m_cancel = addButton(new TZapLabel(QStringLiteral("ABBRUCH"), content()), QColor(255, 255, 0));
    m_cancel->setObjectName(QStringLiteral("abbruch"));
    for (TZapLabel* b : {m_ok, m_cancel}) {
        b->setWordWrap(false);
        b->setAlignment(Qt::AlignCenter);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(m_drives);
    left->addWidget(m_tree, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_files, 1);
    right->addWidget(m_filter);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_name, 1);
    bottom->addSpacing(8);
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addWidget(m_titleLine);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);

    // activated fires only when the user chooses a drive, not when openFolder sets the index.
    connect(m_drives, &QComboBox::activated, this,
            [this](int index) { openFolder(m_drives->itemData(index).toString()); });
    connect(m_tree, &QTreeWidget::itemExpanded, this, &Tfiles::populate);
    // Only a change of folder refills the file list. openFolder sets the current item with signals
    // blocked and fills the list itself.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && folderOf(item) != m_folder) {
            m_folder = folderOf(item);
            fillFiles();
        }
    });
    // The name field follows the selection, and its textChanged then calls updateOk as well.
    connect(m_files, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = m_files->selectedItems();
        if (!selected.isEmpty())
            m_name->setText(selected.first()->text());
        updateOk();
    });
    connect(m_files, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_name->setText(item->text());
        confirm();
    });
    connect(m_filter, &QComboBox::currentIndexChanged, this, &Tfiles::selectFilter);
    connect(m_name, &QLineEdit::textChanged, this, &Tfiles::updateOk);
    connect(m_name, &QLineEdit::returnPressed, this, [this] {
        if (!m_name->text().isEmpty())
            confirm();
    });
    connect(m_ok, &TZapLabel::clicked, this, [this] {
        if (m_ok->isEnabled())
            confirm();
    });
    // Closing this way leaves m_accepted false, so choose returns nullopt.
    connect(m_cancel, &TZapLabel::clicked, this, [this] { done(0); });
}

void Tfiles::prepare(const Dialogs::FileChoice& choice)
{
    // Cleared so that cancelling after an earlier accepted choice still returns nullopt.
    m_choice = choice;
    m_accepted = false;
    m_titleLine->setText(choice.title);
    setTitel(choice.title);

    // Signals stay blocked while the filter box is refilled, so selectFilter does not list files
    // from the previous folder. m_mask is set here instead.
    const QSignalBlocker block(m_filter);
    m_filter->clear();
    for (const QString& entry : choice.filters.split(u';', Qt::SkipEmptyParts))
        m_filter->addItem(entry);
    m_filter->setCurrentIndex(0);
    m_mask = maskOf(m_filter->currentText());

    const bool open = choice.mode == Dialogs::FileChoice::Open;
    // When opening, the name can only come from the list. When saving, it can also be typed.
    m_name->setReadOnly(open);
    m_name->setText(choice.proposedName);
    // A template must come from its folder.
    const bool fixedFolder = choice.title.contains(u"Vorlage");
    m_drives->setEnabled(!fixedFolder);
    m_tree->setEnabled(!fixedFolder);
    const QString start = existingFolder(choice.startFolder);
    m_folder.clear();
    fillDrives();
    openFolder(start);
    // The proposed file, when the list shows it, is the one selected.
    const QList<QListWidgetItem*> proposed =
        m_files->findItems(choice.proposedName, Qt::MatchExactly);
    // Making the item current also selects it, and through itemSelectionChanged that enables OK in
    // Open mode.
    if (!proposed.isEmpty())
        m_files->setCurrentItem(proposed.first());
    highlightLabel(nullptr);
    m_name->setFocus();
}

std::optional<QString> Tfiles::choose(const Dialogs::FileChoice& choice)
{
    prepare(choice);
    exec();
    return m_accepted ? std::optional<QString>(m_chosen) : std::nullopt;
}

// The drives are read once per opening; openFolder picks the one that holds the folder.
void Tfiles::fillDrives()
{
    const QSignalBlocker block(m_drives);
    m_drives->clear();
    for (const QString& root : driveRoots())
        m_drives->addItem(QDir::toNativeSeparators(root), root);
}

void Tfiles::openFolder(const QString& wanted)
{
    // If no drive holds the folder, the folder itself becomes the top of the tree, and the -1 from
    // indexOf leaves the drive box with no current entry.
    const QString folder = existingFolder(wanted);
    QStringList roots;
    for (int i = 0; i < m_drives->count(); ++i)
        roots << m_drives->itemData(i).toString();
    QString root = rootOf(roots, folder);
    if (root.isEmpty())
        root = folder;
    {
        const QSignalBlocker block(m_drives);
        m_drives->setCurrentIndex(int(roots.indexOf(root)));
    }
    fillTree(root);

    // Walk down from the drive to the folder, reading each level on the way.
    QTreeWidgetItem* item = m_tree->topLevelItem(0);
    // Example: root "/home/u" and folder "/home/u/a/b" give "a/b", which is walked as "a" and then
    // "b". "." means the folder is the root itself.
    const QString rest = QDir(root).relativeFilePath(folder);
    if (rest != u".") {
        for (const QString& part : rest.split(u'/', Qt::SkipEmptyParts)) {
            populate(item);
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; i < item->childCount() && !next; ++i) {
                if (item->child(i)->text(0) == part)
                    next = item->child(i);
            }
            // If no child has that name, the walk stops at the deepest folder found, and that
            // folder is opened instead.
            if (!next)
                break;
            item->setExpanded(true);
            item = next;
        }
    }
    populate(item);
    item->setExpanded(true);
    {
        // Blocked so that currentItemChanged does not fill the list a second time. m_folder and
        // fillFiles follow right after.
        const QSignalBlocker block(m_tree);
        m_tree->setCurrentItem(item);
    }
    m_tree->scrollToItem(item);
    m_folder = folderOf(item);
    fillFiles();
}

void Tfiles::fillTree(const QString& root)
{
    const QSignalBlocker block(m_tree);
    m_tree->clear();
    auto* top = new QTreeWidgetItem(m_tree, {QDir::toNativeSeparators(root)});
    top->setData(0, kFolderRole, root);
    top->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

void Tfiles::populate(QTreeWidgetItem* item)
{
    // Each item is read only once. Every new child shows an expand arrow until it is read, and an
    // item found to have no subfolders drops its arrow.
    if (!item || item->data(0, kPopulatedRole).toBool())
        return;
    item->setData(0, kPopulatedRole, true);
    const QDir dir(folderOf(item));
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        auto* child = new QTreeWidgetItem(item, {name});
        child->setData(0, kFolderRole, dir.filePath(name));
        child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    if (subfolders.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

QString Tfiles::folderOf(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, kFolderRole).toString() : QString();
}

void Tfiles::fillFiles()
{
    m_files->clear();
    QDir dir(m_folder);
    // With executablesOnly no name filter is set, so every executable file is listed whatever the
    // mask says.
    QDir::Filters filters = QDir::Files;
    if (m_choice.executablesOnly) {
        filters |= QDir::Executable;
    } else {
        dir.setNameFilters({m_mask});
    }
    dir.setFilter(filters);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    m_files->addItems(dir.entryList());
    updateOk();
}

void Tfiles::selectFilter(int index)
{
    m_mask = maskOf(m_filter->itemText(index));
    fillFiles();
}

void Tfiles::updateOk()
{
    const bool open = m_choice.mode == Dialogs::FileChoice::Open;
    // Open needs a selected list entry, while Save needs only a non-empty name.
    m_ok->setEnabled(open ? !m_files->selectedItems().isEmpty() : !m_name->text().isEmpty());
}

void Tfiles::confirm()
{
    QString name = m_name->text();
    if (name.isEmpty())
        return;
    // The filter's extension; "*.*" has none to give.
    const QString extension = m_mask.mid(1);
    if (!name.contains(u'.') && !extension.contains(u'*') && !extension.contains(u'?'))
        name += extension;
    const QString path = QDir(m_folder).filePath(name);
    // When saving over an existing file, only Yes goes on. Any other answer leaves the dialog
    // open.
    if (m_choice.mode == Dialogs::FileChoice::Save && QFileInfo::exists(path) &&
        Dialogs::ask(kOverwriteQuestion, false, this) != Dialogs::Answer::Yes)
        return;
    m_chosen = path;
    m_accepted = true;
    done(1);
}

void Tfiles::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the dialog as a cancel before the base class sees the key.
    if (event->key() == Qt::Key_Escape) {
        done(0);
        return;
    }
    // Enter in the file list takes the selected file, as "OK" does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_ok->isEnabled()) {
        confirm();
        return;
    }
    TNeuesFenster::keyPressEvent(event);
}
