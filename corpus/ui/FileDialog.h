#pragma once
// The program's file dialogs, the save dialog and the open dialogs alike: Qt's own dialog
// (the same on every desktop), in Arabic by Qt's translations, laid out right to left, with
// what reads left to right shown so: the folder ("Look in"), the name typed, the filters,
// and the names, sizes and dates of the file list in the direction of their own text.
// Qt's history of the dialogs (the last folder, the folders visited, the sidebar, the
// columns) is kept in the data folder (Settings::qtSettingsPath), never through a link and
// nowhere without a data folder.
#include <QFileDialog>
#include <QString>
#include <QStyledItemDelegate>

class FileDialog : public QFileDialog
{
public:
    FileDialog(QWidget *parent, const QString &caption);
    // Points Qt's settings again before the dialog writes its history: a link may have
    // appeared in the data folder meanwhile.
    ~FileDialog() override;

    // Once at start-up, before any window: Qt's own texts (the standard dialogs, the edit
    // boxes' context menus) in Arabic, and Qt's settings in the data folder.
    static void setUpApplication();

    // The open dialog: an existing file of the filter ("TXT (*.txt)"); empty when cancelled.
    static QString openFile(QWidget *parent, const QString &filter);

protected:
    void showEvent(QShowEvent *event) override;
};

// How the file list of these dialogs shows its cells: each in the direction of its own text
// (a Latin name, a size or a date left to right, an Arabic name right to left, each in its
// column's place of the right-to-left list), and the type column in Arabic, which Qt's
// Arabic catalogue and the system's file types leave in English.
class FileListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    // The text the cell shows.
    QString shownText(const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
